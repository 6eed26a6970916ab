// Windows open where the user can reach them: within the screen's available
// area, whatever their own code asked for.
#include "shell/on_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

#include "shell/shell_fixture.h"

namespace kw {
namespace {

TEST(OnScreen, AWindowIsMovedTheLeastIntoTheArea) {
    const QRect area(0, 20, 1280, 980);
    const struct {
        QRect frame, expected;
    } cases[] = {
        {{100, 100, 400, 300}, {100, 100, 400, 300}},    // inside: stays
        {{100, 800, 400, 300}, {100, 700, 400, 300}},    // below the bottom: up
        {{1000, 100, 400, 300}, {880, 100, 400, 300}},   // beyond the right: left
        {{-50, 0, 400, 300}, {0, 20, 400, 300}},         // above and left: down and right
        {{100, 300, 400, 1200}, {100, 300, 400, 1200}},  // taller, its top inside: stays
        {{100, -40, 400, 1200}, {100, 20, 400, 1200}},   // taller, its top above: at the area's
        {{-10, 1010, 1400, 1100}, {0, 20, 1400, 1100}},  // larger and off: its top left at the area's
    };
    for (const auto& c : cases) EXPECT_EQ(WithinArea(c.frame, area), c.expected) << c.frame.y();
}

// Every top-level window is kept on its screen when it is shown; the runs
// with a screen of a given size say so (KELPWIND_SCREEN_HEIGHT).
TEST(OnScreen, AShownDialogLiesWithinTheScreen) {
    test::App();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    if (const QByteArray height = qgetenv("KELPWIND_SCREEN_HEIGHT"); !height.isEmpty()) {
        ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().height(), height.toInt());
    }
    QDialog dialog;
    dialog.resize(300, 200);
    dialog.move(area.left() + 10, area.bottom() - 50);  // most of it below the bottom
    dialog.show();
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(dialog.frameGeometry()));
    EXPECT_EQ(dialog.frameGeometry().bottom(), area.bottom());  // moved up, no further
}

}  // namespace
}  // namespace kw
