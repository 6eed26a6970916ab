// Scaled, offset and whole-number fields of the binary contents as whole
// messages 6 and 8: a value below a field's range goes out as its lowest code
// and one above as its highest, never wrapped round into a false reading and
// never as the not-available code, while a value not available keeps its
// code (FI 26's water temperature: one no receiver reads as a reading). Read back
// by gpsd's gpsdecode (unscaled: raw field codes) and, for the contents it
// leaves undecoded, by libais.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/config_layout.h"
#include "core/global_module.h"
#include "encode/binary_dispatch.h"
#include "encode/fi_signal_berth_weather.h"
#include "fi_writer_run.h"
#include "message_test_util.h"
#include "support/gpsdecode.h"
#include "support/libais.h"
#include "support/recording_host.h"
#include "whole_fields.h"

namespace kw {
namespace {

constexpr Integer kMsg6FI = MsgType::Msg6FI;
constexpr Integer kMsg8FI = MsgType::Msg8FI;
constexpr Long kDestMMSI = 244000001;

enum class Decoder { Gpsd, Libais };

struct Case {
    const char* name;
    Integer fi;
    Integer code;
    Decoder decoder;
    std::function<void(AISObject&)> setUp;
    // Key -> the decoder's text; "key/i/inner" is field inner of element i
    // of the array key.
    std::map<std::string, std::string> expected;
};

std::string Lookup(const test::GpsdObject& msg, const std::string& path) {
    const auto slash = path.find('/');
    if (slash == std::string::npos) {
        const auto it = msg.find(path);
        return it == msg.end() ? "(none)" : it->second;
    }
    const auto second = path.find('/', slash + 1);
    const auto it = msg.find(path.substr(0, slash));
    if (it == msg.end()) return "(none)";
    const auto elements = test::ParseJsonObjects(it->second);
    const auto i = static_cast<std::size_t>(std::stoi(path.substr(slash + 1, second - slash - 1)));
    if (!elements || i >= elements->size()) return "(none)";
    const auto inner = (*elements)[i].find(path.substr(second + 1));
    return inner == (*elements)[i].end() ? "(none)" : inner->second;
}

// The same reading: equal texts, or numbers within a millionth (libais
// gives single-precision values: 24.1 reads 24.100000381469727).
bool SameReading(const std::string& got, const std::string& want) {
    if (got == want) return true;
    char* endGot = nullptr;
    char* endWant = nullptr;
    const double g = std::strtod(got.c_str(), &endGot);
    const double w = std::strtod(want.c_str(), &endWant);
    return *endGot == '\0' && *endWant == '\0' && !got.empty() &&
           std::fabs(g - w) < 1e-6 * (1 + std::fabs(w));
}

void SetMet(AISObject& v, std::initializer_list<std::pair<Single MetHydroData::*, Single>> singles,
            std::initializer_list<std::pair<Integer MetHydroData::*, Integer>> integers = {}) {
    for (const auto& [field, value] : singles) v.Met.*field = value;
    for (const auto& [field, value] : integers) v.Met.*field = value;
}

void Weather26(AISObject& v) { SetSensorReportSelected(v.Sensor, SensorReportType::Weather, true); }

// Each case's message as its decoder reads it.
void ExpectReadings(std::span<const Case> cases) {
    for (const Case& c : cases) {
        Global_Module g;
        test::RecordingHost host(nullptr, 46370.5);
        g.host = &host;
        AISObject v;
        v.MMSI = 244123456;
        v.DAC = 1;
        v.FI = c.fi;
        v.Lat = 52.25;
        v.Lon = 4.5;
        c.setUp(v);
        const auto sentences = test::BuildSentences(g, v, c.code, "A", kDestMMSI);
        ASSERT_FALSE(sentences.empty()) << c.name;
        const auto decoded =
            c.decoder == Decoder::Gpsd ? test::GpsDecode(sentences) : test::LibaisDecode(sentences);
        ASSERT_EQ(decoded.size(), 1u) << c.name;
        for (const auto& [path, want] : c.expected) {
            const std::string got = Lookup(decoded[0], path);
            EXPECT_TRUE(SameReading(got, want))
                << c.name << ": " << path << " reads " << got << ", not " << want;
        }
    }
}

TEST(FieldRangeMessages, ValuesOutsideAFieldGoOutAsItsNearestCode) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    ASSERT_TRUE(test::LibaisAvailable()) << "libais (python3-ais) is not installed";
    using M = MetHydroData;
    const Case cases[] = {
        // FI 26, weather report. This libais reads the pressure code c as
        // (c + 800) / 100: code 0 reads 8.0, code 256 would read 10.56.
        {"FI 26, air pressure 0 hPa (the default scenario's)",
         26,
         kMsg8FI,
         Decoder::Libais,
         [](AISObject& v) {
             Weather26(v);
             v.Sensor.AirPressure = 0;
         },
         {{"reports/0/air_pressure", "8.0"}}},
        {"FI 26, below and above the weather fields",
         26,
         kMsg8FI,
         Decoder::Libais,
         [](AISObject& v) {
             Weather26(v);
             v.Sensor.AirPressure = 1250;
             v.Sensor.AirTemperature = -70;
             v.Sensor.DewPoint = 60;
             v.Sensor.Visibility = 30;
             v.Sensor.WeatherSalinity = 80;
         },
         {{"reports/0/air_pressure", "12.0"},
          {"reports/0/air_temp", "-60.0"},
          {"reports/0/dew_point", "50.0"},
          {"reports/0/horz_vis", "24.1"},
          {"reports/0/salinity", "50.1"}}},
        {"FI 26, the weather fields not available",
         26,
         kMsg8FI,
         Decoder::Libais,
         [](AISObject& v) {
             Weather26(v);
             v.Sensor.AirPressure = 1203;
             v.Sensor.AirTemperature = -102.4f;
             v.Sensor.DewPoint = 50.1f;
             v.Sensor.Visibility = 24.2f;
         },
         {{"reports/0/air_pressure", "12.03"},
          {"reports/0/air_temp", "-102.4"},
          {"reports/0/dew_point", "50.1"},
          {"reports/0/horz_vis", "24.2"}}},

        // FI 26, sea state and salinity: 60.1 degrees is the block's "not
        // available", sent as 601 in both reports. This libais reads the sea
        // state's temperature as a signed tenth (-42.3) and the salinity
        // report's as code / 10 - 10 (50.1): out of the -10 to +50 degrees
        // of the field either way.
        {"FI 26, water temperatures not available and a depth above 12.1 m",
         26,
         kMsg8FI,
         Decoder::Libais,
         [](AISObject& v) {
             SetSensorReportSelected(v.Sensor, SensorReportType::SeaState, true);
             SetSensorReportSelected(v.Sensor, SensorReportType::Salinity, true);
             v.Sensor.SeaWaterTemperature = SensorReportData::WaterTemperatureNotAvailable;
             v.Sensor.SalWaterTemperature = SensorReportData::WaterTemperatureNotAvailable;
             v.Sensor.WaterTempDepth = 15;
         },
         {{"reports/0/water_temp", "-42.3"},
          {"reports/0/water_temp_depth", "12.1"},
          {"reports/1/water_temp", "50.1"}}},
        {"FI 26, negative whole numbers of the wind and sea state",
         26,
         kMsg8FI,
         Decoder::Libais,
         [](AISObject& v) {
             SetSensorReportSelected(v.Sensor, SensorReportType::Wind, true);
             SetSensorReportSelected(v.Sensor, SensorReportType::SeaState, true);
             SensorReportData& s = v.Sensor;
             s.WindSpeed = s.WindGust = s.ForecastWindSpeed = s.ForecastWindGust = -1;
             s.WindDirection = s.WindGustDirection = s.ForecastWindDirection = -1;
             s.SwellPeriod = s.WavePeriod = s.SwellDirection = s.WaveDirection = -1;
         },
         {{"reports/0/wind_speed", "0"},
          {"reports/0/wind_gust", "0"},
          {"reports/0/wind_dir", "0"},
          {"reports/0/wind_gust_dir", "0"},
          {"reports/0/wind_forecast", "0"},
          {"reports/0/wind_gust_forecast", "0"},
          {"reports/0/wind_dir_forecast", "0"},
          {"reports/1/swell_period", "0"},
          {"reports/1/swell_dir", "0"},
          {"reports/1/wave_period", "0"},
          {"reports/1/wave_dir", "0"}}},

        // FI 11 and FI 31, whole numbers as a file may hold them: -1 is 0,
        // not 127 (a wind speed not available) or 511.
        {"FI 11, negative whole numbers",
         11,
         kMsg8FI,
         Decoder::Gpsd,
         [](AISObject& v) {
             SetMet(v, {},
                    {{&M::AvgWindSpeed, -1},
                     {&M::WindGust, -1},
                     {&M::WindDirection, -1},
                     {&M::WindGustDirection, -1},
                     {&M::RelHumidity, -1},
                     {&M::WavePeriod, -1},
                     {&M::SwellPeriod, -1},
                     {&M::SwellDirection, -1},
                     {&M::Current2Level, -1}});
         },
         {{"wspeed", "0"},
          {"wgust", "0"},
          {"wdir", "0"},
          {"wgustdir", "0"},
          {"humidity", "0"},
          {"waveperiod", "0"},
          {"swellperiod", "0"},
          {"swelldir", "0"},
          {"cdepth2", "0"}}},
        {"FI 11, whole numbers above their fields",
         11,
         kMsg8FI,
         Decoder::Gpsd,
         [](AISObject& v) {
             SetMet(v, {}, {{&M::WindGust, 200}, {&M::WaveDirection, 400}});
         },
         {{"wgust", "126"}, {"wavedir", "359"}}},
        {"FI 31, negative whole numbers",
         31,
         kMsg8FI,
         Decoder::Gpsd,
         [](AISObject& v) {
             SetMet(v, {},
                    {{&M::AvgWindSpeed, -1},
                     {&M::WindGust, -1},
                     {&M::WindDirection, -1},
                     {&M::RelHumidity, -1},
                     {&M::WavePeriod, -1},
                     {&M::SwellDirection, -1}});
         },
         {{"wspeed", "0"},
          {"wgust", "0"},
          {"wdir", "0"},
          {"humidity", "0"},
          {"waveperiod", "0"},
          {"swelldir", "0"}}},

        // FI 11: every offset field starts at code 0.
        {"FI 11, below its fields",
         11,
         kMsg8FI,
         Decoder::Gpsd,
         [](AISObject& v) {
             SetMet(v,
                    {{&M::AirTemperature, -70.0f},
                     {&M::DewPoint, -30.0f},
                     {&M::WaterLevel, -12.0f},
                     {&M::WaterTemperature, -20.0f},
                     {&M::Visibility, -1.0f},
                     {&M::WaveHeight, -0.5f}},
                    {{&M::AirPressure, 700}});
         },
         {{"airtemp", "0"},
          {"dewpoint", "0"},
          {"pressure", "0"},
          {"waterlevel", "0"},
          {"watertemp", "0"},
          {"visibility", "0"},
          {"waveheight", "0"}}},
        {"FI 11, above its fields",
         11,
         kMsg8FI,
         Decoder::Gpsd,
         [](AISObject& v) {
             SetMet(v,
                    {{&M::AirTemperature, 70.0f},
                     {&M::DewPoint, 60.0f},
                     {&M::WaterLevel, 40.0f},
                     {&M::WaterTemperature, 60.0f},
                     {&M::Visibility, 30.0f},
                     {&M::CurrentSpeed, 30.0f},
                     {&M::SwellHeight, 26.0f},
                     {&M::WaveHeight, 30.0f},
                     {&M::Salinity, 60.0f}},
                    {{&M::AirPressure, 1300}});
         },
         {{"airtemp", "1200"},
          {"dewpoint", "700"},
          {"pressure", "400"},
          {"waterlevel", "400"},
          {"watertemp", "600"},
          {"visibility", "250"},
          {"cspeed", "250"},
          {"swellheight", "250"},
          {"waveheight", "250"},  // 25 m or more
          {"salinity", "500"}}},

        // FI 31: signed temperatures; 0 is 799 hPa or less and 402 1201 hPa or more.
        {"FI 31, below its fields",
         31,
         kMsg8FI,
         Decoder::Gpsd,
         [](AISObject& v) {
             SetMet(v,
                    {{&M::AirTemperature, -70.0f},
                     {&M::DewPoint, -30.0f},
                     {&M::WaterLevel, -12.0f},
                     {&M::WaterTemperature, -20.0f},
                     {&M::CurrentSpeed, -1.0f}},
                    {{&M::AirPressure, 0}});
         },
         {{"airtemp", "-600"},
          {"dewpoint", "-200"},
          {"pressure", "0"},
          {"waterlevel", "0"},
          {"watertemp", "-100"},
          {"cspeed", "0"}}},
        {"FI 31, above its fields",
         31,
         kMsg8FI,
         Decoder::Gpsd,
         [](AISObject& v) {
             SetMet(v,
                    {{&M::AirTemperature, 70.0f},
                     {&M::DewPoint, 60.0f},
                     {&M::WaterLevel, 40.0f},
                     {&M::WaterTemperature, 60.0f},
                     {&M::Visibility, 20.0f},
                     {&M::WaveHeight, 30.0f},
                     {&M::Salinity, 60.0f}},
                    {{&M::AirPressure, 1250}});
         },
         {{"airtemp", "600"},
          {"dewpoint", "500"},
          {"pressure", "402"},
          {"waterlevel", "4000"},
          {"watertemp", "500"},
          {"visibility", "127"},
          {"waveheight", "250"},
          {"salinity", "501"}}},

        // FI 21, plain weather observation; this libais reads the pressure
        // as its code.
        {"FI 21, outside its fields",
         21,
         kMsg8FI,
         Decoder::Libais,
         [](AISObject& v) {
             WeatherReportData& w = v.Weather;
             w.AirPressure = 1300;
             w.AirTemperature = -70;
             w.Visibility = 20;
             w.WaveHeight = -1;
             w.SwellHeight = 30;
         },
         {{"pressure", "401.0"},
          {"air_temp", "-60.0"},
          {"horz_viz", "12.6"},
          {"wave_height", "0.0"},
          {"swell_height", "25.0"}}},
        {"FI 21, negative whole numbers",
         21,
         kMsg8FI,
         Decoder::Libais,
         [](AISObject& v) {
             WeatherReportData& w = v.Weather;
             w.AvgWindSpeed = w.WindDirection = w.RelHumidity = -1;
             w.WavePeriod = w.WaveDirection = w.SwellPeriod = w.SwellDirection = -1;
         },
         {{"wind_speed", "0"},
          {"wind_dir", "0"},
          {"humidity", "0"},
          {"wave_period", "0"},
          {"wave_dir", "0"},
          {"swell_period", "0"},
          {"swell_dir", "0"}}},
        {"FI 22, a rectangle of negative dimensions",
         22,
         kMsg8FI,
         Decoder::Libais,
         [](AISObject& v) {
             AreaNoticeData& a = v.AreaNotice;
             a.SubAreaType = AreaShape::Rectangle;
             a.DimE = a.DimN = -1;
             a.Orientation = -1;
         },
         {{"sub_areas/0/e_dim_m", "0"}, {"sub_areas/0/n_dim_m", "0"}, {"sub_areas/0/orient_deg", "0"}}},
        {"FI 21, air pressure 700 hPa",
         21,
         kMsg8FI,
         Decoder::Libais,
         [](AISObject& v) { v.Weather.AirPressure = 700; },
         {{"pressure", "0.0"}}},

        // Tidal windows: 7 bits in FI 14 (127 not available), 8 in FI 32.
        {"FI 14, current speeds above 12.6 knots and not available",
         14,
         kMsg6FI,
         Decoder::Gpsd,
         [](AISObject& v) {
             v.TidalWindow.CurrentSpeed[1] = 20;
             v.TidalWindow.CurrentSpeed[2] = TidalWindowData::CurrentSpeedNotAvailable;
             v.TidalWindow.CurrentSpeed[3] = -2;
         },
         {{"tidals/0/cspeed", "126"}, {"tidals/1/cspeed", "127"}, {"tidals/2/cspeed", "0"}}},
        {"FI 32, a current speed above 25 knots",
         32,
         kMsg6FI,
         Decoder::Gpsd,
         [](AISObject& v) { v.TidalWindow.CurrentSpeed[1] = 30; },
         {{"tidals/0/cspeed", "250"}}},

        // Air draughts whose 0 is "not available": a value below the field is
        // its lowest code that carries one. This libais reads FI 24's
        // hundredths as tenths.
        {"FI 24, a negative air draught",
         24,
         kMsg8FI,
         Decoder::Libais,
         [](AISObject& v) { v.ExtShip.AirDraught = -5; },
         {{"air_draught", "0.1"}}},
        {"FI 20, a negative water depth",
         20,
         kMsg6FI,
         Decoder::Gpsd,
         [](AISObject& v) { v.Berthing.WaterDepth = -3; },
         {{"berth_depth", "1"}}},
        {"FI 20, a water depth above 25.5 m",
         20,
         kMsg6FI,
         Decoder::Gpsd,
         [](AISObject& v) { v.Berthing.WaterDepth = 40; },
         {{"berth_depth", "255"}}},
        {"FI 24, an air draught above 81.91 m",
         24,
         kMsg8FI,
         Decoder::Libais,
         [](AISObject& v) { v.ExtShip.AirDraught = 90; },
         {{"air_draught", "819.1"}}},

        // FI 19 and 20: list indexes beyond their lists, times outside the
        // day and negative numbers, as a file may hold them. (The signals go
        // below their list: gpsdecode's text of signal 13 breaks its output.)
        {"FI 19, outside its fields",
         19,
         kMsg8FI,
         Decoder::Gpsd,
         [](AISObject& v) {
             v.LinkageId = -1;
             TrafficSignalData& t = v.TrafficSignal;
             t.Status = 4;
             t.SignalInService = -1;
             t.NextSignal = -30000;
             t.UTCHour = -1;
             t.UTCMinute = 61;
         },
         {{"linkage", "0"},
          {"status", "3"},
          {"signal", "0"},
          {"nextsignal", "0"},
          {"hour", "0"},
          {"minute", "59"}}},
        {"FI 20, outside its fields",
         20,
         kMsg6FI,
         Decoder::Gpsd,
         [](AISObject& v) {
             BerthingData& b = v.Berthing;
             b.BerthLength = b.MooringPosition = -30000;
             b.UTCMonth = 13;
             b.UTCDay = -1;
             b.UTCHour = 25;
             b.UTCMinute = 61;
             b.ServicesAvailability = 2;
             b.ServiceStatus[1] = -1;
             b.ServiceStatus[2] = 4;
         },
         {{"berth_length", "0"},
          {"position", "0"},
          {"arrival", "12-1T23:59"},  // gpsdecode writes the day unpadded
          {"availability", "1"},
          {"agent", "0"},
          {"fuel", "3"}}},
    };
    ExpectReadings(cases);
}

// A stored -9999 in the fields gpsdecode or libais read goes out as what
// they read as "not available": month and day 0, hour 24, minute 60, 360
// degrees, the speeds, heights and temperatures the blocks store for it
// (this libais reads FI 21's water temperature code 501 as 40.1 and the
// WMO report's minute in tens, 7, as 70).
TEST(FieldRangeMessages, AStoredNotAvailableReadsAsNotAvailable) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    ASSERT_TRUE(test::LibaisAvailable()) << "libais (python3-ais) is not installed";
    constexpr Integer NA = BlockNA::Value;
    const auto sensor = [](int type, std::function<void(SensorReportData&)> set) {
        return [type, set](AISObject& v) {
            SetSensorReportSelected(v.Sensor, type, true);
            v.Sensor.UTCDay = v.Sensor.UTCHour = v.Sensor.UTCMinute = NA;
            set(v.Sensor);
        };
    };
    using T = SensorReportType::Value;
    const Case cases[] = {
        {"FI 12, the times of departure and arrival",
         12,
         kMsg6FI,
         Decoder::Gpsd,
         [](AISObject& v) {
             DangerousCargoData& c = v.DGCargo;
             c.ETDMonth = c.ETDDay = c.ETDHour = c.ETDMinute = NA;
             c.ETAMonth = c.ETADay = c.ETAHour = c.ETAMinute = NA;
         },
         {{"departure", "00-00T24:60Z"}, {"eta", "00-00T24:60Z"}}},
        {"FI 13, the closing times",
         13,
         kMsg8FI,
         Decoder::Gpsd,
         [](AISObject& v) {
             FairwayClosedData& f = v.Fairway;
             f.FromMonth = f.FromDay = f.FromHour = f.FromMinute = NA;
             f.ToMonth = f.ToDay = f.ToHour = f.ToMinute = NA;
         },
         {{"from", "00-00T24:60"}, {"to", "00-00T24:60"}}},
        {"FI 14, the tidal window",
         14,
         kMsg6FI,
         Decoder::Gpsd,
         [](AISObject& v) {
             TidalWindowData& t = v.TidalWindow;
             t.Month = t.Day = NA;
             for (int i = 1; i <= 3; ++i) {
                 t.FromHour[i] = t.FromMinute[i] = t.ToHour[i] = t.ToMinute[i] = t.CurrentDirection[i] = NA;
                 t.CurrentSpeed[i] = NA;
             }
         },
         {{"month", "0"},
          {"day", "0"},
          {"tidals/0/from_hour", "24"},
          {"tidals/0/from_min", "60"},
          {"tidals/2/to_hour", "24"},
          {"tidals/2/to_min", "60"},
          {"tidals/1/cdir", "360"},
          {"tidals/1/cspeed", "127"}}},
        {"FI 15, the air draught",
         15,
         kMsg8FI,
         Decoder::Gpsd,
         [](AISObject& v) { v.AirDraught = NA; },
         {{"airdraught", "0"}}},
        {"FI 20, the water depth",
         20,
         kMsg6FI,
         Decoder::Gpsd,
         [](AISObject& v) { v.Berthing.WaterDepth = NA; },
         {{"berth_depth", "0"}}},
        {"FI 21, the weather observation",
         21,
         kMsg8FI,
         Decoder::Libais,
         [](AISObject& v) {
             WeatherReportData& w = v.Weather;
             w.UTCDay = w.UTCHour = w.UTCMinute = w.PresentWeather = w.RelHumidity = w.AvgWindSpeed = NA;
             w.WindDirection = w.AirPressure = w.AirPressureTendency = w.WavePeriod = w.WaveDirection = NA;
             w.SwellDirection = w.SwellPeriod = NA;
             w.Visibility = w.AirTemperature = w.WaterTemperature = w.WaveHeight = w.SwellHeight = NA;
         },
         {{"utc_day", "0"},
          {"utc_hour", "24"},
          {"utc_min", "60"},
          {"wx", "8"},
          {"horz_viz", "12.7"},
          {"humidity", "101"},
          {"wind_speed", "127"},
          {"wind_dir", "360"},
          {"pressure", "403.0"},
          {"pressure_tendency", "15"},
          {"air_temp", "-102.4"},
          {"water_temp", "40.1"},
          {"wave_period", "63"},
          {"wave_height", "25.5"},
          {"wave_dir", "360"},
          {"swell_height", "25.5"},
          {"swell_dir", "360"},
          {"swell_period", "63"}}},
        {"FI 21, the WMO report",
         21,
         kMsg8FI,
         Decoder::Libais,
         [](AISObject& v) {
             WeatherReportData& w = v.Weather;
             w.ReportType = 1;
             w.UTCMonth = w.UTCDay = w.UTCHour = w.UTCMinute = NA;
             w.WMOCOG = w.WMOSOG = w.WMOHeading = NA;
             for (int k = 0; k < FI21Type1Layout::NoOfWMOFields; ++k) w.WMOValue[k] = NA;
         },
         {{"utc_month", "15"},
          {"utc_day", "63"},
          {"utc_hour", "31"},
          {"utc_min", "70"},
          {"cog", "635"},
          {"sog", "15.5"},
          {"heading", "635"},
          {"air_temp_raw", "1023"},
          {"water_temp_raw", "511"},
          {"wx", "511"},
          {"pressure_tendency", "15"},
          {"ice_situation", "31"}}},
        {"FI 22, the notice and its start",
         22,
         kMsg8FI,
         Decoder::Libais,
         [](AISObject& v) {
             AreaNoticeData& a = v.AreaNotice;
             a.NoticeType = a.UTCMonth = a.UTCDay = a.UTCHour = a.UTCMinute = NA;
         },
         {{"notice_type", "127"}, {"month", "0"}, {"day", "0"}, {"hour", "24"}, {"minute", "60"}}},
        {"FI 26, the site location",
         26,
         kMsg8FI,
         Decoder::Libais,
         sensor(T::SiteLocation, [](SensorReportData& s) { s.Altitude = NA; }),
         {{"reports/0/utc_day", "0"},
          {"reports/0/utc_hr", "24"},
          {"reports/0/utc_min", "60"},
          {"reports/0/z", "200.2"}}},
        {"FI 26, the wind",
         26,
         kMsg8FI,
         Decoder::Libais,
         sensor(T::Wind,
                [](SensorReportData& s) {
                    s.WindSpeed = s.WindGust = s.WindDirection = s.WindGustDirection =
                        s.SensorDescription[0] = NA;
                    s.ForecastWindSpeed = s.ForecastWindGust = s.ForecastWindDirection = NA;
                    s.ForecastDay[0] = s.ForecastHour[0] = s.ForecastMinute[0] = NA;
                }),
         {{"reports/0/wind_speed", "122"},
          {"reports/0/wind_gust", "122"},
          {"reports/0/wind_dir", "360"},
          {"reports/0/wind_gust_dir", "360"},
          {"reports/0/sensor_type", "7"},
          {"reports/0/wind_forecast", "122"},
          {"reports/0/wind_gust_forecast", "122"},
          {"reports/0/wind_dir_forecast", "360"},
          {"reports/0/utc_day_forecast", "0"},
          {"reports/0/utc_hour_forecast", "24"},
          {"reports/0/utc_min_forecast", "60"}}},
        {"FI 26, the water level",
         26,
         kMsg8FI,
         Decoder::Libais,
         sensor(T::WaterLevel,
                [](SensorReportData& s) {
                    s.WaterLevel = s.ForecastWaterLevel = NA;
                    s.WaterLevelTrend = s.SensorDescription[1] = NA;
                }),
         {{"reports/0/level", "-327.68"},
          {"reports/0/trend", "3"},
          {"reports/0/sensor_type", "7"},
          {"reports/0/level_forecast", "-327.68"}}},
        {"FI 26, the 2D current",
         26,
         kMsg8FI,
         Decoder::Libais,
         sensor(T::CurrentFlow2D,
                [](SensorReportData& s) {
                    for (int i = 0; i <= 2; ++i) {
                        s.Current2DSpeed[i] = NA;
                        s.Current2DDirection[i] = s.Current2DLevel[i] = NA;
                    }
                }),
         {{"currents/0/speed", "24.7"}, {"currents/1/dir", "360"}, {"currents/2/depth", "362"}}},
        {"FI 26, the sea state",
         26,
         kMsg8FI,
         Decoder::Libais,
         sensor(T::SeaState,
                [](SensorReportData& s) {
                    s.SwellHeight = s.SeaWaterTemperature = s.WaterTempDepth = s.WaveHeight = s.SeaSalinity =
                        NA;
                    s.SwellPeriod = s.SwellDirection = s.SeaState = s.WavePeriod = s.WaveDirection = NA;
                }),
         {{"reports/0/swell_height", "24.7"},
          {"reports/0/swell_period", "61"},
          {"reports/0/swell_dir", "360"},
          {"reports/0/sea_state", "13"},
          {"reports/0/water_temp", "-42.3"},
          {"reports/0/water_temp_depth", "12.2"},
          {"reports/0/wave_height", "24.7"},
          {"reports/0/wave_period", "61"},
          {"reports/0/wave_dir", "360"},
          {"reports/0/salinity", "50.2"}}},
        {"FI 26, the salinity",
         26,
         kMsg8FI,
         Decoder::Libais,
         sensor(T::Salinity,
                [](SensorReportData& s) {
                    s.SalWaterTemperature = s.Conductivity = s.WaterPressure = s.SalSalinity = NA;
                }),
         {{"reports/0/water_temp", "50.1"},
          {"reports/0/conductivity", "7.02"},
          {"reports/0/pressure", "6000.2"},
          {"reports/0/salinity", "50.2"}}},
        {"FI 26, the weather",
         26,
         kMsg8FI,
         Decoder::Libais,
         sensor(T::Weather,
                [](SensorReportData& s) {
                    s.AirTemperature = s.Visibility = s.DewPoint = s.WeatherSalinity = NA;
                    s.AirPressure = s.AirPressureTendency = NA;
                }),
         {{"reports/0/air_temp", "-102.4"},
          {"reports/0/horz_vis", "24.2"},
          {"reports/0/dew_point", "50.1"},
          {"reports/0/air_pressure", "12.03"},
          {"reports/0/air_pressure_trend", "3"},
          {"reports/0/salinity", "51.1"}}},
        {"FI 26, the air gap",
         26,
         kMsg8FI,
         Decoder::Libais,
         sensor(T::AirGap,
                [](SensorReportData& s) {
                    s.AirDraught = s.AirGap = s.ForecastAirGap = NA;
                    s.AirGapTrend = NA;
                    s.ForecastDay[2] = s.ForecastHour[2] = s.ForecastMinute[2] = NA;
                }),
         {{"reports/0/draught", "0.0"},
          {"reports/0/gap", "0.0"},
          {"reports/0/forecast_gap", "0.0"},
          {"reports/0/int trend", "3"},
          {"reports/0/utc_hour_forecast", "24"},
          {"reports/0/utc_min_forecast", "60"}}},
        {"FI 31, the time of the observation",
         31,
         kMsg8FI,
         Decoder::Gpsd,
         [](AISObject& v) { v.MetUTCDay = v.MetUTCHour = v.MetUTCMinute = NA; },
         {{"timestamp", "00T24:60Z"}}},
        {"FI 32, the tidal window",
         32,
         kMsg6FI,
         Decoder::Gpsd,
         [](AISObject& v) {
             TidalWindowData& t = v.TidalWindow;
             t.Month = t.Day = NA;
             t.FromHour[1] = t.FromMinute[1] = t.ToHour[1] = t.ToMinute[1] = t.CurrentDirection[1] = NA;
             t.CurrentSpeed[1] = NA;
         },
         {{"month", "0"},
          {"day", "0"},
          {"tidals/0/from_hour", "24"},
          {"tidals/0/from_min", "60"},
          {"tidals/0/to_hour", "24"},
          {"tidals/0/to_min", "60"},
          {"tidals/0/cdir", "360"},
          {"tidals/0/cspeed", "255"}}},
    };
    ExpectReadings(cases);
}

// Every whole-number field of the binary contents, driven with -1, -30000,
// one above its range and 32767 and read from the bits at the data bits of
// the tables of the contents: each goes out as its lowest or highest code,
// or as its not-available code where "one above" is the block's
// not-available value, never wrapped round (-1 as day 31 or hour 31, -30000
// as hour 16 or month 8). The fields of a repeated part are those of its
// first instance (the same writer writes the others with the same codes);
// FI 11's time comes from the clock.
//
// Each row names the item it drives, so that the table is held against the
// configuration file: every whole-number item of its binary-message sections
// is driven by a row, or goes on air in no field of its own. Each row also
// drives the field's own "not available" (the n/a row of the editor's list,
// the block's value for it) with the code the content gives it.
using test::Bytes;
using test::kAllOnes;
using test::WholeField;
using test::WholeFields;

// A module for the writers, with a clock for FI 11.
struct Module {
    Global_Module g;
    test::RecordingHost host{nullptr, 46370.5};
    Module() { g.host = &host; }
};

// The data bits the field of a row holds when the record stores value.
long SentCode(Global_Module& g, const WholeField& field, double value) {
    AISObject v;
    v.DAC = 1;
    v.FI = field.fi;
    field.prepare(g, v);
    field.item.set(g, v, value);
    const BinaryFIEntry* entry = Find_BinaryFI(field.fi);
    EXPECT_NE(entry, nullptr) << "FI " << field.fi;
    if (entry == nullptr) return -1;
    return static_cast<long>(test::Read(test::RunWriter(entry->Write, g, v))(field.first, field.last));
}
long Expected(const WholeField& field, long code) {
    return code == kAllOnes ? static_cast<long>(test::AllOnes(field.first, field.last)) : code;
}

TEST(FieldRangeMessages, EveryWholeNumberFieldGoesOutWithinItsCodes) {
    for (const WholeField& field : WholeFields()) {
        std::vector<std::pair<double, long>> cases = {{-1, field.codes[0]},
                                                      {-30000, field.codes[1]},
                                                      {field.above, field.codes[2]},
                                                      {32767, field.codes[3]}};
        for (const auto& c : field.notAvailable)
            if (c.first != BlockNA::Value) cases.push_back(c);
        Module m;
        for (const auto& [value, code] : cases)
            EXPECT_EQ(SentCode(m.g, field, value), Expected(field, code))
                << "FI " << field.fi << " " << field.name << " = " << value;
    }
}

// A stored -9999, the file's "not available" that the editors show as "n/a"
// or an empty list, goes out in every field of the table that has a
// not-available code as that code (month 0, hour 24, 360 degrees, 127 knots,
// all ones where the content asks), never as the month, hour, speed or
// direction the field's range would make of it; in a field without one, as
// its lowest code.
TEST(FieldRangeMessages, AStoredNotAvailableGoesOutAsTheFieldsNotAvailableCode) {
    for (const WholeField& field : WholeFields()) {
        Module m;
        EXPECT_EQ(SentCode(m.g, field, BlockNA::Value), Expected(field, test::StoredNotAvailableCode(field)))
            << "FI " << field.fi << " " << field.name << " = -9999";
    }
}

// The whole-number items (Integer and Long, ranged or not) that sections of
// the configuration file visit for object 1 and the additional sub-areas,
// each with its place in the file. An item of a sub-area stands at the
// address of the same item of the first.
class WholeNumberItems final : public SetupIO {
  public:
    struct Found {
        std::uintptr_t at;
        std::size_t size;
        std::string place;
    };

    explicit WholeNumberItems(const Global_Module& g) : g_(g) {}
    void Visit(const SetupSection& section, Global_Module& g) {
        header_ = section.Header;
        record_ = "";
        line_ = 1;
        item_ = 0;
        section.Visit(*this, g);
    }
    const std::vector<Found>& Items() const { return items_; }

    bool Reading() const override { return false; }
    int NoOfObjects() const override { return 1; }
    void Item(Integer& v) override { Add(&v, sizeof v, "Integer"); }
    void Item(Long& v) override { Add(&v, sizeof v, "Long"); }
    void Item(Single&) override { ++item_; }
    void Item(Double&) override { ++item_; }
    void Item(bool&) override { ++item_; }
    void Item(const TextItem&) override { ++item_; }
    void Item(const DateItem&) override { ++item_; }
    void Item(const RangedItem& v) override { Add(&v.Value, sizeof v.Value, v.Name); }
    void Item(const RangedLongItem& v) override { Add(&v.Value, sizeof v.Value, v.Name); }
    void EndLine() override {
        ++line_;
        item_ = 0;
    }
    void At(const std::string& record) override {
        record_ = record;
        line_ = 1;
        item_ = 0;
    }

  private:
    void Add(const void* v, std::size_t size, const char* what) {
        ++item_;
        auto at = reinterpret_cast<std::uintptr_t>(v);
        const auto subAreas = reinterpret_cast<std::uintptr_t>(&g_.SubAreas);
        if (at >= subAreas && at < subAreas + sizeof g_.SubAreas)
            at = subAreas + (at - subAreas) % sizeof(SubArea);
        items_.push_back({at, size,
                          header_ + ", " + record_ + ", line " + std::to_string(line_) + ", item " +
                              std::to_string(item_) + " (" + what + ")"});
    }

    const Global_Module& g_;
    std::string header_, record_;
    int line_ = 1, item_ = 0;
    std::vector<Found> items_;
};

// Every whole-number item of the configuration file's binary-message
// sections is driven by a row of WholeFields(), or is one of the few that go
// on air in no field of their own, so that an item added to a section
// without its row is found; and no item of another section changes what a
// writer of the catalogue sends without a row, so that a section missing
// from the list is found too.
TEST(FieldRangeMessages, EveryWholeNumberItemOfTheBinarySectionsHasItsField) {
    using Visit = void (*)(SetupIO&, Global_Module&);
    const Visit binarySections[] = {
        Section_Meteorological, Section_DangerousCargo, Section_FairwayClosed, Section_TidalWindow,
        Section_FI24,           Section_FI25,           Section_FI18,          Section_FI19,
        Section_FI20,           Section_FI22,           Section_FI27,          Section_FI21Type0,
        Section_FI21Type1,      Section_FI26,           Section_FI29,          Section_SubAreas,
    };
    struct NotSent {
        std::span<const std::byte> (*bytes)(const AISObject&);
        const char* why;
    };
    const NotSent notSent[] = {
        {[](const AISObject& v) { return Bytes(v.DGCargo25.CargoCount); },
         "FI 25 sends this many rows and no count: its length tells them"},
        {[](const AISObject& v) { return Bytes(v.Sensor.ReportCount); },
         "FI 26 sends the selected reports and no count"},
    };

    Global_Module g;
    const AISObject& o = g.AISObjects[1];
    WholeNumberItems found(g);
    const std::span<const SetupSection> file = SetupSections();
    for (Visit visit : binarySections) {
        const auto s =
            std::find_if(file.begin(), file.end(), [&](const SetupSection& x) { return x.Visit == visit; });
        ASSERT_NE(s, file.end()) << "a binary-message section is not in the file";
        found.Visit(*s, g);
    }
    const auto holds = [](std::span<const std::byte> bytes, std::uintptr_t at) {
        const auto first = reinterpret_cast<std::uintptr_t>(bytes.data());
        return at >= first && at < first + bytes.size();
    };
    const std::vector<WholeField> fields = WholeFields();
    for (const WholeNumberItems::Found& item : found.Items()) {
        const bool driven = std::any_of(fields.begin(), fields.end(), [&](const WholeField& f) {
            return holds(f.item.bytes(g, o), item.at);
        });
        const bool listed = std::any_of(std::begin(notSent), std::end(notSent),
                                        [&](const NotSent& n) { return holds(n.bytes(o), item.at); });
        EXPECT_TRUE(driven || listed) << "no row of WholeFields() drives " << item.place;
        EXPECT_FALSE(driven && listed) << item.place << " is driven by a row and listed as not sent";
    }
    for (const NotSent& n : notSent) {
        EXPECT_TRUE(
            std::any_of(found.Items().begin(), found.Items().end(),
                        [&](const WholeNumberItems::Found& item) { return holds(n.bytes(o), item.at); }))
            << "listed as not sent, but no item of the file: " << n.why;
    }

    // The list of sections is the file's own: a whole-number item of any
    // other section that changes what the writer of an FI sends, with the
    // report, type or shape a row of that FI selects, is driven by a row.
    std::set<std::pair<Integer, void (*)(Global_Module&, AISObject&)>> selections;
    for (const WholeField& f : fields) selections.insert({f.fi, f.prepare});
    for (const auto& [fi, prepare] : selections) {
        const BinaryFIEntry* entry = Find_BinaryFI(fi);
        ASSERT_NE(entry, nullptr);
        Global_Module h;
        test::RecordingHost host(nullptr, 46370.5);
        h.host = &host;
        AISObject& v = h.AISObjects[1];
        v.DAC = 1;
        v.FI = fi;
        prepare(h, v);
        WholeNumberItems all(h);
        for (const SetupSection& s : file)
            if (std::find(std::begin(binarySections), std::end(binarySections), s.Visit) ==
                std::end(binarySections))
                all.Visit(s, h);
        const auto sent = [&] {
            const auto w = test::RunWriter(entry->Write, h, v);
            std::vector<bool> bits;
            for (int i = w.First; i < w.End; ++i) bits.push_back(w.Bits[i]);
            return bits;
        };
        const std::vector<bool> before = sent();
        for (const WholeNumberItems::Found& item : all.Items()) {
            // FI 11's time is the clock's, which the offset turns to UTC.
            if (holds(Bytes(h.UTCOffset), item.at)) continue;
            if (std::any_of(fields.begin(), fields.end(),
                            [&](const WholeField& f) { return holds(f.item.bytes(h, v), item.at); }))
                continue;
            // One up and one down, so that a value at either end of its
            // field moves the other way.
            bool changes = false;
            const auto nudge = [&](auto* value) {
                const auto kept = *value;
                for (const int step : {1, -1}) {
                    *value = static_cast<std::remove_reference_t<decltype(*value)>>(kept + step);
                    changes = changes || sent() != before;
                }
                *value = kept;
            };
            if (item.size == sizeof(Integer))
                nudge(reinterpret_cast<Integer*>(item.at));
            else
                nudge(reinterpret_cast<Long*>(item.at));
            EXPECT_FALSE(changes) << "FI " << fi << " sends " << item.place
                                  << ", which stands outside the binary-message sections and no row drives";
        }
    }
}

}  // namespace
}  // namespace kw
