#include "shell/focus_check.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace kw {

namespace {

constexpr const char* kRefusing = "kwRefusingFocus";
constexpr const char* kWatcherName = "kwFocusWatcher";

class FocusWatcher : public QObject {
  public:
    FocusWatcher(QLineEdit* box, std::function<bool()> check)
        : QObject(box), box_(box), check_(std::move(check)) {
        setObjectName(kWatcherName);
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != box_) return false;
        if (e->type() == QEvent::FocusIn) {
            // After the click that gave the focus has placed the cursor.
            QPointer<QLineEdit> box = box_;
            QTimer::singleShot(0, box_, [box] {
                if (box && box->hasFocus()) box->selectAll();
            });
        } else if (e->type() == QEvent::FocusOut) {
            // A box whose window closes is not checked.
            const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
            if (r != Qt::PopupFocusReason && r != Qt::ActiveWindowFocusReason && box_->isVisible()) Check();
        }
        return false;
    }

  private:
    void Check() {
        QPointer<QWidget> window = box_->window();
        if (window->property(kRefusing).toBool()) return;
        window->setProperty(kRefusing, true);
        if (check_()) {
            window->setProperty(kRefusing, false);
            return;
        }
        // Once the focus change that is under way has ended.
        QPointer<QLineEdit> box = box_;
        QTimer::singleShot(0, box_, [box, window] {
            if (box) {
                box->setFocus(Qt::OtherFocusReason);
                box->selectAll();
            }
            if (window) window->setProperty(kRefusing, false);
        });
    }

    QLineEdit* box_;
    std::function<bool()> check_;
};

}  // namespace

void WatchFocus(QLineEdit* box, std::function<bool()> check) {
    box->installEventFilter(new FocusWatcher(box, std::move(check)));
}

void EndFocusChecks(QWidget* form) {
    // Deleting a filter takes it off its box.
    qDeleteAll(form->findChildren<QObject*>(kWatcherName));
}

}  // namespace kw
