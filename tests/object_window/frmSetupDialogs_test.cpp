// The object window's set-up dialogs in the running program, opened by the
// window's buttons: the date and time picker behind the ETA button (message
// 5 on the channel, read by gpsd), "Set N/A Items" writing into the window,
// and the communication-state editor's OK and Cancel.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cstdint>

#include "core/vb.h"
#include "msg_dialogs/dialog_channel.h"
#include "object_window/frmAISVessel.h"
#include "object_window/frmCommunicationState.h"
#include "object_window/frmNotAvailableSetup.h"
#include "object_window/frmSetTimeDate.h"
#include "shell/frmMain.h"
#include "sim/main_window.h"
#include "sim/timer_hub.h"
#include "support/gpsdecode.h"

namespace kw {
namespace {

class SetupDialogsTest : public ::testing::Test {
  protected:
    frmAISVessel& Window(int slot) {
        EXPECT_TRUE(SlotActive(g, slot));
        auto* frame = qobject_cast<QMdiSubWindow*>(channel.stage.ObjectWindow(slot, true));
        return *qobject_cast<frmAISVessel*>(frame->widget());
    }
    // The two-sentence messages received, in order.
    std::vector<std::string> TwoSentenceLines() {
        std::vector<std::string> out;
        for (const std::string& l : channel.Lines())
            if (l.find("VDM,2,") != std::string::npos) out.push_back(l);
        return out;
    }
    // Waits until a message 5 of mmsi with the ETA eta (as gpsdecode writes
    // it) has come among the two-sentence lines from the index `from` on.
    // Every object reports on the same channel, in any order: the message is
    // known by what it is, not by where it stands.
    bool Message5Arrives(std::size_t from, long mmsi, const std::string& eta) {
        std::size_t decoded = from;
        return test::WaitFor([&] {
            const std::vector<std::string> lines = TwoSentenceLines();
            if (lines.size() <= decoded) return false;
            decoded = lines.size();
            const auto messages =
                test::GpsDecode({lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end()});
            return std::any_of(messages.begin(), messages.end(), [&](const test::GpsdObject& m) {
                const auto field = [&m](const char* key) {
                    const auto it = m.find(key);
                    return it == m.end() ? std::string() : it->second;
                };
                return field("type") == "5" && field("mmsi") == std::to_string(mmsi) && field("eta") == eta;
            });
        });
    }

    test::DialogChannel channel;
    Global_Module& g = channel.g;
};

TEST_F(SetupDialogsTest, ETAButtonPicksADateAndClassAResendsMessage5) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    ASSERT_TRUE(channel.Open());
    constexpr int slot = UserSlots::FirstClassA;
    frmAISVessel& w = Window(slot);
    const int year = Year(g.host->Now());
    const int february = Day(DateSerial(year, 3, 0));
    g.AISObjects[slot].ETA = DateSerial(year - 1, 1, 31) + TimeSerial(10, 0, 0);
    w.VoyageDataChanged();
    EXPECT_EQ(w.cmdETA->text(), "31 Jan  10:00");
    // The object's first scheduled message 5 goes a few seconds after it
    // loads, the next one six minutes after that. Picked once the first has
    // gone, the new ETA is on air before the next is due only if the pick
    // sends it.
    const Timer* timer5 = w.Form().Timer5;
    ASSERT_TRUE(test::WaitFor([&] { return timer5->Interval() == 60000; })) << "no first scheduled message 5";
    const std::int64_t nextScheduled = timer5->DueAt() + 5 * 60000;
    const std::size_t before = TwoSentenceLines().size();

    test::WhenShown<frmSetTimeDate>([&](frmSetTimeDate& d) {
        EXPECT_EQ(d.windowTitle(), "Set date for " + FromWin1252(g.AISObjects[slot].Name));
        EXPECT_EQ(d.lblDate->text(), "31 Jan");
        EXPECT_EQ(d.lstMonth->currentItem()->text(), "Jan");
        d.lstMonth->setCurrentRow(1);
        EXPECT_EQ(d.lstDay->count(), february);
        EXPECT_EQ(d.lstDay->currentRow(), february - 1);
        EXPECT_EQ(d.lblDate->text(), QString("%1 Feb").arg(february));
        d.lstHour->setCurrentRow(6);
        d.lstMin->setCurrentRow(45);
        EXPECT_EQ(d.lblTime->text(), "06:45");
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    });
    w.cmdETA->click();
    EXPECT_EQ(w.cmdETA->text(), QString("%1 Feb  06:45").arg(february));

    // The object sends its message 5 again, with the new ETA, before its
    // schedule would.
    EXPECT_TRUE(
        Message5Arrives(before, g.AISObjects[slot].MMSI, QString("02-%1T06:45Z").arg(february).toStdString()))
        << "no message 5 of " << g.AISObjects[slot].MMSI << " with the new ETA";
    EXPECT_LT(g.hub.NowMs(), nextScheduled) << "the new ETA came with the scheduled message 5";

    // Cancel leaves the ETA and the caption.
    test::WhenShown<frmSetTimeDate>([](frmSetTimeDate& d) {
        d.lstHour->setCurrentRow(1);
        QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
    });
    w.cmdETA->click();
    EXPECT_EQ(w.cmdETA->text(), QString("%1 Feb  06:45").arg(february));
    EXPECT_EQ(g.AISObjects[slot].ETA, DateSerial(year, 2, february) + TimeSerial(6, 45, 0));
}

TEST_F(SetupDialogsTest, NotAvailableSetupWritesIntoTheObjectWindow) {
    ASSERT_TRUE(channel.Open());
    constexpr int slot = UserSlots::FirstClassA;
    frmAISVessel& w = Window(slot);
    g.AISObjects[slot].ETA = DateSerial(2026, 5, 17);
    g.AISObjects[slot].TimeStamp = 0;
    g.CurrentObjectNo = 0;
    const QString na20(20, '@');
    test::WhenShown<frmNotAvailableSetup>([&](frmNotAvailableSetup& d) {
        EXPECT_EQ(d.windowTitle(), "Setup N/A Items");
        EXPECT_EQ(d.lblVessel->text(), w.windowTitle());
        EXPECT_GE(d.width(), Px(5325));  // the static-data column shown
        const QMdiSubWindow* frame = w.SubWindow();
        // Placed from the object window's centre, then moved left no more
        // than it takes to keep it on the screen (checked again once shown).
        QCoreApplication::processEvents();
        const QPoint placed = frame->mapToGlobal(QPoint(frame->width() / 2, frame->height() / 2 - Px(1000)));
        EXPECT_EQ(d.y(), placed.y());
        EXPECT_LE(d.x(), placed.x());
        EXPECT_TRUE(d.screen()->availableGeometry().contains(d.frameGeometry()))
            << d.frameGeometry().x() << "+" << d.frameGeometry().width();
        EXPECT_TRUE(d.x() == placed.x() ||
                    d.frameGeometry().right() >= d.screen()->availableGeometry().right() - 2);
        EXPECT_FALSE(d.chkStaticData[0]->isChecked());
        d.chkStaticData[0]->click();
        EXPECT_EQ(w.txtData[11]->text(), na20);
        EXPECT_EQ(w.windowTitle(), "AIS Vessel 1-" + na20);
        d.chkStaticData[4]->click();
        EXPECT_EQ(w.cmdETA->text(), "n/a");
        d.chkNoAvailable[1]->click();
        EXPECT_EQ(w.txtData[3]->text(), "n/a");
        EXPECT_EQ(w.txtData[4]->text(), "n/a");
        // The time-stamp options: enabled by their box, one at a time.
        EXPECT_FALSE(d.optTimeStamp[2]->isEnabled());
        d.chkNoAvailable[4]->click();
        d.optTimeStamp[2]->click();
        d.optTimeStamp[2]->click();  // a second click keeps it
        EXPECT_TRUE(d.optTimeStamp[2]->isChecked());
        d.optTimeStamp[0]->click();
        EXPECT_FALSE(d.optTimeStamp[2]->isChecked());
        EXPECT_EQ(g.AISObjects[slot].TimeStamp, 60);
        d.Command1->click();
    });
    w.cmdNotAvailable->click();
    EXPECT_EQ(g.CurrentObjectNo, slot);
    EXPECT_EQ(g.AISObjects[slot].Name, std::string(20, '@'));
    EXPECT_EQ(g.AISObjects[slot].ETA, 0);
    EXPECT_EQ(g.AISObjects[slot].SOG, AISObject::SOGNotAvailable);
}

TEST_F(SetupDialogsTest, CommunicationStateCancelKeepsAndOKStores) {
    constexpr int slot = 2;
    frmAISVessel& w = Window(slot);
    AISObject& o = g.AISObjects[slot];
    // The time-out counts down at each full minute of the clock; a test that
    // runs across one would see 3 where Cancel kept 4.
    channel.stage.Main().timers().timer_SlotTimeOut->SetEnabled(false);
    o.SyncState = 0;
    o.SlotTimeout = 4;
    o.SubMessage = 1200;
    const auto pick = [](QComboBox* list, int index) {
        list->setCurrentIndex(index);
        emit list->activated(index);
    };
    test::WhenShown<frmCommunicationState>([&](frmCommunicationState& d) {
        EXPECT_EQ(d.cmbSlotTimeOut->currentText(), "4 frames left until slot change");
        EXPECT_EQ(d.cmbSubMessage[1]->currentText(), "1200");
        EXPECT_TRUE(d.cmbSubMessage[1]->isEnabled());
        for (int list : {0, 2}) {
            EXPECT_FALSE(d.cmbSubMessage[list]->isEnabled());
            EXPECT_EQ(d.cmbSubMessage[list]->currentText(), "0");
        }
        EXPECT_EQ(d.cmbSubMessage[0]->itemText(d.cmbSubMessage[0]->count() - 1), "16383");
        EXPECT_EQ(d.cmbSubMessage[1]->itemText(d.cmbSubMessage[1]->count() - 1), "2249");
        EXPECT_EQ(d.cmbSubMessage[2]->itemText(d.cmbSubMessage[2]->count() - 1), "2362");
        pick(d.cmbSyncState, 3);
        pick(d.cmbSlotTimeOut, 1);
        for (int list = 0; list <= 2; ++list) EXPECT_FALSE(d.cmbSubMessage[list]->isEnabled());
        QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
    });
    w.cmdCommunicationState->click();
    EXPECT_EQ(g.CurrentObjectNo, slot);
    EXPECT_FALSE(o.CommStateManual);
    EXPECT_EQ(o.SyncState, 0);
    EXPECT_EQ(o.SlotTimeout, 4);

    test::WhenShown<frmCommunicationState>([&](frmCommunicationState& d) {
        pick(d.cmbSyncState, 2);
        pick(d.cmbSlotTimeOut, 7);
        pick(d.cmbSubMessage[0], 12);
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    });
    w.cmdCommunicationState->click();
    EXPECT_TRUE(o.CommStateManual);
    EXPECT_EQ(o.SyncState, 2);
    EXPECT_EQ(o.SlotTimeout, 7);
    EXPECT_EQ(o.SubMessage, 12);
}

}  // namespace
}  // namespace kw
