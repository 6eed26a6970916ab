/*
 * Compares the picture a window has on screen with a new rendering made by grab(), pixel by pixel.
 * The two comparing functions take a picture of the whole main window, shift each position by the
 * widget's place in that window and look up the same spot in the widget's own rendering. All
 * pictures are converted to RGB32 first, so differing image formats cannot count as a difference.
 * Spots under higher MDI windows are left out by both, through one shared helper.
 */
#include "windows/shown.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QTableView>
#include <QWidget>

namespace kw::test {

QImage Shown(QWidget* window) {
    if (QGuiApplication::platformName() == "xcb")
        return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    // The cast gives null when the backing store does not paint into a QImage; the caller then
    // gets a null image, as it does without a backing store.
    auto* held =
        window->backingStore() ? dynamic_cast<QImage*>(window->backingStore()->paintDevice()) : nullptr;
    return held ? held->convertToFormat(QImage::Format_RGB32) : QImage();
}

QImage Afresh(QWidget* window) { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }

void DrawWhatWasAsked() {
    // What a round's events ask to be drawn is drawn in the next round; a
    // few rounds see a resize through its layout to its drawing.
    constexpr int kRounds = 5;
    for (int round = 0; round < kRounds; ++round)
        QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
}

namespace {

// What the windows of the main window's area above the one that holds w
// cover, in the main window's terms.
QRegion CoveredAbove(QWidget* w) {
    QWidget* main = w->window();
    QMdiSubWindow* own = nullptr;
    // The climb starts at w itself and ends at the nearest MDI window; with none found, the region
    // stays empty.
    for (QWidget* p = w; p && !own; p = p->parentWidget()) own = qobject_cast<QMdiSubWindow*>(p);
    QRegion covered;
    // StackingOrder lists the lowest window first, so whatever was gathered before own is reached
    // gets dropped there.
    if (own && own->mdiArea())
        for (QMdiSubWindow* other : own->mdiArea()->subWindowList(QMdiArea::StackingOrder)) {
            if (other == own)
                covered = QRegion();  // what lies beneath covers nothing
            else if (other->isVisible())
                covered += QRect(other->mapTo(main, QPoint()), other->size());
        }
    return covered;
}

}  // namespace

DrawnWrongPart DrawnWrong(QWidget* w, const QImage& shown) {
    QWidget* main = w->window();
    const QPoint at = w->mapTo(main, QPoint());
    // What w's holders let show of it.
    QRect seen(at, w->size());
    for (QWidget* p = w->parentWidget(); p && p != main; p = p->parentWidget())
        seen &= QRect(p->mapTo(main, QPoint()), p->size());
    // Keeps every lookup in shown within its bounds; a null image leaves nothing to compare.
    seen &= shown.rect();
    const QRegion covered = CoveredAbove(w);
    const QImage alone = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    DrawnWrongPart wrong;
    // With w at (100, 50), pixel (103, 52) of shown is held against (3, 2) of alone.
    for (int y = seen.top(); y <= seen.bottom(); ++y)
        for (int x = seen.left(); x <= seen.right(); ++x)
            if (shown.pixel(x, y) != alone.pixel(x - at.x(), y - at.y()) && !covered.contains(QPoint(x, y))) {
                ++wrong.pixels;
                // Differences at (3, 2) and (7, 5) give bounds 5 wide and 4 high at (3, 2).
                wrong.bounds |= QRect(x - at.x(), y - at.y(), 1, 1);
            }
    return wrong;
}

QStringList GridRowsDrawnWrong(QTableView* grid, const QImage& shown) {
    QWidget* main = grid->window();
    const QRegion covered = CoveredAbove(grid);
    const QImage alone = grid->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The cell rectangles and the rendering count from the viewport's corner, not the grid's,
    // which would add the headers and frame.
    const QPoint at = grid->viewport()->mapTo(main, QPoint());
    const QAbstractItemModel* m = grid->model();
    QStringList wrong;
    for (int row = 0; row < m->rowCount(); ++row) {
        // Joining the first and last cells spans the whole row, grid lines between them included.
        const QRect cells =
            grid->visualRect(m->index(row, 0)).united(grid->visualRect(m->index(row, m->columnCount() - 1)));
        int pixels = 0;
        for (int y = cells.top(); y <= cells.bottom(); ++y)
            for (int x = cells.left(); x <= cells.right(); ++x)
                if (!covered.contains(at + QPoint(x, y)) &&
                    shown.pixel(at + QPoint(x, y)) != alone.pixel(x, y))
                    ++pixels;
        if (pixels > 0)
            wrong << QString("row %1 \"%2\": %3 pixels")
                         .arg(row)
                         .arg(m->data(m->index(row, 1)).toString())
                         .arg(pixels);
    }
    return wrong;
}

}  // namespace kw::test
