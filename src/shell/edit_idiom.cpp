/*
 * Turns the focus, key and double-click events of a text box into calls of its EditHandlers.
 * WatchEdits describes a one-line or multi-line box by a WatchedBox, so that one event filter,
 * EditIdiom, serves both kinds. Enter and Esc merely move the focus; the focus-out that follows
 * clears the marks and calls LostFocus. GotFocus, Escape, LostFocus and FocusTarget are called
 * without a test, so they must be set.
 */
#include "shell/edit_idiom.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

namespace kw {

namespace {

bool OtherWindow(const QFocusEvent* e) {
    return e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason;
}

// A one-line box or one of several lines, as the idiom sees it.
struct WatchedBox {
    QWidget* widget;
    QObject* mouseTarget;  // where its double-clicks arrive
    std::function<QString()> text;
    std::function<void()> selectAll;
    std::function<void()> newLine;  // none: the box has one line
};

class EditIdiom : public QObject {
  public:
    // The base is initialised first, so box.widget is read before box is moved from.
    EditIdiom(WatchedBox box, EditHandlers h) : QObject(box.widget), w_(std::move(box)), h_(std::move(h)) {}

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != w_.widget && watched != w_.mouseTarget) return false;
        switch (e->type()) {
            case QEvent::FocusIn:
                if (watched != w_.widget || OtherWindow(static_cast<QFocusEvent*>(e))) return false;
                h_.GotFocus(w_.text());
                w_.widget->setProperty("Tag", "HasFocus");
                w_.widget->setStyleSheet("color: red");
                SelectAllOnceFocused();
                return false;
            case QEvent::FocusOut:
                // A box that is no longer visible, as when its window closes, gets no commit.
                if (watched != w_.widget || OtherWindow(static_cast<QFocusEvent*>(e)) ||
                    !w_.widget->isVisible())
                    return false;
                w_.widget->setStyleSheet(QString());
                w_.widget->setProperty("Tag", QString());
                // The Tag is already cleared here, so a refresh started by the commit no longer
                // takes the box for one being edited.
                h_.LostFocus();
                return false;
            case QEvent::KeyPress: {
                const auto* k = static_cast<QKeyEvent*>(e);
                const int key = k->key();
                if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape) return false;
                // Ctrl+Enter or Shift+Enter starts a new line where a box has several.
                if (key != Qt::Key_Escape && w_.newLine &&
                    (k->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))) {
                    w_.newLine();
                    return true;
                }
                if (key == Qt::Key_Escape) h_.Escape();
                // setFocus brings the focus-out and with it the commit, so Escape has to run
                // before it. With no target the focus stays and nothing is committed.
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
        QPointer<QWidget> box = w_.widget;
        // The function is copied rather than reached through this, so the call works even if the
        // filter is deleted first. The focus is tested again, as it may have moved on meanwhile.
        QTimer::singleShot(0, w_.widget, [box, select = w_.selectAll] {
            if (box && box->hasFocus()) select();
        });
    }

    WatchedBox w_;
    EditHandlers h_;
};

}  // namespace

QObject* WatchEdits(QLineEdit* box, EditHandlers handlers) {
    // The empty newLine makes Ctrl+Enter and Shift+Enter end the edit as Enter does.
    auto* idiom = new EditIdiom({box, box, [box] { return box->text(); }, [box] { box->selectAll(); }, {}},
                                std::move(handlers));
    box->installEventFilter(idiom);
    return idiom;
}

QObject* WatchEdits(QPlainTextEdit* box, EditHandlers handlers) {
    auto* idiom = new EditIdiom({box, box->viewport(), [box] { return box->toPlainText(); },
                                 [box] { box->selectAll(); }, [box] { box->insertPlainText("\n"); }},
                                std::move(handlers));
    box->installEventFilter(idiom);
    box->viewport()->installEventFilter(idiom);
    return idiom;
}

}  // namespace kw
