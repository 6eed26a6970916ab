#include "shell/entry_box.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "core/box_edit.h"
#include "shell/text_1252.h"

namespace kw {

namespace {

constexpr const char* kTag = "Tag";
constexpr const char* kHasFocus = "HasFocus";

bool OtherWindow(const QFocusEvent* e) {
    return e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason;
}

class EntryBox : public QObject {
  public:
    EntryBox(QLineEdit* box, EntryBoxRules rules) : QObject(box), box_(box), rules_(std::move(rules)) {}

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != box_) return false;
        switch (e->type()) {
            case QEvent::FocusIn:
                if (OtherWindow(static_cast<QFocusEvent*>(e))) return false;
                rules_.edit->GotFocus(ToWin1252(box_->text()));
                box_->setProperty(kTag, kHasFocus);
                box_->setStyleSheet("color: red");
                SelectAllOnceFocused();
                return false;
            case QEvent::FocusOut:
                if (OtherWindow(static_cast<QFocusEvent*>(e)) || !box_->isVisible()) return false;
                box_->setStyleSheet(QString());
                box_->setProperty(kTag, QString());
                box_->setText(FromWin1252(rules_.lostFocus(ToWin1252(box_->text()))));
                return false;
            case QEvent::KeyPress: {
                const int key = static_cast<QKeyEvent*>(e)->key();
                if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape) return false;
                if (key == Qt::Key_Escape) rules_.edit->Escape();
                if (rules_.focusTarget) rules_.focusTarget->setFocus(Qt::TabFocusReason);
                return true;  // neither a default button nor the dialog's Esc
            }
            case QEvent::MouseButtonDblClick:
                if (!rules_.dblClick) return false;
                box_->setText(FromWin1252(rules_.dblClick()));
                return true;
            default:
                return false;
        }
    }

  private:
    // After the click that gave the focus has placed the cursor.
    void SelectAllOnceFocused() {
        QPointer<QLineEdit> box = box_;
        QTimer::singleShot(0, box_, [box] {
            if (box && box->hasFocus()) box->selectAll();
        });
    }

    QLineEdit* box_;
    EntryBoxRules rules_;
};

}  // namespace

QObject* WatchEntryBox(QLineEdit* box, EntryBoxRules rules) {
    auto* filter = new EntryBox(box, std::move(rules));
    box->installEventFilter(filter);
    return filter;
}

bool InEdit(const QLineEdit* box) { return box->property(kTag).toString() == kHasFocus; }

}  // namespace kw
