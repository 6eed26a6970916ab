#pragma once
// Buttons and check boxes whose caption breaks between words when it is
// wider than the control, as the layouts expect: a 49-pixel button reads
// "Send a" over "Msg 5" rather than "nd a Msg".
#include <QCheckBox>
#include <QPushButton>

namespace kw {

class WrapButton : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent*) override;
};

class WrapCheck : public QCheckBox {
    Q_OBJECT
  public:
    using QCheckBox::QCheckBox;

  protected:
    void paintEvent(QPaintEvent*) override;
};

// Where a wrapping control's caption goes, and how it is aligned there.
QRect CaptionRect(const QAbstractButton& b);
inline constexpr int kWrapFlags = Qt::TextWordWrap | Qt::TextShowMnemonic;

}  // namespace kw
