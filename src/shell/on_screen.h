#pragma once
// Every window opens where the user can reach it: within the available area
// of its screen (inside the task bars), or, for a window of the main
// window's area, within the part of the area in view. A window larger than
// that area is made smaller, and what no longer shows scrolls into view.
#include <QRect>
#include <QSize>
#include <QString>

class QFontMetrics;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QScreen;
class QWidget;

namespace kw {

// The screen's available area, of the toolkit's pixels that lie wholly on
// the screen: the area windows are kept within.
QRect WholeArea(const QScreen& screen);

// frame moved the least so that it lies within area; along a side where it
// is larger than the area, it starts at the area's start, so that its start
// (title bar and close box) and as much of the rest as the area holds show.
QRect WithinArea(const QRect& frame, const QRect& area);

// Brings a top-level window within the available area of the screen it
// opens on: moved there, and made smaller where its frame is larger. A
// window that cannot shrink so far (its controls placed by the design's
// geometry, or a layout that needs more room) then shows its controls in a
// view that scrolls, so that every control, the buttons at its foot
// included, can be reached; on a screen where it fits, it keeps its size
// and its controls their places. In that view the wheel over a list, a spin
// box or a tab bar without the focus scrolls the view and leaves the value
// alone.
void BringOntoScreen(QWidget* window);

// Marks the label that holds a box's text (a label in the box's layout). On
// a screen too low for the box, BringOntoScreen moves that label alone into
// a view that scrolls it down, as low as the screen leaves room for (a few
// lines at least), so that the box's other controls, its buttons below the
// text, stay in view from the moment it appears; the box takes the height
// its layout then needs. There, a run of the text without a break breaks
// where it must (BreakableText) whenever its lines become narrower.
void ScrollsAlone(QLabel* text);

// The widget a window's controls lie in: the window itself, or the
// scrolled view's contents once it scrolls them.
QWidget* ControlsOf(QWidget* window);

// Gives the window's controls a new fixed size (the window's own, or its
// scrolled contents'); a shown window is brought onto its screen again. A
// window that its code sizes again once shown does so through these, so
// that a window that scrolls its controls keeps scrolling them.
void FixControlsSize(QWidget* window, const QSize& size);
// The same for the width alone.
void FixControlsWidth(QWidget* window, int width);

// Moves a shown window of the main window's area the least that brings it
// whole into the area's view, as the view is once the scroll bars that its
// new place leaves the area are shown or gone, and once the area has
// scrolled back as far as its windows there let it; one larger than that
// view shows its top-left part. One already wholly in view stays put.
void KeepInView(QMdiSubWindow* window);
// Once the area shows no window but panels fitted to its view, scrolls it
// back to its start, so that no scroll bar stays over the empty area.
void ScrollBackWhenEmpty(QMdiArea* area);
// Keeps a window of the main window's area that stands in the area's corner
// within the area's view: its controls, at their places in a whole of the
// size controls, lie in a view that scrolls them (ControlsOf gives where),
// and the window is as large as they are where the area's view allows, else
// the view's size, with the scroll bars the rest needs. Called again when
// that size or the area's view changes.
void FitPanelToView(QMdiSubWindow* window, const QSize& controls);

// A box's text for a label that wraps it into lines `width` wide: a run
// with no break in it (a long number typed without blanks) that is wider
// than a line may break after any of its characters, by a mark that draws
// nothing, so that every character stands within the lines and scrolling
// down reads it all. A text with no such run comes back as it is.
QString BreakableText(const QString& text, const QFontMetrics& metrics, int width);

// From now on each top-level window (main window, dialogs, boxes) is brought
// onto its screen as it is shown, wherever its own code placed it, and once
// more when the window manager has framed it (its title bar counts). Called
// once, after the application is made.
void KeepWindowsOnScreen();
// The frame the window manager gives a top-level window, its title bar and
// edges around the window's contents, as the manager last told it: as it
// frames the window or changes its frame, and on X also before the window
// is shown, asked as it appears. The window's own rectangle while the
// manager has told none.
QRect ManagerFrame(const QWidget* window);
// Whether the frame the window manager gives the window is known: until
// it is, the frame it tells is the window's own rectangle, or one it is
// still making (1 by 1 pixels), smaller than the window.
bool Framed(const QWidget* window);

// Whether a window shown since is still being brought within its screen as
// the window manager frames it: its place is not yet the one it keeps.
bool AwaitingFrame(const QWidget* window);

}  // namespace kw
