// The form of the version history.
#include "core/release_notes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kw {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
    return lines;
}

TEST(ReleaseNotes, EntriesNewestFirstInGroupsOfTheirMajorVersion) {
    const std::string text = ReleaseNotesText();
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
    const std::vector<std::string> lines = Lines(text);
    const std::string stars(114, '*');
    int entries = 0, separators = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l.rfind("v ", 0) == 0) {
            ++entries;
        } else if (l == stars) {
            ++separators;
            ASSERT_TRUE(i > 0 && i + 1 < lines.size());
            EXPECT_TRUE(lines[i - 1].empty());
            EXPECT_TRUE(lines[i + 1].empty());
        } else if (!l.empty()) {
            EXPECT_EQ(l.rfind("    ", 0), 0u) << "continuation lines are indented: " << l;
        }
    }
    EXPECT_EQ(entries, 82);
    EXPECT_EQ(separators, 9);  // versions 10 down to 1
    EXPECT_EQ(lines.front().rfind("v 10.01  2025-03 ", 0), 0u) << lines.front();
    EXPECT_EQ(lines.back().rfind("v 1.03  2004-05 ", 0), 0u) << lines.back();
}

}  // namespace
}  // namespace kw
