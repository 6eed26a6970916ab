#pragma once
// Controls of the binary message windows placed in twips, as designed, on
// the program's one twips scale.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/text_1252.h"
#include "shell/twips.h"

namespace kw::asm_widgets {

// Heights of controls whose height the design leaves to the control.
inline constexpr int kLabelHeight = 240;
// Boxes and lists one row high, so that rows 240 twips apart do not overlap.
inline constexpr int kBoxHeight = 255;
inline constexpr int kListHeight = 255;
inline constexpr int kButtonHeight = 495;

inline QString Q(const std::string& s) { return FromWin1252(s); }

// "txtData18(3)": the element of a control array.
inline QString Indexed(const char* name, int i) { return QString("%1(%2)").arg(QLatin1String(name)).arg(i); }

template <class W>
W* Place(W* w, const QString& name, int left, int top, int width, int height) {
    w->setObjectName(name);
    w->setGeometry(PxRect(left, top, width, height));
    return w;
}

inline QLabel* Label(QWidget* parent, const QString& name, const std::string& caption, int left, int top,
                     int width, int height = kLabelHeight) {
    return Place(new QLabel(Q(caption), parent), name, left, top, width, height);
}

inline QLineEdit* Box(QWidget* parent, const QString& name, int left, int top, int width) {
    return Place(new QLineEdit(parent), name, left, top, width, kBoxHeight);
}

// A list with an editable text when `editable`; typed text is never added as an item.
inline QComboBox* List(QWidget* parent, const QString& name, int left, int top, int width, bool editable) {
    auto* c = Place(new QComboBox(parent), name, left, top, width, kListHeight);
    c->setEditable(editable);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// Buttons never act on Enter: Enter in a box only moves the focus.
inline QPushButton* Button(QWidget* parent, const QString& name, const char* caption, int left, int top,
                           int width) {
    auto* b =
        Place(new QPushButton(QString::fromUtf8(caption), parent), name, left, top, width, kButtonHeight);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

}  // namespace kw::asm_widgets
