/*
 * Sets sensor values in a record, has Write_FI26 encode the selected reports into a bit array, and
 * compares the result with bit positions worked out by hand. Each test selects report types, fills
 * their fields, calls Write once its values are set, and reads the returned DataBits. Reports are
 * 112 bits long and follow one another without gaps. They open with the same 27 bits of type, day,
 * hour, minute and site, so their own fields start at bit 28. Field values are mostly distinct, so
 * that a swapped or shifted field shows.
 */
#include "encode/fi_sensor_reports.h"

#include <gtest/gtest.h>

#include "core/global_module.h"
#include "fi_test_util.h"

namespace kw {
namespace {

using test::DataBits;
using test::kMsg8DataStart;

struct SensorFixture : ::testing::Test {
    Global_Module g;
    AISObject v;
    BitArray bits{1032};
    // The writer takes this by reference and leaves it just after the last report. It is not reset
    // between calls, so a second Write in one test appends at the position the first one left.
    Integer pos = kMsg8DataStart;

    SensorFixture() {
        // These four values go into the header of each report, at report bits 5-9, 10-14, 15-20
        // and 21-27.
        v.Sensor.UTCDay = 17;
        v.Sensor.UTCHour = 22;
        v.Sensor.UTCMinute = 45;
        v.Sensor.SiteId = 99;
    }
    DataBits Write() {
        Write_FI26(g, v, bits, pos);
        // Numbering starts at the fixed data start and not at pos, which has moved by now.
        // DataBits copies the bits into a string, so later writes don't change a result already
        // taken.
        return DataBits(bits, kMsg8DataStart);
    }
    // ASSERT_TRUE needs a function returning void. A failure leaves only this helper, and the test
    // body carries on.
    void Select(int type) { ASSERT_TRUE(SetSensorReportSelected(v.Sensor, type, true)); }
};

TEST_F(SensorFixture, ReportsFollowInTypeOrderWhateverTheSelectionOrder) {
    SensorReportData& s = v.Sensor;
    // Weather (type 9) is selected before site location (type 0), yet type 0 must come out first.
    Select(SensorReportType::Weather);
    Select(SensorReportType::SiteLocation);
    s.Lon = -4.5f;
    s.Lat = 52.25f;
    s.Altitude = 12.7f;
    s.SensorOwner = 6;
    s.DataTimeout = 5;
    s.AirTemperature = -5.5f;
    // One array serves the sensors of all report types: weather uses entries 8 to 10, wind entry 0
    // and sea state entries 4 to 6. The different values 1, 2 and 7 would reveal a wrong index.
    s.SensorDescription[8] = 1;
    s.PrecipitationType = 3;
    s.Visibility = SensorReportData::VisibilityNotAvailable;
    s.DewPoint = -0.1f;
    s.SensorDescription[9] = 2;
    s.AirPressure = SensorReportData::AirPressureNotAvailable;
    s.AirPressureTendency = 2;
    s.SensorDescription[10] = 7;
    s.WeatherSalinity = SensorReportData::WeatherSalinityNotAvailable;
    const DataBits d = Write();

    // Two full reports, although the last weather field ends at data bit 112 + 87 = 199: the spare
    // tail counts towards the length.
    EXPECT_EQ(pos, kMsg8DataStart + 224);
    // Report 1, site location (data bits 1-112).
    EXPECT_EQ(d(1, 4), 0);
    EXPECT_EQ(d(5, 9), 17);
    EXPECT_EQ(d(10, 14), 22);
    EXPECT_EQ(d(15, 20), 45);
    EXPECT_EQ(d(21, 27), 99);
    // Positions go out in 1/10000 minute, that is degrees times 600000: -4.5 gives -2700000, and
    // 52.25 gives 31350000.
    EXPECT_EQ(d(28, 55, true), -2700000);
    EXPECT_EQ(d(56, 82, true), 31350000);
    EXPECT_EQ(d(83, 93), 127);  // 12.7 m in single precision
    EXPECT_EQ(d(94, 97), 6);
    EXPECT_EQ(d(98, 100), 5);
    EXPECT_EQ(d(101, 112), 0);
    // Report 2, weather (data bits 113-224).
    const int r = 112;
    EXPECT_EQ(d(r + 1, r + 4), 9);
    EXPECT_EQ(d(r + 21, r + 27), 99);
    EXPECT_EQ(d(r + 28, r + 38, true), -55);
    EXPECT_EQ(d(r + 39, r + 41), 1);
    EXPECT_EQ(d(r + 42, r + 43), 3);
    EXPECT_EQ(d(r + 44, r + 51), 242);
    // -0.1 degrees is -1 in tenths, which is all ones in this 10-bit signed field.
    EXPECT_EQ(d(r + 52, r + 61, true), -1);
    EXPECT_EQ(d(r + 62, r + 64), 2);
    EXPECT_EQ(d(r + 65, r + 73), 403);  // 1203 hPa, not available
    EXPECT_EQ(d(r + 74, r + 75), 2);
    EXPECT_EQ(d(r + 76, r + 78), 7);
    EXPECT_EQ(d(r + 79, r + 87), 511);
    EXPECT_EQ(d(r + 88, r + 112), 0);
}

TEST_F(SensorFixture, WindAndStationReports) {
    SensorReportData& s = v.Sensor;
    Select(SensorReportType::StationId);
    Select(SensorReportType::Wind);
    s.StationName = "ABC";
    s.WindSpeed = SensorReportData::WindNotAvailable;
    s.WindGust = 30;
    s.WindDirection = SensorReportData::DirectionNotAvailable;
    s.WindGustDirection = 271;
    s.SensorDescription[0] = 4;
    // One below 122, the code expected for a wind speed that is not available, so the two must
    // stay distinct.
    s.ForecastWindSpeed = 121;
    s.ForecastWindGust = 1;
    s.ForecastWindDirection = 359;
    // The forecast time arrays are shared as well: entry 0 belongs to wind, 1 to water level and 2
    // to air gap.
    s.ForecastDay[0] = 31;
    s.ForecastHour[0] = 23;
    s.ForecastMinute[0] = 59;
    s.ForecastDuration[0] = 255;
    const DataBits d = Write();

    EXPECT_EQ(d(1, 4), 1);
    // 14 characters of 6 bits fill bits 28-111 and leave bit 112 spare. The short name is padded
    // with "@", which is six-bit 0.
    EXPECT_EQ(d.Text(28, 14), "ABC@@@@@@@@@@@");
    EXPECT_EQ(d(112, 112), 0);
    const int r = 112;
    EXPECT_EQ(d(r + 1, r + 4), 2);
    EXPECT_EQ(d(r + 28, r + 34), 122);
    EXPECT_EQ(d(r + 35, r + 41), 30);
    EXPECT_EQ(d(r + 42, r + 50), 360);
    EXPECT_EQ(d(r + 51, r + 59), 271);
    EXPECT_EQ(d(r + 60, r + 62), 4);
    EXPECT_EQ(d(r + 63, r + 69), 121);
    EXPECT_EQ(d(r + 70, r + 76), 1);
    EXPECT_EQ(d(r + 77, r + 85), 359);
    EXPECT_EQ(d(r + 86, r + 90), 31);
    EXPECT_EQ(d(r + 91, r + 95), 23);
    EXPECT_EQ(d(r + 96, r + 101), 59);
    EXPECT_EQ(d(r + 102, r + 109), 255);
    EXPECT_EQ(d(r + 110, r + 112), 0);
}

TEST_F(SensorFixture, WaterLevelInTwosComplementWithItsNotAvailablePattern) {
    SensorReportData& s = v.Sensor;
    Select(SensorReportType::WaterLevel);
    s.WaterLevelType = 1;
    s.WaterLevel = SensorReportData::WaterLevelNotAvailable;
    s.WaterLevelTrend = 3;
    s.VerticalDatum = SensorReportData::VerticalDatumUnknown;
    s.SensorDescription[1] = 5;
    s.ForecastLevelType = 1;
    s.ForecastWaterLevel = -1.5f;
    s.ForecastDay[1] = 2;
    s.ForecastHour[1] = 3;
    s.ForecastMinute[1] = 4;
    s.ForecastDuration[1] = 60;
    const DataBits d = Write();

    EXPECT_EQ(d(1, 4), 3);
    EXPECT_EQ(d(28, 28), 1);
    // The lowest 16-bit two's-complement number, -32768 in hundredths of a metre. It is compared
    // as raw bits to pin the pattern itself.
    EXPECT_EQ(d.Raw(29, 44), "1000000000000000");  // -327.68 m
    EXPECT_EQ(d(45, 46), 3);
    EXPECT_EQ(d(47, 51), 14);
    EXPECT_EQ(d(52, 54), 5);
    EXPECT_EQ(d(55, 55), 1);
    EXPECT_EQ(d(56, 71, true), -150);
    EXPECT_EQ(d(72, 76), 2);
    EXPECT_EQ(d(77, 81), 3);
    EXPECT_EQ(d(82, 87), 4);
    EXPECT_EQ(d(88, 95), 60);
    EXPECT_EQ(d(96, 112), 0);
}

TEST_F(SensorFixture, CurrentFlowReportsByLevel) {
    SensorReportData& s = v.Sensor;
    Select(SensorReportType::CurrentFlow2D);
    Select(SensorReportType::CurrentFlow3D);
    Select(SensorReportType::HorizontalCurrentFlow);
    for (int i = 0; i <= 2; ++i) {
        s.Current2DSpeed[i] = 1.1f * static_cast<float>(i + 1);
        s.Current2DDirection[i] = 100 + i;
        // Levels fall while directions rise, so mixing up the two 9-bit fields or the order of the
        // levels would show.
        s.Current2DLevel[i] = 362 - i;
    }
    s.SensorDescription[2] = 3;
    for (int i = 0; i <= 1; ++i) {
        s.Current3DNorth[i] = 0.5f + static_cast<float>(i);
        s.Current3DEast[i] = SensorReportData::CurrentSpeedNotAvailable;
        s.Current3DUp[i] = 2.3f;
        s.Current3DLevel[i] = 361;
        s.HorCurrentBearing[i] = 200 + i;
        s.HorCurrentDistance[i] = 122;
        s.HorCurrentSpeed[i] = 12.7f;
        s.HorCurrentDirection[i] = 45 + i;
        s.HorCurrentLevel[i] = 362;
    }
    s.SensorDescription[3] = 6;
    const DataBits d = Write();

    EXPECT_EQ(d(1, 4), 4);
    const int speeds[] = {11, 22, 33};
    for (int i = 0; i <= 2; ++i) {
        // A level takes 8 + 9 + 9 = 26 bits, so the three blocks start at bits 28, 54 and 80 and
        // end at 105, just before the sensor description.
        const int b = 28 + 26 * i;
        EXPECT_EQ(d(b, b + 7), speeds[i]) << i;
        EXPECT_EQ(d(b + 8, b + 16), 100 + i);
        EXPECT_EQ(d(b + 17, b + 25), 362 - i);
    }
    EXPECT_EQ(d(106, 108), 3);
    EXPECT_EQ(d(109, 112), 0);
    int r = 112;
    EXPECT_EQ(d(r + 1, r + 4), 5);
    for (int i = 0; i <= 1; ++i) {
        // Three 8-bit speed components and a 9-bit level make 33 bits: the blocks start at report
        // bits 28 and 61.
        const int b = r + 28 + 33 * i;
        EXPECT_EQ(d(b, b + 7), 5 + 10 * i) << i;
        EXPECT_EQ(d(b + 8, b + 15), 247);
        EXPECT_EQ(d(b + 16, b + 23), 23);
        EXPECT_EQ(d(b + 24, b + 32), 361);
    }
    EXPECT_EQ(d(r + 94, r + 96), 6);
    EXPECT_EQ(d(r + 97, r + 112), 0);
    r = 224;
    EXPECT_EQ(d(r + 1, r + 4), 6);
    for (int i = 0; i <= 1; ++i) {
        // 9 + 7 + 8 + 9 + 9 = 42 bits per block, starting at report bits 28 and 70. The second
        // ends at 111, leaving one spare bit.
        const int b = r + 28 + 42 * i;
        EXPECT_EQ(d(b, b + 8), 200 + i) << i;
        EXPECT_EQ(d(b + 9, b + 15), 122);
        EXPECT_EQ(d(b + 16, b + 23), 127);
        EXPECT_EQ(d(b + 24, b + 32), 45 + i);
        EXPECT_EQ(d(b + 33, b + 41), 362);
    }
    EXPECT_EQ(d(r + 112, r + 112), 0);
}

TEST_F(SensorFixture, SeaStateSalinityAndAirGapReports) {
    SensorReportData& s = v.Sensor;
    Select(SensorReportType::SeaState);
    Select(SensorReportType::Salinity);
    Select(SensorReportType::AirGap);
    s.SwellHeight = 24.7f;
    s.SwellPeriod = 61;
    s.SwellDirection = 360;
    s.SeaState = 13;
    s.SensorDescription[4] = 1;
    s.SeaWaterTemperature = -10;
    s.WaterTempDepth = 12.2f;
    s.SensorDescription[5] = 2;
    s.WaveHeight = 2.5f;
    s.WavePeriod = 8;
    s.WaveDirection = 270;
    s.SensorDescription[6] = 3;
    s.SeaSalinity = 50.2f;
    s.SalWaterTemperature = 60.1f;
    // Conductivity is scaled by 100 (7.02 gives 702), unlike the temperature, pressure and
    // salinity around it, which go out in tenths.
    s.Conductivity = 7.02f;
    s.WaterPressure = 6000.2f;
    s.SalSalinity = 35.5f;
    s.SalinityType = 1;
    s.SensorDescription[7] = 4;
    s.AirDraught = 12.25f;
    // In hundredths this is 8191, the highest number 13 bits can hold.
    s.AirGap = 81.91f;
    s.AirGapTrend = 2;
    s.ForecastAirGap = 0.07f;
    s.ForecastDay[2] = 9;
    s.ForecastHour[2] = 8;
    s.ForecastMinute[2] = 7;
    const DataBits d = Write();

    EXPECT_EQ(d(1, 4), 7);
    EXPECT_EQ(d(28, 35), 247);
    EXPECT_EQ(d(36, 41), 61);
    EXPECT_EQ(d(42, 50), 360);
    EXPECT_EQ(d(51, 54), 13);
    EXPECT_EQ(d(55, 57), 1);
    EXPECT_EQ(d(58, 67, true), -100);
    EXPECT_EQ(d(68, 74), 122);
    EXPECT_EQ(d(75, 77), 2);
    EXPECT_EQ(d(78, 85), 25);
    EXPECT_EQ(d(86, 91), 8);
    EXPECT_EQ(d(92, 100), 270);
    EXPECT_EQ(d(101, 103), 3);
    EXPECT_EQ(d(104, 112), 502);
    int r = 112;
    EXPECT_EQ(d(r + 1, r + 4), 8);
    EXPECT_EQ(d(r + 28, r + 37), 601);  // not available (stored 60.1)
    EXPECT_EQ(d(r + 38, r + 47), 702);
    // Above 32767, so the scaled pressure needs the full unsigned range of its 16 bits.
    EXPECT_EQ(d(r + 48, r + 63), 60002);
    EXPECT_EQ(d(r + 64, r + 72), 355);
    EXPECT_EQ(d(r + 73, r + 74), 1);
    EXPECT_EQ(d(r + 75, r + 77), 4);
    EXPECT_EQ(d(r + 78, r + 112), 0);
    r = 224;
    // Type 10 directly follows type 8: the unselected weather report, type 9, leaves no gap.
    EXPECT_EQ(d(r + 1, r + 4), 10);
    EXPECT_EQ(d(r + 28, r + 40), 1225);
    EXPECT_EQ(d(r + 41, r + 53), 8191);
    EXPECT_EQ(d(r + 54, r + 55), 2);
    EXPECT_EQ(d(r + 56, r + 68), 7);
    EXPECT_EQ(d(r + 69, r + 73), 9);
    EXPECT_EQ(d(r + 74, r + 78), 8);
    EXPECT_EQ(d(r + 79, r + 84), 7);
    EXPECT_EQ(d(r + 85, r + 112), 0);
}

TEST_F(SensorFixture, NothingSelectedWritesNothingAndMoreThanEightAreCut) {
    Write();
    // As the position has not moved, the next Write starts at the first data bit again.
    EXPECT_EQ(pos, kMsg8DataStart);
    // A damaged record with every type selected: only the first 8 fit the message.
    for (int t = 0; t < SensorReportType::Count; ++t) v.Sensor.ReportSelected[t] = true;
    const DataBits d = Write();
    // Eight reports end at message bit 56 + 896 = 952. A ninth would need 1064 bits, more than the
    // 1032 of the array.
    EXPECT_EQ(pos, kMsg8DataStart + 8 * 112);
    // The eighth report has type 7, so types 0 to 7 are kept and the higher ones dropped.
    EXPECT_EQ(d(7 * 112 + 1, 7 * 112 + 4), 7);
}

}  // namespace
}  // namespace kw
