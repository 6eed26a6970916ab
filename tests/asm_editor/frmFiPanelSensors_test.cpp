// The FI 26 panel as a window: the report types chosen on the check boxes
// with their tabs and count, the refused ninth, the two buttons, and three
// reports typed in, picked and sent on a real TCP channel, read by libais
// (gpsdecode leaves FI 26 undecoded).
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include "asm_editor/fi26_sensor_reports.h"
#include "asm_editor/panel_window_fixture.h"
#include "encode/app_data.h"
#include "encode/encode_test_util.h"
#include "encode/fi_sensor_reports.h"
#include "encode/message_test_util.h"
#include "shell/text_1252.h"
#include "support/libais.h"

namespace kw {
namespace {

using test::Number;

constexpr const char* kName = "Environmental";

// Gives the tests short access to the panel's numbered controls and to the sensor record behind
// them. Clicks and entries go through the window, then the checks compare three things: what the
// panel shows, what the record holds and, after SEND, what the message carries according to libais
// and its own bits. One number runs through it all: a report type's check box, tab and page share
// the same index.
class SensorPanelTest : public test::PanelWindowTest {
  protected:
    // Name returns a temporary string that lives until the end of the full expression, long enough
    // for this lookup. A pointer kept from its c_str() would dangle.
    QCheckBox* Check(int t) { return Find<QCheckBox>(Name("chkSensorMsg", t).c_str()); }
    QPushButton* Tab(int t) { return Find<QPushButton>(Name("SSTab_Sensors_Tab", t).c_str()); }
    int ShownPage() { return Find<QStackedWidget>("SSTab_Sensors")->currentIndex(); }
    std::string Label() { return Find<QLabel>("lblNoOfSensors")->text().toStdString(); }
    std::string Box(int i) { return Text(Name("txtData26", i).c_str()); }
    static std::string Name(const char* array, int i) {
        // Controls of an array are found by names with the index in parentheses, such as
        // "txtData26(41)".
        return std::string(array) + "(" + std::to_string(i) + ")";
    }
    // A reference to the live record: tests prepare it before opening and see the editor's changes
    // in it afterwards.
    SensorReportData& Sensor() { return Station().Sensor; }
};

TEST_F(SensorPanelTest, TheChoiceOfTypesShowsInTabsAndCountAndStopsAtEight) {
    Sensor().ReportSelected[2] = Sensor().ReportSelected[9] = true;
    // A count that contradicts the two chosen types. Opening must count the choices again and
    // store 2.
    Sensor().ReportCount = 5;
    Sensor().Altitude = 200.2f;
    Open(26, kName);
    EXPECT_EQ(Sensor().ReportCount, 2);
    EXPECT_EQ(Label(), "No of sensors -  2");
    // With types 2 and 9 chosen, the panel opens on the later one.
    EXPECT_EQ(ShownPage(), 9);
    for (int t = 0; t < SensorReportType::Count; ++t) {
        const bool chosen = t == 2 || t == 9;
        EXPECT_EQ(Check(t)->isChecked(), chosen) << t;
        EXPECT_EQ(Tab(t)->isEnabled(), chosen) << t;
        // The caption function gives the expected text for each type; the two literal captions
        // below check its wording independently.
        EXPECT_EQ(Tab(t)->text().toStdString(), SensorTabCaption(t, chosen)) << t;
    }
    EXPECT_EQ(Tab(9)->text(), "Type 9 - Weather");
    EXPECT_EQ(Tab(4)->text(), "Type 4 n/a");
    EXPECT_EQ(Box(0), "0");
    // The altitude of 200.2 set above is the "not available" value and not a height of 200 metres.
    EXPECT_EQ(Box(3), "n/a");
    EXPECT_EQ(Box(61), "n/a");
    EXPECT_EQ(Find<QComboBox>("cmbUTC26(3)")->currentIndex(), Sensor().UTCMinute);

    // Six more types fill the limit of eight. Each tick brings up its own page, so the last one,
    // type 6, stays in view.
    for (int t : {0, 1, 3, 4, 5, 6}) Check(t)->click();
    EXPECT_EQ(Label(), "No of sensors -  8");
    EXPECT_EQ(ShownPage(), 6);
    // Forget earlier message boxes, so that the comparison below sees only the refusal of the
    // ninth type.
    host.boxes.clear();
    Check(10)->click();
    ASSERT_EQ(Texts(), std::vector<QString>{"Max 8 sensor reports in one binary Fi=26 message."});
    // The click has already ticked the box, so the refusal must untick it again and leave the tab,
    // the count and the record as they were.
    EXPECT_FALSE(Check(10)->isChecked());
    EXPECT_FALSE(Tab(10)->isEnabled());
    EXPECT_EQ(Tab(10)->text(), "Type 10 n/a");
    EXPECT_EQ(Label(), "No of sensors -  8");
    EXPECT_EQ(Sensor().ReportCount, 8);
    EXPECT_FALSE(Sensor().ReportSelected[10]);

    Check(3)->click();
    EXPECT_EQ(Label(), "No of sensors -  7");
    EXPECT_EQ(Tab(3)->text(), "Type 3 n/a");
    EXPECT_EQ(ShownPage(), 6);  // unticking leaves the page shown
    Tab(2)->click();
    EXPECT_EQ(ShownPage(), 2);
}

TEST_F(SensorPanelTest, RandomFillAndSetAllNotAvailableShowEveryField) {
    Sensor().ReportSelected[4] = true;
    Open(26, kName);
    QTest::mouseClick(Find<QPushButton>("cmdRandom26"), Qt::LeftButton);
    // Each box is compared with the text built from the editor's own entry, since random values
    // cannot be written down here. That text is in Windows-1252 and must be converted first,
    // because signs such as the degree sign are coded differently in UTF-8.
    for (int i = 0; i < NoOfFI26Boxes; ++i) {
        EXPECT_EQ(Box(i), FromWin1252(FI26FilledText(editor->Engine().Entry, FI26Fields[i])).toStdString())
            << i;
        // Random fill has to give each box a real value; "n/a" in one would mean that it was
        // passed over.
        EXPECT_NE(Box(i), "n/a") << i;
    }
    EXPECT_EQ(Find<QComboBox>("cmbVerticalDatum")->currentIndex(), Sensor().VerticalDatum);
    EXPECT_EQ(Find<QComboBox>("cmbForecastDuration(1)")->currentIndex(), Sensor().ForecastDuration[1]);
    EXPECT_EQ(Box(4).substr(0, 11), "RANDOM STN ");

    QTest::mouseClick(Find<QPushButton>("cmdN_A_Fi26"), Qt::LeftButton);
    // Setting all to "not available" clears the values but not the choice of reports: type 4 stays
    // ticked and the count stays 1, as checked below.
    for (int i = 0; i < NoOfFI26Boxes; ++i) EXPECT_EQ(Box(i), "n/a") << i;
    EXPECT_EQ(Find<QComboBox>("cmbUTC26(2)")->currentText(), "n/a");
    EXPECT_EQ(Find<QComboBox>("cmbSeaState26")->currentText(), " 13  n/a");
    EXPECT_EQ(Find<QComboBox>("cmbVerticalDatum")->currentText(), "14 - unknown (default)");
    EXPECT_EQ(Find<QComboBox>("cmcSensorDataDescription(10)")->currentText(), "7 - sensor n/a");
    EXPECT_TRUE(Check(4)->isChecked());
    EXPECT_EQ(Sensor().ReportCount, 1);
    EXPECT_EQ(Label(), "No of sensors -  1");

    // A double-click sets one box not available.
    Enter("txtData26(16)", "12");
    QTest::mouseDClick(Find<QLineEdit>("txtData26(16)"), Qt::LeftButton);
    EXPECT_EQ(Box(16), "n/a");
    EXPECT_EQ(Sensor().Current2DLevel[0], 362);
}

// Site location, wind and sea state: libais reads each report's fields, and
// the time stamp and site ID only of the site location; those of the other
// two are read from the bits.
TEST_F(SensorPanelTest, ThreeReportsSentDecodeInLibais) {
    ASSERT_TRUE(test::LibaisAvailable()) << "libais (python3-ais) is not installed";
    OpenChannel();
    frmBinaryMessageIMO289& e = Open(26, kName);
    // Enter returns the text as the panel rewrites it after the entry, here with a leading blank.
    EXPECT_EQ(Enter("txtData26(0)", "42"), " 42");

    Check(0)->click();
    // A comma is accepted as the decimal sign, and the panel adds the unit.
    EXPECT_EQ(Enter("txtData26(3)", "12,3"), "12.3 m");
    Pick("cmbSensorOwner", 4);
    Pick("cmbDataTimeout", 2);

    // The sea state is ticked before the wind on purpose: the message carries the reports by type,
    // 0, 2, 7, and not in the order of ticking.
    Check(7)->click();
    const std::pair<const char*, const char*> seaState[] = {
        {"txtData26(41)", "2.5"},  {"txtData26(42)", "7"},   {"txtData26(43)", "200"},
        {"txtData26(44)", "-3.5"}, {"txtData26(45)", "4.5"}, {"txtData26(46)", "3"},
        {"txtData26(47)", "8"},    {"txtData26(48)", "210"}, {"txtData26(49)", "35"},
    };
    for (auto [box, text] : seaState) Enter(box, text);
    Pick("cmbSeaState26", 5);
    // Each of these lists belongs to one group of the sea state report: 4 to the swell, 5 to the
    // water temperature and 6 to the waves. The different picks 2, 1 and 4 would reveal a mix-up.
    Pick("cmcSensorDataDescription(4)", 2);
    Pick("cmcSensorDataDescription(5)", 1);
    Pick("cmcSensorDataDescription(6)", 4);

    Check(2)->click();
    const std::pair<const char*, const char*> wind[] = {
        {"txtData26(5)", "15"}, {"txtData26(6)", "20"},  {"txtData26(7)", "90"},   {"txtData26(8)", "100"},
        {"txtData26(9)", "16"}, {"txtData26(10)", "21"}, {"txtData26(11)", "180"},
    };
    for (auto [box, text] : wind) Enter(box, text);
    // The direction is filled to three digits, and the two bytes are the degree sign in UTF-8.
    EXPECT_EQ(Box(7), "090\xC2\xB0");
    Pick("cmcSensorDataDescription(0)", 2);
    Pick("cmbForecastDay(0)", 5);
    Pick("cmbForecastHour(0)", 6);
    Pick("cmbForecastMin(0)", 7);
    Pick("cmbForecastDuration(0)", 30);
    // A copy, not a reference: the time stamps expected below are those of the moment before SEND,
    // whatever happens to the record later.
    const SensorReportData s = Sensor();
    QTest::mouseClick(e.cmdSend[0], Qt::LeftButton);

    // 56 + 3 x 112 bits: two sentences.
    const auto sentences = Received(2);
    ASSERT_EQ(sentences.size(), 2u);
    const auto decoded = test::LibaisDecode(sentences);
    ASSERT_EQ(decoded.size(), 1u);
    const test::GpsdObject& d = decoded[0];
    EXPECT_EQ(d.at("fi"), "26");
    // The decoded object keeps the list of reports as JSON text, which has to be parsed once more.
    const auto reports = test::ParseJsonObjects(d.at("reports"));
    ASSERT_TRUE(reports);
    ASSERT_EQ(reports->size(), 3u);

    const test::GpsdObject& site = (*reports)[0];
    EXPECT_EQ(Number(site, "report_type"), 0);
    EXPECT_EQ(Number(site, "utc_day"), s.UTCDay);
    EXPECT_EQ(Number(site, "utc_hr"), s.UTCHour);
    EXPECT_EQ(Number(site, "utc_min"), s.UTCMinute);
    EXPECT_EQ(Number(site, "site_id"), 42);
    // The position was not typed in this test; the site location report takes it from the station
    // itself.
    EXPECT_NEAR(Number(site, "x"), Station().Lon, 1e-4);
    EXPECT_NEAR(Number(site, "y"), Station().Lat, 1e-4);
    EXPECT_NEAR(Number(site, "z"), 12.3, 1e-4);
    EXPECT_EQ(Number(site, "owner"), 4);
    EXPECT_EQ(Number(site, "timeout"), 2);

    const std::map<std::string, double> windExpected = {
        {"wind_speed", 15},         {"wind_gust", 20},          {"wind_dir", 90},
        {"wind_gust_dir", 100},     {"sensor_type", 2},         {"wind_forecast", 16},
        {"wind_gust_forecast", 21}, {"wind_dir_forecast", 180}, {"utc_day_forecast", 5},
        {"utc_hour_forecast", 6},   {"utc_min_forecast", 7},    {"duration", 30},
    };
    for (const auto& [key, value] : windExpected) EXPECT_EQ(Number((*reports)[1], key), value) << key;

    const std::map<std::string, double> seaExpected = {
        {"swell_height", 2.5},    {"swell_period", 7},  {"swell_dir", 200},        {"sea_state", 5},
        {"swell_sensor_type", 2}, {"water_temp", -3.5}, {"water_temp_depth", 4.5}, {"water_sensor_type", 1},
        {"wave_height", 3},       {"wave_period", 8},   {"wave_dir", 210},         {"wave_sensor_type", 4},
        {"salinity", 35},
    };
    // Tenths such as 2.5 and -3.5 come back as computed decimals, so they are compared with a
    // tolerance; the wind report's whole numbers are compared exactly.
    for (const auto& [key, value] : seaExpected) EXPECT_NEAR(Number((*reports)[2], key), value, 1e-4) << key;

    const std::string bits =
        test::PayloadBits(test::SentenceField(sentences[0], 5) + test::SentenceField(sentences[1], 5));
    namespace L = FI26Layout;
    const int types[] = {0, 2, 7};
    for (int n = 0; n < 3; ++n) {
        // The header takes 56 bits and bits count from 1, so the three reports start at bits 57,
        // 169 and 281. At moves a field's place within a report to that start.
        const int origin = 57 + L::ReportBits * n;
        EXPECT_EQ(test::FieldValue(bits, At(L::ReportType, origin)), types[n]) << n;
        EXPECT_EQ(test::FieldValue(bits, At(L::UTCDay, origin)), s.UTCDay) << n;
        EXPECT_EQ(test::FieldValue(bits, At(L::UTCHour, origin)), s.UTCHour) << n;
        EXPECT_EQ(test::FieldValue(bits, At(L::UTCMinute, origin)), s.UTCMinute) << n;
        // The site ID was typed once but must be repeated in each report, as must the time stamp.
        EXPECT_EQ(test::FieldValue(bits, At(L::SiteId, origin)), 42) << n;
    }
}

// A water-level report whose vertical datum the file holds as -9999: the
// editor shows it as "14 - unknown (default)", the datum's own "not
// available", and sends 14 (libais and the bits), not 0 ("Mean Lower Low
// Water").
TEST_F(SensorPanelTest, AVerticalDatumStoredAsNotAvailableGoesOutAsUnknown) {
    ASSERT_TRUE(test::LibaisAvailable()) << "libais (python3-ais) is not installed";
    OpenChannel();
    SetSensorReportSelected(Sensor(), SensorReportType::WaterLevel, true);
    Sensor().VerticalDatum = BlockNA::Value;
    frmBinaryMessageIMO289& e = Open(26, kName);
    EXPECT_EQ(Find<QComboBox>("cmbVerticalDatum")->currentText(), "14 - unknown (default)");
    // SEND follows the opening directly, with no pick in the list, so the stored value itself has
    // to be turned into 14 on the way out.
    QTest::mouseClick(e.cmdSend[0], Qt::LeftButton);

    const auto sentences = Received(1);  // 56 + 112 bits
    ASSERT_EQ(sentences.size(), 1u);
    const std::string bits = test::PayloadBits(test::SentenceField(sentences[0], 5));
    EXPECT_EQ(test::FieldValue(bits, At(FI26Layout::ReportType, 57)), SensorReportType::WaterLevel);
    // The code is read from the bits as well, so that the result does not depend on libais alone.
    EXPECT_EQ(test::FieldValue(bits, At(FI26Layout::WaterLevel::VerticalDatum, 57)), 14);
    const auto decoded = test::LibaisDecode(sentences);
    ASSERT_EQ(decoded.size(), 1u);
    const auto reports = test::ParseJsonObjects(decoded[0].at("reports"));
    ASSERT_TRUE(reports);
    ASSERT_EQ(reports->size(), 1u);
    EXPECT_EQ(Number((*reports)[0], "vdatum"), 14);
}

// "Set all N/A" on the sea state and salinity reports, sent: the water
// temperature goes out as 601 in both, which no receiver takes for a
// reading. libais reads the sea state's as a signed tenth (-42.3 degrees)
// and the salinity report's as code / 10 - 10 (50.1 degrees), both beyond
// the fields' -10 to +50.
TEST_F(SensorPanelTest, NotAvailableWaterTemperaturesGoOutAs601) {
    ASSERT_TRUE(test::LibaisAvailable()) << "libais (python3-ais) is not installed";
    OpenChannel();
    frmBinaryMessageIMO289& e = Open(26, kName);
    // Both reports are chosen before the button is pressed; it leaves the choice alone, so both go
    // out, with sea state (7) ahead of salinity (8).
    Check(7)->click();
    Check(8)->click();
    QTest::mouseClick(Find<QPushButton>("cmdN_A_Fi26"), Qt::LeftButton);
    // Box 44 is the water temperature of the sea state report, box 50 that of the salinity report.
    EXPECT_EQ(Box(44), "n/a");
    EXPECT_EQ(Box(50), "n/a");
    QTest::mouseClick(e.cmdSend[0], Qt::LeftButton);

    const auto sentences = Received(1);  // 56 + 2 x 112 bits
    ASSERT_EQ(sentences.size(), 1u);
    const std::string bits = test::PayloadBits(test::SentenceField(sentences[0], 5));
    namespace L = FI26Layout;
    EXPECT_EQ(test::FieldValue(bits, At(L::SeaState::WaterTemperature, 57)), 601);
    // The second report starts 112 bits after the first, at bit 169.
    EXPECT_EQ(test::FieldValue(bits, At(L::Salinity::WaterTemperature, 57 + L::ReportBits)), 601);
    const auto decoded = test::LibaisDecode(sentences);
    ASSERT_EQ(decoded.size(), 1u);
    const auto reports = test::ParseJsonObjects(decoded[0].at("reports"));
    ASSERT_TRUE(reports);
    ASSERT_EQ(reports->size(), 2u);
    // As a signed ten-bit number, 601 is 601 - 1024 = -423, in tenths -42.3. The other report's
    // formula gives 601 / 10 - 10 = 50.1 for the same code.
    EXPECT_NEAR(Number((*reports)[0], "water_temp"), -42.3, 1e-4);
    EXPECT_NEAR(Number((*reports)[1], "water_temp"), 50.1, 1e-4);
}

}  // namespace
}  // namespace kw
