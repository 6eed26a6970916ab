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

// frame made no larger than area along either side, then moved within it
// (WithinArea): the whole frame, title bar included, lies in the area.
QRect FitWithinArea(const QRect& frame, const QRect& area);

// Moves a top-level window within the available area of the screen it
// opens on.
void KeepOnScreen(QWidget* window);
// Moves a top-level window within that area and makes it smaller where its
// frame is larger than the area.
void FitOnScreen(QWidget* window);
// Marks a window that is kept on screen by FitOnScreen when it is shown (the
// main window, whose stored size may not fit this screen).
void FitsOnScreen(QWidget* window);
inline constexpr const char* kFitsOnScreenProperty = "fitsOnScreen";
// Moves a window of the main window's area within the area's view.
void KeepInView(QMdiSubWindow* window);

// From now on each top-level window (main window, dialogs, boxes) is kept on
// its screen as it is shown, wherever its own code placed it, and once more
// when the window manager has framed it (its title bar counts). Called once,
// after the application is made.
void KeepWindowsOnScreen();

}  // namespace kw
