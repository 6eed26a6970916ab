#include "shell/edit_idiom.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace kw {

namespace {

bool OtherWindow(const QFocusEvent* e) {
    return e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason;
}

class EditIdiom : public QObject {
  public:
    EditIdiom(QLineEdit* box, EditHandlers h) : QObject(box), box_(box), h_(std::move(h)) {}

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != box_) return false;
        switch (e->type()) {
            case QEvent::FocusIn:
                if (OtherWindow(static_cast<QFocusEvent*>(e))) return false;
                h_.GotFocus(box_->text());
                box_->setProperty("Tag", "HasFocus");
                box_->setStyleSheet("color: red");
                SelectAllOnceFocused();
                return false;
            case QEvent::FocusOut:
                if (OtherWindow(static_cast<QFocusEvent*>(e)) || !box_->isVisible()) return false;
                box_->setStyleSheet(QString());
                box_->setProperty("Tag", QString());
                h_.LostFocus();
                return false;
            case QEvent::KeyPress: {
                const int key = static_cast<QKeyEvent*>(e)->key();
                if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape) return false;
                if (key == Qt::Key_Escape) h_.Escape();
                if (QWidget* target = h_.FocusTarget()) target->setFocus(Qt::TabFocusReason);
                return true;  // neither a default button nor a dialog's Esc
            }
            case QEvent::MouseButtonDblClick:
                if (!h_.DoubleClick) return false;
                h_.DoubleClick();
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
    EditHandlers h_;
};

}  // namespace

QObject* WatchEdits(QLineEdit* box, EditHandlers handlers) {
    auto* idiom = new EditIdiom(box, std::move(handlers));
    box->installEventFilter(idiom);
    return idiom;
}

}  // namespace kw
