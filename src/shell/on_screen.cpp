#include "shell/on_screen.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace kw {

QRect WithinArea(const QRect& frame, const QRect& area) {
    if (area.isEmpty()) return frame;
    // Along each axis: a frame that fits is moved inside; a larger one keeps
    // its start where it lies inside, else starts at the area's start.
    const auto place = [](int start, int size, int areaStart, int areaSize) {
        if (size <= areaSize) return std::clamp(start, areaStart, areaStart + areaSize - size);
        return start >= areaStart && start < areaStart + areaSize ? start : areaStart;
    };
    return QRect(QPoint(place(frame.x(), frame.width(), area.x(), area.width()),
                        place(frame.y(), frame.height(), area.y(), area.height())),
                 frame.size());
}

void KeepOnScreen(QWidget* window) {
    if (!window) return;
    const QRect frame = window->frameGeometry();
    QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen) screen = window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect moved = WithinArea(frame, screen->availableGeometry());
    // Moved by as much as its frame must move (platforms differ in whether
    // a window's position is its frame's or its contents').
    if (moved != frame) window->move(window->pos() + (moved.topLeft() - frame.topLeft()));
}

void KeepInView(QMdiSubWindow* window) {
    QMdiArea* area = window ? window->mdiArea() : nullptr;
    if (!area) return;
    const QRect moved = WithinArea(window->geometry(), area->viewport()->rect());
    if (moved != window->geometry()) window->move(moved.topLeft());
}

namespace {

class OnScreenFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            // Windows and dialogs; menus, lists' pop-ups and tips place themselves.
            const Qt::WindowType type = w->windowType();
            if (w->isWindow() && (type == Qt::Window || type == Qt::Dialog)) {
                // A window its code placed is kept on screen before it
                // appears; one it did not is placed by its own show (a
                // dialog centred over its owner), which a move now would stop.
                if (w->testAttribute(Qt::WA_Moved)) KeepOnScreen(w);
                // Once more when placed and framed by the platform.
                QTimer::singleShot(0, w, [w] { KeepOnScreen(w); });
            }
        }
        return false;
    }
};

}  // namespace

void KeepWindowsOnScreen() {
    static OnScreenFilter* filter = nullptr;
    if (filter || !qApp) return;
    filter = new OnScreenFilter(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace kw
