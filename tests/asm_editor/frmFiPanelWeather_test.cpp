// The FI 21 and FI 31 panels as windows: the report-type switch, the
// buttons, values typed into the boxes and picked from the lists, and SEND on
// a real TCP channel, read by decoders nobody here wrote: libais for FI 21
// (gpsdecode leaves it undecoded), gpsdecode for FI 31.
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "asm_editor/panel_window_fixture.h"
#include "core/vb.h"
#include "encode/message_test_util.h"
#include "support/libais.h"

namespace kw {
namespace {

using test::Number;
using WeatherPanelTest = test::PanelWindowTest;

// The steps build on one another. The record is set before Open because the panel fills itself
// from it, and each later check relies on what the earlier clicks left behind.
TEST_F(WeatherPanelTest, FI21SwitchesTypesAndFillsOrClearsTheChosenOne) {
    Station().Weather.AirTemperature = -60;
    Station().Weather.VisibilityMaxRange = true;
    Open(21, "Weather observation report from ship");
    EXPECT_TRUE(Find<QGroupBox>("frmType0")->isVisible());
    EXPECT_FALSE(Find<QGroupBox>("frmType1")->isVisible());
    EXPECT_TRUE(Find<QCheckBox>("chkMaxRangeOfEquipment21")->isChecked());
    // The bytes C2 B0 are the degree sign in UTF-8. On opening it follows the number directly;
    // after an entry a space stands between them.
    EXPECT_EQ(Text("txtData21(8)"), "-60.0\xC2\xB0");
    // Row 1 is 900.0 hPa (checked below) and row 1134 is 1013.3 in the next test, a step of 0.1,
    // which puts the last row, 2001, at 1100.0 hPa.
    EXPECT_EQ(Find<QComboBox>("cmbWMO(0)")->count(), 2002);

    // A number past a limit is pulled to that limit, not refused: 150 becomes 100, 500 becomes
    // 799, -75 becomes -60.0, and 360 becomes 359 rather than wrapping round to 0. The record
    // takes the limited number too.
    EXPECT_EQ(Enter("txtData21(4)", "150"), "100%");
    EXPECT_EQ(Enter("txtData21(7)", "500"), "799 hPa");
    EXPECT_EQ(Enter("txtData21(8)", "-75"), "-60.0 \xC2\xB0");
    EXPECT_EQ(Enter("txtData21(6)", "360"), "359\xC2\xB0");
    EXPECT_EQ(Station().Weather.RelHumidity, 100);

    QTest::mouseClick(Find<QPushButton>("cmdRandom21"), Qt::LeftButton);
    // Just the fixed start of the text is compared. The drawn values are not known here, so the
    // list below is held against the record instead.
    EXPECT_EQ(Text("txtData21(0)").substr(0, 15), "THIS IS A TEST ");
    EXPECT_EQ(Find<QComboBox>("cmbPresentWeather")->currentIndex(), Station().Weather.PresentWeather);
    EXPECT_NE(Text("txtData21(9)").find(" \xC2\xB0"), std::string::npos);  // the entry's pattern

    QTest::mouseClick(Find<QPushButton>("cmdN_A_Fi21"), Qt::LeftButton);
    // Boxes 0 to 15 belong to type 0. Box 16 belongs to type 1 and is checked after the switch.
    for (int i = 0; i <= 15; ++i)
        EXPECT_EQ(Text(QString("txtData21(%1)").arg(i).toUtf8().constData()), "n/a") << i;
    EXPECT_EQ(Find<QComboBox>("cmbUTC21(2)")->currentText(), "n/a");
    EXPECT_EQ(Find<QComboBox>("cmbAirPressTendFi21")->currentText(), "15 - n/a");
    // The tick came from the record before Open. Neither the random fill nor the clearing takes it
    // away, though the boxes and lists go to n/a.
    EXPECT_TRUE(Find<QCheckBox>("chkMaxRangeOfEquipment21")->isChecked());

    QTest::mouseClick(Find<QRadioButton>("optTypeofReport(1)"), Qt::LeftButton);
    EXPECT_EQ(Station().Weather.ReportType, 1);
    EXPECT_FALSE(Find<QGroupBox>("frmType0")->isVisible());
    EXPECT_TRUE(Find<QGroupBox>("frmType1")->isVisible());
    // The record keeps the row number, not the pressure: row 1 is stored as 1 while the list reads
    // 900.0 hPa.
    Pick("cmbWMO(0)", 1);
    EXPECT_EQ(Station().Weather.WMOValue[0], 1);
    EXPECT_EQ(Find<QComboBox>("cmbWMO(0)")->currentText(), "900.0 hPa");
    QTest::mouseClick(Find<QPushButton>("cmdRandom21"), Qt::LeftButton);
    // Lists 0 to 37 each show the row whose number the record holds, so the index and the stored
    // value can be compared without any conversion.
    for (int i = 0; i < 38; ++i) {
        const auto* l = Find<QComboBox>(QString("cmbWMO(%1)").arg(i).toUtf8().constData());
        EXPECT_EQ(l->currentIndex(), Station().Weather.WMOValue[i]) << i;
    }
    // The same button filled type 0 earlier. With type 1 chosen it must leave the n/a texts of the
    // hidden frame as they were.
    EXPECT_EQ(Text("txtData21(0)"), "n/a");  // type 0 left alone
    QTest::mouseClick(Find<QPushButton>("cmdN_A_Fi21"), Qt::LeftButton);
    EXPECT_EQ(Text("txtData21(16)"), "n/a");
    EXPECT_EQ(Find<QComboBox>("cmbWMO(37)")->currentText(), "n/a");
}

// Type 1, the WMO report: libais reads every field. This libais takes the
// latitude 180 degrees low and the minute one bit early, so those two are
// read from the bits.
TEST_F(WeatherPanelTest, FI21WMOReportSentDecodesInLibais) {
    // A missing decoder fails the test rather than skipping it, so a run without libais cannot
    // pass unnoticed.
    ASSERT_TRUE(test::LibaisAvailable()) << "libais (python3-ais) is not installed";
    OpenChannel();
    Station().Weather.ReportType = 1;
    frmBinaryMessageIMO289& e = Open(21, "Weather observation report from ship");
    // Entries snap to the step of their field: 93 / 5 = 18.6 goes to 19, so 95 degrees; 3.3 / 0.5
    // = 6.6 goes to 7, so 3.5 m/s. The half 42.5 / 5 = 8.5 goes to the even 8, so 40 and not 45.
    EXPECT_EQ(Enter("txtData21(16)", "93"), "095");
    EXPECT_EQ(Enter("txtData21(17)", "3.3"), "3.5 m/s");
    EXPECT_EQ(Enter("txtData21(18)", "42.5"), "040");
    // Second members are row numbers, and the code sent is the row less one: row 19 is code 18, 18
    // x 5 = 90 degrees; row 255 is code 254, 254 x 0.5 = 127.0 m/s; row 3 of the last list is code
    // 2, 2 x 45 = 90 degrees.
    const std::pair<const char*, int> picks[] = {
        {"cmbWMO(0)", 1134},  // 1013.3 hPa
        {"cmbWMO(1)", 521},   // +2.0 hPa
        {"cmbWMO(2)", 9},     // 8-Steady/rising then falling
        {"cmbWMO(3)", 19},    // 090 degrees
        {"cmbWMO(4)", 255},   // 127.0 m/s
        {"cmbWMO(12)", 63},   // 50253 m
        {"cmbWMO(21)", 127},  // > 2.500 m
        {"cmbWMO(37)", 3},    // 090 degrees
    };
    for (auto [list, item] : picks) Pick(list, item);
    EXPECT_EQ(Find<QComboBox>("cmbWMO(12)")->currentText(), "50253 m");
    // A copy, not a reference: the expected values stay those from before the click, even if
    // sending were to touch the record.
    const WeatherReportData w = Station().Weather;
    QTest::mouseClick(e.cmdSend[0], Qt::LeftButton);

    const auto sentences = Received(1);
    // ASSERT rather than EXPECT, because the lines below index element 0 and must not run on an
    // empty vector.
    ASSERT_EQ(sentences.size(), 1u);
    const auto decoded = test::LibaisDecode(sentences);
    ASSERT_EQ(decoded.size(), 1u);
    const test::GpsdObject& d = decoded[0];
    EXPECT_EQ(d.at("fi"), "21");
    // Half of a 0.01 degree step, the step in which the latitude below is sent, is the most that
    // rounding can take away.
    EXPECT_NEAR(Number(d, "x"), w.Lon, 0.005);
    EXPECT_EQ(Number(d, "utc_month"), w.UTCMonth);
    EXPECT_EQ(Number(d, "utc_day"), w.UTCDay);
    EXPECT_EQ(Number(d, "utc_hour"), w.UTCHour);
    EXPECT_EQ(Number(d, "cog"), 95);
    EXPECT_EQ(Number(d, "sog"), 3.5);
    EXPECT_EQ(Number(d, "heading"), 40);
    EXPECT_NEAR(Number(d, "pressure"), 1013.3, 1e-4);
    EXPECT_NEAR(Number(d, "rel_pressure"), 2.0, 1e-4);
    EXPECT_EQ(Number(d, "pressure_tendency"), 8);
    EXPECT_EQ(Number(d, "wind_dir"), 90);
    EXPECT_EQ(Number(d, "wind_speed_ms"), 127);
    // Row 63 is code 62, and the scale is quadratic: 62 x 62 x 13.073 = 50252.6, which the list
    // shows rounded as 50253 m.
    EXPECT_NEAR(Number(d, "horz_viz"), 50252.6, 0.1);
    EXPECT_NEAR(Number(d, "alt_lowest_cloud_base"), 126 * 126 * 0.16, 0.01);  // code 126: above 2500 m
    EXPECT_EQ(Number(d, "bearing_ice_edge"), 90);
    // The lists not picked: not available, all ones (127 x 5 degrees).
    EXPECT_EQ(Number(d, "wind_dir_rel"), 635);
    // Five bits, all ones, make 31.
    EXPECT_EQ(Number(d, "ice_devel"), 31);

    const std::string bits = test::PayloadBits(test::SentenceField(sentences[0], 5));
    // Adding 90 keeps the number from going negative: latitude 54.25 gives 14425, and the largest,
    // 18000, fits the 15 bits from 74 to 88.
    EXPECT_EQ(test::FieldValue(bits, {74, 88}), std::lround((w.Lat + 90.0) * 100));
    // Tens of minutes, rounded halves to even as the writer does (38 gives 4).
    EXPECT_EQ(test::FieldValue(bits, {104, 106}), CInt(w.UTCMinute / 10.0));
}

// Type 0, the plain report: libais reads it with the air pressure as sent
// (hPa above 800), the visibility with the flag before it (left clear here)
// and the water temperature 10 degrees low, read from the bits instead.
TEST_F(WeatherPanelTest, FI21PlainReportSentDecodesInLibais) {
    ASSERT_TRUE(test::LibaisAvailable()) << "libais (python3-ais) is not installed";
    OpenChannel();
    // ReportType is left alone here, and the panel opens on type 0, whose boxes are typed into
    // below.
    frmBinaryMessageIMO289& e = Open(21, "Weather observation report from ship");
    const std::pair<const char*, const char*> typed[] = {
        {"txtData21(0)", "north sea"}, {"txtData21(3)", "5.5"},  {"txtData21(4)", "54.5"},
        {"txtData21(5)", "20"},        {"txtData21(6)", "270"},  {"txtData21(7)", "1013,4"},
        {"txtData21(8)", "-5.5"},      {"txtData21(9)", "7.5"},  {"txtData21(10)", "6"},
        {"txtData21(11)", "2.5"},      {"txtData21(12)", "260"}, {"txtData21(13)", "1.5"},
        {"txtData21(14)", "250"},      {"txtData21(15)", "9"},
    };
    for (auto [box, text] : typed) Enter(box, text);
    Pick("cmbPresentWeather", 2);
    Pick("cmbAirPressTendFi21", 7);
    const WeatherReportData w = Station().Weather;
    // The typed 54.5 is a half and goes to the even neighbour, 54, not 55.
    EXPECT_EQ(w.RelHumidity, 54);
    // The second SEND button puts the message on channel B, which the start of the sentence
    // confirms.
    QTest::mouseClick(e.cmdSend[1], Qt::LeftButton);

    const auto sentences = Received(1);
    ASSERT_EQ(sentences.size(), 1u);
    EXPECT_EQ(sentences[0].substr(0, 14), "!AIVDM,1,1,,B,");
    const auto decoded = test::LibaisDecode(sentences);
    ASSERT_EQ(decoded.size(), 1u);
    const test::GpsdObject& d = decoded[0];
    // The name field has 20 characters. Letters go out as capitals and the unused places are
    // filled with @, which libais leaves in.
    EXPECT_EQ(d.at("location"), "NORTH SEA@@@@@@@@@@@");
    EXPECT_NEAR(Number(d, "x"), Station().Lon, 1e-4);
    EXPECT_NEAR(Number(d, "y"), Station().Lat, 1e-4);
    EXPECT_EQ(Number(d, "utc_day"), w.UTCDay);
    EXPECT_EQ(Number(d, "utc_hour"), w.UTCHour);
    EXPECT_EQ(Number(d, "utc_min"), w.UTCMinute);
    EXPECT_EQ(Number(d, "wx"), 2);
    EXPECT_NEAR(Number(d, "horz_viz"), 5.5, 1e-4);
    EXPECT_EQ(Number(d, "humidity"), 54);
    EXPECT_EQ(Number(d, "wind_speed"), 20);
    EXPECT_EQ(Number(d, "wind_dir"), 270);
    // The comma in the typed 1013,4 is read as a decimal point. The message carries whole hPa, so
    // 1013 remains and 213 is sent.
    EXPECT_EQ(Number(d, "pressure"), 1013 - 800);
    EXPECT_EQ(Number(d, "pressure_tendency"), 7);
    EXPECT_NEAR(Number(d, "air_temp"), -5.5, 1e-4);
    EXPECT_EQ(Number(d, "wave_period"), 6);
    EXPECT_NEAR(Number(d, "wave_height"), 2.5, 1e-4);
    EXPECT_EQ(Number(d, "wave_dir"), 260);
    EXPECT_NEAR(Number(d, "swell_height"), 1.5, 1e-4);
    EXPECT_EQ(Number(d, "swell_dir"), 250);
    EXPECT_EQ(Number(d, "swell_period"), 9);
    const std::string bits = test::PayloadBits(test::SentenceField(sentences[0], 5));
    // Water temperature goes out in tenths of a degree: 7.5 is 75, in a field ten bits wide.
    EXPECT_EQ(test::FieldValue(bits, {56 + 246, 56 + 255}), 75);
}

TEST_F(WeatherPanelTest, FI31EntriesSentDecodeInGpsdecode) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    OpenChannel();
    Station().Met.Ice = 5;
    Station().Met.VisibilityMaxRange = true;
    frmBinaryMessageIMO289& e = Open(31, "Meteorological and Hydrographic data");
    // Beyond the list: its nearest row, "n/a" standing apart.
    EXPECT_EQ(Find<QComboBox>("cmbIce")->currentText(), "            1-Yes");
    // Opening the panel also writes the row it chose back into the record, so the stored 5 has
    // already become 1 before anything is clicked.
    EXPECT_EQ(Station().Met.Ice, 1);
    EXPECT_TRUE(Find<QCheckBox>("chkMaxRangeOfEquipment")->isChecked());
    EXPECT_FALSE(Find<QLineEdit>("txtData31(1)")->isEnabled());
    // A reference, unlike the copies in the tests above: the checks below must see what the random
    // fill and the entries have since changed.
    const AISObject& v = Station();
    EXPECT_EQ(Find<QPushButton>("cmdDate")->text().size(), 12);  // "dd mmm hh:mm"

    QTest::mouseClick(Find<QPushButton>("cmdRandom31"), Qt::LeftButton);
    EXPECT_EQ(Find<QComboBox>("cmbIce")->currentText(), "            0-No");
    EXPECT_EQ(Text("txtData31(12)"), Format(v.Met.Visibility, "0.0"));

    const std::pair<const char*, const char*> typed[] = {
        {"txtData31(3)", "-5"},    {"txtData31(7)", "-75"}, {"txtData31(10)", "1013,4"},
        {"txtData31(12)", "15"},   {"txtData31(32)", "60"}, {"txtData31(5)", "7"},
        {"txtData31(13)", "-1.5"}, {"txtData31(22)", "31"},
    };
    for (auto [box, text] : typed) Enter(box, text);
    EXPECT_EQ(Text("txtData31(12)"), "12.7");
    EXPECT_EQ(Text("txtData31(5)"), "007");
    // A double click sets the box to not available; that field then goes out as 127, the wgust
    // expected below.
    QTest::mouseDClick(Find<QLineEdit>("txtData31(4)"), Qt::LeftButton);
    EXPECT_EQ(Text("txtData31(4)"), "n/a");
    Pick("cmbSeaState", 13);
    Pick("cmbPrecipitation", 4);
    QTest::mouseClick(e.cmdSend[0], Qt::LeftButton);

    const auto sentences = Received(1);
    ASSERT_EQ(sentences.size(), 1u);
    const auto decoded = test::GpsDecode(sentences);
    ASSERT_EQ(decoded.size(), 1u);
    // gpsdecode gives the numbers as sent. The -5 typed lost its sign; -75 was limited to -60.0,
    // in tenths -600; 1013 - 799 = 214; a water level of -1.5 is (-1.5 + 10) x 100 = 850; the
    // depth 31 was limited to 30. Visibility 12.7 is 127 in tenths, and its flag is still the one
    // set before Open.
    const std::map<std::string, std::string> expected = {
        {"fid", "31"},
        {"wspeed", "5"},
        {"wgust", "127"},
        {"wdir", "7"},
        {"airtemp", "-600"},
        {"pressure", "214"},
        {"visgreater", "true"},
        {"visibility", "127"},
        {"waterlevel", "850"},
        {"cdepth3", "30"},
        {"seastate", "13"},
        {"preciptype", "4"},
        {"salinity", "501"},
        {"ice", "0"},
        {"timestamp", Format(v.MetUTCDay, "00") + "T" + Format(v.MetUTCHour, "00") + ":" +
                          Format(v.MetUTCMinute, "00") + "Z"},
    };
    for (const auto& [key, value] : expected) {
        const auto it = decoded[0].find(key);
        // Stops the test when a key is missing, since the next line would otherwise dereference
        // the end iterator.
        ASSERT_NE(it, decoded[0].end()) << key;
        EXPECT_EQ(it->second, value) << key;
    }
}

}  // namespace
}  // namespace kw
