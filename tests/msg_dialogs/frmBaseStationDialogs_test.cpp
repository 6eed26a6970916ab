// The base station's command dialogs driven through their controls: what
// they show at the opening, what the picks and boxes store, what goes out on
// either send button, and what the position boxes refuse.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "msg_dialogs/base_station_fixture.h"
#include "msg_dialogs/frmMsg17.h"
#include "msg_dialogs/frmMsg20.h"
#include "msg_dialogs/frmMsg22.h"
#include "msg_dialogs/frmMsg23.h"
#include "shell/shell_fixture.h"
#include "shell/text_1252.h"

namespace kw {
namespace {

using test::kBaseStation;

// A pick of the user: the entry shown and the list's Click.
void Pick(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
}

class BaseStationWindows : public test::BaseStationDialogTest {
  protected:
    BaseStationWindows() {
        test::App();
        g.GeoFormat = {"Degrees", 2, 4, 1, " deg", "0.0000"};
    }
    template <class D>
    std::unique_ptr<D> Open() {
        auto d = std::make_unique<D>(g, nullptr, kBaseStation);
        d->show();
        d->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d.get()));
        return d;
    }
    // Types into a box that has the focus, then ends with `key`.
    void Type(QLineEdit* box, const char* text, Qt::Key key) {
        box->setFocus();
        ASSERT_TRUE(test::WaitFor([&] { return box->hasFocus(); }));
        EXPECT_EQ(box->property("Tag").toString(), "HasFocus");
        EXPECT_EQ(box->styleSheet(), "color: red");
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, key);
        EXPECT_EQ(box->property("Tag").toString(), "");
        EXPECT_EQ(box->styleSheet(), "");
    }
};

TEST_F(BaseStationWindows, DataLinkManagementSendsAllFourReservationsWhateverItShows) {
    auto d = Open<frmMsg20>();
    EXPECT_EQ(d->windowTitle(), "Send a Msg 20  - Data link management");
    EXPECT_EQ(d->cmbNoOfOffsets->currentText(), "1");
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(d->frameOffset[static_cast<std::size_t>(r)]->isVisible(), r == 0) << r;
        for (QComboBox* list : d->cmbList[static_cast<std::size_t>(r)]) EXPECT_EQ(list->currentText(), "0");
    }
    EXPECT_EQ(d->cmbList[0][3]->toolTip(), "No of slots beween the starting slot of each reservation block");
    EXPECT_EQ(d->cmbList[1][3]->toolTip(), "");

    Pick(d->cmbNoOfOffsets, 2);
    EXPECT_TRUE(d->frameOffset[2]->isVisible());
    EXPECT_FALSE(d->frameOffset[3]->isVisible());
    Pick(d->cmbList[2][0], 100);
    Pick(d->cmbList[0][3], d->cmbList[0][3]->findText("1125"));
    Pick(d->cmbNoOfOffsets, 0);
    EXPECT_FALSE(d->frameOffset[2]->isVisible());
    QTest::mouseClick(d->cmdSend[1], Qt::LeftButton);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_FALSE(d->isVisible());

    const auto s = Sentences();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].substr(0, 14), "!AIVDM,1,1,,B,");
    const auto m = Decoded();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].at("offset3"), "100");
    EXPECT_EQ(m[0].at("increment1"), "1125");

    // The next opening shows the reservations again, with one frame.
    auto again = Open<frmMsg20>();
    EXPECT_EQ(again->cmbList[2][0]->currentText(), "100");
    EXPECT_EQ(again->cmbList[0][3]->currentText(), "1125");
    EXPECT_EQ(again->cmbNoOfOffsets->currentText(), "1");
    EXPECT_FALSE(again->frameOffset[2]->isVisible());
}

TEST_F(BaseStationWindows, ChannelManagementCornersCommitOnEnterRevertOnEscAndStopAtThePole) {
    auto d = Open<frmMsg22>();
    EXPECT_EQ(d->txtData[0]->text(), " 0.0000 deg");
    EXPECT_EQ(d->lists.back()->currentText(), "4");
    EXPECT_EQ(Station().Msg22ZoneSize, 4);
    for (std::size_t k = 0; k + 1 < d->lists.size(); ++k) EXPECT_EQ(d->lists[k]->currentIndex(), 0);

    Type(d->txtData[0], "56,5", Qt::Key_Return);
    EXPECT_TRUE(d->cmdSend[0]->hasFocus());
    EXPECT_EQ(Station().AreaLat1, 56.5);
    EXPECT_EQ(d->txtData[0]->text(), " 56.5000 deg");

    Type(d->txtData[1], "13", Qt::Key_Escape);
    EXPECT_TRUE(d->cmdSend[0]->hasFocus());
    EXPECT_EQ(d->txtData[1]->text(), " 0.0000 deg");
    EXPECT_EQ(Station().AreaLon1, 0);
    EXPECT_TRUE(d->isVisible());  // neither key closes or sends
    EXPECT_TRUE(host.written.empty());

    Type(d->txtData[2], "-95", Qt::Key_Enter);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].title, "Illegal coordinate");
    EXPECT_EQ(Station().AreaLat2, -90);
    EXPECT_EQ(d->txtData[2]->text(), " -90.0000 deg");

    // A box left untouched keeps the stored value's precision.
    Station().AreaLon2 = 10.123456;
    d.reset();
    d = Open<frmMsg22>();
    Type(d->txtData[3], "", Qt::Key_Escape);
    d->txtData[3]->setFocus();
    d->cmdSend[0]->setFocus();
    EXPECT_EQ(Station().AreaLon2, 10.123456);

    Pick(d->lists[0], 2);  // Tx/Rx mode
    QTest::mouseClick(d->cmdSend[0], Qt::LeftButton);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    const auto m = Decoded();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].at("type"), "22");
    EXPECT_EQ(m[0].at("txrx"), "2");
    EXPECT_EQ(m[0].at("ne_lat"), "33900");
    EXPECT_EQ(m[0].at("sw_lat"), "-54000");

    // The group assignment dialog shows the same area and mode.
    auto g23 = Open<frmMsg23>();
    EXPECT_EQ(g23->txtData[0]->text(), " 56.5000 deg");
    EXPECT_EQ(g23->lists[1]->currentIndex(), 2);
}

TEST_F(BaseStationWindows, GroupAssignmentAddsTheCargoDigitToADecadeOnly) {
    auto d = Open<frmMsg23>();
    EXPECT_EQ(d->windowTitle(), "Send a Msg 23 - Group assignement command");
    EXPECT_EQ(d->cmbShip->currentText(), "  0 - Not defined");
    EXPECT_EQ(d->cmbCargo->currentText(), " 0 - Not specified");
    EXPECT_TRUE(d->cmbCargo->isEnabled());

    Pick(d->cmbShip, d->cmbShip->findData(60));
    Pick(d->cmbCargo, 3);
    EXPECT_EQ(Station().ShipType, 63);
    Pick(d->cmbShip, d->cmbShip->findData(31));
    EXPECT_EQ(Station().ShipType, 31);
    EXPECT_FALSE(d->cmbCargo->isEnabled());
    EXPECT_EQ(d->cmbCargo->currentIndex(), 3);  // shown, not sent
    Pick(d->cmbShip, d->cmbShip->findData(60));
    EXPECT_EQ(Station().ShipType, 63);
    Pick(d->lists[0], 4);  // station type
    QTest::mouseClick(d->cmdSend[1], Qt::LeftButton);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    const auto m = Decoded();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].at("shiptype"), "63");
    EXPECT_EQ(m[0].at("stationtype"), "4");

    // Reopened it shows the decade and the digit, and stores nothing new.
    Station().ShipType = 55;
    auto again = Open<frmMsg23>();
    EXPECT_EQ(again->cmbShip->currentData().toInt(), 55);
    EXPECT_EQ(again->cmbCargo->currentIndex(), 0);
    EXPECT_FALSE(again->cmbCargo->isEnabled());
    Station().ShipType = 201;  // from a configuration file, beyond the lists
    auto beyond = Open<frmMsg23>();
    EXPECT_EQ(beyond->cmbShip->currentIndex(), -1);
    EXPECT_EQ(Station().ShipType, 201);
}

TEST_F(BaseStationWindows, DGNSSDrawsCorrectionsPerCountAndStaysOpenWhileSending) {
    Station().Lat = 0;
    Station().Lon = 0;
    auto d = Open<frmMsg17>();
    EXPECT_EQ(d->txtStnID->text(), " 0");
    EXPECT_EQ(d->txtHgt->text(), "0.00");
    EXPECT_EQ(d->lblECEF[0]->text(), " 6378137.00 m");
    EXPECT_EQ(d->lblLat->text(), " 0.0000 deg");
    EXPECT_FALSE(d->chkGNSS[0]->isChecked());
    EXPECT_FALSE(d->cmbGNSS[0]->isEnabled());
    EXPECT_FALSE(d->cmdMsg16->isEnabled());
    EXPECT_EQ(d->hfgGNSS[1]->horizontalHeaderItem(4)->text(), "TB");

    QTest::mouseClick(d->chkGNSS[0], Qt::LeftButton);
    EXPECT_TRUE(d->cmbGNSS[0]->isEnabled());
    Pick(d->cmbGNSS[0], 17);
    EXPECT_EQ(d->hfgGNSS[0]->item(16, 0)->text(), "17");
    const QString prc = d->hfgGNSS[0]->item(0, 1)->text();
    Pick(d->cmbGNSS[0], 5);
    EXPECT_EQ(d->hfgGNSS[0]->item(4, 0)->text(), "05");
    EXPECT_EQ(d->hfgGNSS[0]->item(5, 0)->text(), "");
    EXPECT_NE(d->hfgGNSS[0]->item(0, 1)->text(), prc);

    d->txtHgt->setFocus();
    ASSERT_TRUE(test::WaitFor([&] { return d->txtHgt->hasFocus(); }));
    d->txtHgt->selectAll();
    QTest::keyClicks(d->txtHgt, "100");
    d->txtStnID->setFocus();
    EXPECT_EQ(d->txtHgt->text(), "100.00");
    EXPECT_EQ(d->lblECEF[0]->text(), "6378237.00 m");
    d->txtStnID->selectAll();
    QTest::keyClicks(d->txtStnID, "5000");
    d->txtHgt->setFocus();
    EXPECT_EQ(d->txtStnID->text(), " 1023");
    Pick(d->cmbHealth, 7);

    QTest::mouseClick(d->cmdMsg1, Qt::LeftButton);
    QTest::mouseClick(d->cmdMsg1, Qt::LeftButton);
    EXPECT_TRUE(d->isVisible());
    const auto s = Sentences();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].substr(0, 14), "!AIVDM,1,1,,A,");
    EXPECT_EQ(s[1].substr(0, 14), "!AIVDM,1,1,,B,");
    EXPECT_EQ(g.Msg17Data.MsgType, 1);
    EXPECT_EQ(g.Msg17Data.NoOfSat, 5);
    EXPECT_EQ(g.Msg17Data.StationID, 1023);
    EXPECT_EQ(g.Msg17Data.Health, 7);

    // Off again: the count drops to 0 and its grid empties.
    QTest::mouseClick(d->chkGNSS[0], Qt::LeftButton);
    EXPECT_EQ(d->cmbGNSS[0]->currentText(), "0");
    EXPECT_FALSE(d->cmbGNSS[0]->isEnabled());
    EXPECT_EQ(d->hfgGNSS[0]->item(0, 0)->text(), "");

    // The station data shows again at the next opening, from any base station.
    d.reset();
    auto again = Open<frmMsg17>();
    EXPECT_EQ(again->txtStnID->text(), " 1023");
    EXPECT_EQ(again->cmbHealth->currentText(), "7");
    EXPECT_EQ(again->txtHgt->text(), "100.00");
}

}  // namespace
}  // namespace kw
