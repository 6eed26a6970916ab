/*
 * Pins the contents of the lookup tables that Init_AISTables fills: display texts, reporting
 * intervals and slot increments. Most tests share a fixture that fills a new AISTables before the
 * test body runs, then read entries straight from it by code number. The last two leave that path:
 * one fills the tables held inside a Global_Module through the other overload, and one runs the
 * fill a second time over tables that already hold values. Texts are compared exactly, so a
 * changed space or letter in the tables fails here.
 */
#include "core/ais_tables.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/global_module.h"

namespace kw {
namespace {

class AISTablesTest : public ::testing::Test {
  protected:
    // The test framework builds a new fixture object for each test, so no test sees tables changed
    // by another.
    void SetUp() override { Init_AISTables(t); }
    AISTables t;
};

// For many codes the long text joins a group chosen by the tens digit to a detail chosen by the
// units digit: 71 gives "Cargo ship - " plus category X, and 79 keeps the group but ends in "No
// additional information". Codes such as 35, 56 and 59 have a text of their own, and 70 is the
// bare group name.
TEST_F(AISTablesTest, ShipTypesDirectDerivedAndEmpty) {
    const std::string catX = "Carrying DG,HS or MP IMO hazard or pollutant category X";
    EXPECT_EQ(t.ShipTypeText[71], "Cargo ship - " + catX);
    EXPECT_EQ(t.ShipTypeText[79], "Cargo ship - No additional information");
    EXPECT_EQ(t.ShipTypeText[15], "Reserved for future use - Reserved for future use");
    EXPECT_EQ(t.ShipTypeText[45], "HSC - Reserved for future use");
    EXPECT_EQ(t.ShipTypeText[24],
              "WIG (Wing In Ground) - Carrying DG,HS or MP IMO hazard or pollutant category OS");
    EXPECT_EQ(t.ShipTypeText[99], "Other type of ship - No additional information");
    EXPECT_EQ(t.ShipTypeText[35], "Vessel-Engaged in military operation");
    EXPECT_EQ(t.ShipTypeText[56], " not used");
    EXPECT_EQ(t.ShipTypeText[59], "Ships and aircrafts of States not parties to an armed conflict");
    EXPECT_EQ(t.ShipTypeText[70], "Cargo ship");
    // Codes outside the described range must give an empty string; 255 shows that the array can be
    // indexed that far.
    EXPECT_EQ(t.ShipTypeText[5], "");
    EXPECT_EQ(t.ShipTypeText[100], "");
    EXPECT_EQ(t.ShipTypeText[255], "");

    // The short table drops the detail, so 71 is just "Cargo ship". It is not empty wherever the
    // long one is: code 5 reads "Not defined" here.
    EXPECT_EQ(t.ShipTypeShortText[5], "Not defined");
    EXPECT_EQ(t.ShipTypeShortText[71], "Cargo ship");
    EXPECT_EQ(t.ShipTypeShortText[15], "Reserved for future use");
    EXPECT_EQ(t.ShipTypeShortText[32], "Vessel-Towing. Length >200 m or breadth >25 m");
    EXPECT_EQ(t.ShipTypeShortText[57], " not used");
    EXPECT_EQ(t.ShipTypeShortText[100], "");
}

TEST_F(AISTablesTest, FieldTextsSpotChecks) {
    struct Case {
        // A reference into the fixture's tables, not a copy; it stays valid because the fixture
        // outlives the test body.
        const std::string& got;
        const char* want;
    };
    // In the movement texts, codes 8 to 15 step by 45 degrees: code 9 is 045 and code 15 is (15 -
    // 8) * 45 = 315. The space after \xB0 also ends the hex escape, which would otherwise take in
    // any hex digits that follow.
    const Case cases[] = {
        {t.NavStatusText[0], "Under way using engines"},
        {t.NavStatusText[12], "Power driven vessel pushing ahead or towing alongside"},
        {t.NavStatusText[15], "AIS-SART Test mode"},
        {t.NavStatusText[16], ""},
        {t.PosAccuracyText[1], "High accuracy, <10 m"},
        {t.StationModeText[0], "Stn operating in autonomous & continous mode"},
        {t.ClassBBandText[0], "Operating over the upper 525 kHz band of the marine band"},
        {t.TransmissionControlText[1], "Request Class A stn to transmit Msg 27"},
        {t.AtoNMonitoredText[1], "Unmonitored"},
        {t.CargoTypeText[8], "Reserved for future use"},
        {t.EPFSTypeText[8], "Galileo"},
        {t.EPFSTypeText[14], "not used"},
        {t.EPFSTypeText[15], "Internal GNSS"},
        {t.EPFSTypeText[16], "not used"},
        {t.AtoNTypeText[6], "Ligth - With sectors"},
        {t.AtoNTypeText[14], "Beacon - Starboard hand "},
        {t.AtoNTypeText[15], "Beacon - Preferred ch. port hand "},
        {t.AtoNTypeText[16], "Beacon - Preferred ch. stb hand "},
        {t.AtoNTypeText[18], "Beacon - Safe water "},
        {t.AtoNTypeText[31], "Light vessel/LANBY/Rigs"},
        {t.AtoNStatusPageText[4], "reserved"},
        {t.AtoNStatusPageText[7], "AtoN Light, Racon and health status"},
        {t.RaconStatusText[3], "RACON Error"},
        {t.LightStatusText[3], " Light fail or at reduced range"},
        {t.AtoNMovementText[7], "Self propelled,but direction not reported or unavailable"},
        {t.AtoNMovementText[8], "000\xB0 +/- 22.5\xB0"},
        {t.AtoNMovementText[9], "045\xB0 +/- 22.5\xB0"},
        {t.AtoNMovementText[15], "315\xB0 +/- 22.5\xB0"},
        {t.AlarmText[1], "AIS: Tx Malfunction"},
        {t.AlarmText[8], "AIS: MKD connection lost"},
        {t.AlarmText[9], ""},
        {t.AlarmText[29], "AIS: No vald SOG Information"},
        {t.AlarmText[36], ""},
        {t.AlarmText[37], "AIS: Frame synchronisation failure"},
        {t.AlarmText[40], "AIS: DSC antenna VSWR exceeds limit"},
        {t.IceClassText[6], "IACS PC 6/FSICR IA Super/RS Arc5"},
        {t.IceClassText[14], "reserved"},
        {t.IceClassText[15], "n/a (default)"},
        {t.AreaNoticeText[0], "Caution Area:Marine mammals habitat"},
        {t.AreaNoticeText[21], "Caution Area:Underwater vehicle operation"},
        {t.AreaNoticeText[24], "Environmental Caution Area:Hazardeous sea ice"},
        {t.AreaNoticeText[45], "Ancorage Area:Vessel transfer operations"},
        {t.AreaNoticeText[71], "Distress Area:Vessel colloision"},
        {t.AreaNoticeText[94], "Rouge or suspicious vessel"},
        {t.AreaNoticeText[108], "Chart feature:Bridge fully open"},
        {t.AreaNoticeText[114], "Report from ship:Miscellaneous info, see associated text"},
        {t.AreaNoticeText[127], "n/a (default)"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);

    // Counts the filled alarm codes from 1 to 40, which catches an entry added or lost at a code
    // the list above doesn't name.
    int alarms = 0;
    for (int i = 1; i <= 40; ++i) alarms += !t.AlarmText[i].empty();
    EXPECT_EQ(alarms, 18);
}

TEST_F(AISTablesTest, AreaNoticeReservedCodesAreExactlyTheListedOnes) {
    // Together with the loop below this makes 7 + 28 = 35 reserved codes out of 128.
    std::set<int> reserved = {22, 31, 39, 86, 87, 123, 124};
    for (int c : {46, 47, 48, 49, 50,  51,  52,  53,  54,  55,  59,  60,  61,  62,
                  63, 77, 78, 79, 109, 110, 111, 112, 113, 115, 116, 117, 118, 119})
        reserved.insert(c);
    for (int c = 0; c <= 127; ++c) {
        const bool isReserved = t.AreaNoticeText[c] == "(reserved for future use)";
        // Comparing the two booleans tests both directions: a listed code must have the reserved
        // text, and an unlisted one must not.
        EXPECT_EQ(isReserved, reserved.count(c) == 1) << c;
        EXPECT_FALSE(t.AreaNoticeText[c].empty()) << c;
    }
}

TEST_F(AISTablesTest, IntervalsAndIncrements) {
    const float classA[] = {180, 10, 10, 3.3f, 6, 2, 2, 2};
    // The comparison is exact, so entry 3 must equal the float 3.3f, not merely come close.
    for (int i = 0; i <= 7; ++i) EXPECT_EQ(t.ClassAInterval[i], classA[i]) << i;
    const float classB[] = {180, 30, 15, 5, 0};
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(t.ClassBInterval[i], classB[i]) << i;
    EXPECT_EQ(t.ClassBStaticInterval, 360);
    EXPECT_EQ(t.SARInterval, 10);
    EXPECT_EQ(t.BaseStationInterval, 10);
    EXPECT_EQ(t.AtoNInterval, 180);
    EXPECT_EQ(t.SARTInterval, 60);
    EXPECT_EQ(t.LongRangeInterval, 10);
    const Integer inc[] = {1125, 375, 225, 125, 75, 45};
    // The table is indexed from 1 and the expected array from 0, hence i - 1: increment 1 is 1125
    // and increment 6 is 45.
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(t.Msg16Increment[i], inc[i - 1]) << i;
}

TEST(AISTables, FilledIntoTheProgramState) {
    Global_Module g;
    EXPECT_EQ(g.Tables.ClassAInterval[0], 0);  // empty until filled
    Init_AISTables(g);
    EXPECT_EQ(g.Tables.ClassAInterval[0], 180);
    EXPECT_EQ(g.Tables.ShipTypeText[71],
              "Cargo ship - Carrying DG,HS or MP IMO hazard or pollutant category X");
}

TEST_F(AISTablesTest, RunningAgainWritesTheSameValues) {
    // The copy starts out already filled, so a fill that appended to the texts instead of
    // assigning them would make it differ from t.
    auto again = std::make_unique<AISTables>(t);
    Init_AISTables(*again);
    EXPECT_EQ(again->ShipTypeText, t.ShipTypeText);
    EXPECT_EQ(again->ShipTypeShortText, t.ShipTypeShortText);
    EXPECT_EQ(again->AreaNoticeText, t.AreaNoticeText);
}

}  // namespace
}  // namespace kw
