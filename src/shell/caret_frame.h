#pragma once
// A group box that is not drawn again for a repaint lying wholly inside one of
// its text boxes, as the caret's blink does twice a second while a box has the
// focus: the text box fills that place with opaque paint, so nothing the box
// would draw beneath it can show, and the box's drawing (its border and the
// layout of its title) costs more than the text box's own.
#include <QGroupBox>

namespace kw {

class CaretFrame : public QGroupBox {
    Q_OBJECT
  public:
    using QGroupBox::QGroupBox;
    // Whether one of its text boxes covers region (in this box's coordinates)
    // with opaque paint.
    bool CoveredByTextBox(const QRegion& region) const;

  protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace kw
