#pragma once
// Grids whose lines are drawn whole whatever shape the area to draw has.
#include <QPaintEvent>
#include <QTableView>
#include <QTableWidget>

namespace kw {

// A table view draws its cells once but its grid lines rectangle by
// rectangle of the area to draw, each line only as high as its rectangle;
// where that area has rows one pixel high (below the rounded corner of a
// window standing over the grid), the lines there are missing. Drawing the
// area's bounding rectangle draws every line whole; what stands over the
// grid stays clipped out as before.
template <class View>
class GridDrawnWhole : public View {
  public:
    using View::View;

  protected:
    void paintEvent(QPaintEvent* e) override {
        QPaintEvent whole(e->region().boundingRect());
        View::paintEvent(&whole);
    }
};

}  // namespace kw
