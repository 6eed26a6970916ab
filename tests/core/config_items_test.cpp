#include "core/config_items.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/vb.h"

namespace kw {
namespace {

TEST(ConfigItems, NumbersInTheClassicLayout) {
    struct Case {
        std::string got, want;
    };
    const Case cases[] = {
        {Item_Single(3.3f), "3.3"},
        {Item_Single(12.7f), "12.7"},
        {Item_Single(0.5f), ".5"},
        {Item_Single(-0.5f), "-.5"},
        {Item_Single(-9999.0f), "-9999"},
        {Item_Single(30.0f), "30"},
        {Item_Single(0.0f), "0"},
        {Item_Single(-0.0f), "0"},
        {Item_Single(1e-5f), "1E-05"},
        {Item_Single(static_cast<float>((128 / 4.733) * (128 / 4.733))), "731.3865"},
        // Seven digits would not read back: more are written.
        {Item_Single(12345678.0f), "12345678"},
        {Item_Single(0.1f + 0.2f), ".3"},
        {Item_Single(16777217.0f), "16777216"},
        {Item_Double(69.6433055555556), "69.6433055555556"},
        {Item_Double(57.29577951307855), "57.29577951307855"},
        {Item_Double(1.0 / 1852), ".0005399568034557236"},
        {Item_Double(0.1 + 0.2), ".30000000000000004"},
        {Item_Double(-0.25), "-.25"},
        {Item_Double(1e15), "1E+15"},
        {Item_Double(123456789012345.0), "123456789012345"},
        {Item_Double(1.5e-7), "1.5E-07"},
        {Item_Double(NAN), "0"},
        {Item_Double(INFINITY), "1.7976931348623157E+308"},
        {Item_Integer(-60), "-60"},
        {Item_Integer(258000101), "258000101"},
        {Item_Bool(true), "#TRUE#"},
        {Item_Bool(false), "#FALSE#"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(ConfigItems, EverySingleAndDoubleReadsBackExactly) {
    std::mt19937_64 rng(5);
    for (int i = 0; i < 50000; ++i) {
        const std::uint64_t bits = rng();
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        if (std::isfinite(f) && f != 0) {
            auto back = Item_ToSingle(Item_Single(f));
            ASSERT_TRUE(back.has_value()) << Item_Single(f);
            ASSERT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(f)) << Item_Single(f);
        }
        const double d = std::bit_cast<double>(bits);
        if (std::isfinite(d) && d != 0) {
            auto back = Item_ToDouble(Item_Double(d));
            ASSERT_TRUE(back.has_value()) << Item_Double(d);
            ASSERT_EQ(std::bit_cast<std::uint64_t>(*back), bits) << Item_Double(d);
        }
    }
}

TEST(ConfigItems, NumberSyntaxOfOtherWriters) {
    struct Case {
        const char* text;
        std::optional<double> want;
    };
    const Case cases[] = {
        {"", 0.0},
        {"12", 12.0},
        {"+3", 3.0},
        {".5", 0.5},
        {"-.5", -0.5},
        {"1E-05", 1e-5},
        {"1.5D+03", 1500.0},
        {"2e3", 2000.0},
        {"#TRUE#", -1.0},
        {"#FALSE#", 0.0},
        {"abc", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1E", std::nullopt},
        {"--1", std::nullopt},
        {"12 3", std::nullopt},
        {"1E999", std::nullopt},
        {"1E-999", 0.0},
    };
    for (const auto& c : cases) EXPECT_EQ(Item_ToDouble(c.text), c.want) << c.text;

    EXPECT_EQ(Item_ToBool("#TRUE#"), true);
    EXPECT_EQ(Item_ToBool("false"), false);
    EXPECT_EQ(Item_ToBool("-1"), true);
    EXPECT_EQ(Item_ToBool("0"), false);
    EXPECT_EQ(Item_ToBool("yes"), std::nullopt);
    EXPECT_EQ(Item_ToSingle("1E+39"), std::nullopt);  // beyond a Single
}

TEST(ConfigItems, Dates) {
    const VBDate day = DateSerial(2026, 12, 14);
    const VBDate noon = day + TimeSerial(12, 30, 15);
    EXPECT_EQ(Item_Date(day), "#2026-12-14#");
    EXPECT_EQ(Item_Date(noon), "#2026-12-14 12:30:15#");
    EXPECT_EQ(Item_Date(TimeSerial(18, 0, 0)), "#18:00:00#");
    EXPECT_EQ(Item_Date(0), "#1899-12-30#");
    for (VBDate d :
         {day, noon, TimeSerial(18, 0, 0), VBDate{0}, DateSerial(1899, 12, 29) - TimeSerial(6, 0, 0)})
        EXPECT_EQ(Item_ToDate(Item_Date(d)), d) << Item_Date(d);
    EXPECT_EQ(Item_ToDate(""), 0.0);
    EXPECT_EQ(Item_ToDate("46370"), 46370.0);
    EXPECT_EQ(Item_ToDate("#2026-13-01#"), std::nullopt);
    EXPECT_EQ(Item_ToDate("#2026-12-14 25:00:00#"), std::nullopt);
    EXPECT_EQ(Item_ToDate("#tomorrow#"), std::nullopt);
}

TEST(ConfigItems, TextsAreQuotedAndAQuoteCannotEndThem) {
    EXPECT_EQ(Item_Text("TRAWLER"), "\"TRAWLER\"");
    EXPECT_EQ(Item_Text(""), "\"\"");
    EXPECT_EQ(Item_Text("AB\"C\",\"REM Comport"), "\"AB'C','REM Comport\"");
    EXPECT_EQ(Item_Text("\xC6\xD8\xC5"), "\"\xC6\xD8\xC5\"");  // Windows-1252 bytes unchanged
}

struct Read {
    std::string text;
    bool quoted, lineStart, lineEnd;
    long line;
    bool operator==(const Read&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Read& r) {
    const std::string text =
        r.text.size() > 40 ? r.text.substr(0, 40) + "... (" + std::to_string(r.text.size()) + " characters)"
                           : r.text;
    return os << "{" << text << "," << r.quoted << r.lineStart << r.lineEnd << "," << r.line << "}";
}

// Every item of input. Each item but the first takes at least one character
// of it, so a reader that gives more has lost its place: the reading stops
// there, so that such a fault fails the test instead of hanging it.
std::vector<Read> ReadAll(const std::string& input) {
    std::istringstream in(input);
    SetupItemReader reader(in);
    std::vector<Read> out;
    SetupItem it;
    while (reader.Next(it)) {
        if (out.size() > input.size()) {
            out.push_back({"(more items than characters)", false, false, false, 0});
            break;
        }
        out.push_back({it.Text, it.Quoted, it.LineStart, it.LineEnd, it.Line});
    }
    return out;
}

TEST(ConfigItems, ReaderSplitsItemsRegardlessOfLines) {
    struct Case {
        const char* name;
        std::string input;
        std::vector<Read> want;
    };
    // An item that starts in the first chunk and ends in a last, short one.
    const std::string nearEdge(SetupItemReader::ChunkSize - 4, 'A');
    const std::vector<Case> cases = {
        {"header and a data line",
         "\"REM Comport\"\r\n-1,57600\r\n",
         {{"REM Comport", true, true, true, 1},
          {"-1", false, true, false, 2},
          {"57600", false, false, true, 2}}},
        {"comma and line break inside quotes",
         "\"a,b\",\"c\r\nd\",e\r\nf",
         {{"a,b", true, true, false, 1},
          {"c\r\nd", true, false, false, 1},
          {"e", false, false, true, 2},
          {"f", false, true, true, 3}}},
        {"text after a closing quote is dropped",
         "\"AB\"C\",1\r\n",
         {{"AB", true, true, false, 1}, {"1", false, false, true, 1}}},
        {"blanks, empty items, empty lines, LF and CR line ends",
         "  x  ,,y\n\n\r\n#TRUE#\rz",
         {{"x", false, true, false, 1},
          {"", false, false, false, 1},
          {"y", false, false, true, 1},
          {"", false, true, true, 2},
          {"", false, true, true, 3},
          {"#TRUE#", false, true, true, 4},
          {"z", false, true, true, 5}}},
        // An empty line is an empty item, as a line of blanks is: a line
        // whose only value was deleted keeps its place, and the next line's
        // header is not taken for the value.
        {"an emptied one-item line",
         "\"REM Heartbeat\"\r\n\r\n\"REM TCP/IP port\"\r\n  \r\n\"REM EPIRB Hex Id\"\r\n\r\n",
         {{"REM Heartbeat", true, true, true, 1},
          {"", false, true, true, 2},
          {"REM TCP/IP port", true, true, true, 3},
          {"", false, true, true, 4},
          {"REM EPIRB Hex Id", true, true, true, 5},
          {"", false, true, true, 6}}},
        // Blanks that end the file stand before no item.
        {"an empty line first, blanks last",
         "\r\n1\r\n  ",
         {{"", false, true, true, 1}, {"1", false, true, true, 2}}},
        // A line end separates items like a comma: one after a comma closes
        // an empty item, and so does the end of the file.
        {"a comma at the end of a line or of the file",
         "1,\r\n2,  \n\"a\",\r\n\r\n3,",
         {{"1", false, true, false, 1},
          {"", false, false, true, 1},
          {"2", false, true, false, 2},
          {"", false, false, true, 2},
          {"a", true, true, false, 3},
          {"", false, false, true, 3},
          {"", false, true, true, 4},
          {"3", false, true, false, 5},
          {"", false, false, true, 5}}},
        {"unterminated quote runs to the end",
         "1,\"abc",
         {{"1", false, true, false, 1}, {"abc", true, false, true, 1}}},
        {"empty input", "", {}},
        // The item's end lies in the last chunk, short of the first one's
        // length: the rest of the buffer holds the first chunk's bytes.
        {"an item across the chunk edge at the end of the file",
         nearEdge + ",123456789",
         {{nearEdge, false, true, false, 1}, {"123456789", false, false, true, 1}}},
        {"an item across the chunk edge before the file's last line end",
         nearEdge + ",123456789\r\n",
         {{nearEdge, false, true, false, 1}, {"123456789", false, false, true, 1}}},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadAll(c.input), c.want) << c.name;
}

// An oversized item keeps its first characters and tells its length in the
// file, quoted or not (trailing blanks are no part of an item).
TEST(ConfigItems, OversizedItemIsCut) {
    const std::string long1(SetupItemReader::MaxItemLength + 1000, 'A'), long2(100000, 'B');
    std::istringstream in("\"" + long1 + "\",7," + long2 + "   \r\n");
    SetupItemReader reader(in);
    SetupItem it;
    ASSERT_TRUE(reader.Next(it));
    EXPECT_EQ(it.Text, long1.substr(0, SetupItemReader::MaxItemLength));
    EXPECT_EQ(it.Length, long1.size());
    ASSERT_TRUE(reader.Next(it));
    EXPECT_EQ(it.Text, "7");
    EXPECT_EQ(it.Length, 1u);
    ASSERT_TRUE(reader.Next(it));
    EXPECT_EQ(it.Text, long2.substr(0, SetupItemReader::MaxItemLength));
    EXPECT_EQ(it.Length, long2.size());
    EXPECT_FALSE(reader.Next(it));
}

}  // namespace
}  // namespace kw
