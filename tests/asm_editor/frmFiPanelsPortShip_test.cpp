// The FI 18, 19, 20, 24 and 25 panels as windows: values typed into the
// boxes and picked from the lists, the random fill, and SEND on a real TCP
// channel read by decoders nobody here wrote (gpsdecode, or libais where
// gpsdecode leaves the content undecoded).
#include <QGroupBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "asm_editor/fi24_ext_ship.h"
#include "asm_editor/panel_window_fixture.h"
#include "core/vb.h"
#include "encode/fi_test_util.h"
#include "encode/message_test_util.h"
#include "shell/twips.h"
#include "support/libais.h"

namespace kw {
namespace {

// Adds to the window fixture a fixed way of writing positions and a shortcut for the random-fill
// buttons.
class PortShipPanelTest : public test::PanelWindowTest {
  protected:
    // Set in the constructor, so it holds before any panel opens. The position texts expected
    // below, four decimals and " deg", depend on it.
    PortShipPanelTest() { g.GeoFormat = {"Degrees", 2, 4, 1, " deg", "0.0000"}; }
    void Random(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
};

TEST_F(PortShipPanelTest, FI18EntriesSentDecodeInGpsdecode) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    OpenChannel();
    frmBinaryMessageIMO289& e = Open(18, "Clearance time to enter port (Base Stn only)");
    EXPECT_EQ(Text("txtData18(0)"), "n/a");
    // Row and month number agree, with row 0 left for no month. The next check therefore proves
    // that the panel filled in a time by itself.
    EXPECT_EQ(Find<QComboBox>("cmbUTC18(0)")->currentIndex(), Station().Clearance.UTCMonth);
    EXPECT_NE(Station().Clearance.UTCMonth, 0);  // the present time

    Random("cmdRandom18");
    EXPECT_EQ(Text("txtData18(1)"), "PORT THIS BERTH THAT");
    // The port name drawn is fixed, but of the destination just the first two letters are
    // compared.
    EXPECT_EQ(Text("txtData18(2)").substr(0, 2), "NO");

    // The minus sign is dropped rather than the entry being limited to 0. Text boxes turn letters
    // into capitals, and positions come back in the format set by the fixture, with a leading
    // space.
    EXPECT_EQ(Enter("txtData18(0)", "-17"), "17");
    EXPECT_EQ(Enter("txtData18(1)", "quay 4"), "QUAY 4");
    EXPECT_EQ(Enter("txtData18(2)", "nlrtm"), "NLRTM");
    EXPECT_EQ(Enter("txtData18(3)", "57.5"), " 57.5000 deg");
    EXPECT_EQ(Enter("txtData18(4)", "-11.25"), " -11.2500 deg");
    // Month, day, hour and minute get four different numbers, so two lists wired the wrong way
    // round would show in the arrival 04-05T06:07Z.
    Pick("cmbUTC18(0)", 4);
    Pick("cmbUTC18(1)", 5);
    Pick("cmbUTC18(2)", 6);
    Pick("cmbUTC18(3)", 7);
    QTest::mouseClick(e.cmdSend[0], Qt::LeftButton);

    const test::GpsdObject d = SentAndDecoded([](const auto& s) { return test::GpsDecode(s); });
    // Positions are sent in 1/1000 minute, degrees x 60000: 57.5 gives 3450000 and -11.25 gives
    // -675000.
    EXPECT_EQ(test::Mismatches(d, {{"type", "6"},
                                   {"fid", "18"},
                                   {"linkage", "17"},
                                   {"arrival", "04-05T06:07Z"},
                                   {"portname", "QUAY 4"},
                                   {"destination", "NLRTM"},
                                   {"lat", "3450000"},
                                   {"lon", "-675000"}}),
              "");
}

TEST_F(PortShipPanelTest, FI19EntriesSentReadFromTheBits) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    OpenChannel();
    frmBinaryMessageIMO289& e = Open(19, "Marine traffic signal (Base Stn only)");
    EXPECT_EQ(Find<QComboBox>("cmbFi19SignalService")->currentText(), "0-n/a");
    // A push button in spite of its cmb prefix: Random looks it up as a QPushButton.
    Random("cmbRandom19");
    EXPECT_EQ(Text("txtData19(1)"), "RANDOM STATION");
    EXPECT_EQ(Find<QComboBox>("cmbFi19NextSignal")->currentIndex(), Station().TrafficSignal.NextSignal);

    // The comma counts as a decimal point, and the number is then rounded to a whole one: 12,7
    // becomes 13.
    EXPECT_EQ(Enter("txtData19(0)", "12,7"), "13");
    EXPECT_EQ(Enter("txtData19(1)", "kiel lock"), "KIEL LOCK");
    EXPECT_EQ(Enter("txtData19(2)", "54.36"), " 54.3600 deg");
    EXPECT_EQ(Enter("txtData19(3)", "10.25"), " 10.2500 deg");
    Pick("cmbFi19SignalStatus", 2);
    Pick("cmbFi19SignalService", 4);
    Pick("cmbUTC19(0)", 13);
    Pick("cmbUTC19(1)", 45);
    Pick("cmbFi19NextSignal", 11);
    QTest::mouseClick(e.cmdSend[0], Qt::LeftButton);

    // Neither decoder here reads FI 19: the data bits at their places in the message.
    const auto sentences = Received(1);
    ASSERT_EQ(sentences.size(), 1u);
    // Bit positions count from 1 at the start of the application data, and both ends belong to the
    // field: 1 to 10 is ten bits. A third argument of true reads the field as signed.
    const test::DataBits d(test::SentenceField(sentences[0], 5), test::kMsg8DataStart);
    EXPECT_EQ(d(1, 10), 13);
    EXPECT_EQ(d.Text(11, 20), "KIEL LOCK@@@@@@@@@@@");
    // Longitude comes before latitude in the message, though the boxes have them the other way
    // round. It takes 25 bits where latitude takes 24, its range being twice as wide.
    EXPECT_EQ(d(131, 155, true), 615000);   // 10.25 degrees in 1/1000 minute
    EXPECT_EQ(d(156, 179, true), 3261600);  // 54.36
    EXPECT_EQ(d(180, 181), 2);
    EXPECT_EQ(d(182, 186), 4);
    EXPECT_EQ(d(187, 191), 13);
    EXPECT_EQ(d(192, 197), 45);
    EXPECT_EQ(d(198, 202), 11);
}

// Values a configuration file put beyond the lists open as their nearest
// rows and SEND sends those rows, not "n/a".
TEST_F(PortShipPanelTest, FI19ValuesBeyondTheListsOpenAndGoOutAsTheNearestRows) {
    OpenChannel();
    TrafficSignalData& s = Station().TrafficSignal;
    // Assigned directly and before Open, because picking from the lists could not produce such
    // values. BlockNA stands among them to show that a true n/a is not pulled to a nearest row.
    s.Status = 4, s.SignalInService = 32767, s.NextSignal = 32, s.UTCHour = 30, s.UTCMinute = BlockNA::Value;
    frmBinaryMessageIMO289& e = Open(19, "Marine traffic signal (Base Stn only)");
    EXPECT_EQ(Find<QComboBox>("cmbFi19SignalStatus")->currentText(), "3-reserved for future use");
    EXPECT_EQ(Find<QComboBox>("cmbFi19SignalService")->currentText(), " 31 -reserved for future use");
    EXPECT_EQ(Find<QComboBox>("cmbFi19NextSignal")->currentText(), " 31 -reserved for future use");
    EXPECT_EQ(Find<QComboBox>("cmbUTC19(0)")->currentText(), "23");
    EXPECT_EQ(Find<QComboBox>("cmbUTC19(1)")->currentText(), "n/a");
    QTest::mouseClick(e.cmdSend[0], Qt::LeftButton);

    const auto sentences = Received(1);
    ASSERT_EQ(sentences.size(), 1u);
    const test::DataBits d(test::SentenceField(sentences[0], 5), test::kMsg8DataStart);
    // The rows sent are the largest ones: 3 fills two bits, 31 fills five, and hour 23 is the last
    // real hour. The minute stays not available, which goes out as 60.
    EXPECT_EQ(d(180, 181), 3);
    EXPECT_EQ(d(182, 186), 31);
    EXPECT_EQ(d(187, 191), 23);
    EXPECT_EQ(d(192, 197), 60);
    EXPECT_EQ(d(198, 202), 31);
}

TEST_F(PortShipPanelTest, FI20ServicesDriveTheAvailabilityAndSentDecodeInGpsdecode) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    OpenChannel();
    Station().Berthing.WaterDepth = 12.5f;
    frmBinaryMessageIMO289& e = Open(20, "Berthing data");
    // The half goes up here: 12.5 opens as 13, where rounding halves to even would give 12. An
    // entry typed into the same box keeps its tenth, as 12.3 below shows.
    EXPECT_EQ(Text("txtData20(2)"), "13");
    Random("cmdRandom20");
    EXPECT_EQ(Text("txtData20(3)"), "RANDOM BERTH");

    // Availability and the 26 service lists drive each other. Choosing row 0 here resets every
    // service, which also clears what the random fill drew and gives the picks below a known
    // start.
    Pick("cmbServiceAvailability", 0);
    for (int i = 1; i <= 26; ++i)
        EXPECT_EQ(Find<QComboBox>(QString("cmbTypeOfService(%1)").arg(i))->currentIndex(), 0);
    // The other direction: giving one service a value moves the availability from 0 to 1 without
    // the user touching it.
    Pick("cmbTypeOfService(9)", 1);
    EXPECT_EQ(Find<QComboBox>("cmbServiceAvailability")->currentText(), "1-Service types are known");
    Pick("cmbTypeOfService(26)", 3);

    EXPECT_EQ(Enter("txtData20(0)", "9"), "9");
    // The length is limited to 511, the largest number nine bits can hold.
    EXPECT_EQ(Enter("txtData20(1)", "600"), "511");
    EXPECT_EQ(Enter("txtData20(2)", "12.3"), "12.3");
    EXPECT_EQ(Enter("txtData20(3)", "berth 7"), "BERTH 7");
    EXPECT_EQ(Enter("txtData20(4)", "-33.5"), " -33.5000 deg");
    EXPECT_EQ(Enter("txtData20(5)", "151.25"), " 151.2500 deg");
    Pick("cmbMooringPosition", 2);
    Pick("cmbUTC20(0)", 11);
    Pick("cmbUTC20(1)", 30);
    Pick("cmbUTC20(2)", 22);
    // Row 60 follows the minutes 0 to 59 and means not available, hence the 22:60 in the decoded
    // arrival.
    Pick("cmbUTC20(3)", 60);
    QTest::mouseClick(e.cmdSend[1], Qt::LeftButton);

    const test::GpsdObject d = SentAndDecoded([](const auto& s) { return test::GpsDecode(s); });
    // Service 9 arrives as crane and service 26 as future2, while agent, not picked, keeps the 0
    // from the reset. The depth is in tenths, 12.3 giving 123, and the position in 1/1000 minute:
    // -33.5 x 60000 = -2010000.
    EXPECT_EQ(test::Mismatches(d, {{"type", "6"},
                                   {"fid", "20"},
                                   {"linkage", "9"},
                                   {"berth_length", "511"},
                                   {"berth_depth", "123"},
                                   {"position", "2"},
                                   {"arrival", "11-30T22:60"},
                                   {"availability", "1"},
                                   {"agent", "0"},
                                   {"crane", "1"},
                                   {"future2", "3"},
                                   {"berth_name", "BERTH 7"},
                                   {"berth_lat", "-2010000"},
                                   {"berth_lon", "9075000"}}),
              "");
}

TEST_F(PortShipPanelTest, FI24EntriesSentDecodeInLibais) {
    ASSERT_TRUE(test::LibaisAvailable()) << "libais (python3-ais) is not installed";
    OpenChannel();
    Station().ExtShip.IceClass = BlockNA::Value;
    frmBinaryMessageIMO289& e = Open(24, "Extended ship static and voyage data");
    EXPECT_EQ(Find<QComboBox>("cmbIceClass")->currentText(), " 15 - n/a (default)");
    Random("cmdRandom24");
    EXPECT_EQ(Text("txtData24(4)").substr(0, 2), "DK");
    // Channels count from 1 and rows from 0, so row 15, picked below, goes out as VHF channel 16.
    EXPECT_EQ(Find<QComboBox>("cmbVHFChannel")->currentIndex(), Station().ExtShip.VHFChannel - 1);

    // Some entries lie past their limits on purpose: the linkage 2000 goes out as 1023, the
    // largest ten-bit number, and the shaft power 300000 stops at 262142, one below all ones in 18
    // bits.
    const std::pair<const char*, const char*> typed[] = {
        {"txtData24(0)", "2000"},    {"txtData24(1)", "12,5"},  {"txtData24(2)", "gbsou"},
        {"txtData24(3)", "nlrtm"},   {"txtData24(4)", "dkaar"}, {"txtData24(5)", "300000"},
        {"txtData24(6)", "45000"},   {"txtData24(7)", "1500"},  {"txtData24(8)", "25"},
        {"txtData24(9)", "a12b3cd"},
    };
    for (auto [box, text] : typed) Enter(box, text);
    EXPECT_EQ(Text("txtData24(1)"), "12.5");
    EXPECT_EQ(Text("txtData24(5)"), "262142");
    Pick("cmbIceClass", 3);
    Pick("cmbVHFChannel", 15);
    Pick("cmbBallast", 2);
    Pick("cmbHeavyOil", 3);
    Pick("cmbLightOil", 1);
    Pick("cmbDiesel", 2);
    // The first and the last list are picked, so that a shift by one place would show at either
    // end of the decoded row.
    Pick("cmbSOLASStatus(1)", 1);
    Pick("cmbSOLASStatus(26)", 3);
    QTest::mouseClick(e.cmdSend[0], Qt::LeftButton);

    const auto sentences = Received(1);
    ASSERT_EQ(sentences.size(), 1u);
    const auto decoded = test::LibaisDecode(sentences);
    ASSERT_EQ(decoded.size(), 1u);
    // This libais reads the air draught in tenths: 1250 hundredths read 125.
    EXPECT_EQ(test::Mismatches(decoded[0], {{"id", "8"},
                                            {"fi", "24"},
                                            {"link_id", "1023"},
                                            {"air_draught", "125.0"},
                                            {"last_port", "GBSOU"},
                                            {"ice_class", "3"},
                                            {"shaft_power", "262142"},
                                            {"vhf", "16"},
                                            {"lloyds_ship_type", "A12B3CD"},
                                            {"gross_tonnage", "45000"},
                                            {"laden_ballast", "2"},
                                            {"heavy_oil", "3"},
                                            {"light_oil", "1"},
                                            {"diesel", "2"},
                                            {"bunker_oil", "1500"},
                                            {"persons", "25"}}),
              "");
    // libais gives the SOLAS values as one bracketed text. Its two ends are compared, and the
    // space before the 3 makes sure that the whole last entry is matched.
    const std::string solas = decoded[0].at("solas");
    EXPECT_EQ(solas.substr(0, 3), "[1,");
    EXPECT_EQ(solas.substr(solas.size() - 3), " 3]");
    // It leaves out the next and the second port: read from the bits.
    const test::DataBits bits(test::SentenceField(sentences[0], 5), test::kMsg8DataStart);
    // Five characters of six bits take 30 bits, so the next port fills 54 to 83 and the second
    // begins at 84.
    EXPECT_EQ(bits.Text(54, 5), "NLRTM");
    EXPECT_EQ(bits.Text(84, 5), "DKAAR");
}

// On a screen lower than the editor (scale 1.5 on a 1600x1000 screen), three
// wheel steps with the pointer over the SOLAS lists scroll the editor's view
// and leave every list, and what the station sends, as it was; the focus
// stays where it was.
TEST_F(PortShipPanelTest, TheWheelOverTheSOLASListsScrollsTheEditor) {
    frmBinaryMessageIMO289& e = Open(24, "Extended ship static and voyage data");
    // When the controls sit directly in the window there is no view to scroll, so the test must
    // leave before it asks for the scroll bar.
    if (ControlsOf(&e) == &e) GTEST_SKIP() << "needs a screen lower than the editor (ctest runs it on one)";
    QScrollBar* bar = e.findChild<QScrollArea*>()->verticalScrollBar();
    const auto lists = e.findChild<QGroupBox*>("frmSOLAS")->findChildren<QComboBox*>();
    ASSERT_EQ(lists.size(), NoOfSOLASLists);
    // Reads the lists afresh at each call, so the same lambda gives the texts before and after the
    // wheel steps.
    const auto shown = [&] {
        std::vector<std::string> items;
        for (const QComboBox* l : lists) items.push_back(l->currentText().toStdString());
        return items;
    };
    const std::vector<std::string> before = shown();
    const auto stored = Station().ExtShip.SOLASStatus;
    QWidget* focus = QApplication::focusWidget();
    // Starting from the top matters: any value above 0 later can then come just from the wheel.
    ASSERT_EQ(bar->value(), 0);

    // This list stands on its first row, so a downward wheel step that reached it would have rows
    // to move to. On its last row it could not change, and the check would prove nothing.
    auto* bnwas = Find<QComboBox>("cmbSOLASStatus(3)");
    ASSERT_EQ(bnwas->currentText(), "0 - n/a");
    test::WheelDown(bnwas, 3);
    EXPECT_GT(bar->value(), 0) << "the view did not scroll";
    EXPECT_EQ(shown(), before);
    EXPECT_TRUE(Station().ExtShip.SOLASStatus == stored);
    EXPECT_EQ(QApplication::focusWidget(), focus);
}

TEST_F(PortShipPanelTest, FI25RowsShowTheirDetailsAndSentDecodeInGpsdecode) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    OpenChannel();
    Station().DGCargo25.TotalAmount = BlockNA::Value;
    frmBinaryMessageIMO289& e = Open(25, "Dangerous cargo indication");
    // isVisible also needs every parent to be shown, so these checks hold for the open window, not
    // just for the control's own flag.
    const auto visible = [&](const char* name, int row) {
        return Find<QWidget>(QString("%1(%2)").arg(name).arg(row))->isVisible();
    };
    EXPECT_EQ(Text("txtData25(0)"), "n/a");
    EXPECT_EQ(Find<QComboBox>("cmbNoOfCargoTypes")->currentText(), "1");
    EXPECT_TRUE(visible("cmbCargoCode", 1));
    EXPECT_FALSE(visible("cmbCargoCode", 2));
    EXPECT_FALSE(visible("cmbIMDG", 1));
    // With a single row the frame has its smallest height here, given in twips and turned into
    // pixels by Px.
    EXPECT_EQ(Find<QGroupBox>("frmCargoCodes")->height(), Px(765));

    Random("cmdRandom25");
    const int drawn = Station().DGCargo25.CargoCount;
    EXPECT_TRUE(visible("cmbCargoCode", drawn));
    // Row 28 is the last. The comparison comes first so that row 29 is never looked up, since Find
    // fails the test for a name it cannot find.
    EXPECT_EQ(drawn < 28 && visible("cmbCargoCode", drawn + 1), false);

    // Row 4 of this list means five cargo types, as row 0 meant one. Cargo row i then gets code i,
    // so the five rows each show a different kind of detail.
    Pick("cmbNoOfCargoTypes", 4);
    for (int i = 1; i <= 5; ++i) Pick(QString("cmbCargoCode(%1)").arg(i), i);
    EXPECT_TRUE(visible("cmbIMDG", 1));
    EXPECT_TRUE(visible("txtUN", 2));
    EXPECT_FALSE(visible("cmbIMDG", 2));
    // For code 3 the second detail depends on the first: BC row 1 keeps the IMDG list hidden, and
    // row 2 brings it up.
    Pick("cmbBC(3)", 1);
    EXPECT_TRUE(visible("cmbBC", 3));
    EXPECT_FALSE(visible("cmbIMDG", 3));
    Pick("cmbBC(3)", 2);
    EXPECT_TRUE(visible("cmbIMDG", 3));
    EXPECT_TRUE(visible("cmbOiltype", 4));
    EXPECT_TRUE(visible("cmbCategory", 5));
    EXPECT_FALSE(visible("cmbCargoCode", 6));
    EXPECT_EQ(Find<QComboBox>("cmbCargoCode(6)")->currentIndex(), 0);  // reset by the count

    Pick("cmbCargoUnit", 2);
    EXPECT_EQ(Enter("txtData25(0)", "700"), "700");
    Pick("cmbIMDG(1)", 7);
    // A UN number past the end is limited to 3364, the largest the box takes; the second entry
    // then replaces it with the number to be sent.
    EXPECT_EQ(Enter("txtUN(2)", "5000"), "3364");
    EXPECT_EQ(Enter("txtUN(2)", "1203"), "1203");
    Pick("cmbIMDG(3)", 9);
    Pick("cmbOiltype(4)", 3);
    Pick("cmbCategory(5)", 2);
    QTest::mouseClick(e.cmdSend[0], Qt::LeftButton);

    const test::GpsdObject d = SentAndDecoded([](const auto& s) { return test::GpsDecode(s); });
    EXPECT_EQ(test::Mismatches(d, {{"type", "6"}, {"fid", "25"}, {"unit", "2"}, {"amount", "700"}}), "");
    // Row data as one 13-bit number: IMDG class << 6, UN number, BC class
    // << 10 | IMDG class << 3, oil type << 9, category << 10.
    const std::string rows =
        R"([{"code":1,"subtype":448},{"code":2,"subtype":1203},{"code":3,"subtype":2120},)"
        R"({"code":4,"subtype":1536},{"code":5,"subtype":2048})";
    // With the picks above: 7 << 6 = 448; 1203 as it is; 2 << 10 | 9 << 3 = 2048 + 72 = 2120; 3 <<
    // 9 = 1536; 2 << 10 = 2048. The start of the text alone is compared, so anything after the
    // fifth row is left open.
    EXPECT_EQ(d.at("cargos").substr(0, rows.size()), rows);
}

}  // namespace
}  // namespace kw
