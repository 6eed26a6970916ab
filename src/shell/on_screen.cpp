#include "shell/on_screen.h"

#include <QApplication>
#include <QElapsedTimer>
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

QRect FitWithinArea(const QRect& frame, const QRect& area) {
    if (area.isEmpty()) return frame;
    return WithinArea(QRect(frame.topLeft(), frame.size().boundedTo(area.size())), area);
}

namespace {

// The available area of the screen the frame lies on, or an empty one.
QRect AvailableArea(QWidget* window, const QRect& frame) {
    QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen) screen = window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Brings the window's frame to target: the contents shrink by as much as the
// frame must, and move by as much as the frame must (platforms differ in
// whether a window's position is its frame's or its contents').
void PlaceFrame(QWidget* window, const QRect& frame, const QRect& target) {
    if (target.size() != frame.size()) window->resize(window->size() - (frame.size() - target.size()));
    if (target.topLeft() != frame.topLeft())
        window->move(window->pos() + (target.topLeft() - frame.topLeft()));
}

}  // namespace

void KeepOnScreen(QWidget* window) {
    if (!window) return;
    const QRect frame = window->frameGeometry();
    PlaceFrame(window, frame, WithinArea(frame, AvailableArea(window, frame)));
}

void FitOnScreen(QWidget* window) {
    // Maximised or full screen, the window manager sizes it to the screen.
    if (!window ||
        (window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QRect frame = window->frameGeometry();
    PlaceFrame(window, frame, FitWithinArea(frame, AvailableArea(window, frame)));
}

void FitsOnScreen(QWidget* window) { window->setProperty(kFitsOnScreenProperty, true); }

void KeepInView(QMdiSubWindow* window) {
    QMdiArea* area = window ? window->mdiArea() : nullptr;
    if (!area) return;
    const QRect moved = WithinArea(window->geometry(), area->viewport()->rect());
    if (moved != window->geometry()) window->move(moved.topLeft());
}

namespace {

void KeepOrFitOnScreen(QWidget* w) {
    if (w->property(kFitsOnScreenProperty).toBool())
        FitOnScreen(w);
    else
        KeepOnScreen(w);
}

// A window manager frames a window some time after it is shown; until then
// its frame is its contents, and a title bar above the screen goes unseen.
// Looks at the shown window until it is framed and keeps it on screen once
// more; gives up after a while (a platform or manager that draws no frame).
class FramedWatch : public QObject {
  public:
    explicit FramedWatch(QWidget* w) : QObject(w), w_(w) {
        clock_.start();
        timer_.setInterval(kLookMs);
        connect(&timer_, &QTimer::timeout, this, &FramedWatch::Look);
        timer_.start();
    }

  private:
    static constexpr int kLookMs = 20;
    static constexpr int kGiveUpMs = 3000;

    void Look() {
        const bool framed = w_->frameGeometry() != w_->geometry();
        if (framed) KeepOrFitOnScreen(w_);
        if (framed || !w_->isVisible() || clock_.elapsed() > kGiveUpMs) {
            timer_.stop();
            deleteLater();
        }
    }

    QWidget* w_;
    QTimer timer_;
    QElapsedTimer clock_;
};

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
                if (w->testAttribute(Qt::WA_Moved)) KeepOrFitOnScreen(w);
                // Once more when placed by the platform, and when framed
                // if the window manager has not framed it yet.
                QTimer::singleShot(0, w, [w] {
                    KeepOrFitOnScreen(w);
                    if (w->frameGeometry() == w->geometry()) new FramedWatch(w);
                });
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
