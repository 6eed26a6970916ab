// FI 19, 20 and 21 writers: data lengths and the known answers of their
// fields, read back by data bit numbers.
#include "encode/fi_signal_berth_weather.h"

#include <gtest/gtest.h>

#include "fi_writer_run.h"

namespace kw {
namespace {

using test::AllOnes;
using test::Read;
using test::RunWriter;

TEST(FISignalBerthWeatherWriters, FillExactlyTheirDataBits) {
    struct Case {
        const char* name;
        int reportType;
        FIWriter write;
        int bits;
        int zerosInside;  // spare bits
    };
    const Case cases[] = {
        // Spare bits, and the highest codes of hour 23 and minute 59 (status
        // 3 and signals 31 are all ones).
        {"FI 19", 0, Write_FI19, 304, 102 + 1 + 1},
        // The highest codes of month 12, hour 23 and minute 59.
        {"FI 20", 0, Write_FI20, 272, 2 + 1 + 1},
        // The type bit, 1201 hPa - 800 in 9 bits, and the highest codes of the
        // whole numbers: humidity 100, wind speed 126, directions 359, periods
        // 60, hour 23 and minute 59.
        {"FI 21 type 0", 0, Write_FI21, 301, 6 + 4 + 1 + 3 * 3 + 2 * 2 + 1 + 1},
        // The highest codes of month 12, day 31 (in 6 bits), hour 23, minute
        // 60 in tens (6), and of each of the 38 WMO lists (all ones but the last bit).
        {"FI 21 type 1", 1, Write_FI21, 304, 2 + 1 + 1 + 1 + 38},
    };
    Global_Module g;
    for (const Case& c : cases) {
        AISObject v = test::SaturatedRecord();
        v.Weather.ReportType = static_cast<Integer>(c.reportType);
        test::ExpectFillsExactly(c.name, c.write, g, v, c.bits, c.zerosInside);
    }
}

TEST(FISignalBerthWeatherWriters, TrafficSignal) {
    Global_Module g;
    AISObject v;
    v.LinkageId = 5;
    v.TrafficSignal.UTCHour = BlockNA::Value;
    v.TrafficSignal.Lat = 53.5f;
    v.TrafficSignal.Lon = 8.25f;
    v.TrafficSignal.Status = 1;
    v.TrafficSignal.SignalInService = 3;
    v.TrafficSignal.UTCMinute = 30;
    v.TrafficSignal.NextSignal = 4;
    auto w = RunWriter(Write_FI19, g, v);
    EXPECT_EQ(Read(w)(1, 10), 5);
    EXPECT_EQ(Read(w).Text(11, 20), std::string(20, '@'));
    EXPECT_EQ(Read(w)(131, 155, true), 495000);
    EXPECT_EQ(Read(w)(156, 179, true), 3210000);
    EXPECT_EQ(Read(w)(180, 181), 1);
    EXPECT_EQ(Read(w)(182, 186), 3);
    EXPECT_EQ(Read(w)(187, 191), AllOnes(187, 191));
    EXPECT_EQ(Read(w)(192, 197), 30);
    EXPECT_EQ(Read(w)(198, 202), 4);
}

TEST(FISignalBerthWeatherWriters, Berthing) {
    Global_Module g;
    AISObject v;
    BerthingData& b = v.Berthing;
    b.BerthLength = 200;
    b.WaterDepth = 12.3f;
    b.MooringPosition = 2;
    b.UTCMinute = BlockNA::Value;
    b.ServicesAvailability = 1;
    b.ServiceStatus[1] = 1;
    b.ServiceStatus[26] = 2;
    b.BerthName = "BERTH";
    b.Lat = -33.5f;
    const auto w = RunWriter(Write_FI20, g, v, 89);
    EXPECT_EQ(Read(w)(11, 19), 200);
    EXPECT_EQ(Read(w)(20, 27), 123);
    EXPECT_EQ(Read(w)(28, 30), 2);
    EXPECT_EQ(Read(w)(45, 50), AllOnes(45, 50));
    EXPECT_EQ(Read(w)(51, 51), 1);
    EXPECT_EQ(Read(w)(52, 53), 1);
    EXPECT_EQ(Read(w)(102, 103), 2);
    EXPECT_EQ(Read(w).Text(104, 20), "BERTH@@@@@@@@@@@@@@@");
    EXPECT_EQ(Read(w)(249, 272, true), -2010000);
}

TEST(FISignalBerthWeatherWriters, WeatherReportType0) {
    Global_Module g;
    AISObject v;
    WeatherReportData& r = v.Weather;
    r.Location = "NORTH SEA";
    r.Lon = 3.75f;
    r.Lat = 55.5f;
    r.UTCDay = 14, r.UTCHour = 11, r.UTCMinute = 45;
    r.PresentWeather = 2;
    r.VisibilityMaxRange = true;
    r.Visibility = 5.5f;
    r.RelHumidity = 80, r.AvgWindSpeed = 20, r.WindDirection = 270;
    r.AirPressure = 1013, r.AirPressureTendency = 2;
    r.AirTemperature = -5.5f, r.WaterTemperature = 7.5f;
    r.WavePeriod = 6, r.WaveHeight = 2.5f, r.WaveDirection = 260;
    r.SwellHeight = 1.5f, r.SwellDirection = 250, r.SwellPeriod = 9;
    auto w = RunWriter(Write_FI21, g, v);
    EXPECT_EQ(Read(w).Text(2, 20), "NORTH SEA@@@@@@@@@@@");
    struct Field {
        int first, last;
        std::int64_t expected;
    };
    const Field fields[] = {
        {1, 1, 0},       {122, 146, 225000}, {147, 170, 3330000}, {171, 175, 14},  {176, 180, 11},
        {181, 186, 45},  {187, 190, 2},      {191, 191, 1},       {192, 198, 55},  {199, 205, 80},
        {206, 212, 20},  {213, 221, 270},    {222, 230, 213},     {231, 234, 2},   {235, 245, 2048 - 55},
        {246, 255, 75},  {256, 261, 6},      {262, 269, 25},      {270, 278, 260}, {279, 286, 15},
        {287, 295, 250}, {296, 301, 9},
    };
    for (const Field& f : fields) EXPECT_EQ(Read(w)(f.first, f.last), f.expected) << "data bits " << f.first;

    // The block holds the report's own not-available codes.
    r.AirPressure = WeatherReportData::AirPressureNotAvailable;
    r.AirTemperature = WeatherReportData::AirTemperatureNotAvailable;
    r.Visibility = WeatherReportData::VisibilityNotAvailable;
    r.WaveHeight = WeatherReportData::HeightNotAvailable;
    r.WaterTemperature = WeatherReportData::WaterTemperatureNotAvailable;
    w = RunWriter(Write_FI21, g, v);
    EXPECT_EQ(Read(w)(222, 230), 403);
    EXPECT_EQ(Read(w)(235, 245, true), -1024);
    EXPECT_EQ(Read(w)(192, 198), 127);
    EXPECT_EQ(Read(w)(262, 269), 255);
    EXPECT_EQ(Read(w)(246, 255), 501);
}

// The codes are hPa above 800; the box also takes 799, and a file may hold
// less: none of them may fill the field with a negative number.
TEST(FISignalBerthWeatherWriters, WeatherReportType0AirPressureBelowTheCodes) {
    Global_Module g;
    AISObject v;
    const std::pair<Integer, std::int64_t> cases[] = {{799, 0}, {500, 0},    {-1, 0},    {800, 0},
                                                      {801, 1}, {1201, 401}, {1203, 403}};
    for (auto [hPa, code] : cases) {
        v.Weather.AirPressure = hPa;
        EXPECT_EQ(Read(RunWriter(Write_FI21, g, v))(222, 230), code) << hPa;
    }
}

TEST(FISignalBerthWeatherWriters, WmoReportTimeAndLists) {
    Global_Module g;
    AISObject v;
    WeatherReportData& r = v.Weather;
    r.ReportType = 1;
    r.UTCMonth = BlockNA::Month;
    r.UTCDay = BlockNA::Day;
    r.UTCHour = BlockNA::Hour;
    r.UTCMinute = BlockNA::Minute;  // every WMO list at "n/a" (index 0) too
    auto w = RunWriter(Write_FI21, g, v);
    EXPECT_EQ(Read(w)(1, 1), 1);
    EXPECT_EQ(Read(w)(33, 36), 15);
    EXPECT_EQ(Read(w)(37, 42), 63);
    EXPECT_EQ(Read(w)(43, 47), 31);
    EXPECT_EQ(Read(w)(48, 50), 7);
    for (int bit = 70; bit <= 304; ++bit) EXPECT_EQ(Read(w)(bit, bit), 1) << "data bit " << bit;

    // Tens of minutes, halves to the even neighbour.
    for (auto [minute, tens] : {std::pair{44, 4}, {45, 4}, {55, 6}, {59, 6}, {0, 0}}) {
        r.UTCMinute = static_cast<Integer>(minute);
        w = RunWriter(Write_FI21, g, v);
        EXPECT_EQ(Read(w)(48, 50), tens) << minute;
    }

    // A list index k goes out as the code k - 1: the first field (air
    // pressure, 11 bits), present weather (9 bits), ice deposit (7 bits) and
    // the last (bearing of the ice edge, 4 bits).
    r.WMOValue[0] = 1;
    r.WMOValue[13] = 3;
    r.WMOValue[30] = 6;
    r.WMOValue[37] = 4;
    w = RunWriter(Write_FI21, g, v);
    EXPECT_EQ(Read(w)(70, 80), 0);
    EXPECT_EQ(Read(w)(81, 90), AllOnes(81, 90));
    EXPECT_EQ(Read(w)(171, 171), 1);
    EXPECT_EQ(Read(w)(172, 180), 2);
    EXPECT_EQ(Read(w)(181, 181), 1);
    EXPECT_EQ(Read(w)(269, 275), 5);
    EXPECT_EQ(Read(w)(301, 304), 3);
}

// Course and heading in 5 degree steps, north as 360 (code 0 is "stopped");
// speed in 0.5 m/s steps up to code 30, "15 m/s and more"; the record's
// not-available values are the codes themselves.
TEST(FISignalBerthWeatherWriters, WmoReportShipData) {
    struct Case {
        Single cog, sog, heading;
        std::int64_t cogCode, sogCode, headingCode;
    };
    const Case cases[] = {
        {180, 5, 200, 36, 10, 40},    {5, 0.5f, 355, 1, 1, 71},       {0, 0, 0, 72, 0, 72},
        {360, 15, 360, 72, 30, 72},   {12.5f, 0.25f, 17.5f, 2, 0, 4}, {90, 20, 45, 18, 30, 9},
        {127, 31, 127, 127, 31, 127},
    };
    Global_Module g;
    AISObject v;
    v.Weather.ReportType = 1;
    for (const Case& c : cases) {
        v.Weather.WMOCOG = c.cog;
        v.Weather.WMOSOG = c.sog;
        v.Weather.WMOHeading = c.heading;
        const auto w = RunWriter(Write_FI21, g, v);
        EXPECT_EQ(Read(w)(51, 57), c.cogCode) << c.cog;
        EXPECT_EQ(Read(w)(58, 62), c.sogCode) << c.sog;
        EXPECT_EQ(Read(w)(63, 69), c.headingCode) << c.heading;
    }
    // What a receiver makes of the codes, in the record's units.
    EXPECT_EQ(WMO_Direction(72), 360);
    EXPECT_EQ(WMO_Direction(0), 0);
    EXPECT_EQ(WMO_Direction(127), WeatherReportData::WMOCOGNotAvailable);
    EXPECT_EQ(WMO_Speed(30), 15);
    EXPECT_EQ(WMO_Speed(7), 3.5f);
    EXPECT_EQ(WMO_Speed(31), WeatherReportData::WMOSOGNotAvailable);
}

TEST(FISignalBerthWeatherWriters, WmoReportCoarsePosition) {
    struct Case {
        Single lon, lat;
        std::int64_t lonCode, latCode;
    };
    const Case cases[] = {
        {0.5f, 0.2f, 18050, 9020},  // 0 deg 30' E, 0 deg 12' N
        {-0.2f, -0.2f, 17980, 8980},
        {-180, -90, 0, 0},
        {180, 90, 36000, 18000},
        {151.2345f, -33.8765f, 33123, 5612},
        {BlockNA::Lon, BlockNA::Lat, AllOnes(1, 16), AllOnes(1, 15)},
    };
    Global_Module g;
    AISObject v;
    v.Weather.ReportType = 1;
    for (const Case& c : cases) {
        v.Weather.Lon = c.lon;
        v.Weather.Lat = c.lat;
        const auto w = RunWriter(Write_FI21, g, v);
        EXPECT_EQ(Read(w)(2, 17), c.lonCode) << c.lon;
        EXPECT_EQ(Read(w)(18, 32), c.latCode) << c.lat;
    }
}

}  // namespace
}  // namespace kw
