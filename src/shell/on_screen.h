#pragma once
// Every window opens where the user can reach it: within the available area
// of its screen (inside the task bars), or, for a window of the main
// window's area, within the part of the area in view.
#include <QRect>

class QMdiSubWindow;
class QWidget;

namespace kw {

// frame moved the least so that it lies within area; along a side where it
// is larger than the area, its start (title bar and close box) stays where
// it lies inside the area, else moves to the area's start.
QRect WithinArea(const QRect& frame, const QRect& area);

// Moves a top-level window within the available area of the screen it
// opens on.
void KeepOnScreen(QWidget* window);
// Moves a window of the main window's area within the area's view.
void KeepInView(QMdiSubWindow* window);

// From now on each top-level window (main window, dialogs, boxes) is kept on
// its screen as it is shown, wherever its own code placed it. Called once,
// after the application is made.
void KeepWindowsOnScreen();

}  // namespace kw
