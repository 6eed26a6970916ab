// FI 32 without its window: the boxes, the time buttons' captions, "Set UTC
// n/a", the switch of position 2's until time and random windows.
#include "asm_editor/fi32_tidal_window.h"

#include <gtest/gtest.h>

#include <cmath>

#include "asm_editor/panel_engine_fixture.h"
#include "core/coord_text.h"
#include "core/global_module.h"
#include "core/vb.h"

namespace kw {
namespace {

// Works the FI 32 controls for three positions, numbered from 1, each with a place, a current and
// a from and until time. Box entries and button clicks change the record, and the caption
// functions turn it back into text for comparison. Whether position 2's until time is shown hangs
// on a program-wide switch, not on the record. Random windows start from the host's clock, which
// the tests set beforehand.
class FI32Test : public test::PanelEngineTest<7> {
  protected:
    TidalWindowData& t() { return v().TidalWindow; }
    // "hh:mm-hh:mm" of position p as the buttons show it after a random fill.
    std::string Window(int p) { return FI32TimeText(entry, false, p) + "-" + FI32TimeText(entry, true, p); }
};

TEST_F(FI32Test, ANeverUsedRecordShows) {
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(entry.Shown(FI32Box(p, 1)), LatLon_To_Text(g, 0, "LAT"));
        EXPECT_EQ(entry.Shown(FI32Box(p, 2)), LatLon_To_Text(g, 0, "LON"));
        EXPECT_EQ(entry.Shown(FI32Box(p, 3)), "0.0");
        EXPECT_EQ(entry.Shown(FI32Box(p, 4)), "000");
        EXPECT_EQ(FI32FromText(entry, p), "00:00");
    }
    EXPECT_EQ(FI32UntilText(entry, 1), "00:00");
    // The stored time is the same zero as at the other positions; with the switch for position 2
    // off, the caption is "n/a" instead.
    EXPECT_EQ(FI32UntilText(entry, 2), "n/a");
    EXPECT_EQ(FI32UntilText(entry, 3), "00:00");
    EXPECT_EQ(FI32Box(3, 4).Index, 24);
}

TEST_F(FI32Test, SpeedAndDirectionEntries) {
    struct Case {
        int row;
        const char* typed;
        const char* shown;
    };
    // The cases run in order on one record, which the last one needs: "99999" is not brought down
    // to 359 as "400" is, but leaves the 044 from the entry before.
    const Case cases[] = {
        {3, "30", "25.0"}, {3, "-3.2", "3.2"}, {3, "abc", "0.0"},  {4, "360", "359"},
        {4, "400", "359"}, {4, "-90", "090"},  {4, "44.5", "044"}, {4, "99999", "044"},
    };
    for (const Case& c : cases) EXPECT_EQ(Type(FI32Box(2, c.row), c.typed), c.shown) << c.typed;
    EXPECT_EQ(t().CurrentDirection[2], 44);
    EXPECT_EQ(t().CurrentSpeed[2], 0.0f);

    EXPECT_EQ(entry.DblClick(FI32Box(2, 3)), "n/a");
    EXPECT_EQ(entry.DblClick(FI32Box(2, 4)), "n/a");
    // The not-available codes lie just above what can be typed, 25.0 and 359, so an entry cannot
    // turn into one by accident.
    EXPECT_EQ(t().CurrentSpeed[2], 25.5f);
    EXPECT_EQ(t().CurrentDirection[2], 360);
    EXPECT_EQ(entry.Shown(FI32Box(2, 3)), "n/a");
    EXPECT_EQ(entry.Shown(FI32Box(2, 4)), "n/a");
    entry.DblClick(FI32Box(1, 1));
    EXPECT_EQ(t().Lat[1], 91.0);
    EXPECT_EQ(entry.Shown(FI32Box(1, 1)), "n/a");
}

TEST_F(FI32Test, TimeButtons) {
    cmdNA_Click(entry, 3);
    // Not available is hour 24 and minute 60, the first values past a real time.
    EXPECT_EQ(t().FromHour[3], 24);
    EXPECT_EQ(t().FromMinute[3], 60);
    EXPECT_EQ(t().ToHour[3], 24);
    EXPECT_EQ(t().ToMinute[3], 60);
    EXPECT_EQ(FI32FromText(entry, 3), "n/a");
    EXPECT_EQ(FI32UntilText(entry, 3), "n/a");
    // A from time with an until time not available.
    t().FromHour[3] = 7;
    t().FromMinute[3] = 5;
    EXPECT_EQ(FI32FromText(entry, 3), "07:05");
    EXPECT_EQ(FI32UntilText(entry, 3), "24:60");

    // The button sets no time itself. It notes which time is wanted and for which record, for the
    // date picker to use.
    cmdTime_Click(entry, false, 1);
    EXPECT_EQ(g.DatePickerPurpose, "TW from 1");
    EXPECT_EQ(g.DatePickerObjectNo, kSlot);
    // An entry on record 100 shows that the object number comes from the FieldEntry and is not
    // fixed.
    FieldEntry vts(g, 100);
    cmdTime_Click(vts, true, 2);
    EXPECT_EQ(g.DatePickerPurpose, "TW until 2");
    EXPECT_EQ(g.DatePickerObjectNo, 100);

    // Each click flips the switch and returns its new state.
    EXPECT_TRUE(cmdAddToUTCPOs2_Click(g));
    EXPECT_TRUE(g.FI32UntilPos2);
    EXPECT_FALSE(cmdAddToUTCPOs2_Click(g));
    EXPECT_FALSE(g.FI32UntilPos2);
}

TEST_F(FI32Test, RandomWindowsFollowTheLocalClockThroughMidnight) {
    struct Case {
        int hour, minute;
        const char* windows[3];
    };
    // Each window lasts an hour and starts two hours after the one before. From 21:40 that gives
    // 23:40 to 00:40 and then 01:40, with hours wrapping at 24.
    const Case cases[] = {
        {21, 40, {"21:40-22:40", "23:40-00:40", "01:40-02:40"}},
        {20, 5, {"20:05-21:05", "22:05-23:05", "00:05-01:05"}},
        {22, 15, {"22:15-23:15", "00:15-01:15", "02:15-03:15"}},
        {0, 0, {"00:00-01:00", "02:00-03:00", "04:00-05:00"}},
    };
    // If the offset were applied, 21:40 would come out as 19:40.
    g.UTCOffset = -120;  // local time, not UTC
    for (const Case& c : cases) {
        // The 30 seconds must be dropped, not rounded up to the next minute.
        host.SetClock(DateSerial(2026, 2, 28) + TimeSerial(c.hour, c.minute, 30));
        cmdRandom32_Click(entry);
        for (int p = 1; p <= 3; ++p) EXPECT_EQ(Window(p), c.windows[p - 1]) << c.hour << ":" << c.minute;
        // The date stays that of the clock, even when later windows fall after midnight.
        EXPECT_EQ(t().Month, 2);
        EXPECT_EQ(t().Day, 28);
    }
}

TEST_F(FI32Test, RandomPositionsAndCurrents) {
    AISObject& v = g.AISObjects[kSlot];
    v.Lat = -33.5;
    v.Lon = 179.5;
    const bool until2 = g.FI32UntilPos2;
    bool wrapped = false;
    for (int run = 0; run < 200; ++run) {
        cmdRandom32_Click(entry);
        for (int p = 1; p <= 3; ++p) {
            EXPECT_GE(t().Lat[p], -33.5);
            EXPECT_LT(t().Lat[p], -32.5);
            const double lon = t().Lon[p];
            // An offset below one degree from 179.5 either stays at or below 180 or wraps: 179.5 +
            // 0.7 = 180.2 becomes -179.8.
            EXPECT_TRUE(lon >= 179.5 ? lon <= 180 : lon >= -180 && lon < -179.5) << lon;
            wrapped = wrapped || lon < 0;
            EXPECT_LE(t().CurrentSpeed[p], 9.9f);
            // Tenths such as 9.9 have no exact float form, so the test for whole tenths needs a
            // tolerance.
            const float tenths = t().CurrentSpeed[p] * 10;
            EXPECT_NEAR(tenths, std::round(tenths), 1e-3);
            EXPECT_LE(t().CurrentDirection[p], 358);
        }
    }
    EXPECT_TRUE(wrapped);
    // The fill writes until times for all positions but leaves the switch for showing position 2's
    // as the user had it.
    EXPECT_EQ(g.FI32UntilPos2, until2);
}

}  // namespace
}  // namespace kw
