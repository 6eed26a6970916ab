#pragma once
// What a window shows on its screen, to hold against a fresh drawing of it.
#include <QImage>
#include <QRect>
#include <QStringList>

class QTableView;
class QWidget;

namespace kw::test {

// What the screen shows of a top-level window: on a real X server the
// server's picture of it, elsewhere what the window holds to show.
QImage Shown(QWidget* window);

// A fresh drawing of the whole window.
QImage Afresh(QWidget* window);

// Lets the windows draw what they have been asked to, running no timer
// meanwhile. A tick (a caret's blink, a value sent, the table moving on)
// changes what a fresh drawing shows before the screen has it, and draws
// over what a fault left undrawn; so the screen is held against a fresh
// drawing right after this, with no event processed in between.
void DrawWhatWasAsked();

// The pixels that shown (the screen of w's main window) shows otherwise
// than w drawn on its own, of what w's holders let show, leaving out what
// the area's windows above it cover; and the rectangle they lie in, in w's
// terms.
struct DrawnWrongPart {
    int pixels = 0;
    QRect bounds;
};
DrawnWrongPart DrawnWrong(QWidget* w, const QImage& shown);

// The rows of a grid in a window of the main window's area that shown (the
// main window's screen) draws otherwise than the grid drawn on its own,
// leaving out what the area's windows above it cover; one line for each.
QStringList GridRowsDrawnWrong(QTableView* grid, const QImage& shown);

}  // namespace kw::test
