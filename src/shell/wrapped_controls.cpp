#include "shell/wrapped_controls.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace kw {

namespace {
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
    const bool check = qobject_cast<const QCheckBox*>(&b) != nullptr;
    return b.style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &opt,
                                     &b);
}

void WrapButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString caption = opt.text;
    opt.text.clear();
    p.drawControl(QStyle::CE_PushButton, opt);
    const QRect r = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    p.drawItemText(r, Qt::AlignCenter | kWrapFlags, palette(), isEnabled(), caption, QPalette::ButtonText);
}

void WrapCheck::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString caption = opt.text;
    opt.text.clear();
    p.drawControl(QStyle::CE_CheckBox, opt);
    const QRect r = style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, this);
    p.drawItemText(r, Qt::AlignLeft | Qt::AlignVCenter | kWrapFlags, palette(), isEnabled(), caption,
                   QPalette::WindowText);
}

}  // namespace kw
