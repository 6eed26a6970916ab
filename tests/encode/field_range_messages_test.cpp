// Scaled, offset and whole-number fields of the binary contents as whole
// messages 6 and 8: a value below a field's range goes out as its lowest code
// and one above as its highest, never wrapped round into a false reading and
// never as the not-available code, while a value not available keeps its
// code (FI 26's water temperature: one no receiver reads as a reading). Read back
// by gpsd's gpsdecode (unscaled: raw field codes) and, for the contents it
// leaves undecoded, by libais.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/global_module.h"
#include "message_test_util.h"
#include "support/gpsdecode.h"
#include "support/libais.h"
#include "support/recording_host.h"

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
        // available", sent as 501 (50.1 degrees), where 601 would read -42.3.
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
         // This libais reads the salinity report's temperature code c as
         // c / 10 - 10: code 501 reads 40.1.
         {{"reports/0/water_temp", "50.1"},
          {"reports/0/water_temp_depth", "12.1"},
          {"reports/1/water_temp", "40.1"}}},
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
    };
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

}  // namespace
}  // namespace kw
