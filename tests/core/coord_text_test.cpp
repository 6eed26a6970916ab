/*
 * Checks how positions, distances and bearings are turned into text and how typed text is read
 * back into numbers. The plain formatters are compared directly with expected strings. The parsers
 * run on a fixture whose Global_Module points at a recording host, so a case can check three
 * results together: the returned number, the rewritten text and the message boxes raised. A second
 * fixture adds unit settings, and its tests change those settings before a call to reach the
 * different display formats.
 */
#include "core/coord_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/global_module.h"
#include "support/recording_host.h"

namespace kw {
namespace {

// Windows-1252 texts: degree sign 0xB0, "ø" 0xF8.
#define DEG "\xB0"

// A message box reduced to the parts the tests compare. The defaulted equality lets whole lists be
// checked at once, so a missing, extra or reordered box fails the case.
struct Box {
    std::string text;
    int style;
    std::string title;
    bool operator==(const Box&) const = default;
};

// googletest finds this by argument lookup and prints readable boxes when a comparison fails, so
// it has to stay in the same namespace as Box.
std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "{\"" << b.text << "\", " << b.style << ", \"" << b.title << "\"}";
}

// The parsers raise boxes in two looks, and the look is part of the expectation: a latitude of 95
// gives this one from ParseDegMinSec but the plain one from DMSToDegrees.
const Box kIllegal(std::string text) { return {std::move(text), vbExclamation, "Illegal input"}; }
const Box kPlain(std::string text) { return {std::move(text), vbOKOnly, "Kelpwind"}; }

// googletest builds a new fixture for each test, so changed settings and recorded boxes do not
// reach the next test. They do persist between the rows of a table inside one test.
struct CoordText : testing::Test {
    Global_Module g;
    test::RecordingHost host;
    CoordText() { g.host = &host; }

    // Keeps the order in which the boxes were raised.
    std::vector<Box> Boxes() const {
        std::vector<Box> r;
        for (const auto& b : host.boxes) r.push_back({b.text, b.style, b.title});
        return r;
    }
};

TEST(Formatters, DegreesMinutesAndSeconds) {
    struct Case {
        std::string got, want;
    };
    // Rounding comes before the split is final: 69.999995 has 59.9997 minutes, which is 60.000 at
    // three decimals and must become 70 degrees 00.000, while 69.99999 has 59.9994 and stays at
    // 59.999. Latitudes get two degree digits, longitudes and bearings three, and a bearing has no
    // direction letter. The decimals argument counts the point as well once it is large: 7 gives
    // six digits for minutes, and 5 gives four for seconds.
    const Case cases[] = {
        {FormatDegMin(69.6433056, "LAT", 3), "69" DEG " 38.598' N"},
        {FormatDegMin(69.999995, "LAT", 3), "70" DEG " 00.000' N"},  // carried
        {FormatDegMin(69.99999, "LAT", 3), "69" DEG " 59.999' N"},
        {FormatDegMin(-18.9467778, "lon", 3), "018" DEG " 56.807' W"},
        {FormatDegMin(-0.5, "LAT", 0), "00" DEG " 30' S"},
        {FormatDegMin(90.5, "BRG", 1), "090" DEG " 30.0'"},
        {FormatDegMin(12.5, "LON", 7), "012" DEG " 30.000000' E"},
        {FormatDegMinSec(69.6433056, "LAT", 2), "69" DEG " 38' 35.90\" N"},
        {FormatDegMinSec(10.9999999, "LAT", 2), "11" DEG " 00' 00.00\" N"},  // carried twice
        {FormatDegMinSec(18.9467778, "LON", 0), "018" DEG " 56' 48\" E"},
        {FormatDegMinSec(350.5, "BRG", 5), "350" DEG " 30' 00.0000\""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

// A blank separates the groups and also follows the minus sign. NaN becomes four blanks instead of
// a number.
TEST(Formatters, DistanceGroupsThousands) {
    EXPECT_EQ(FormatDistance(1234567.891, "0.00"), "1 234 567.89");
    EXPECT_EQ(FormatDistance(1234.5, "0.0"), "1 234.5");
    EXPECT_EQ(FormatDistance(123456, "0"), "123 456");
    EXPECT_EQ(FormatDistance(999.96, "0.0"), "1000.0");  // below 1000 before rounding: no group
    EXPECT_EQ(FormatDistance(-1500, "0"), "- 1 500");
    EXPECT_EQ(FormatDistance(2, "0.00"), "2.00");
    EXPECT_EQ(FormatDistance(NAN, "0.00"), "    ");
}

// One typed text with its expected outcome. The field rewritten is what the caller's string must
// hold after the call; for input that is refused, such as 99999, it equals the typed text.
struct ParseCase {
    std::string text;
    const char* kind;
    double value;
    std::string rewritten;
    std::vector<Box> boxes;
};

// Takes the parser as a function pointer so that parsers with the same signature share one check.
// The decimals value applies to the whole table and shapes only the rewritten text.
void RunParseCases(CoordText& t, double (*parse)(Global_Module&, std::string&, std::string_view, int),
                   int decimals, const std::vector<ParseCase>& cases) {
    for (const ParseCase& c : cases) {
        SCOPED_TRACE("typed \"" + c.text + "\" as " + c.kind);
        // The host collects boxes for the whole test, so without this a row would also be charged
        // with those of earlier rows.
        t.host.boxes.clear();
        // The parser writes into its argument, so it gets a copy and the table row stays intact.
        std::string text = c.text;
        // The tolerance is in degrees and leaves room for expected values written with seven
        // decimals: 69.6433056 differs from the exact 69 38 35.9 by about 4.4e-8.
        EXPECT_NEAR(parse(t.g, text, c.kind, decimals), c.value, 5e-8);
        EXPECT_EQ(text, c.rewritten);
        EXPECT_EQ(t.Boxes(), c.boxes);
    }
}

// Blanks and the degree, minute and second marks all separate fields, and a comma serves as the
// decimal sign of the seconds. A point after the minutes separates too: "69 38.5" means 38 minutes
// and 5 seconds, not 38.5 minutes. The letter v gives west and 0xF8 gives east.
TEST_F(CoordText, ParseDegMinSec) {
    const double ref = 69 + 38 / 60.0 + 35.9 / 3600;
    const double lon = 18 + 56 / 60.0 + 48.4 / 3600;
    const std::string refText = "69" DEG " 38' 35.90\" N";
    // Values out of range are limited and reported, not refused: 95 becomes 90, and 61 seconds end
    // up as the next full minute, so 69 38 61 reads 69 39 00.00. A field as long as 99999 is
    // refused instead, giving 0 and leaving the text alone.
    RunParseCases(*this, ParseDegMinSec, 2,
                  {
                      {"69 38 35.9 N", "LAT", ref, refText, {}},
                      {"  69 38 35.9N ", "LAT", ref, refText, {}},
                      {"69" DEG "38'35.9\"N", "LAT", ref, refText, {}},
                      {"69 38 35,9 n", "lat", ref, refText, {}},
                      {"-69 38 35.9", "LAT", -ref, "69" DEG " 38' 35.90\" S", {}},
                      {"-69 38 35.9 N", "LAT", ref, refText, {}},  // the letter wins over the minus
                      {"18 56 48.4 \xF8", "LON", lon, "018" DEG " 56' 48.40\" E", {}},
                      {"18 56 48.4 v", "LON", -lon, "018" DEG " 56' 48.40\" W", {}},
                      {"69 38.5 N", "LAT", 69 + 38 / 60.0 + 5 / 3600.0, "69" DEG " 38' 05.00\" N", {}},
                      {"69", "LAT", 69, "69" DEG " 00' 00.00\" N", {}},
                      {"69\xF8", "LAT", 69, "69" DEG " 00' 00.00\" N", {}},
                      {"69" DEG,
                       "LAT",
                       69,
                       "69" DEG " 00' 00.00\" N",
                       {kPlain("LATITUDE FORMAT ERROR. Default, N, used")}},
                      {"10 20 30 Q",
                       "LON",
                       10 + 20 / 60.0 + 30 / 3600.0,
                       "010" DEG " 20' 30.00\" E",
                       {kPlain("LONGITUDE FORMAT ERROR. Default, E, used")}},
                      {"69 38 35.9 xyz",
                       "LAT",
                       ref,
                       refText,
                       {kIllegal("xyz!   LATITUDE CHARACTER FORMAT ERROR. Default, N, used")}},
                      {"",
                       "LAT",
                       0,
                       "00" DEG " 00' 00.00\" N",
                       {kIllegal("!   LATITUDE CHARACTER FORMAT ERROR. Default, N, used")}},
                      {"95 0 0",
                       "LAT",
                       90,
                       "90" DEG " 00' 00.00\" N",
                       {kIllegal("LATITUDE FORMAT ERROR. Max 90 deg allowed")}},
                      {"181 0 0 W",
                       "LON",
                       -180,
                       "180" DEG " 00' 00.00\" W",
                       {kIllegal("LONGITUDE FORMAT ERROR. Max 180 deg allowed")}},
                      {"69 38 61",
                       "LAT",
                       69 + 39 / 60.0,
                       "69" DEG " 39' 00.00\" N",
                       {kPlain("LATITUDE SECOND FORMAT ERROR. Max 59.9999 allowed")}},
                      {"69 60 0",
                       "LAT",
                       70,
                       "70" DEG " 00' 00.00\" N",
                       {kPlain("LATITUDE MINUTE FORMAT ERROR. Max 59 allowed")}},
                      {"99999", "LAT", 0, "99999", {kIllegal("LATITUDE FORMAT ERROR. ")}},
                      {"10 99999 0", "BRG", 0, "10 99999 0", {kIllegal("AZIMUTH FORMAT ERROR. ")}},
                  });
}

// Bearings wrap where coordinates are limited: -400 becomes 320 and 400 becomes 40. The sign must
// be taken from the typed minus, because in "-0 30" the degree number is zero and carries none;
// the result is -0.5, wrapped to 359.5. A direction letter is ignored.
TEST_F(CoordText, ParseDegMinSecBearings) {
    const Box negative = kIllegal(
        "AZIMUTH FORMAT ERROR. Negative values not allowed. Automatic adjustment to range 0-360 deg");
    RunParseCases(
        *this, ParseDegMinSec, 1,
        {
            {"45 30 0 S", "BRG", 45.5, "045" DEG " 30' 00.0\"", {}},
            // A typed minus negates the whole angle.
            {"-10 30 0", "BRG", 349.5, "349" DEG " 30' 00.0\"", {negative}},
            {"-0 30", "BRG", 359.5, "359" DEG " 30' 00.0\"", {negative}},
            {"-400", "BRG", 320, "320" DEG " 00' 00.0\"", {negative}},
            {"400",
             "BRG",
             40,
             "040" DEG " 00' 00.0\"",
             {kIllegal("AZIMUTH FORMAT ERROR. Max value 360 deg. Automatic adjustment to range 0-360 deg")}},
            {"359 60",
             "BRG",
             0,
             "000" DEG " 00' 00.0\"",
             {kPlain("AZIMUTH MINUTE FORMAT ERROR. Max 59 allowed")}},
        });
}

// Here the point belongs to the minutes, so 38.598 is 0.6433 degrees. Minutes above 60 are cut to
// 60, which turns 69 60.5 into exactly 70.
TEST_F(CoordText, ParseDegMin) {
    RunParseCases(*this, ParseDegMin, 3,
                  {
                      {"69 38.598 N", "LAT", 69.6433, "69" DEG " 38.598' N", {}},
                      {"69 38.598'", "LAT", 69.6433, "69" DEG " 38.598' N", {}},
                      {"18 56,807 w", "LON", -(18 + 56.807 / 60), "018" DEG " 56.807' W", {}},
                      {"69 60.5 N",
                       "LAT",
                       70,
                       "70" DEG " 00.000' N",
                       {kPlain("LATITUDE MINUTE FORMAT ERROR. Max 60 allowed")}},
                      {"90 30 S", "BRG", 90.5, "090" DEG " 30.000'", {}},
                      {"91 30",
                       "LAT",
                       90,
                       "90" DEG " 00.000' N",
                       {kIllegal("LATITUDE FORMAT ERROR. Max 90 deg allowed")}},
                  });
}

TEST_F(CoordText, DMSToDegreesReadsTheBuiltInPositions) {
    // DMSToDegrees takes no decimals, so a lambda drops that argument; it must stay without
    // captures to convert to the function pointer. The rewritten text has no blanks and four
    // decimals of seconds.
    RunParseCases(
        *this,
        [](Global_Module& g, std::string& t, std::string_view k, int) { return DMSToDegrees(g, t, k); }, 0,
        {
            {"69" DEG "38'35.9N", "LAT", 69.6433056, "69" DEG "38'35.9000\"N", {}},
            {"018" DEG "56'48.4E", "LON", 18.9467778, "018" DEG "56'48.4000\"E", {}},
            {"69" DEG "38'49.6N", "LAT", 69.6471111, "69" DEG "38'49.6000\"N", {}},
            {"018" DEG "57'40.8E", "LON", 18.9613333, "018" DEG "57'40.8000\"E", {}},
            // Every kind but LAT is a longitude; only LON is held to 180.
            {"-200", "XYZ", -200, "200" DEG "00'00.0000\"W", {}},
            // Its boxes are plain ones.
            {"95 0 0",
             "LAT",
             90,
             "90" DEG "00'00.0000\"N",
             {kPlain("LATITUDE FORMAT ERROR. Max 90 deg allowed")}},
            {"99999", "LON", 0, "99999", {kPlain("LONGITUDE FORMAT ERROR. ")}},
        });
}

// The program's defaults: positions in degrees and decimal minutes (3),
// distances in nautical miles (0.00), bearings in decimal degrees (0.0).
struct Formats : CoordText {
    // The bearing factor is 180 / 3.14159265359, with pi cut to eleven decimals. The bearing tests
    // use the same cut value, so their results agree closely.
    Formats() {
        g.GeoFormat = {"Degrees", 1, 3, 1, " deg", "n/a"};
        g.DistFormat = {"Nautical miles", 2, 2, 1.0 / 1852, " nmile", "0.00"};
        g.BrgFormat = {"Degrees", 2, 1, 57.29577951307855, " deg", "0.0"};
    }
};

// Format selects the layout: 0 for degrees, minutes and seconds, 1 for degrees and minutes, 2 for
// a decimal number shaped by Mask, which shows a sign instead of a letter. The unhandled value 3
// leaves only the leading blank.
TEST_F(Formats, LatLonText) {
    EXPECT_EQ(LatLon_To_Text(g, 69.6433056, "LAT"), " 69" DEG " 38.598' N");
    g.GeoFormat.Format = 0;
    g.GeoFormat.Decimals = 2;
    EXPECT_EQ(LatLon_To_Text(g, 69.6433056, "LAT"), " 69" DEG " 38' 35.90\" N");
    g.GeoFormat.Format = 2;
    g.GeoFormat.Mask = "0.000";
    EXPECT_EQ(LatLon_To_Text(g, 69.6433056, "LAT"), " 69.643 deg");
    EXPECT_EQ(LatLon_To_Text(g, -18.9467778, "LON"), " -18.947 deg");
    g.GeoFormat.Format = 3;
    EXPECT_EQ(LatLon_To_Text(g, 69.6433056, "LAT"), " ");
}

TEST_F(Formats, ShownNumbersUseTheLocalesSeparator) {
    struct CommaHost : test::RecordingHost {
        // The separator is asked of the host, so replacing the host is enough to change it. Typed
        // text with a point is still understood, while its rewritten form uses the comma.
        char DecimalSeparator() override { return ','; }
    } comma;
    g.host = &comma;
    EXPECT_EQ(LatLon_To_Text(g, 69.6433056, "LAT"), " 69" DEG " 38,598' N");
    EXPECT_EQ(Distance_To_Text(g, 1852 * 1234.5), " 1 234,50 nmile");
    EXPECT_EQ(Bearing_To_Text(g, 1), " 57,3 deg");
    std::string text = "69 38.598 N";
    Text_To_LatLon(g, text, "LAT");
    EXPECT_EQ(text, "69" DEG " 38,598' N");
}

TEST_F(Formats, TextToLatLon) {
    std::string text = "69 38.598 N";
    EXPECT_NEAR(Text_To_LatLon(g, text, "LAT"), 69.6433, 1e-12);
    EXPECT_EQ(text, "69" DEG " 38.598' N");

    g.GeoFormat.Format = 0;
    text = "18 56 48.4 v";
    EXPECT_NEAR(Text_To_LatLon(g, text, "Lon"), -(18 + 56 / 60.0 + 48.4 / 3600), 1e-12);
    EXPECT_EQ(text, "018" DEG " 56' 48.400\" W");

    // Decimal input is limited but, unlike the other layouts, not rewritten. An empty text is 0
    // without a box.
    g.GeoFormat.Format = 2;
    struct Case {
        std::string text;
        const char* kind;
        double value;
        std::vector<Box> boxes;
    };
    const Box lat{"Latitude max value 90 degrees !", vbQuestion, "Illegal coordinate"};
    const Box lon{"Longitude max value 180 degrees !", vbQuestion, "Illegal coordinate"};
    const Case cases[] = {
        {"69.5", "LAT", 69.5, {}},      {"-95.5", "LAT", -90, {lat}}, {"181,5", "LON", 180, {lon}},
        {"-181.5", "Lon", -180, {lon}}, {"95", "LON", 95, {}},        {"", "LAT", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        host.boxes.clear();
        text = c.text;
        EXPECT_EQ(Text_To_LatLon(g, text, c.kind), c.value);
        EXPECT_EQ(text, c.text);  // not rewritten
        EXPECT_EQ(Boxes(), c.boxes);
    }

    // With a format outside the known layouts the typed 12 is not used and the result is 0.
    g.GeoFormat.Format = 4;
    text = "12";
    EXPECT_EQ(Text_To_LatLon(g, text, "LAT"), 0);
}

// Distances are kept in metres: 3704 / 1852 shows as 2.00, and 2.5 typed gives 2.5 * 1852 = 4630.
// A unit typed after the number is ignored.
TEST_F(Formats, DistanceText) {
    EXPECT_EQ(Distance_To_Text(g, 3704), " 2.00 nmile");
    std::string typed = "2,5";
    EXPECT_DOUBLE_EQ(Text_To_Distance(g, typed), 4630);
    EXPECT_EQ(Text_To_Distance(g, ""), 0);
    g.DistFormat = {"Meter", 0, 0, 1, " m", "0"};
    EXPECT_EQ(Distance_To_Text(g, 1234567.4), " 1 234 567 m");
    EXPECT_EQ(Text_To_Distance(g, "1500 m"), 1500);
}

// The bearing passed in is in radians, and the setting's factor turns it into the shown unit.
TEST_F(Formats, BearingText) {
    EXPECT_EQ(Bearing_To_Text(g, 3.14159265359 / 2), " 90.0 deg");
    g.BrgFormat.Format = 0;
    EXPECT_EQ(Bearing_To_Text(g, 3.14159265359 / 2), " 090" DEG " 00' 00.0\"");
    g.BrgFormat.Format = 1;
    EXPECT_EQ(Bearing_To_Text(g, 3.14159265359), " 180" DEG " 00.0'");
    g.BrgFormat = {"Radians", 3, 3, 1, " rad", "0.000"};
    EXPECT_EQ(Bearing_To_Text(g, 1.2345), " 1.235 rad");
}

TEST_F(Formats, TextToBearingInDecimalDegrees) {
    struct Case {
        std::string text;
        double degrees;
        std::vector<Box> boxes;
    };
    // The result is brought into 0 up to but not including 360: 725 loses two turns and leaves 5.
    // Exactly 360 becomes 0 without a box.
    const Case cases[] = {
        {"45.5", 45.5, {}},
        {"-10",
         350,
         {{"Negative bearing -10 automatic adjusted to  350.0 deg", vbExclamation,
           "Illegal Bearing Format"}}},
        {"360", 0, {}},
        {"725",
         5,
         {{"Overflow bearing 725 automatic adjusted to  5.0 deg", vbExclamation, "Illegal Bearing Format"}}},
        {"", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        host.boxes.clear();
        std::string text = c.text;
        EXPECT_NEAR(Text_To_Bearing(g, text) * 57.29577951307855, c.degrees, 1e-9);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(Boxes(), c.boxes);
    }
    // A number of turns too large to take off one by one still ends.
    std::string huge = "1e300";
    // Near 1e300 neighbouring doubles lie far more than 360 apart, so subtracting one turn would
    // not change the number. Only the range is checked; the upper bound is one full turn in
    // radians.
    const double v = Text_To_Bearing(g, huge);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 6.28318530718);
}

TEST_F(Formats, TextToBearingInDegreesAndMinutes) {
    g.BrgFormat.Format = 0;
    std::string text = "-10 30 0";
    EXPECT_NEAR(Text_To_Bearing(g, text), 349.5 * 0.017453292519944444, 1e-12);
    EXPECT_EQ(text, "349" DEG " 30' 00.0\"");
    g.BrgFormat.Format = 1;
    text = "90 30 S";
    EXPECT_NEAR(Text_To_Bearing(g, text), 90.5 * 0.017453292519944444, 1e-12);
    EXPECT_EQ(text, "090" DEG " 30.0'");
    // The boxes are not cleared between the two parses, so this also shows that the S after a
    // bearing raises none.
    EXPECT_TRUE(host.boxes.size() == 1);  // the negative-value box only
}

}  // namespace
}  // namespace kw
