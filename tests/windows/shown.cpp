#include "windows/shown.h"

#include <QBackingStore>
#include <QCoreApplication>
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

void DrawWhatWasAsked() {
    // What a round's events ask to be drawn is drawn in the next round; a
    // few rounds see a resize through its layout to its drawing.
    constexpr int kRounds = 5;
    for (int round = 0; round < kRounds; ++round) QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
}

}  // namespace kw::test
