#pragma once

// A rectangle as the tests' messages print it: "x,y widthxheight".

#include <QRect>
#include <QString>
#include <string>

namespace kw::test {

inline std::string RectText(const QRect& r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

}  // namespace kw::test
