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
    QRect r = frame;
    if (r.right() > area.right()) r.moveRight(area.right());
    if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
    if (r.left() < area.left()) r.moveLeft(area.left());
    if (r.top() < area.top()) r.moveTop(area.top());
    return r;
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
