#pragma once
// What a window shows on its screen, to hold against a fresh drawing of it.
#include <QImage>

class QWidget;

namespace kw::test {

// What the screen shows of a top-level window: on a real X server the
// server's picture of it, elsewhere what the window holds to show.
QImage Shown(QWidget* window);

// A fresh drawing of the whole window.
QImage Afresh(QWidget* window);

}  // namespace kw::test
