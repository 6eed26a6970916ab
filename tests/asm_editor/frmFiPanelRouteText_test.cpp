// The FI 27/28, FI 29/30 and FI 32 panels as windows: typed entries, list
// picks, the rows and buttons they show, and SEND on a real TCP channel,
// read by gpsdecode. gpsdecode reads FI 32 only with the until time of
// position 2; without it the message is read from its bits. FI 32's times
// are picked in the date and time picker.
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "asm_editor/panel_window_fixture.h"
#include "asm_editor/fi_table.h"
#include "core/coord_text.h"
#include "core/vb.h"
#include "encode/message_test_util.h"
#include "object_window/frmSetTimeDate.h"

namespace kw {
namespace {

using test::Number;

// Drives the FI 27 to 32 panels as a user would and follows each entry from box to record to sent
// message. A test usually fills the station record, opens the channel, opens a panel with OpenFI,
// types or picks values and presses SEND. ReceiveMessage then gathers the message's sentences into
// the shared member, from which gpsdecode or the tests' own bit readers take them. A panel reads
// the record when it opens, so values set directly in the record must be there before OpenFI. The
// channel must be open before SEND, or there is nothing to receive.
class RouteTextPanelTest : public test::PanelWindowTest {
  protected:
    // Fixes the coordinate format before any panel opens, because the texts in the latitude and
    // longitude boxes are built from it.
    RouteTextPanelTest() { g.GeoFormat = {"Degrees", 2, 4, 1, " deg", "0.0000"}; }

    // The panel's name comes from the FI table, so a test states only the number. The record is
    // kSlot unless a test names another one, as the VTS target's test does with 100.
    frmBinaryMessageIMO289& OpenFI(Integer fi, int record = kSlot) {
        return Open(fi, FITable_Name(FITable_RowOfFI(fi)), record);
    }
    std::string Caption(const char* name) { return Find<QAbstractButton>(name)->text().toStdString(); }
    std::string Item(const char* list) { return Find<QComboBox>(list)->currentText().toStdString(); }
    QPlainTextEdit* TextBox() { return Find<QPlainTextEdit>("txtData29(1)"); }
    // The sentences of the one message SEND wrote, up to its last part.
    void ReceiveMessage() {
        // Sentences left from an earlier message would already satisfy the loop's end condition,
        // and the new message would never be read.
        sentences.clear();
        // Field 1 is the number of parts and field 2 the part's own number. A message of two parts
        // goes on after "2,1" and ends at "2,2", so callers need not know the number of parts in
        // advance.
        while (sentences.empty() ||
               test::SentenceField(sentences.back(), 1) != test::SentenceField(sentences.back(), 2)) {
            const auto more = Received(1);
            // Nothing more arrived: stop with what is there instead of waiting for ever. The
            // callers' checks on the message then fail.
            if (more.empty()) return;
            sentences.insert(sentences.end(), more.begin(), more.end());
        }
    }
    // That message as gpsdecode reads it.
    test::GpsdObject SendAndDecode(int channel) {
        QTest::mouseClick(editor->cmdSend[static_cast<std::size_t>(channel)], Qt::LeftButton);
        ReceiveMessage();
        const auto decoded = test::GpsDecode(sentences);
        EXPECT_EQ(decoded.size(), 1u) << testing::PrintToString(sentences);
        // A function that returns a value cannot use ASSERT, so a failed decode is reported above
        // and an empty object goes back. A later at() on it throws, while count() lets a test
        // report the missing key.
        return decoded.empty() ? test::GpsdObject{} : decoded[0];
    }
    // gpsdecode's waypoints (1/10000 minute) are the record's 1 to n.
    void ExpectWaypoints(const test::GpsdObject& d, int n) {
        // A missing key becomes an empty text here, so that it fails in the assertions below and
        // not by an exception from at().
        const auto waypoints = test::ParseJsonObjects(d.count("waypoints") ? d.at("waypoints") : "");
        ASSERT_TRUE(waypoints.has_value());
        ASSERT_EQ(waypoints->size(), static_cast<std::size_t>(n));
        const RouteInfoData& r = Station().Route;
        // The record's waypoint arrays count from 1, the decoded list from 0.
        for (int i = 1; i <= n; ++i) {
            const test::GpsdObject& w = (*waypoints)[static_cast<std::size_t>(i - 1)];
            // One degree is 60 minutes of 10000 units, hence 600000: 54.25 degrees becomes
            // 32550000. The tolerance of one unit leaves room for rounding.
            EXPECT_NEAR(Number(w, "lat"), r.WPLat[i] * 600000.0, 1) << i;
            EXPECT_NEAR(Number(w, "lon"), r.WPLon[i] * 600000.0, 1) << i;
        }
    }

    std::vector<std::string> sentences;
};

TEST_F(RouteTextPanelTest, FI27RowsFollowTheCountAndTheRouteSentDecodes) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    OpenChannel();
    // Waypoint 5 gets a value while the count is still 0. It has to appear when its row does and
    // survive when the row is hidden again.
    Station().Route.WPLat[5] = 12.5f;
    OpenFI(27);
    EXPECT_EQ(Text("txtData27(0)"), "n/a");
    EXPECT_EQ(Text("txtData27(1)"), "0");
    EXPECT_EQ(Item("cmbSenderClass"), " 0 - ship (default)");
    EXPECT_EQ(Item("cmbRouteType"), " 0 - n/a (default)");
    EXPECT_EQ(Item("cmbUTC27(0)"), "n/a");
    EXPECT_EQ(Item("cmbUTC27(3)"), "00");
    EXPECT_EQ(Item("cmbNoOfWP"), " 0");
    EXPECT_FALSE(Find<QLineEdit>("txtWPLat(1)")->isVisible());

    // With the largest count picked here, the last row must show all five of its controls.
    Pick("cmbNoOfWP", 16);
    for (const char* w : {"lblWPNo(16)", "lblWPLat(16)", "txtWPLat(16)", "lblWPLon(16)", "txtWPLon(16)"})
        EXPECT_TRUE(Find<QWidget>(w)->isVisible()) << w;
    EXPECT_EQ(Find<QLabel>("lblWPNo(16)")->text(), "16");
    EXPECT_EQ(Text("txtWPLat(5)"), LatLon_To_Text(g, 12.5, "LAT"));
    Enter("txtWPLat(1)", "54.25");
    Enter("txtWPLon(1)", "-10.5");
    Enter("txtWPLat(2)", "54.5");
    Enter("txtWPLon(2)", "-10.75");
    // Going from 16 back to 2 hides rows 3 to 16 but clears nothing: the record still holds 12.5
    // for waypoint 5, and only two waypoints are sent.
    Pick("cmbNoOfWP", 2);
    EXPECT_TRUE(Find<QLineEdit>("txtWPLon(2)")->isVisible());
    EXPECT_FALSE(Find<QLineEdit>("txtWPLat(3)")->isVisible());
    EXPECT_FALSE(Find<QLabel>("lblWPNo(16)")->isVisible());
    EXPECT_EQ(Station().Route.WPLat[5], 12.5f);

    // Entries above the range are cut to its end. 1023 is the largest value of the ten-bit linkage
    // ID; 262142 is one less than the largest 18-bit number.
    EXPECT_EQ(Enter("txtData27(0)", "1024"), "1023");
    EXPECT_EQ(Enter("txtData27(1)", "300000"), "262142");
    Pick("cmbSenderClass", 1);
    Pick("cmbRouteType", 31);
    // Pick takes a list index. Index 0 of the month list is "n/a", so index 5 is May, whereas the
    // hour and minute lists start at 00, so index 7 is 07 hours. The four picks give the start
    // "05-06T07:08Z".
    Pick("cmbUTC27(0)", 5);
    Pick("cmbUTC27(1)", 6);
    Pick("cmbUTC27(2)", 7);
    Pick("cmbUTC27(3)", 8);
    EXPECT_EQ(Item("cmbRouteType"), " 31 - cancellation");

    const test::GpsdObject d = SendAndDecode(0);
    const std::map<std::string, std::string> expected = {
        {"type", "8"},          {"fid", "27"},   {"linkage", "1023"},
        {"sender", "1"},        {"rtype", "31"}, {"start", "05-06T07:08Z"},
        {"duration", "262142"},
    };
    // The lookup through count() reports a missing key as an empty value under its name, and the
    // other keys are still compared.
    for (const auto& [key, value] : expected) EXPECT_EQ(d.count(key) ? d.at(key) : "", value) << key;
    EXPECT_EQ(Station().Route.WPLat[2], 54.5f);
    EXPECT_EQ(Station().Route.WPLon[2], -10.75f);
    ExpectWaypoints(d, 2);
}

TEST_F(RouteTextPanelTest, FI28OpensTheSameRouteAndSendsRandomContent) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    OpenChannel();
    RouteInfoData& r = Station().Route;
    // These values go straight into the record to show that opening fills the boxes from it. Hour
    // 24 and the duration constant stand for "not available" and must appear as "n/a".
    Station().LinkageId = 7;
    r.RouteType = 2;
    r.UTCHour = 24;
    r.Duration = RouteInfoData::DurationNotAvailable;
    r.WaypointCount = 1;
    OpenFI(28);
    EXPECT_EQ(editor->lblMessageType->text(), "Binary Message FI 28 - Route information - addressed");
    EXPECT_EQ(Text("txtData27(0)"), "7");
    EXPECT_EQ(Item("cmbRouteType"), " 2 - recommended route");
    EXPECT_EQ(Item("cmbUTC27(2)"), "n/a");
    EXPECT_EQ(Text("txtData27(1)"), "n/a");
    EXPECT_TRUE(Find<QLineEdit>("txtWPLat(1)")->isVisible());
    // A double-click stores 91, a latitude just outside the valid 90 degrees, as the "not
    // available" value, and the box shows "n/a" for it.
    QTest::mouseDClick(Find<QLineEdit>("txtWPLat(1)"), Qt::LeftButton);
    EXPECT_EQ(Text("txtWPLat(1)"), "n/a");
    EXPECT_EQ(r.WPLat[1], 91.0f);

    QTest::mouseClick(Find<QPushButton>("cmdRandom27"), Qt::LeftButton);
    // The random content is known only from the record, so the record after the click is the
    // reference for both the controls and the decoded message.
    const int n = r.WaypointCount;
    // Str puts a blank before a number that is not negative, as the list's entries have: 3 gives "
    // 3".
    EXPECT_EQ(Item("cmbNoOfWP"), Str(n));
    EXPECT_TRUE(Find<QLineEdit>(("txtWPLon(" + std::to_string(n) + ")").c_str())->isVisible());
    EXPECT_EQ(Text("txtData27(1)"), std::to_string(r.Duration));
    // Sent on the second channel this time. The decoded type 6 shows that FI 28 goes out
    // addressed, where FI 27 was a broadcast of type 8.
    const test::GpsdObject d = SendAndDecode(1);
    EXPECT_EQ(d.at("type"), "6");
    EXPECT_EQ(d.at("fid"), "28");
    EXPECT_EQ(Number(d, "linkage"), Station().LinkageId);
    EXPECT_EQ(Number(d, "sender"), r.SenderClass);
    EXPECT_EQ(Number(d, "rtype"), r.RouteType);
    EXPECT_EQ(Number(d, "duration"), r.Duration);
    ExpectWaypoints(d, n);
}

TEST_F(RouteTextPanelTest, FI29TextOfSeveralLinesSentDecodes) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    OpenChannel();
    Station().TextDescription = "OLD";
    OpenFI(29);
    EXPECT_EQ(Text("txtData29(0)"), "n/a");
    EXPECT_EQ(TextBox()->toPlainText(), "OLD");
    EXPECT_EQ(Find<QLabel>("lblMaxChar")->text(), "Max 161 characters");
    // A QPlainTextEdit gets its mouse events through its viewport, so the double-click has to go
    // there. The box then shows "n/a" while the record holds an empty text.
    QTest::mouseDClick(TextBox()->viewport(), Qt::LeftButton);
    EXPECT_EQ(TextBox()->toPlainText(), "n/a");
    EXPECT_EQ(Station().TextDescription, "");

    // The minus sign is dropped and the digits are kept.
    EXPECT_EQ(Enter("txtData29(0)", "-12"), "12");
    TextBox()->setFocus();
    // The focus is checked again after each kind of Return, so the box must really have it before
    // the typing starts.
    ASSERT_TRUE(test::WaitFor([&] { return TextBox()->hasFocus(); }));
    TextBox()->selectAll();
    QTest::keyClicks(TextBox(), "pier 7");
    // Return with Ctrl breaks the line and stays in the box; Return alone ends the entry and moves
    // on to the first SEND button. The line break counts as two characters that the message cannot
    // carry, so "pier 7", break, "gate b" becomes "PIER 7**GATE B", in capitals and with one
    // message box for both.
    QTest::keyClick(TextBox(), Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(TextBox(), "gate b");
    EXPECT_TRUE(TextBox()->hasFocus());
    QTest::keyClick(TextBox(), Qt::Key_Return);
    EXPECT_TRUE(editor->cmdSend[0]->hasFocus());
    EXPECT_EQ(TextBox()->toPlainText(), "PIER 7**GATE B");
    EXPECT_EQ(Texts(), std::vector<QString>{"2 characters are not allowed! Each is replaced by a '*'"});

    const test::GpsdObject d = SendAndDecode(0);
    EXPECT_EQ(d.at("fid"), "29");
    EXPECT_EQ(d.at("linkage"), "12");
    EXPECT_EQ(d.at("text"), "PIER 7**GATE B");
}

TEST_F(RouteTextPanelTest, FI30ShowsAndSendsItsLengthAndKeepsTheText) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    OpenChannel();
    // 160 characters, five more than FI 30 takes. The different letters at the end make the cut
    // visible: the 155th character is F, the 156th G.
    const std::string text = std::string(150, 'A') + "BCDEFGHIJK";
    Station().TextDescription = text;
    OpenFI(30);
    EXPECT_EQ(Find<QLabel>("lblMaxChar")->text(), "Max 155 characters");
    EXPECT_EQ(TextBox()->toPlainText().toStdString(), text.substr(0, 155));
    // The box holds only the shortened text, but leaving the panel must not write that back over
    // the full text in the record.
    editor->cmdCancel_Click();
    EXPECT_EQ(Station().TextDescription, text);

    // 155 characters make a message 6 longer than gpsdecode takes (1008
    // bits): its text is read from the bits after the linkage ID.
    OpenFI(30);
    QTest::mouseClick(editor->cmdSend[0], Qt::LeftButton);
    ReceiveMessage();
    std::string payload;
    // The parts' payloads are joined in the order received, since a character's six bits may lie
    // across any position of the whole message.
    for (const std::string& s : sentences) payload += test::SentenceField(s, 5);
    const std::string bits = test::PayloadBits(payload);
    // Bit numbers count from 1 and include both ends. The addressed header ends at bit 72, so DAC
    // and FI fill bits 73 to 88 and the linkage ID bits 89 to 98.
    EXPECT_EQ(test::FieldValue(bits, {73, 82}), 1);  // DAC
    EXPECT_EQ(test::FieldValue(bits, {83, 88}), 30);
    std::string sent;
    // The last character starts at 99 + 6 x 154 = 1023 and ends at 1028, exactly the limit, so the
    // loop reads 155 characters and stops before the fill bits.
    for (int first = 99; first + 5 <= 88 + 10 + 6 * 155; first += 6) {
        const auto c = static_cast<char>(test::FieldValue(bits, {first, first + 5}));
        // Six-bit text codes 1 to 31 stand for the characters 64 places higher, so 1 is 'A'; codes
        // from 32 on are the characters themselves.
        sent += c < 32 ? static_cast<char>(c + 64) : c;
    }
    EXPECT_EQ(sent, text.substr(0, 155));
    EXPECT_EQ(bits.size(), 1032u);  // 1028 bits, to whole bytes
    // G, the 156th character, has the code 7, or 000111. Had it been started, these four bits
    // would read 0001.
    EXPECT_EQ(bits.substr(1028), "0000") << "no part of the 156th character";
    EXPECT_EQ(Station().TextDescription, text);
}

// Three windows, the first from 01:15 until 11:45, the second from 02:15
// until 12:45, the third from 03:15 (until not available); 5 April.
void TidalWindows(TidalWindowData& t) {
    t.Month = 4;
    t.Day = 5;
    for (int p = 1; p <= 3; ++p) {
        t.FromHour[p] = p;
        t.FromMinute[p] = 15;
        // The until hours are 11, 12 and 13. The third window's is replaced after the loop by 24
        // and 60, the codes for "not available".
        t.ToHour[p] = 10 + p;
        t.ToMinute[p] = 45;
    }
    t.ToHour[3] = 24;
    t.ToMinute[3] = 60;
}

TEST_F(RouteTextPanelTest, FI32WithTheUntilTimeOfPosition2SentDecodes) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    OpenChannel();
    TidalWindows(Station().TidalWindow);
    OpenFI(32);
    EXPECT_EQ(Caption("cmdFrom(1)"), "01:15");
    EXPECT_EQ(Caption("cmdUntil(1)"), "11:45");
    // The record does hold 12:45 for this position, but with the switch off the panel shows no
    // time there and locks the button.
    EXPECT_EQ(Caption("cmdUntil(2)"), "n/a");
    EXPECT_EQ(Caption("cmdUntil(3)"), "24:60");
    EXPECT_FALSE(Find<QPushButton>("cmdUntil(2)")->isEnabled());
    EXPECT_FALSE(Find<QLabel>("lblFi32Info(2)")->isVisible());
    EXPECT_EQ(Text("txtData32(3)"), "0.0");

    // The units digit of the box number is the field (1 latitude, 2 longitude, 3 current speed, 4
    // direction) and the tens digit is the position less one: box 13 is the speed at position 2.
    const std::pair<const char*, const char*> typed[] = {
        {"txtData32(1)", "-50.5"}, {"txtData32(2)", "2.25"}, {"txtData32(3)", "30"},
        {"txtData32(4)", "-90"},   {"txtData32(11)", "-51"}, {"txtData32(12)", "3"},
        {"txtData32(13)", "2.5"},  {"txtData32(14)", "400"}, {"txtData32(21)", "-52"},
        {"txtData32(22)", "4"},
    };
    for (auto [box, text] : typed) Enter(box, text);
    // Out-of-range entries are corrected: 30 falls to the highest speed of 25, -90 loses its sign
    // and 400 falls to 359.
    EXPECT_EQ(Text("txtData32(3)"), "25.0");
    EXPECT_EQ(Text("txtData32(4)"), "090");
    EXPECT_EQ(Text("txtData32(14)"), "359");
    QTest::mouseDClick(Find<QLineEdit>("txtData32(23)"), Qt::LeftButton);
    QTest::mouseDClick(Find<QLineEdit>("txtData32(24)"), Qt::LeftButton);
    EXPECT_EQ(Text("txtData32(23)"), "n/a");
    // The speed's "not available" value is 25.5, sent in tenths as 255. The direction's goes out
    // as 360.
    EXPECT_EQ(Station().TidalWindow.CurrentSpeed[3], 25.5f);

    QTest::mouseClick(Find<QPushButton>("cmdAddToUTCPOs2"), Qt::LeftButton);
    EXPECT_TRUE(g.FI32UntilPos2);
    EXPECT_TRUE(Find<QPushButton>("cmdUntil(2)")->isEnabled());
    // The switch unlocks the button but leaves its caption. The record's 12:45 was never lost, and
    // that is the until time decoded below.
    EXPECT_EQ(Caption("cmdUntil(2)"), "n/a");
    EXPECT_TRUE(Find<QLabel>("lblFi32Info(2)")->isVisible());

    const test::GpsdObject d = SendAndDecode(0);
    EXPECT_EQ(d.at("fid"), "32");
    EXPECT_EQ(d.at("month"), "4");
    EXPECT_EQ(d.at("day"), "5");
    // Positions in 1/1000 minute; the third window's until time not available.
    const std::string windows =
        R"([{"lon":135000,"lat":-3030000,"from_hour":1,"from_min":15,"to_hour":11,"to_min":45,"cdir":90,"cspeed":250},)"
        R"({"lon":180000,"lat":-3060000,"from_hour":2,"from_min":15,"to_hour":12,"to_min":45,"cdir":359,"cspeed":25},)"
        R"({"lon":240000,"lat":-3120000,"from_hour":3,"from_min":15,"to_hour":24,"to_min":60,"cdir":360,"cspeed":255})";
    // Only the start of the list is compared, up to the end of the third window, so whatever text
    // follows it does not matter.
    EXPECT_EQ(d.at("tidals").substr(0, windows.size()), windows);

    // The switch stays on for the next opening, which shows it.
    OpenFI(32);
    EXPECT_TRUE(Find<QLabel>("lblFi32Info(2)")->isVisible());
    EXPECT_FALSE(Find<QPushButton>("cmdUntil(2)")->isEnabled());
    QTest::mouseClick(Find<QPushButton>("cmdAddToUTCPOs2"), Qt::LeftButton);
    EXPECT_FALSE(g.FI32UntilPos2);
    EXPECT_FALSE(Find<QLabel>("lblFi32Info(2)")->isVisible());
}

// A VTS target's message: the picker writes record 100, the editor's.
TEST_F(RouteTextPanelTest, FI32TimeButtonsPickTimesForTheEditorsRecord) {
    constexpr int kVTS = 100;
    // A reference, so the checks below see what the picker writes into the live record.
    TidalWindowData& t = g.AISObjects[kVTS].TidalWindow;
    g.BinaryMsgStandard = BinaryStandard::IMOCirc289;
    OpenFI(32, kVTS);
    // Picks day, month (0 = January), hour and minute, then OK or Cancel.
    const auto pick = [&](const char* button, int day, int month, int hour, int minute, bool ok = true) {
        // OnModal gets two actions: one that opens the dialog and one that works in it while it is
        // open. The day list starts at 1, hence row day - 1, while hours and minutes start at 0
        // and equal their rows.
        EXPECT_TRUE(OnModal<frmSetTimeDate>([&] { Find<QPushButton>(button)->click(); },
                                            [&](frmSetTimeDate& d) {
                                                d.lstMonth->setCurrentRow(month);
                                                d.lstDay->setCurrentRow(day - 1);
                                                d.lstHour->setCurrentRow(hour);
                                                d.lstMin->setCurrentRow(minute);
                                                QTest::mouseClick(ok ? d.cmdOK : d.cmdCancel, Qt::LeftButton);
                                            }))
            << button;
    };
    // Month row 3 is April, stored as 4.
    pick("cmdFrom(1)", 5, 3, 7, 30);
    EXPECT_EQ(Caption("cmdFrom(1)"), "07:30");
    EXPECT_EQ(t.Month, 4);
    EXPECT_EQ(t.Day, 5);
    EXPECT_EQ(t.FromHour[1], 7);
    EXPECT_EQ(t.FromMinute[1], 30);
    pick("cmdUntil(3)", 20, 11, 9, 5);
    EXPECT_EQ(Caption("cmdUntil(3)"), "09:05");
    EXPECT_EQ(t.ToHour[3], 9);
    EXPECT_EQ(t.ToMinute[3], 5);
    EXPECT_EQ(t.Month, 4);  // only position 1's from time carries the date

    // Cancel leaves both the caption and the record at their starting zeros, although other rows
    // were chosen in the dialog.
    pick("cmdFrom(2)", 1, 0, 23, 59, false);
    EXPECT_EQ(Caption("cmdFrom(2)"), "00:00");
    EXPECT_EQ(t.FromHour[2], 0);
    // Without a binary message standard the time is stored and the caption stays.
    g.BinaryMsgStandard = 0;
    pick("cmdUntil(1)", 1, 0, 10, 15);
    EXPECT_EQ(t.ToHour[1], 10);
    EXPECT_EQ(Caption("cmdUntil(1)"), "00:00");
    // The time picked for record 100 must not reach the fixture's usual record.
    EXPECT_EQ(g.AISObjects[kSlot].TidalWindow.FromHour[1], 0);
}

TEST_F(RouteTextPanelTest, FI32WithoutTheUntilTimeOfPosition2SentIsTheShortLayout) {
    OpenChannel();
    TidalWindows(Station().TidalWindow);
    OpenFI(32);
    // The button for position 2 sets its from time to "not available", which is sent as 24 and 60.
    QTest::mouseClick(Find<QPushButton>("cmdNA(2)"), Qt::LeftButton);
    EXPECT_EQ(Caption("cmdFrom(2)"), "n/a");
    EXPECT_EQ(Caption("cmdUntil(2)"), "n/a");
    Enter("txtData32(4)", "45");
    Enter("txtData32(13)", "1.5");
    Enter("txtData32(14)", "180");
    Enter("txtData32(24)", "270");
    QTest::mouseClick(editor->cmdSend[0], Qt::LeftButton);
    ReceiveMessage();
    ASSERT_EQ(sentences.size(), 2u);
    const std::string bits =
        test::PayloadBits(test::SentenceField(sentences[0], 5) + test::SentenceField(sentences[1], 5));
    // Data from bit 89 (after the addressed header): month, day, then 88,
    // 77 and 88 bits for the three positions.
    const auto field = [&](int first, int last) { return test::FieldValue(bits, {88 + first, 88 + last}); };
    EXPECT_EQ(field(1, 4), 4);
    EXPECT_EQ(field(5, 9), 5);
    // Position 1 takes data bits 10 to 97. Its from time begins 49 bits in, at bit 59, after the
    // coordinates, followed by the until time, the direction and the speed.
    EXPECT_EQ(field(59, 63), 1);  // position 1 from 01:15 until 11:45
    EXPECT_EQ(field(70, 74), 11);
    EXPECT_EQ(field(81, 89), 45);
    EXPECT_EQ(field(147, 151), 24);  // position 2: from not available, no until time
    EXPECT_EQ(field(152, 157), 60);
    // Position 2 starts at bit 98. Without the 11 bits of an until time, its direction follows the
    // from minute directly and its speed ends at bit 174: 1.5 is sent as 15.
    EXPECT_EQ(field(158, 166), 180);
    EXPECT_EQ(field(167, 174), 15);
    // Position 3 starts at bit 175 and has the full layout again: 175 + 49 = 224. A wrong length
    // for position 2 would shift all three of these values.
    EXPECT_EQ(field(224, 228), 3);  // position 3 from 03:15 until n/a
    EXPECT_EQ(field(235, 239), 24);
    EXPECT_EQ(field(246, 254), 270);
}

}  // namespace
}  // namespace kw
