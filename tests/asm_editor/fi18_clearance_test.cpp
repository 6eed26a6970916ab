// FI 18 without its window: the present-time default at set-up, the entry
// rules of the five boxes, and random content.
#include "asm_editor/fi18_clearance.h"

#include <gtest/gtest.h>

#include "asm_editor/panel_engine_fixture.h"
#include "core/global_module.h"

namespace kw {
namespace {

using C = ClearanceTimeData;

class FI18Test : public test::PanelEngineTest<11> {
  protected:
    FI18Test() {
        g.UTCOffset = -60;  // the host's 2026-12-14 12:00 local is 11:00 UTC
        g.GeoFormat = {"Degrees", 2, 4, 1, " deg", "0.0000"};
    }
    C& c() { return v().Clearance; }
    std::string Type(int box, const std::string& text) { return PanelEngineTest::Type(FI18Boxes[box], text); }
};

TEST_F(FI18Test, ARecordWithoutAMonthTakesThePresentUTCTime) {
    c().UTCDay = 30, c().UTCHour = 24;
    SetUp_FI18(entry);
    EXPECT_EQ(c().UTCMonth, 12);
    EXPECT_EQ(c().UTCDay, 14);
    EXPECT_EQ(c().UTCHour, 11);
    EXPECT_EQ(c().UTCMinute, 0);
    for (const FieldSpec& f : {FI18Boxes[0], FI18Boxes[1], FI18Boxes[2]}) EXPECT_EQ(entry.Shown(f), "n/a");
    EXPECT_EQ(entry.Shown(FI18Boxes[3]), " 0.0000 deg");  // 0 is a position

    // With a month the stored time stands, "n/a" parts included.
    c().UTCMonth = 5, c().UTCDay = 0, c().UTCHour = 24, c().UTCMinute = 60;
    c().Lat = 91, c().Lon = 181;
    v().LinkageId = 1023;
    SetUp_FI18(entry);
    EXPECT_EQ(c().UTCMonth, 5);
    EXPECT_EQ(c().UTCDay, 0);
    EXPECT_EQ(entry.ListIndex(FI18UTCLists[2]), 24);
    EXPECT_EQ(entry.ListIndex(FI18UTCLists[3]), 60);
    EXPECT_EQ(entry.Shown(FI18Boxes[0]), "1023");
    EXPECT_EQ(entry.Shown(FI18Boxes[3]), "n/a");
    EXPECT_EQ(entry.Shown(FI18Boxes[4]), "n/a");

    // A time a configuration file put outside its list is its nearest row
    // ("n/a" stands apart); a month not available gives the present time.
    c().UTCMonth = 13, c().UTCHour = 30, c().UTCMinute = -1;
    SetUp_FI18(entry);
    EXPECT_EQ(c().UTCMonth, 12);
    EXPECT_EQ(c().UTCHour, 23);
    EXPECT_EQ(c().UTCMinute, 0);
    c().UTCMonth = -3, c().UTCDay = 40, c().UTCHour = BlockNA::Value;
    SetUp_FI18(entry);
    EXPECT_EQ(c().UTCMonth, 1);
    EXPECT_EQ(c().UTCDay, 31);
    EXPECT_EQ(c().UTCHour, 24);
    c().UTCMonth = BlockNA::Value, c().UTCHour = 5;
    SetUp_FI18(entry);
    EXPECT_EQ(c().UTCMonth, 12);
    EXPECT_EQ(c().UTCHour, 11);
}

TEST_F(FI18Test, EntryOfEveryBox) {
    struct Case {
        int box;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {0, "-17", "17"},
        {0, "1500", "1023"},
        {0, "2.5", "2"},
        {0, "3.5", "4"},
        {0, "40000", "4"},  // beyond the field: the old value stands
        {0, "0", "0"},
        {1, "quay four", "QUAY FOUR"},
        {2, "nlrtm", "NLRTM"},
        {3, "57.5", " 57.5000 deg"},
        {4, "-11.25", " -11.2500 deg"},
    };
    for (const Case& k : cases) EXPECT_EQ(Type(k.box, k.typed), k.shown) << k.box << ": " << k.typed;
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(c().Lat, 57.5f);
    EXPECT_EQ(c().Lon, -11.25f);

    EXPECT_EQ(Type(1, "abcdefghijklmnopqrstuvwxy"), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(Type(2, "nlrtmx"), "NLRTM");
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[0].text, "Max 20 characters");
    EXPECT_EQ(host.boxes[1].text, "Max 5 characters UN LOCODE");
    EXPECT_EQ(c().PortBerth, "ABCDEFGHIJKLMNOPQRST");

    v().LinkageId = 5;
    EXPECT_EQ(entry.DblClick(FI18Boxes[0]), "n/a");
    EXPECT_EQ(v().LinkageId, 0);
    EXPECT_EQ(entry.DblClick(FI18Boxes[3]), "n/a");
    EXPECT_EQ(c().Lat, 91.0f);
    entry.ListClick(FI18UTCLists[3], 60);
    EXPECT_EQ(c().UTCMinute, 60);
}

TEST_F(FI18Test, RandomContentStaysWithinTheLists) {
    g.rng = Random(7);
    v().Lat = 89.8, v().Lon = 179.5;
    bool nearPole = false, wrapped = false;
    for (int run = 0; run < 400; ++run) {
        cmdRandom18_Click(entry);
        EXPECT_LE(v().LinkageId, 1021);
        EXPECT_GE(c().UTCMonth, 1);
        EXPECT_LE(c().UTCMonth, 11);
        EXPECT_GE(c().UTCDay, 1);
        EXPECT_LE(c().UTCDay, 27);
        EXPECT_LE(c().UTCHour, 22);
        EXPECT_LE(c().UTCMinute, 58);
        EXPECT_EQ(c().PortBerth, "PORT THIS BERTH THAT");
        ASSERT_EQ(c().Destination.size(), 5u);
        EXPECT_EQ(c().Destination.substr(0, 2), "NO");
        for (char ch : c().Destination.substr(2)) EXPECT_TRUE(ch >= 'A' && ch <= 'Y') << ch;
        // On the globe, up to a degree north and east of the sender.
        EXPECT_GE(c().Lat, 89.8f);
        EXPECT_LE(c().Lat, 90.0f);
        nearPole = nearPole || c().Lat == 90.0f;
        EXPECT_TRUE((c().Lon >= 179.5f && c().Lon <= 180.0f) || (c().Lon >= -180.0f && c().Lon < -179.5f))
            << c().Lon;
        wrapped = wrapped || c().Lon < 0;
    }
    EXPECT_TRUE(nearPole);
    EXPECT_TRUE(wrapped);

    // A sender without a position gives a berth without one.
    v().Lat = AISObject::LatNotAvailable, v().Lon = AISObject::LonNotAvailable;
    cmdRandom18_Click(entry);
    EXPECT_EQ(entry.Shown(FI18Boxes[3]), "n/a");
    EXPECT_EQ(entry.Shown(FI18Boxes[4]), "n/a");
}

}  // namespace
}  // namespace kw
