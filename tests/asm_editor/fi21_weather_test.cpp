// FI 21 without its window: what the set-up stores and shows, the entry of
// every kind of box and list of both report types, random content and
// "Set all N/A".
#include "asm_editor/fi21_weather.h"

#include <gtest/gtest.h>

#include <functional>

#include "asm_editor/panel_engine_fixture.h"
#include "core/global_module.h"

namespace kw {
namespace {

using W = WeatherReportData;

// Checks the weather report panel, whose record holds two report types side by side: boxes 3 to 15
// serve type 0, while boxes 16 to 18 and the WMO lists serve type 1. SetUp_FI21 overwrites
// position, time and the ship's course, speed and heading from the station and the clock, so a
// test that needs its own values there must set them after the set-up or leave the set-up out.
// Random content and "Set all N/A" follow ReportType and must leave the other type's values alone.
// The tests compare the text of a box with the stored number, because the two are rounded and
// limited by separate rules.
class FI21Test : public test::PanelEngineTest<2> {
  protected:
    FI21Test() {
        g.UTCOffset = -60;  // the host's 2026-12-14 12:00 local is 11:00 UTC
        g.GeoFormat = {"Degrees", 2, 4, 1, " deg", "0.0000"};
    }
    W& w() { return v().Weather; }
    // The user types `text` into box i, which showed `before`, and leaves it.
    std::string Type(int box, const std::string& before, const std::string& text) {
        return PanelEngineTest::Type(FI21Boxes[box], before, text);
    }
    std::string Shown(int box) { return entry.Shown(FI21Boxes[box]); }
};

TEST_F(FI21Test, TheSetUpShowsANewRecordAsValuesAndNotAvailableAsNA) {
    SetUp_FI21(entry);
    // The null entries are latitude and longitude, which set-up copies from the station; the next
    // test covers them. Temperatures show no space before the degree sign here, whereas after
    // typing they do, as in "25.5 \xB0". The sign is the single byte B0, so the texts are not
    // UTF-8.
    const char* shown[NoOfFI21Boxes] = {
        "n/a", nullptr, nullptr,   "0.0 nm", "0%",      "0 kt", "000\xB0", "0 hPa",   "0.0\xB0", "0.0\xB0",
        "0 s", "0.0 m", "000\xB0", "0.0 m",  "000\xB0", "0 s",  "000",     "0.0 m/s", "000"};
    for (int i = 0; i < NoOfFI21Boxes; ++i) {
        if (shown[i]) {
            EXPECT_EQ(Shown(i), shown[i]) << "box " << i;
        }
    }
    for (const ListSpec& l : WMOListSpecs) EXPECT_EQ(entry.ListIndex(l), 0);  // "n/a"

    struct Case {
        std::function<void()> set;
        int box;
        const char* shown;
    };
    // Most rows pair a "not available" value with the last real one beside it: 12.7 against 12.6
    // nm, 101 against 100%, 360 against 359 degrees. Each lambda changes the stored field and the
    // box is formatted straight from it, with no set-up in between.
    const Case cases[] = {
        {[&] { w().Visibility = 12.7f; }, 3, "n/a"},
        {[&] { w().Visibility = 12.6f; }, 3, "12.6 nm"},
        {[&] { w().AirTemperature = -102.4f; }, 8, "n/a"},
        {[&] { w().AirTemperature = -60; }, 8, "-60.0\xB0"},
        {[&] { w().RelHumidity = 101; }, 4, "n/a"},
        {[&] { w().RelHumidity = 100; }, 4, "100%"},
        {[&] { w().WindDirection = 360; }, 6, "n/a"},
        {[&] { w().WindDirection = 359; }, 6, "359\xB0"},
        {[&] { w().WaterTemperature = 50.1f; }, 9, "n/a"},
        {[&] { w().WaveHeight = 25.5f; }, 11, "n/a"},
        {[&] { w().AirPressure = 1203; }, 7, "n/a"},
    };
    for (const Case& c : cases) {
        c.set();
        EXPECT_EQ(Shown(c.box), c.shown) << "box " << c.box;
    }
}

TEST_F(FI21Test, TheSetUpStampsPositionTimeAndShipsDataFromTheStation) {
    v().Lat = 52.123456789;
    v().Lon = -4.5;
    // A stored month does not protect the time here, unlike in FI 18: set-up replaces it with the
    // present UTC time.
    w().UTCMonth = 3;
    SetUp_FI21(entry);
    // The report keeps the position in single precision, hence the float literal. The box rounds
    // further, to the four decimals of GeoFormat.
    EXPECT_EQ(w().Lat, 52.123456789f);
    EXPECT_EQ(w().Lon, -4.5f);
    EXPECT_EQ(Shown(1), " 52.1235 deg");
    // Local 12:00 on 14 December; UTC an hour earlier.
    EXPECT_EQ(w().UTCMonth, 12);
    EXPECT_EQ(w().UTCDay, 14);
    EXPECT_EQ(w().UTCHour, 11);
    EXPECT_EQ(w().UTCMinute, 0);

    struct Case {
        int slot;
        Single cog, sog, heading;
        Single wmoCOG, wmoSOG, wmoHeading;
        const char *cogShown, *sogShown, *headingShown;
    };
    // Course and heading go to steps of 5 degrees, a half step to the even one: 12.5 is 2.5 steps
    // and gives 10, 17.5 is 3.5 steps and gives 20. Knots become m/s in half steps up to 15: 10
    // knots are 5.14 m/s and give 5.0, 40 knots are 20.6 and give 15. The slot decides which speed
    // means not available: 102.3 for kSlot, 1023 for the SAR slot, 63 for the long-range slot.
    const Case cases[] = {
        {kSlot, 12.5f, 10, 42.5f, 10, 5, 40, "010", "5.0 m/s", "040"},
        {kSlot, 17.5f, 1, 0, 20, 0.5f, 0, "020", "0.5 m/s", "000"},
        {kSlot, 358, 40, 357.4f, 360, 15, 355, "360", "15.0 m/s", "355"},  // speed at its most
        // The station's not-available values give the report's.
        {kSlot, 360, 102.3f, 511, 127, 31, 127, "n/a", "n/a", "n/a"},
        {UserSlots::FirstSAR, 45, 1023, 511, 45, 31, 127, "045", "n/a", "n/a"},
        {UserSlots::FirstLongRange, 511, 63, 511, 127, 31, 127, "n/a", "n/a", "n/a"},
        {3, 90, 63, 90, 90, 15, 90, "090", "15.0 m/s", "090"},  // 63 knots is a speed here
    };
    for (const Case& c : cases) {
        // Each case needs an entry object of its own, because the slot is fixed when the object is
        // made and the fixture's `entry` cannot serve the other stations.
        FieldEntry e(g, c.slot);
        AISObject& o = g.AISObjects[c.slot];
        o.COG = c.cog;
        o.SOG = c.sog;
        o.Heading = c.heading;
        o.Weather.WMOCOG = 127;  // replaced whatever it was
        SetUp_FI21(e);
        EXPECT_EQ(o.Weather.WMOCOG, c.wmoCOG) << c.cog;
        EXPECT_EQ(o.Weather.WMOSOG, c.wmoSOG) << c.sog;
        EXPECT_EQ(o.Weather.WMOHeading, c.wmoHeading) << c.heading;
        EXPECT_EQ(e.Shown(FI21Boxes[16]), c.cogShown);
        EXPECT_EQ(e.Shown(FI21Boxes[17]), c.sogShown);
        EXPECT_EQ(e.Shown(FI21Boxes[18]), c.headingShown);
    }
}

TEST_F(FI21Test, TheSetUpMakesChoicesOutsideTheirListsTheirNearestRows) {
    w().ReportType = 2;
    w().PresentWeather = 16;
    w().AirPressureTendency = -1;
    // Every WMO list has its own length: 2001 is a valid code in list 0 and stays, while 1002 is
    // too large for list 1 and becomes that list's last code.
    w().WMOValue[0] = 2001;
    w().WMOValue[1] = 1002;
    w().WMOValue[2] = 2.5f;  // to the even neighbour
    w().WMOValue[37] = 9;
    SetUp_FI21(entry);
    EXPECT_EQ(w().ReportType, 1);
    EXPECT_EQ(w().PresentWeather, 15);
    EXPECT_EQ(w().AirPressureTendency, 0);
    EXPECT_EQ(w().WMOValue[0], 2001);
    EXPECT_EQ(w().WMOValue[1], WMOList(1).Codes);  // the last code
    EXPECT_EQ(w().WMOValue[2], 2);
    EXPECT_EQ(w().WMOValue[37], 9);

    // Not available shows as the "n/a" row; below a list's codes, its first
    // code (the WMO lists' "n/a" stands before it).
    w().PresentWeather = BlockNA::Value;
    w().AirPressureTendency = BlockNA::Value;
    w().WMOValue[3] = -1;
    w().WMOValue[4] = BlockNA::Value;
    SetUp_FI21(entry);
    // These two lists have a separate number for "n/a", 8 and 15, because 0 is a real choice in
    // them. In the WMO lists 0 itself is "n/a" and the codes start at 1.
    EXPECT_EQ(w().PresentWeather, W::PresentWeatherNotAvailable);
    EXPECT_EQ(w().AirPressureTendency, W::AirPressureTendencyNotAvailable);
    EXPECT_EQ(w().WMOValue[3], 1);
    EXPECT_EQ(w().WMOValue[4], 0);
}

TEST_F(FI21Test, EntryOfEveryKindOfBox) {
    struct Case {
        int box;
        const char* typed;
        const char* shown;
        double stored;
    };
    // Whole numbers round a half to the even side, so 55.5 gives 56 but 54.5 gives 54. Steps work
    // alike: 93 is 18.6 steps of 5 and gives 95, 3.3 is 6.6 half metres per second and gives 3.5.
    // Limits apply as well, so "none" reads as 0 and is raised to the lowest pressure, 799.
    // Temperatures keep their sign; in the other boxes a minus is dropped, so -181 becomes 181 and
    // then 180.
    const Case cases[] = {
        {3, "-3", "3.0 nm", 3},        {3, "20", "12.6 nm", 12.6f},
        {4, "150", "100%", 100},       {4, "-40", "40%", 40},
        {4, "55.5", "56%", 56},        {4, "54.5", "54%", 54},
        {5, "125.6", "125 kt", 125},   {6, "360", "359\xB0", 359},
        {6, "7", "007\xB0", 7},        {7, "500", "799 hPa", 799},
        {7, "1500", "1201 hPa", 1201}, {7, "none", "799 hPa", 799},
        {8, "-75", "-60.0 \xB0", -60}, {8, "25,5", "25.5 \xB0", 25.5},
        {9, "-20", "-10.0 \xB0", -10}, {10, "61", "60 s", 60},
        {11, "30", "25.0 m", 25},      {11, "-2.5", "2.5 m", 2.5},  // a height takes no sign
        {16, "93", "095", 95},         {16, "12.5", "010", 10},  // 2.5 steps of 5 degrees: to the even step
        {16, "400", "360", 360},       {17, "3.3", "3.5 m/s", 3.5},
        {17, "40", "15.0 m/s", 15},    {18, "-181", "180", 180},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Type(c.box, "x", c.typed), c.shown) << "box " << c.box << ": " << c.typed;
        // The expected number passes through Single first, because a value such as 12.6 has a
        // different double after being stored in single precision and an exact comparison would
        // fail.
        EXPECT_EQ(NumberOf(FI21Boxes[c.box].Field(g, v())),
                  static_cast<double>(static_cast<Single>(c.stored)))
            << "box " << c.box << ": " << c.typed;
    }

    // Beyond the 16-bit field: nothing stored.
    w().AvgWindSpeed = 12;
    EXPECT_EQ(Type(5, "x", "40000"), "12 kt");
    EXPECT_EQ(w().AvgWindSpeed, 12);
    // Numbers are corrected or refused silently; the message box is kept for text that is too
    // long, as the next test shows.
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(FI21Test, LocationAndPositionEntry) {
    EXPECT_EQ(Type(0, "n/a", "north sea"), "NORTH SEA");
    // The text has 24 characters, whatever it says; the first 20 are stored and one message
    // appears.
    EXPECT_EQ(Type(0, "n/a", "twenty five characters!!"), "TWENTY FIVE CHARACTE");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Max first 20 characters");
    EXPECT_EQ(w().Location, "TWENTY FIVE CHARACTE");
    // Emptying the box stores an empty name and leaves the box empty; the "n/a" it showed before
    // is not put back.
    EXPECT_EQ(Type(0, "NORTH", ""), "");
    EXPECT_EQ(w().Location, "");

    EXPECT_EQ(Type(1, "n/a", "-33.875"), " -33.8750 deg");
    EXPECT_EQ(w().Lat, -33.875f);
    EXPECT_EQ(Type(2, "n/a", "151.2"), " 151.2000 deg");
    EXPECT_EQ(w().Lon, 151.2f);
}

TEST_F(FI21Test, DoubleClicksAndListsStoreTheirValues) {
    // Each pair is a box and the number a double click must store there. The numbers lie outside
    // what typing accepts, for example 360 for a wind direction limited to 359, so entry cannot
    // produce them by accident.
    const std::pair<int, double> notAvailable[] = {{1, 91},      {2, 181},  {3, 12.7f}, {6, 360},
                                                   {8, -102.4f}, {16, 127}, {17, 31},   {18, 127}};
    for (auto [box, na] : notAvailable) {
        EXPECT_EQ(entry.DblClick(FI21Boxes[box]), "n/a");
        EXPECT_EQ(Shown(box), "n/a") << box;
    }
    EXPECT_EQ(w().WindDirection, 360);
    EXPECT_EQ(w().WMOSOG, 31);
    EXPECT_EQ(w().AirTemperature, -102.4f);

    entry.ListClick(WMOListSpecs[0], 1);  // 900.0 hPa
    EXPECT_EQ(w().WMOValue[0], 1);
    // Row 0 is the "n/a" row and is stored as 0; the rows after it store their own number.
    entry.ListClick(WMOListSpecs[0], 0);
    EXPECT_EQ(w().WMOValue[0], 0);
    entry.ListClick(PresentWeatherList, 8);
    EXPECT_EQ(w().PresentWeather, 8);
    entry.ListClick(FI21UTCLists[3], 60);
    EXPECT_EQ(w().UTCMinute, 60);
    optTypeofReport_Click(entry, 1);
    EXPECT_EQ(w().ReportType, 1);
    chkMaxRangeOfEquipment21_Click(entry, true);
    EXPECT_TRUE(w().VisibilityMaxRange);
}

TEST_F(FI21Test, RandomType0StaysWithinWhatEntryAccepts) {
    for (int run = 0; run < 200; ++run) {
        cmdRandom21_Click(entry);
        // This must be a copy: the retyping below writes to the live record, and a reference would
        // compare that record with itself.
        const W r = w();
        EXPECT_EQ(r.Location.substr(0, 15), "THIS IS A TEST ");
        // The fixed part is 15 characters long, so one to three further characters are drawn.
        EXPECT_GE(r.Location.size(), 16u);
        EXPECT_LE(r.Location.size(), 18u);
        EXPECT_LE(r.PresentWeather, 6);
        EXPECT_LE(r.AirPressureTendency, 7);
        // Entering each shown value again stores the same value: no clamp was needed.
        for (int box = 3; box <= 15; ++box) {
            const std::string shown = entry.Formatted(FI21Boxes[box]);
            Type(box, "x", shown);
            EXPECT_EQ(entry.Formatted(FI21Boxes[box]), shown) << box;
        }
        EXPECT_EQ(w(), r);
        EXPECT_GE(r.AirTemperature, -6.0f);
        EXPECT_LE(r.AirTemperature, 5.9f);
        EXPECT_GE(r.AirPressure, 800);
        EXPECT_LE(r.AirPressure, 1199);
    }
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(w().ReportType, 0);
}

TEST_F(FI21Test, RandomType1NeverReachesALastItem) {
    w().ReportType = 1;
    // Random content of type 1 must leave this alone, and 45 is neither the default 0 nor the
    // "n/a" value 127, so an overwrite would be noticed.
    w().WMOCOG = 45;
    std::array<int, NoOfWMOLists> highest{};
    bool someNA = false;
    for (int run = 0; run < 500; ++run) {
        cmdRandom21_Click(entry);
        for (int i = 0; i < NoOfWMOLists; ++i) {
            const Single k = w().WMOValue[i];
            // The fields are Single but hold list rows, so a fraction would mean a draw that
            // matches no row.
            EXPECT_EQ(k, static_cast<int>(k));
            highest[i] = std::max(highest[i], static_cast<int>(k));
            someNA = someNA || k == 0;
        }
    }
    // RandomTop is the highest row the draw may give and differs from list to list, so the maximum
    // is kept per list.
    for (int i = 0; i < NoOfWMOLists; ++i) EXPECT_LE(highest[i], WMOList(i).RandomTop) << i;
    // The bound above would also pass if the draws stayed low; reaching exactly 8 in list 2 shows
    // that the upper end is used.
    EXPECT_EQ(highest[2], 8);
    // Row 0 has to turn up too, so that random reports also contain values that are not available.
    EXPECT_TRUE(someNA);
    EXPECT_EQ(w().WMOCOG, 45);  // the ship's data stay
    EXPECT_EQ(w().Location, "");
}

TEST_F(FI21Test, SetAllNAActsOnTheChosenTypeOnly) {
    w().Location = "NORTH";
    w().AirPressure = 1000;
    w().VisibilityMaxRange = true;
    w().WMOValue[5] = 7;
    w().WMOCOG = 90;
    // ReportType is still 0 on a new record, so only the type 0 values may change. Position and
    // time are cleared with them.
    cmdN_A_Fi21_Click(entry);
    EXPECT_EQ(w().Lat, 91);
    EXPECT_EQ(w().Lon, 181);
    EXPECT_EQ(w().UTCMonth, 0);
    EXPECT_EQ(w().UTCDay, 0);
    EXPECT_EQ(w().UTCHour, 24);
    EXPECT_EQ(w().UTCMinute, 60);
    EXPECT_EQ(w().PresentWeather, 8);
    EXPECT_EQ(w().AirPressureTendency, 15);
    for (int box = 0; box <= 15; ++box) EXPECT_EQ(Shown(box), "n/a") << box;
    // The range flag is not a measured value and survives the click, as do the WMO values of the
    // other type.
    EXPECT_TRUE(w().VisibilityMaxRange);
    EXPECT_EQ(w().WMOValue[5], 7);
    EXPECT_EQ(w().WMOCOG, 90);

    w().ReportType = 1;
    // The first click made the pressure "n/a"; a real value is stored again so that the second
    // click, now for type 1, can be seen to leave it alone.
    w().AirPressure = 1000;
    cmdN_A_Fi21_Click(entry);
    for (int box = 16; box <= 18; ++box) EXPECT_EQ(Shown(box), "n/a") << box;
    EXPECT_EQ(w().WMOCOG, 127);
    EXPECT_EQ(w().WMOSOG, 31);
    // List 5 held 7 until now. Its "n/a" is row 0, while the ship's course and speed have values
    // of their own, 127 and 31.
    EXPECT_EQ(w().WMOValue[5], 0);
    EXPECT_EQ(w().AirPressure, 1000);
    EXPECT_EQ(w().ReportType, 1);
}

}  // namespace
}  // namespace kw
