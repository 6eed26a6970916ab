#include "windows/shown.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace kw::test {

QImage Shown(QWidget* window) {
    if (QGuiApplication::platformName() == "xcb")
        return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    auto* held = window->backingStore() ? dynamic_cast<QImage*>(window->backingStore()->paintDevice()) : nullptr;
    return held ? held->convertToFormat(QImage::Format_RGB32) : QImage();
}

QImage Afresh(QWidget* window) { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace kw::test
