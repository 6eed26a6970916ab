// FI 26 without its window: what the boxes show at set-up and after an
// entry, the choice of at most eight report types, the set-up's time stamp
// and site position, "Set all N/A" and random content.
#include "asm_editor/fi26_sensor_reports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <tuple>

#include "asm_editor/panel_engine_fixture.h"
#include "core/global_module.h"
#include "core/vb.h"

namespace kw {
namespace {

using S = SensorReportData;

class FI26Test : public test::PanelEngineTest<1> {
  protected:
    S& s() { return v().Sensor; }
    const FieldSpec& Box(int i) { return FI26Fields[static_cast<std::size_t>(i)].Entry; }
    std::string Type(int box, const std::string& text) { return PanelEngineTest::Type(Box(box), text); }
    void Select(std::initializer_list<int> types) {
        for (int t : types) ASSERT_EQ(chkSensorMsg_Click(entry, t, true), SensorChoice::Selected) << t;
    }
};

TEST_F(FI26Test, TheSetUpShowsNotAvailableByTheFieldsOwnType) {
    struct Case {
        const char* what;
        int box;
        std::function<void(S&)> set;
        const char* shown;
    };
    const Case cases[] = {
        {"altitude n/a", 3, [](S& r) { r.Altitude = 200.2f; }, "n/a"},
        {"altitude", 3, [](S& r) { r.Altitude = 200.1f; }, "200.1 m"},
        {"water level n/a", 12, [](S& r) { r.WaterLevel = -327.68f; }, "n/a"},
        {"water level", 12, [](S& r) { r.WaterLevel = -327.67f; }, "-327.67 m"},
        {"forecast air gap n/a", 61, [](S& r) { r.ForecastAirGap = 0; }, "n/a"},
        {"forecast air gap", 61, [](S& r) { r.ForecastAirGap = 0.01f; }, "0.01 m"},
        {"air draught", 59, [](S& r) { r.AirDraught = 12.34f; }, "12.3 m"},
        {"air temperature n/a", 54, [](S& r) { r.AirTemperature = -102.4f; }, "n/a"},
        {"site ID 0 is shown", 0, [](S& r) { r.SiteId = 0; }, "0"},
        {"empty station name", 4, [](S& r) { r.StationName.clear(); }, "n/a"},
        {"wind direction", 7, [](S& r) { r.WindDirection = 5; }, "005\xB0"},
        {"swell period", 42, [](S& r) { r.SwellPeriod = 0; }, "0 sec"},
        {"conductivity", 51, [](S& r) { r.Conductivity = 0; }, "0.00 S/m"},
    };
    for (const Case& c : cases) {
        c.set(s());
        EXPECT_EQ(FI26SetUpText(entry, FI26Fields[static_cast<std::size_t>(c.box)]), c.shown) << c.what;
    }
}

TEST_F(FI26Test, EntryClampsRoundsAndKeepsSignsByBox) {
    struct Case {
        int box;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {5, "-130", "121 kt"},     {5, "12,5", "12 kt"},   {5, "13.5", "14 kt"},
        {12, "-400", "-327.67 m"}, {14, "-3.2", "3.2 kt"}, {44, "-15", "-10.0\xB0"},
        {44, "75", "50.0\xB0"},    {45, "50", "12.1 m"},   {41, "3.46", "3.5 m"},
        {57, "0", "800 hPa"},      {57, "", "800 hPa"},    {57, "N/A", "800 hPa"},
        {57, "2000", "1200 hPa"},  {0, "200", " 127"},     {0, "-7", " 7"},
        {59, "0", "0.00"},         {61, "90", "81.91"},    {26, "400", "360 m"},
        {54, "-75", "-60.0\xB0"},  {56, "60", "50.0\xB0"}, {52, "7000", "6000.1 dbar"},
    };
    for (const Case& c : cases) EXPECT_EQ(Type(c.box, c.typed), c.shown) << c.box << ": " << c.typed;
    EXPECT_EQ(s().SiteId, 7);
    EXPECT_EQ(s().Current2DSpeed[0], 3.2f);

    // Beyond a 16-bit field: the stored speed stays and shows again.
    Type(5, "12");
    EXPECT_EQ(Type(5, "99999"), "12 kt");
    EXPECT_EQ(s().WindSpeed, 12);

    EXPECT_EQ(entry.DblClick(Box(45)), "n/a");
    EXPECT_EQ(s().WaterTempDepth, 12.2f);
}

TEST_F(FI26Test, TheStationNameIsCutToFourteenCapitals) {
    EXPECT_EQ(Type(4, "abcdefghijklmnopqrst"), "ABCDEFGHIJKLMN");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Max 14 characters");
    EXPECT_EQ(s().StationName, "ABCDEFGHIJKLMN");
    EXPECT_EQ(Type(4, "kelp stn"), "KELP STN");
    EXPECT_EQ(host.boxes.size(), 1u);
}

TEST_F(FI26Test, CaptionsFollowTheSelection) {
    EXPECT_EQ(SensorTabCaption(4, false), "Type 4 n/a");
    EXPECT_EQ(SensorTabCaption(10, true), "Type 10 - Air gap");
    EXPECT_EQ(SensorTabCaption(0, true), "Type 0 - Site Loc");
    EXPECT_EQ(NoOfSensorsText(2), "No of sensors -  2");
}

TEST_F(FI26Test, ANinthTypeIsRefusedAndNothingChanges) {
    Select({0, 1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(s().ReportCount, 8);
    const S before = s();
    for (int t : {8, 10}) {
        EXPECT_EQ(chkSensorMsg_Click(entry, t, true), SensorChoice::Refused);
        ASSERT_FALSE(host.boxes.empty());
        EXPECT_EQ(host.boxes.back().text, "Max 8 sensor reports in one binary Fi=26 message.");
        EXPECT_EQ(host.boxes.back().style, vbOKOnly);
        EXPECT_EQ(host.boxes.back().title, ProgramTitle);
    }
    EXPECT_EQ(host.boxes.size(), 2u);
    EXPECT_TRUE(s() == before);

    EXPECT_EQ(chkSensorMsg_Click(entry, 3, false), SensorChoice::Unselected);
    EXPECT_EQ(s().ReportCount, 7);
    EXPECT_EQ(chkSensorMsg_Click(entry, 9, true), SensorChoice::Selected);
    EXPECT_EQ(s().ReportCount, 8);
    EXPECT_TRUE(s().ReportSelected[9]);
    EXPECT_FALSE(s().ReportSelected[3]);
}

TEST_F(FI26Test, TheSetUpStampsUTCAndTheStationsPositionAndRecounts) {
    // Local 00:30 on 1 March 2026, UTC an hour behind.
    host.SetClock(DateSerial(2026, 3, 1) + TimeSerial(0, 30, 0));
    g.UTCOffset = -60;
    AISObject& v = g.AISObjects[kSlot];
    v.Lat = 57.123456789;
    v.Lon = -11.5;
    s().ReportSelected[2] = s().ReportSelected[9] = true;
    s().ReportCount = 5;
    SetUp_FI26(entry);
    EXPECT_EQ(s().UTCDay, 28);
    EXPECT_EQ(s().UTCHour, 23);
    EXPECT_EQ(s().UTCMinute, 30);
    EXPECT_EQ(s().Lat, static_cast<Single>(57.123456789));
    EXPECT_EQ(s().Lon, -11.5f);
    EXPECT_EQ(s().ReportCount, 2);
    EXPECT_TRUE(host.boxes.empty());

    // More than eight (only an edited record holds them): the first eight
    // stay, and one message names the others.
    for (int t = 0; t < SensorReportType::Count; ++t) s().ReportSelected[t] = true;
    SetUp_FI26(entry);
    EXPECT_EQ(s().ReportCount, 8);
    EXPECT_FALSE(s().ReportSelected[8]);
    EXPECT_FALSE(s().ReportSelected[10]);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text,
              "Max 8 sensor reports in one binary Fi=26 message.\r\nType 8 - Salinity\r\nType 9 - "
              "Weather\r\nType 10 - Air Gap/Draught");
}

TEST_F(FI26Test, SetAllNotAvailableStoresEveryCodeAndKeepsTheSelection) {
    Select({2, 3, 9});
    cmdRandom26_Click(entry);
    cmdN_A_Fi26_Click(entry);
    const S& r = s();
    EXPECT_EQ(r.ReportCount, 3);
    EXPECT_TRUE(r.ReportSelected[2] && r.ReportSelected[3] && r.ReportSelected[9]);

    EXPECT_EQ(std::tie(r.UTCDay, r.UTCHour, r.UTCMinute), std::make_tuple(0, 24, 60));
    EXPECT_EQ(std::tie(r.SensorOwner, r.DataTimeout), std::make_tuple(0, 0));
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(r.SensorDescription[i], 7) << i;
    for (int j = 0; j <= 2; ++j)
        EXPECT_EQ(std::tie(r.ForecastDay[j], r.ForecastHour[j], r.ForecastMinute[j]),
                  std::make_tuple(0, 24, 60));
    EXPECT_EQ(std::tie(r.ForecastDuration[0], r.ForecastDuration[1]), std::make_tuple(0, 0));
    EXPECT_EQ(std::tie(r.WaterLevelType, r.WaterLevelTrend, r.VerticalDatum, r.ForecastLevelType, r.SeaState,
                       r.SalinityType, r.AirPressureTendency, r.PrecipitationType, r.AirGapTrend),
              std::make_tuple(0, 3, 14, 0, 13, 0, 3, 3, 3));

    EXPECT_EQ(r.SiteId, 0);
    EXPECT_EQ(std::tie(r.Lat, r.Lon), std::make_tuple(91.0f, 181.0f));
    EXPECT_EQ(r.Altitude, 200.2f);
    EXPECT_EQ(r.StationName, "");
    for (Integer x : {r.WindSpeed, r.WindGust, r.ForecastWindSpeed, r.ForecastWindGust}) EXPECT_EQ(x, 122);
    for (Integer x :
         {r.WindDirection, r.WindGustDirection, r.ForecastWindDirection, r.SwellDirection, r.WaveDirection})
        EXPECT_EQ(x, 360);
    EXPECT_EQ(std::tie(r.WaterLevel, r.ForecastWaterLevel), std::make_tuple(-327.68f, -327.68f));
    for (int i = 0; i <= 2; ++i) {
        EXPECT_EQ(std::tie(r.Current2DSpeed[i], r.Current2DDirection[i], r.Current2DLevel[i]),
                  std::make_tuple(24.7f, 360, 362));
    }
    for (int i = 0; i <= 1; ++i) {
        EXPECT_EQ(std::tie(r.Current3DNorth[i], r.Current3DEast[i], r.Current3DUp[i], r.Current3DLevel[i]),
                  std::make_tuple(24.7f, 24.7f, 24.7f, 361));
        EXPECT_EQ(std::tie(r.HorCurrentBearing[i], r.HorCurrentDistance[i], r.HorCurrentSpeed[i],
                           r.HorCurrentDirection[i], r.HorCurrentLevel[i]),
                  std::make_tuple(360, 122, 24.7f, 360, 362));
    }
    EXPECT_EQ(std::tie(r.SwellHeight, r.WaveHeight, r.SwellPeriod, r.WavePeriod),
              std::make_tuple(24.7f, 24.7f, 61, 61));
    EXPECT_EQ(std::tie(r.SeaWaterTemperature, r.SalWaterTemperature, r.WaterTempDepth),
              std::make_tuple(60.1f, 60.1f, 12.2f));
    EXPECT_EQ(std::tie(r.SeaSalinity, r.SalSalinity, r.WeatherSalinity),
              std::make_tuple(50.2f, 50.2f, 51.1f));
    EXPECT_EQ(std::tie(r.Conductivity, r.WaterPressure), std::make_tuple(7.02f, 6000.2f));
    EXPECT_EQ(std::tie(r.AirTemperature, r.Visibility, r.DewPoint, r.AirPressure),
              std::make_tuple(-102.4f, 24.2f, 50.1f, 1203));
    EXPECT_EQ(std::tie(r.AirDraught, r.AirGap, r.ForecastAirGap), std::make_tuple(0.0f, 0.0f, 0.0f));

    // Every box then shows "n/a", the site ID's 0 included.
    for (const FI26Field& f : FI26Fields) EXPECT_EQ(entry.Shown(f.Entry), "n/a") << f.Entry.Index;
}

TEST_F(FI26Test, RandomContentDrawsInOrderWithinTheEntryRanges) {
    Select({4, 6});
    AISObject& v = g.AISObjects[kSlot];
    v.Lat = 89.5;
    v.Lon = 179.5;
    Global_Module twin;  // the same generator, to see the order of the draws
    std::vector<float> r;
    for (int i = 0; i < 100; ++i) r.push_back(twin.Rnd());
    cmdRandom26_Click(entry);
    EXPECT_EQ(s().UTCDay, Int(29.0f * r[0]));
    EXPECT_EQ(s().UTCHour, Int(23.0f * r[1]));
    EXPECT_EQ(s().UTCMinute, Int(58.0f * r[2]));
    EXPECT_EQ(s().SiteId, Int(126.0f * r[36]));  // after the 36 lists
    EXPECT_EQ(s().Lat, static_cast<Single>(89.5 + r[37]));
    EXPECT_EQ(s().StationName, "RANDOM STN" + Str(Int(1000.0f * r[40])));

    for (int run = 0; run < 200; ++run) {
        cmdRandom26_Click(entry);
        EXPECT_EQ(s().ReportCount, 2);
        EXPECT_TRUE(s().ReportSelected[4] && s().ReportSelected[6]);
        for (const FI26List& l : FI26Lists) {
            const int i = entry.ListIndex(l.Spec);
            EXPECT_GE(i, 0);
            EXPECT_LT(i, static_cast<int>(l.Items().size()));
            // No "n/a" item but the days' (item 0, also the default of the lists without one).
            if (l.NotAvailable > 0) {
                EXPECT_NE(i, l.NotAvailable) << l.Spec.List << l.Spec.Index;
            }
        }
        for (const FI26Field& f : FI26Fields) {
            EXPECT_NE(FI26FilledText(entry, f), "n/a") << f.Entry.Index;
            if (f.Entry.Kind != EntryKind::Number) continue;
            const double x = NumberOf(f.Entry.Field(g, v));
            const NumberRule& rule = f.Entry.Number;
            EXPECT_GE(x, rule.Signed ? rule.Min : std::max(rule.Min, 0.0)) << f.Entry.Index;
            EXPECT_LE(x, rule.Max) << f.Entry.Index;
        }
        EXPECT_GE(s().StationName.size(), 12u);
        EXPECT_LE(s().StationName.size(), 14u);
        EXPECT_EQ(s().Current2DSpeed[1], std::floor(s().Current2DSpeed[1]));
        EXPECT_GE(s().Lat, 89.5f);
        EXPECT_LE(s().Lat, 90.5f);
    }
    // An air draught of 0 is the not-available value, yet the fill shows it.
    s().AirDraught = 0;
    EXPECT_EQ(FI26FilledText(entry, FI26Fields[59]), "0.0 m");
    EXPECT_EQ(FI26FilledText(entry, FI26Fields[0]), Format(s().SiteId, "0"));
}

TEST_F(FI26Test, ListsHoldTheirItemsAndStoreTheirIndex) {
    EXPECT_EQ(FI26ListOf("cmbSensorOwner").Items().size(), 15u);
    EXPECT_EQ(FI26ListOf("cmbSensorOwner").Items()[9], "9-reserved for future use");
    EXPECT_EQ(FI26ListOf("cmbVerticalDatum").Items().size(), 16u);
    const auto duration = FI26ListOf("cmbForecastDuration", 1).Items();
    ASSERT_EQ(duration.size(), 256u);
    EXPECT_EQ(duration[0], "0 (default)");
    EXPECT_EQ(duration[255], " 255 min");
    EXPECT_EQ(FI26ListOf("cmbSeaState26").Items()[13], " 13  n/a");
    EXPECT_EQ(FI26ListOf("cmbForecastHour", 2).Items()[24], "n/a");

    entry.ListClick(FI26ListOf("cmbUTC26", 2).Spec, 24);
    entry.ListClick(FI26ListOf("cmbForecastDay", 2).Spec, 0);
    entry.ListClick(FI26ListOf("cmbSeaState26").Spec, 13);
    entry.ListClick(FI26ListOf("cmbForecastDuration", 0).Spec, 255);
    entry.ListClick(FI26ListOf("cmcSensorDataDescription", 10).Spec, 4);
    EXPECT_EQ(s().UTCHour, 24);
    EXPECT_EQ(s().ForecastDay[2], 0);
    EXPECT_EQ(s().SeaState, 13);
    EXPECT_EQ(s().ForecastDuration[0], 255);
    EXPECT_EQ(s().SensorDescription[10], 4);

    // A datum stored as not available shows as "14 - unknown (default)",
    // which is what the message sends for it, not as the first row.
    s().VerticalDatum = BlockNA::Value;
    EXPECT_EQ(entry.NearestRow(FI26ListOf("cmbVerticalDatum").Spec, 16),
              SensorReportData::VerticalDatumUnknown);
}

}  // namespace
}  // namespace kw
