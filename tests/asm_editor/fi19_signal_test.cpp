// FI 19 without its window: the code tables, the set-up's nearest row for
// choices outside their lists, the entry rules of the four boxes, and random content.
#include "asm_editor/fi19_signal.h"

#include <gtest/gtest.h>

#include "asm_editor/panel_engine_fixture.h"
#include "core/global_module.h"

namespace kw {
namespace {

using S = TrafficSignalData;

// Checks the traffic signal panel by acting as its user and then reading both the shown text and
// the stored record. The fixture's `entry` works on the station record behind `v()`, so a test
// writes fields through `s()`, or types and clicks, and compares the two sides. SetUp_FI19
// corrects the stored choices as well as showing them, so it has to run again after a test changes
// the record directly. State carries over within a test, which makes the order of the steps
// matter.
class FI19Test : public test::PanelEngineTest<12> {
  protected:
    FI19Test() { g.GeoFormat = {"Degrees", 2, 4, 1, " deg", "0.0000"}; }
    S& s() { return v().TrafficSignal; }
    std::string Type(int box, const std::string& text) { return PanelEngineTest::Type(FI19Boxes[box], text); }
};

TEST_F(FI19Test, TheSignalTables) {
    // A signal's row is its code: 32 rows cover codes 0 to 31, so the reserved rows 14 to 31 must
    // stay in the table for a stored 31 to have a row.
    const auto signals = SignalItems();
    ASSERT_EQ(signals.size(), 32u);
    EXPECT_EQ(signals[0], "0-n/a");
    EXPECT_EQ(signals[5], "5-IALA 5:A vessel may proceed after specific instruction.");
    EXPECT_EQ(signals[10], "10-Japan F: both in-bound and out-bound accepable");
    EXPECT_EQ(signals[13], "13-Japan X: Vessels shall not proceed");
    EXPECT_EQ(signals[14], " 14 -reserved for future use");
    EXPECT_EQ(signals[31], " 31 -reserved for future use");
    EXPECT_EQ(SignalStatusItems().size(), 4u);
    EXPECT_EQ(SignalStatusItems()[3], "3-reserved for future use");
}

TEST_F(FI19Test, TheSetUpShowsANewRecordAndKeepsChoicesWithinTheirLists) {
    SetUp_FI19(entry);
    EXPECT_EQ(entry.Shown(FI19Boxes[0]), "n/a");
    EXPECT_EQ(entry.Shown(FI19Boxes[1]), "n/a");
    EXPECT_EQ(entry.Shown(FI19Boxes[2]), " 0.0000 deg");
    EXPECT_EQ(entry.ListIndex(FI19UTCLists[0]), 0);  // no present-time default
    EXPECT_EQ(entry.ListIndex(SignalServiceList), 0);

    // Beyond their lists: the nearest row, as the message sends it.
    s().Lat = 90, s().Lon = -180, s().Status = 4, s().SignalInService = 31, s().NextSignal = 32;
    // Hour 24 and minute 60 mean "n/a" and take no part in the clamp: 25 falls to 23, the last
    // real hour, not to 24, while 60 is kept.
    s().UTCHour = 25, s().UTCMinute = 60;
    SetUp_FI19(entry);
    EXPECT_EQ(entry.Shown(FI19Boxes[2]), " 90.0000 deg");
    EXPECT_EQ(entry.Shown(FI19Boxes[3]), " -180.0000 deg");
    EXPECT_EQ(s().Status, 3);
    EXPECT_EQ(s().SignalInService, 31);
    EXPECT_EQ(s().NextSignal, 31);
    EXPECT_EQ(s().UTCHour, 23);
    EXPECT_EQ(s().UTCMinute, 60);
    // 32767 is merely too large and gives the last row, but BlockNA::Value selects the list's own
    // "n/a", which is row 0 for a signal and 24 for the hour.
    s().Status = -2, s().SignalInService = 32767, s().NextSignal = BlockNA::Value;
    s().UTCHour = BlockNA::Value, s().UTCMinute = -1;
    SetUp_FI19(entry);
    EXPECT_EQ(s().Status, 0);
    EXPECT_EQ(s().SignalInService, 31);
    EXPECT_EQ(s().NextSignal, 0);  // "0-n/a"
    EXPECT_EQ(s().UTCHour, 24);    // "n/a"
    EXPECT_EQ(s().UTCMinute, 0);
}

TEST_F(FI19Test, EntryOfEveryBox) {
    v().LinkageId = 9;
    struct Case {
        int box;
        const char* typed;
        const char* shown;
    };
    // The rows run in order on one record. "40000" has to come first because it expects the 9
    // stored above; "12,7" shows that a comma is read as the decimal sign, and text without a
    // number counts as 0.
    const Case cases[] = {
        {0, "40000", "9"},  // beyond the field: the old value stands
        {0, "-5", "5"},
        {0, "1500", "1023"},
        {0, "12,7", "13"},
        {0, "abc", "0"},
        {1, "kiel lock", "KIEL LOCK"},
        {2, "54.36", " 54.3600 deg"},
        {3, "10.15", " 10.1500 deg"},
    };
    for (const Case& k : cases) EXPECT_EQ(Type(k.box, k.typed), k.shown) << k.box << ": " << k.typed;
    EXPECT_EQ(v().LinkageId, 0);
    EXPECT_TRUE(host.boxes.empty());

    // 23 letters are typed; the first 20 are kept in capitals and one message appears.
    EXPECT_EQ(Type(1, "abcdefghijklmnopqrstuvw"), "ABCDEFGHIJKLMNOPQRST");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Max 20 characters");

    // Not available is stored one degree beyond the real range, 91 and 181, because 0 is a valid
    // position.
    EXPECT_EQ(entry.DblClick(FI19Boxes[2]), "n/a");
    EXPECT_EQ(s().Lat, 91.0f);
    EXPECT_EQ(entry.DblClick(FI19Boxes[3]), "n/a");
    EXPECT_EQ(s().Lon, 181.0f);
    entry.ListClick(FI19UTCLists[0], 24);
    entry.ListClick(FI19UTCLists[1], 60);
    EXPECT_EQ(s().UTCHour, 24);
    EXPECT_EQ(s().UTCMinute, 60);
}

TEST_F(FI19Test, RandomContentNeverDrawsTheLastCodes) {
    // A fixed seed makes the 400 runs draw the same values each time, so a failure can be
    // repeated.
    g.rng = Random(19);
    v().Lat = -33.9, v().Lon = 18.4;
    for (int run = 0; run < 400; ++run) {
        cmbRandom19_Click(entry);
        // The limits lie below the last real values: 22 for an hour that could be 23, 58 for a
        // minute that could be 59, and 12 for signals named up to 13.
        EXPECT_LE(v().LinkageId, 1021);
        EXPECT_LE(s().UTCHour, 22);
        EXPECT_LE(s().UTCMinute, 58);
        EXPECT_EQ(s().StationName, "RANDOM STATION");
        EXPECT_GE(s().Lat, -33.9f);
        EXPECT_LT(s().Lat, -32.9f);
        EXPECT_GE(s().Lon, 18.4f);
        EXPECT_LT(s().Lon, 19.4f);
        EXPECT_LE(s().Status, 2);
        EXPECT_LE(s().SignalInService, 12);
        EXPECT_LE(s().NextSignal, 12);
    }
}

}  // namespace
}  // namespace kw
