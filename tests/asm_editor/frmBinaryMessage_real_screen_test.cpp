// The tallest editor (FI 25) on a real X server with a window manager and a
// screen lower than the editor: it opens framed within the screen, the user
// pages its view down with a real click in the scroll bar, and a real click
// on SEND Ch A sends the message. The X server is started by the end-to-end
// test that runs this one (tests/e2e/real_screen_test.cpp); on any other
// platform it is skipped.
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "asm_editor/panel_window_fixture.h"
#include "shell/on_screen.h"
#include "shell/twips.h"
#include "support/rect_text.h"
#include "support/server_frames.h"

namespace kw {
namespace {

using test::WaitFor;

class EditorOnARealScreen : public test::PanelWindowTest {
  protected:
    // A real press and release of the left button at a point of the window's
    // coordinates, sent through the X server; false when xdotool failed or
    // hung (generous: the server may share a busy machine).
    static bool ClickAt(QWidget* w, const QPoint& at) {
        constexpr int kToolMs = 30000;
        const QPoint p = w->mapToGlobal(at) * w->devicePixelRatio();
        QProcess xdotool;
        xdotool.start("xdotool",
                      {"mousemove", "--sync", QString::number(p.x()), QString::number(p.y()), "click", "1"});
        if (!xdotool.waitForFinished(kToolMs)) {
            xdotool.kill();
            xdotool.waitForFinished(kToolMs);
            return false;
        }
        return xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
    }
    static QRect OnScreen(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }
};

TEST_F(EditorOnARealScreen, TheTallestEditorScrollsToSendAndSends) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs a real X server";
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    OpenChannel();
    test::ServerFrames server;
    frmBinaryMessageIMO289& e = Open(25, "Dangerous cargo indication");
    const QRect area = e.screen()->availableGeometry();
    ASSERT_LT(area.height(), Px(Layout_Editor(25).Height)) << "the screen is not lower than the editor";

    // Framed by the manager, title bar and all within the screen, from the
    // moment it appeared: at one place and size on the server.
    EXPECT_TRUE(WaitFor([&] { return Framed(&e) && !AwaitingFrame(&e); }, test::kUntilTheRunEnds));
    EXPECT_TRUE(area.contains(ManagerFrame(&e)))
        << "frame " << test::RectText(ManagerFrame(&e)) << " of " << test::RectText(e.geometry()) << " on "
        << test::RectText(area);
    EXPECT_EQ(server.OnePlaceOnTheScreen(server.ShownOf(static_cast<uint32_t>(e.winId()))), "")
        << "the editor's frame on the server";
    auto* view = e.findChild<QScrollArea*>();
    ASSERT_NE(view, nullptr);
    QPushButton* send = e.cmdSend[0];
    const auto sendInView = [&] {
        return OnScreen(view->viewport()).contains(OnScreen(send)) && area.contains(OnScreen(send));
    };
    EXPECT_FALSE(sendInView());

    // Pages down, clicking the bar's track just above its down arrow.
    // The bar shows once the view has laid out the window's last resize
    // (the manager's frame may come late on a busy machine).
    QScrollBar* bar = view->verticalScrollBar();
    ASSERT_TRUE(WaitFor([&] { return bar->isVisible(); }, test::kUntilTheRunEnds));
    for (int page = 0; page < 10 && !sendInView(); ++page) {
        const int before = bar->value();
        ASSERT_TRUE(ClickAt(bar, QPoint(bar->width() / 2, bar->height() - bar->width() - 2)));
        ASSERT_TRUE(WaitFor([&] { return bar->value() != before; }, test::kUntilTheRunEnds));
    }
    ASSERT_TRUE(sendInView()) << "SEND Ch A at " << test::RectText(OnScreen(send))
                              << " not brought into view " << test::RectText(OnScreen(view->viewport()))
                              << ", scrolled " << bar->value() << " of " << bar->maximum();

    ASSERT_TRUE(ClickAt(send, send->rect().center()));
    EXPECT_TRUE(WaitFor([&] { return !e.isVisible(); }, test::kUntilTheRunEnds));
    const test::GpsdObject sent = SentAndDecoded([](const auto& s) { return test::GpsDecode(s); });
    EXPECT_EQ(sent.at("type"), "6");
    EXPECT_EQ(sent.at("dac"), "1");
    EXPECT_EQ(sent.at("fid"), "25");
}

}  // namespace
}  // namespace kw
