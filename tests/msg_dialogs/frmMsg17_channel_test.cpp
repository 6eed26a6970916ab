// The DGNSS dialog of the running program, opened as the base station's
// button opens it, sends its messages 17 out on a real TCP channel, where
// gpsd's decoder reads them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/settings.h"
#include "msg_dialogs/dialog_channel.h"
#include "msg_dialogs/frmMsg17.h"
#include "support/gpsdecode.h"

namespace kw {
namespace {

TEST(DGNSSDialogOnTheChannel, MessagesFromTheDialogDecodeInGpsd) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    test::DialogChannel channel;
    test::WindowStage& stage = channel.stage;
    Global_Module& g = channel.g;
    const int slot = UserSlots::FirstBaseStation;
    ASSERT_TRUE(SlotActive(g, slot));
    QWidget* objectWindow = stage.ObjectWindow(slot, false);
    objectWindow->move(40, 30);
    ASSERT_TRUE(channel.Open());

    // The user ticks GPS, chooses 5 satellites, sends the corrections and the
    // station's coordinates, and closes the dialog.
    bool driven = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<frmMsg17*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        // At the object window's place in the main window; wider than the
        // test screen from there, it starts further left.
        const QPoint asked = stage.Main().pos() + objectWindow->pos();
        EXPECT_EQ(d->y(), asked.y());
        EXPECT_LE(d->x(), asked.x());
        QTest::mouseClick(d->chkGNSS[0], Qt::LeftButton);
        d->cmbGNSS[0]->setCurrentIndex(5);
        emit d->cmbGNSS[0]->activated(5);
        QTest::mouseClick(d->cmdMsg1, Qt::LeftButton);
        QTest::mouseClick(d->cmdMsg3, Qt::LeftButton);
        driven = true;
        d->reject();
    });
    Show_frmMsg17(g, &stage.Main(), slot);
    ASSERT_TRUE(driven);
    EXPECT_EQ(g.CurrentBaseStation, slot);

    ASSERT_TRUE(test::WaitFor([&] { return channel.Messages('A').size() >= 2; }));
    const auto decoded = test::GpsDecode(channel.Messages('A'));
    ASSERT_EQ(decoded.size(), 2u);
    const AISObject& station = g.AISObjects[slot];
    for (const auto& m : decoded) {
        EXPECT_EQ(m.at("type"), "17");
        EXPECT_EQ(m.at("mmsi"), std::to_string(station.MMSI));
        EXPECT_EQ(m.at("lat"), std::to_string(static_cast<long>(station.Lat * 600)));
    }
    // "<bits>:<hex>": the first six data bits are the RTCM message type, 1
    // then 3, before station id 0; five satellites take 5 + 4 words of 24
    // bits after the 40-bit header, the coordinates 4.
    EXPECT_EQ(decoded[0].at("data").substr(0, 6), "256:04");
    EXPECT_EQ(decoded[1].at("data").substr(0, 6), "136:0c");
}

}  // namespace
}  // namespace kw
