// FI 31 without its window: the observation time and the lists at set-up,
// the entry rules of the parameter boxes and lists, and random content.
#include "asm_editor/fi31_met_hydro.h"

#include <gtest/gtest.h>

#include "asm_editor/panel_engine_fixture.h"
#include "core/global_module.h"
#include "core/vb.h"

namespace kw {
namespace {

using M = MetHydroData;

// The box of FI 31 with index i of txtData31.
const FieldSpec& Box(int i) {
    // Searches by Index because a box's number need not be its position in FI31Boxes. An unknown
    // number throws, which fails the test at once.
    for (const FieldSpec& f : FI31Boxes)
        if (f.Index == i) return f;
    throw std::out_of_range("no such box");
}

// Fixture for the FI 31 tests. Its Type takes a box number instead of a FieldSpec, so the case
// tables can name boxes by index.
class FI31Test : public test::PanelEngineTest<12> {
  protected:
    M& m() { return v().Met; }
    std::string Type(int box, const std::string& text) { return PanelEngineTest::Type(Box(box), text); }
    // Every parameter not available, as a station holds them when set so.
    void AllNotAvailable() {
        for (const FieldSpec& f : FI31Boxes) entry.DblClick(f);
        // In these lists the not-available row comes directly after the last real value, hence
        // Last + 1.
        for (const ListSpec* l : {&AirPressTendList, &WaterLevelTrendList, &SeaStateList, &PrecipitationList})
            entry.ListClick(*l, l->Last + 1);
        entry.ListClick(IceList, 2);
    }
};

TEST_F(FI31Test, TheObservationTimeIsUTCAtOpening) {
    // Local 00:30 on 1 March 2026, UTC an hour behind: the last day of February.
    host.SetClock(DateSerial(2026, 3, 1) + TimeSerial(0, 30, 0));
    // The offset is in minutes and is added to local time to get UTC: 00:30 on 1 March less 60
    // minutes is 23:30 the day before, so day and month change as well.
    g.UTCOffset = -60;
    EXPECT_EQ(SetUp_FI31(entry), "28 Feb 23:30");
    const AISObject& v = g.AISObjects[kSlot];
    EXPECT_EQ(v.MetUTCDay, 28);
    EXPECT_EQ(v.MetUTCHour, 23);
    EXPECT_EQ(v.MetUTCMinute, 30);
    // 2028 is a leap year, so the same step back from 1 March must end on the 29th.
    host.SetClock(DateSerial(2028, 3, 1) + TimeSerial(0, 30, 0));
    EXPECT_EQ(SetUp_FI31(entry), "29 Feb 23:30");
}

TEST_F(FI31Test, TheSetUpShowsNotAvailableAndKeepsListsWithinThem) {
    // Set-up runs on a record that is already not available, to show that it leaves those values
    // as they are and picks the "n/a" row of each list.
    AllNotAvailable();
    SetUp_FI31(entry);
    for (const FieldSpec& f : FI31Boxes) EXPECT_EQ(entry.Shown(f), "n/a") << f.Index;
    EXPECT_EQ(entry.ListIndex(AirPressTendList), 3);
    EXPECT_EQ(entry.ListIndex(SeaStateList), 13);
    EXPECT_EQ(entry.ListIndex(PrecipitationList), 7);
    EXPECT_EQ(entry.ListIndex(IceList), 2);

    m().Ice = 5;
    // 13 is the row of "n/a" but not its stored value, which is -9999. A stored 13 is therefore
    // out of range and set-up brings it down to 12.
    m().SeaState = 13;
    m().WaterLevelTrend = 1;
    m().Visibility = 12.7f;
    m().WindDirection = 5;
    SetUp_FI31(entry);
    // Beyond the list: the nearest row that carries a value ("n/a" stands
    // apart, as the message's code for it).
    EXPECT_EQ(m().Ice, 1);
    EXPECT_EQ(entry.ListIndex(IceList), 1);
    EXPECT_EQ(m().SeaState, 12);
    EXPECT_EQ(m().WaterLevelTrend, 1);
    EXPECT_EQ(entry.Shown(Box(12)), "12.7");
    EXPECT_EQ(entry.Shown(Box(5)), "005");
}

TEST_F(FI31Test, EntryTakesSignsAndLimitsByBox) {
    struct Case {
        int box;
        const char* typed;
        const char* shown;
    };
    // Whether a minus sign counts depends on the box: box 3 turns "-5" into 5, box 7 keeps it.
    // Limits work at both ends, so box 10 lifts "0" to 800, and "hPa", which holds no number, ends
    // there too. One-decimal boxes round before storing: "12.65" gives 12.7.
    const Case cases[] = {
        {3, "-5", "5"},       {3, "200", "126"},    {7, "-5", "-5.0"},      {7, "-75", "-60.0"},
        {9, "-30", "-20.0"},  {10, "0", "800"},     {10, "1013.6", "1014"}, {10, "1013,4", "1013"},
        {10, "hPa", "800"},   {12, "-3", "3.0"},    {12, "12.6", "12.6"},   {12, "12.65", "12.7"},
        {12, "15", "12.7"},   {13, "-12", "-10.0"}, {13, "31", "30.0"},     {32, "60", "50.1"},
        {32, "50.1", "50.1"}, {5, "7", "007"},      {5, "400", "359"},      {19, "31", "30"},
        {24, "61", "60"},     {30, "-11", "-10.0"}, {15, "26", "25.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(Type(c.box, c.typed), c.shown) << c.box << ": " << c.typed;
    EXPECT_EQ(m().Visibility, 12.7f);  // the last typed: more than 12.6 miles
    EXPECT_EQ(m().Salinity, 50.1f);
    EXPECT_EQ(m().AirPressure, 800);

    // The range flag is kept apart from the visibility value: setting the value to not available
    // leaves the flag on, and it takes the check box to clear it.
    m().VisibilityMaxRange = true;
    EXPECT_EQ(entry.DblClick(Box(12)), "n/a");
    EXPECT_EQ(m().Visibility, -9999.0f);
    EXPECT_TRUE(m().VisibilityMaxRange);
    chkMaxRangeOfEquipment_Click(entry, false);
    EXPECT_FALSE(m().VisibilityMaxRange);

    // The "n/a" row stores -9999 instead of its row number; a real row stores its own number, as 5
    // does.
    entry.ListClick(SeaStateList, 13);
    EXPECT_EQ(m().SeaState, -9999);
    entry.ListClick(SeaStateList, 5);
    EXPECT_EQ(m().SeaState, 5);
}

TEST_F(FI31Test, TheListsAsShown) {
    EXPECT_EQ(TrendItems(), (std::vector<std::string>{"     0-Steady", "     1-Decreasing",
                                                      "     2-Increasing", "                n/a"}));
    const auto sea = SeaStateItems();
    // Thirteen values, 0 to 12, and the "n/a" row.
    ASSERT_EQ(sea.size(), 14u);
    EXPECT_EQ(sea[5], " 5-Beaufort");
    EXPECT_EQ(sea[12], " 12-Beaufort");
    EXPECT_EQ(PrecipitationItems()[6], " 6-WMO");
    EXPECT_EQ(PrecipitationItems().size(), 8u);
    EXPECT_EQ(IceItems().back(), "              n/a");
}

TEST_F(FI31Test, RandomContentIsAPlausibleObservation) {
    // Starts with everything not available, so a parameter the random fill forgets would still
    // show "n/a" in the loop below.
    AllNotAvailable();
    m().VisibilityMaxRange = true;
    bool wrapped = false;
    for (int run = 0; run < 300; ++run) {
        cmdRandom31_Click(entry);
        // A copy, because typing into box 12 further down writes to the record and the result is
        // compared with the value the fill had stored.
        const M r = m();
        for (const FieldSpec& f : FI31Boxes) EXPECT_NE(entry.Shown(f), "n/a") << f.Index;
        EXPECT_GE(r.WindGust, r.AvgWindSpeed);
        EXPECT_LE(r.WindGust, r.AvgWindSpeed + 10);
        // The gust blows from at most 10 degrees clockwise of the wind, through north.
        const int offset = (r.WindGustDirection - r.WindDirection + 360) % 360;
        EXPECT_LE(offset, 10);
        EXPECT_LE(r.WindGustDirection, 359);
        wrapped = wrapped || r.WindGustDirection < r.WindDirection;
        EXPECT_GE(r.AirPressure, 1000);
        EXPECT_LE(r.AirPressure, 1026);
        EXPECT_LE(r.Visibility, 12.5f);
        EXPECT_GE(r.WaterLevel, -9.0f);
        EXPECT_LE(r.WaterLevel, 28.9f);
        EXPECT_GE(r.Salinity, 1.0f);
        // The fill does not choose 0, steady, for either trend.
        EXPECT_TRUE(r.AirPressureTendency == 1 || r.AirPressureTendency == 2);
        EXPECT_TRUE(r.WaterLevelTrend == 1 || r.WaterLevelTrend == 2);
        EXPECT_LE(r.SeaState, 8);
        EXPECT_LE(r.Precipitation, 5);
        EXPECT_EQ(r.Ice, 0);
        EXPECT_TRUE(r.VisibilityMaxRange);
        // What entry would store from the shown value.
        EXPECT_EQ(Type(12, entry.Formatted(Box(12))), entry.Formatted(Box(12)));
        EXPECT_EQ(m().Visibility, r.Visibility);
    }
    // Some run must have carried the gust through north, or the wrap-around would have gone
    // untested.
    EXPECT_TRUE(wrapped);
}

}  // namespace
}  // namespace kw
