// Pressing ">" on an object window of each kind: right after, the screen
// shows the expanded window as a fresh drawing of it does, the kind's frames
// that stand over others included (they kept what lay beneath until the area
// scrolled). Runs on the offscreen platform and on a real X server with a
// window manager (tests/e2e/real_screen_test.cpp).
#include <gtest/gtest.h>

#include <QMdiSubWindow>
#include <QPushButton>

#include "object_window/frmAISVessel.h"
#include "shell/frmMain.h"
#include "windows/shown.h"
#include "windows/window_list.h"

namespace kw {
namespace {

// Pixels of rect (in window's coordinates) that the screen shows otherwise
// than a fresh drawing of the window, once what was asked is drawn.
int PixelsDrawnWrong(QWidget* window, const QRect& rect) {
    test::DrawWhatWasAsked();
    const QImage shown = test::Shown(window), afresh = test::Afresh(window);
    const QRect r = rect & window->rect();
    int wrong = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (shown.pixel(x, y) != afresh.pixel(x, y)) ++wrong;
    return wrong;
}

TEST(ObjectWindowExpand, EachKindIsDrawnWholeRightAfterExpanding) {
    test::WindowStage stage;
    QWidget* main = &stage.Main();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    for (const auto& [slot, kind] : test::kObjectKinds) {
        SCOPED_TRACE(kind);
        auto* frame = qobject_cast<QMdiSubWindow*>(stage.ObjectWindow(slot, false));
        ASSERT_NE(frame, nullptr);
        auto* w = qobject_cast<frmAISVessel*>(frame->widget());
        ASSERT_NE(w, nullptr);
        const auto onMain = [&] { return QRect(frame->mapTo(main, QPoint()), frame->size()); };
        // Collapsed and drawn, over the object table. Generous: each
        // comparison is slow on a busy machine.
        ASSERT_TRUE(test::WaitFor([&] { return PixelsDrawnWrong(main, onMain()) == 0; }, 60000));
        w->cmdExpand->click();
        ASSERT_EQ(w->cmdExpand->text(), "<");
        // Drawn as the expansion asks, before any tick draws over it.
        EXPECT_EQ(PixelsDrawnWrong(main, onMain()), 0)
            << "pixels of the expanded window drawn otherwise than afresh";
        frame->hide();
    }
}

}  // namespace
}  // namespace kw
