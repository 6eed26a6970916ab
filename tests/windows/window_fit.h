#pragma once
// What reads badly in a window, as a user would see it with the program's
// font: a caption, text or selected list item wider or taller than its
// control; a box or list too narrow for its largest legal value (any item of
// a list of values, the largest values a box declares, kLargestValuesProperty),
// or a box holding a number that declares none; a control cut off by its
// frame or the window's edge; two sibling
// controls drawn over each other where the layout does not stack them (a
// control marked with StandsOver may cover what lies under it); a control
// covered in part by a control or frame of another frame, or by any pixel of
// an opaque frame standing over it. A control wholly out of view (a
// collapsed window's right part, or hidden under an opaque frame) is not
// judged.
#include <QString>
#include <QStringList>

class QWidget;

namespace kw::test {

// One line per fault, naming the controls by object name.
QStringList FitFaults(QWidget* window);

}  // namespace kw::test
