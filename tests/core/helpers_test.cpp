#include "core/helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/global_module.h"
#include "support/recording_host.h"

namespace kw {
namespace {

// A host whose locale writes "," as the decimal point.
class CommaLocaleHost : public test::RecordingHost {
  public:
    char DecimalSeparator() override { return ','; }
};

TEST(Helpers, ValDecimalReadsCommaOrPoint) {
    struct Case {
        const char* text;
        double want;
    };
    const Case cases[] = {
        {"12,5", 12.5}, {"12.5", 12.5},     {"", 0},          {"abc", 0},
        {"7 kn", 7},    {"1,234.5", 1.234}, {"-3,25", -3.25},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(ValDecimal(c.text), c.want) << '"' << c.text << '"';
}

TEST(Helpers, SentenceAndDisplayNumbers) {
    EXPECT_EQ(FormatNMEA(-9999, "0.0"), "");
    EXPECT_EQ(FormatNMEA(-9999.0, "000"), "");
    EXPECT_EQ(FormatNMEA(-9999.0f, "0.0"), "");
    EXPECT_EQ(FormatNMEA(Integer{-9999}, "0"), "");
    EXPECT_EQ(FormatNMEA(-12.34, "0.0"), "-12.3");
    EXPECT_EQ(FormatNMEA(5.25, "000.0"), "005.3");
    EXPECT_EQ(FormatNMEA(12.7f, "0.0"), "12.7");
    EXPECT_EQ(FormatPoint(0.25, "#.00"), ".25");
    EXPECT_EQ(FormatPoint(-9999, "0"), "-9999");
    EXPECT_EQ(FormatPoint(0.5, "#.0"), ".5");
    EXPECT_EQ(BlankNotAvailable("-9999"), "");
    EXPECT_EQ(BlankNotAvailable("12"), "12");
    EXPECT_EQ(BlankNotAvailable(" -9999"), " -9999");

    Global_Module g;
    test::RecordingHost host;
    g.host = &host;
    EXPECT_EQ(FormatOrNA(g, -9999, "0.0"), "n/a");
    EXPECT_EQ(FormatOrNA(g, -9999.0f, "0.0"), "n/a");
    EXPECT_EQ(FormatOrNA(g, 1.5, "0.0"), "1.5");

    // A locale with "," as separator: display follows it, sentence fields don't.
    CommaLocaleHost comma;
    g.host = &comma;
    EXPECT_EQ(FormatOrNA(g, 1.5, "0.0"), "1,5");
    EXPECT_EQ(FormatNMEA(1.5, "0.0"), "1.5");
    EXPECT_EQ(FormatPoint(1.5, "0.0"), "1.5");
}

TEST(Helpers, AddAnglesWrapsIntoOneTurn) {
    EXPECT_EQ(AddAngles(350, 20), 10);
    EXPECT_EQ(AddAngles(10, -20), 350);
    EXPECT_EQ(AddAngles(-360, 0), 0);
    EXPECT_EQ(AddAngles(180, 180), 0);
    EXPECT_EQ(AddAngles(Integer{359}, Integer{721}), 0);
    EXPECT_DOUBLE_EQ(AddAngles(359.5, 1.0), 0.5);
    EXPECT_FLOAT_EQ(AddAngles(10.0f, -20), 350.0f);
    EXPECT_EQ(AddAngles(-1e-20, 0.0), 0.0);  // never a full 360
    static_assert(std::is_same_v<decltype(AddAngles(Integer{1}, Integer{2})), Integer>);
    static_assert(std::is_same_v<decltype(AddAngles(Integer{1}, 2.0f)), float>);
}

TEST(Helpers, DegToMin) {
    EXPECT_DOUBLE_EQ(DegToMin(-0.5), -30);
    EXPECT_EQ(DegToMin(0), 0);
    EXPECT_DOUBLE_EQ(DegToMin(181), 10860);
    EXPECT_NEAR(DegToMin(59.5123456), 59.5123456 * 60, 1e-9);
    EXPECT_NEAR(DegToMin(-10.25), -615, 1e-9);
}

// What the encoders write: the scaled minutes with the fraction dropped.
TEST(Helpers, ScaledMinutesKeepsValuesExactInDecimalWhole) {
    struct Case {
        double degrees, scale, code;
    };
    const Case cases[] = {
        {54.12345, 10000, 32474070},     // through minutes alone 32474069.999999996
        {-34.3826, 1000, -2062956},      // -2062955.9999999998
        {98.63, 10, 59178},              // 59177.99999999999
        {181, 10000, 108600000},         // not available
        {12.3456789, 10000, 7407407},    // 7407407.34: not whole, still truncated
        {-12.3456789, 10000, -7407407},  // towards zero
    };
    for (const Case& c : cases) EXPECT_EQ(std::trunc(ScaledMinutes(c.degrees, c.scale)), c.code) << c.degrees;
}

// What the binary writers send for a Single scaled (and offset): the product
// in single precision, whole when within rounding noise of a whole number.
TEST(Helpers, ScaledSingleKeepsTypedValuesWhole) {
    struct Case {
        Single value, scale, offset;
        double code;  // the fraction dropped
    };
    const Case cases[] = {
        {-0.1f, 100, 10, 990},       // 989.99994 in single precision
        {0.53f, 100, 0, 53},         // 52.999996
        {10.23f, 100, 0, 1023},      // 1022.99994
        {-327.61f, 100, 0, -32761},  // -32760.998, towards zero
        {-59.9f, 10, 60, 1},         // 0.99998
        {-9.3f, 10, 10, 7},          // 6.999998
        {12.7f, 10, 0, 127},         // single precision: 127 (double gives 126.99999)
        {12.34f, 10, 0, 123},        // 123.4: not whole, still truncated
        {-12.34f, 10, 0, -123},      // towards zero
        {9.899f, 100, 0, 989},       // 989.9: a typed fraction is no noise
        {0.0f, 100, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::trunc(ScaledSingle(c.value, c.scale, c.offset)), c.code)
            << c.value << " + " << c.offset;
    // Not-a-number stays so: the field writer gives it its all-ones code.
    EXPECT_TRUE(std::isnan(ScaledSingle(std::nanf(""), 10)));
}

// A field's code: below its codes the lowest, above them the highest, the
// not-available code as it is, wherever it lies.
TEST(Helpers, WithinFieldKeepsACodeAmongThoseThatCarryValues) {
    const FieldCodes pressure{0, 400, 403};  // 800 to 1200 hPa, 1203 not available
    const FieldCodes draught{1, 8191, 0};    // 0.01 to 81.91 m, 0 not available
    const FieldCodes temperature{-600, 600, -1024};
    const struct {
        double code;
        FieldCodes codes;
        double sent;
    } cases[] = {
        {-800, pressure, 0},         {256, pressure, 256},
        {450, pressure, 400},        {403, pressure, 403},
        {402, pressure, 400},        {-500, draught, 1},
        {0.4, draught, 1},           {0, draught, 0},
        {9000, draught, 8191},       {-700, temperature, -600},
        {-1024, temperature, -1024}, {700, temperature, 600},
        {-0.5, temperature, -0.5},
    };
    for (const auto& c : cases) EXPECT_EQ(WithinField(c.code, c.codes), c.sent) << c.code;
    EXPECT_EQ(WithinField(-99990, {0, 1200}), 0);  // a field without a not-available code
    EXPECT_EQ(WithinField(0, {1, 12}), 1);
    EXPECT_TRUE(std::isnan(WithinField(std::nan(""), {0, 1200})));
}

TEST(Helpers, Check6BitTextReportsEachBadCharacter) {
    Global_Module g;
    test::RecordingHost host;
    g.host = &host;
    std::string text = "abc{";
    EXPECT_EQ(Check6BitText(g, text), "ABC*");
    EXPECT_EQ(text, "ABC*");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Character '{' is not allowed! Will be replaced by a '*'");
    EXPECT_EQ(host.boxes[0].style, vbInformation);
    EXPECT_EQ(host.boxes[0].title, "Kelpwind");
    EXPECT_FALSE(host.boxes[0].own);

    host.boxes.clear();
    // Everything six-bit ASCII cannot carry, the grave accent too; "*" itself passes.
    text = "`z\t\xF8@~*";
    EXPECT_EQ(Check6BitText(g, text), "*Z**@**");
    ASSERT_EQ(host.boxes.size(), 4u);  // one per offending character, in order
    EXPECT_EQ(host.boxes[0].text, "Character '`' is not allowed! Will be replaced by a '*'");
    EXPECT_EQ(host.boxes[1].text, "Character '\t' is not allowed! Will be replaced by a '*'");
    EXPECT_EQ(host.boxes[2].text, "Character '\xF8' is not allowed! Will be replaced by a '*'");
    EXPECT_EQ(host.boxes[3].text, "Character '~' is not allowed! Will be replaced by a '*'");
}

TEST(Helpers, HexByte) {
    struct Case {
        Integer v;
        const char* want;
    };
    const Case cases[] = {{0, "00"},  {7, "07"},   {11, "0B"},  {15, "0F"},
                          {16, "10"}, {255, "FF"}, {256, "100"}};
    for (const auto& c : cases) EXPECT_EQ(HexByte(c.v), c.want) << c.v;
}

TEST(Helpers, CheckDuplicateMMSIWarnsOnceAboutActiveObjects) {
    const std::string warning =
        "Warning! You have two objects with the same MMSI no. However, relevant for IEC 62288 test- 5.5.4 "
        "Presentation of repeated AIS reports";
    Global_Module g;
    test::RecordingHost host;
    g.host = &host;
    g.NoOfVessels = 3;
    g.NoOfClassB = 1;
    for (int s = 1; s <= 30; ++s) g.AISObjects[s].MMSI = 200000000 + s;

    Check_DuplicateMMSI(g, 2);  // nobody else has it
    EXPECT_TRUE(host.boxes.empty());

    // Three objects share one MMSI: one box.
    g.AISObjects[1].MMSI = g.AISObjects[3].MMSI = g.AISObjects[19].MMSI = 211000000;
    Check_DuplicateMMSI(g, 19);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, warning);
    EXPECT_EQ(host.boxes[0].style, vbInformation);
    EXPECT_EQ(host.boxes[0].title, "Kelpwind");
    EXPECT_EQ(g.AISObjects[19].MMSI, 211000000);  // nothing changes

    // Inactive slots do not count; the given slot itself need not be active.
    host.boxes.clear();
    g.AISObjects[20].MMSI = 299999999;
    g.AISObjects[4].MMSI = 299999999;  // Class A slot 4 is not active (3 vessels)
    Check_DuplicateMMSI(g, 20);
    EXPECT_TRUE(host.boxes.empty());
    g.AISObjects[2].MMSI = 299999999;
    Check_DuplicateMMSI(g, 20);
    EXPECT_EQ(host.boxes.size(), 1u);
}

TEST(Helpers, UTCOffsetComesFromTheSystem) {
    Global_Module g;
    test::RecordingHost host;
    g.host = &host;
    host.systemUTCOffset = -120;
    EXPECT_EQ(Get_UTCOffset(g), -120);
}

}  // namespace
}  // namespace kw
