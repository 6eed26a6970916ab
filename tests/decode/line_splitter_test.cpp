/*
 * Feeds text in chunks to a LineSplitter and compares the lines handed to the callback, and the
 * size of the unfinished rest, with expected values. The splitter carries state from one Feed to
 * the next, so most checks depend on the order of calls. Separate tests cover a line that outgrows
 * the limit, Clear in mid-line, and a callback that calls Feed again.
 */
#include "decode/line_splitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kw {
namespace {

// Copies each line out of the callback. The splitter is the caller's, so a second call goes on
// with the partial line the first one left.
std::vector<std::string> FeedAll(LineSplitter& s, const std::vector<std::string>& chunks) {
    std::vector<std::string> lines;
    for (const auto& c : chunks) s.Feed(c, [&](std::string& l) { lines.push_back(l); });
    return lines;
}

struct SplitCase {
    const char* name;
    std::vector<std::string> chunks;
    std::vector<std::string> lines;
    std::size_t pending;
};

TEST(LineSplitter, ChunkSequences) {
    const std::string longLine(LineSplitter::kMaxLine - 2, 'x');  // with CR LF exactly at the limit
    const std::string tooLong(LineSplitter::kMaxLine - 1, 'y');   // with CR LF one over
    const SplitCase cases[] = {
        {"one line", {"!AIVDM,1*00\r\n"}, {"!AIVDM,1*00\r\n"}, 0},
        {"split across chunks", {"!AIVDM,1,1", ",,A,1*00\r", "\n"}, {"!AIVDM,1,1,,A,1*00\r\n"}, 0},
        {"two lines, LF only on the second", {"A\r\nB\n"}, {"A\r\n", "B\n"}, 0},
        {"remainder kept", {"A\r\nB"}, {"A\r\n"}, 1},
        {"remainder completed later", {"A\r\nB", "C\r\n"}, {"A\r\n", "BC\r\n"}, 0},
        {"empty lines", {"\n\r\n"}, {"\n", "\r\n"}, 0},
        {"binary garbage then a sentence",
         {std::string("\x00\xff\x01\x80", 4), std::string("\x00\n$GPGGA\r\n", 10)},
         {std::string("\x00\xff\x01\x80\x00\n", 6), "$GPGGA\r\n"},
         0},
        {"longest line kept", {longLine, "\r\n"}, {longLine + "\r\n"}, 0},
        {"overlong line in one chunk dropped", {tooLong + "\r\nA\r\n"}, {"A\r\n"}, 0},
        {"overlong line without LF dropped up to its LF",
         {std::string(700, 'z'), std::string(700, 'z'), std::string(5000, 'z'), "zz\r\nB\r\n"},
         {"B\r\n"},
         0},
    };
    for (const auto& c : cases) {
        LineSplitter s;
        EXPECT_EQ(FeedAll(s, c.chunks), c.lines) << c.name;
        EXPECT_EQ(s.PendingSize(), c.pending) << c.name;
    }
}

TEST(LineSplitter, PendingTextStaysBounded) {
    LineSplitter s;
    int lines = 0;
    for (int i = 0; i < 1000; ++i) {
        s.Feed(std::string(100, 'q'), [&](std::string&) { ++lines; });
        ASSERT_LE(s.PendingSize(), LineSplitter::kMaxLine);
    }
    EXPECT_EQ(lines, 0);
    // All 100,000 characters belong to one line, so the count is 1, not one per chunk, and it is
    // already set before the LF arrives.
    EXPECT_EQ(s.DroppedLines(), 1u);
    // The first LF ends the skipped line; what follows is a line again.
    auto got = FeedAll(s, {"qq\nOK\r\n"});
    EXPECT_EQ(got, std::vector<std::string>{"OK\r\n"});
}

TEST(LineSplitter, ClearLosesThePartialLine) {
    LineSplitter s;
    auto got = FeedAll(s, {"A\r\n!AIVDM,first half"});
    s.Clear();
    auto rest = FeedAll(s, {",second half\r\n"});
    EXPECT_EQ(got, std::vector<std::string>{"A\r\n"});
    EXPECT_EQ(rest, std::vector<std::string>{",second half\r\n"});
}

TEST(LineSplitter, HandlerMayFeedAgain) {
    // A handler that yields to the event loop lets the next receive event in;
    // lines must still come out once each, in order.
    LineSplitter s;
    std::vector<std::string> lines;
    bool nested = false;
    // The type is spelled out because the lambda passes h on, and an auto variable cannot be used
    // in its own initializer.
    LineSplitter::LineHandler h = [&](std::string& l) {
        lines.push_back(l);
        if (!nested) {
            nested = true;
            s.Feed("C\r\nD", h);
        }
    };
    // While A is handled, the nested Feed brings C and the start of D. B was received earlier and
    // must still come out before C; D waits for the last Feed.
    s.Feed("A\r\nB\r\n", h);
    s.Feed("\r\n", h);
    EXPECT_EQ(lines, (std::vector<std::string>{"A\r\n", "B\r\n", "C\r\n", "D\r\n"}));
    EXPECT_EQ(s.PendingSize(), 0u);
}

}  // namespace
}  // namespace kw
