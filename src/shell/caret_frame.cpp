#include "shell/caret_frame.h"

#include <QLineEdit>
#include <QPaintEvent>

namespace kw {

namespace {
// A text box's rounded, smoothed corners let what lies beneath show through,
// and some styles draw its outermost line partly transparent.
constexpr int kCorner = 3;
}  // namespace

bool CaretFrame::CoveredByTextBox(const QRegion& region) const {
    if (region.isEmpty()) return false;
    const QRect bounds = region.boundingRect();
    for (QObject* child : children()) {
        const auto* box = qobject_cast<const QLineEdit*>(child);
        // Without its frame a text box draws no background of its own.
        if (!box || !box->isVisible() || !box->hasFrame() || !box->palette().base().isOpaque()) continue;
        const QRect r = box->geometry();
        if (r.adjusted(kCorner, 1, -kCorner, -1).contains(bounds) ||
            r.adjusted(1, kCorner, -1, -kCorner).contains(bounds))
            return true;
    }
    return false;
}

void CaretFrame::paintEvent(QPaintEvent* e) {
    if (CoveredByTextBox(e->region())) return;
    QGroupBox::paintEvent(e);
}

}  // namespace kw
