/*
 * Paints push buttons and check boxes in two passes: the style draws the control with an empty
 * caption, then the caption is drawn word-wrapped into the contents rectangle that the style
 * reports. CaptionRect asks the style for that kind of rectangle from outside a paint event.
 */
#include "shell/wrapped_controls.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace kw {

namespace {
// Filled by hand because initStyleOption is protected in the button classes and cannot be called
// through a QAbstractButton reference.
QStyleOptionButton OptionOf(const QAbstractButton& b) {
    QStyleOptionButton opt;
    opt.initFrom(&b);
    opt.text = b.text();
    opt.icon = b.icon();
    opt.iconSize = b.iconSize();
    return opt;
}
}  // namespace

QRect CaptionRect(const QAbstractButton& b) {
    const QStyleOptionButton opt = OptionOf(b);
    // Whatever is not a QCheckBox is measured as a push button.
    const bool check = qobject_cast<const QCheckBox*>(&b) != nullptr;
    return b.style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents,
                                     &opt, &b);
}

namespace {
// The control drawn without its caption, then the caption wrapped into its place.
void PaintWrapped(QAbstractButton& b, QStyleOptionButton opt, QStyle::ControlElement control,
                  QStyle::SubElement place, int alignment, QPalette::ColorRole role) {
    QStylePainter p(&b);
    const QString caption = opt.text;
    // With its text left in, the style would draw the caption on one line beneath the wrapped one.
    // opt is a copy, so the button keeps its text.
    opt.text.clear();
    p.drawControl(control, opt);
    const QRect r = b.style()->subElementRect(place, &opt, &b);
    p.drawItemText(r, alignment | kWrapFlags, b.palette(), b.isEnabled(), caption, role);
}
}  // namespace

void WrapButton::paintEvent(QPaintEvent*) {
    QStyleOptionButton opt;
    initStyleOption(&opt);
    PaintWrapped(*this, opt, QStyle::CE_PushButton, QStyle::SE_PushButtonContents, Qt::AlignCenter,
                 QPalette::ButtonText);
}

void WrapCheck::paintEvent(QPaintEvent*) {
    QStyleOptionButton opt;
    initStyleOption(&opt);
    PaintWrapped(*this, opt, QStyle::CE_CheckBox, QStyle::SE_CheckBoxContents,
                 Qt::AlignLeft | Qt::AlignVCenter, QPalette::WindowText);
}

}  // namespace kw
