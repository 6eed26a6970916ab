#include "shell/program_icon.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kw {

QIcon ProgramIcon() {
    // Drawn, so that no image file has to travel with the program: a navy
    // disc with a white wave and the AIS triangle of a vessel.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 40, 104));
    p.drawEllipse(1, 1, 30, 30);
    p.setBrush(Qt::white);
    const QPointF triangle[] = {{16, 5}, {22, 21}, {10, 21}};
    p.drawPolygon(triangle, 3);
    QPen wave(Qt::white, 2);
    p.setPen(wave);
    p.setBrush(Qt::NoBrush);
    QPainterPath path(QPointF(6, 25));
    path.cubicTo(10, 22, 12, 28, 16, 25);
    path.cubicTo(20, 22, 22, 28, 26, 25);
    p.drawPath(path);
    p.end();
    return QIcon(pixmap);
}

void UseProgramIcon() { QApplication::setWindowIcon(ProgramIcon()); }

}  // namespace kw
