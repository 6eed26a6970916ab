#include "msg_dialogs/frmDialogSendButtons.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "asm_editor/frmEditorWidgets.h"
#include "core/global_module.h"
#include "msg_dialogs/dialog_send_buttons.h"
#include "object_window/frmAISVessel.h"
#include "shell/frmMain.h"
#include "shell/text_1252.h"

namespace kw {

using namespace asm_widgets;

std::array<QPushButton*, 2> MakeSendButtons(QWidget* parent, int left, int top, int width, int step,
                                            std::function<void(int)> click) {
    std::array<QPushButton*, 2> b{};
    for (int i = 0; i <= 1; ++i) {
        QPushButton* button =
            Button(parent, Indexed("cmdSend", i), SendButtonCaption[i], left + step * i, top, width);
        QObject::connect(button, &QPushButton::clicked, parent, [click, i] { click(i); });
        b[static_cast<std::size_t>(i)] = button;
    }
    return b;
}

namespace {

constexpr const char* kConventionsName = "kwPositionBox";

bool OtherWindow(const QFocusEvent* e) {
    return e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason;
}

class PositionBoxConventions : public QObject {
  public:
    PositionBoxConventions(QLineEdit* box, PositionBoxEdit& edit, QWidget* next,
                           std::function<std::string(const std::string&)> store)
        : QObject(box), box_(box), edit_(edit), next_(next), store_(std::move(store)) {
        setObjectName(kConventionsName);
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != box_) return false;
        switch (e->type()) {
            case QEvent::FocusIn: {
                if (OtherWindow(static_cast<QFocusEvent*>(e))) return false;
                edit_.GotFocus(ToWin1252(box_->text()));
                box_->setProperty("Tag", "HasFocus");
                box_->setStyleSheet("color: red");
                // After the click that gave the focus has placed the cursor.
                QPointer<QLineEdit> box = box_;
                QTimer::singleShot(0, box_, [box] {
                    if (box && box->hasFocus()) box->selectAll();
                });
                return false;
            }
            case QEvent::FocusOut:
                if (OtherWindow(static_cast<QFocusEvent*>(e)) || !box_->isVisible()) return false;
                box_->setStyleSheet(QString());
                box_->setProperty("Tag", QString());
                box_->setText(FromWin1252(store_(ToWin1252(box_->text()))));
                return false;
            case QEvent::KeyPress: {
                const int key = static_cast<QKeyEvent*>(e)->key();
                if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape) return false;
                if (key == Qt::Key_Escape) edit_.Escape();
                next_->setFocus(Qt::TabFocusReason);
                return true;  // neither a default button nor the dialog's own Esc
            }
            default:
                return false;
        }
    }

  private:
    QLineEdit* box_;
    PositionBoxEdit& edit_;
    QWidget* next_;
    std::function<std::string(const std::string&)> store_;
};

}  // namespace

void WatchPositionBox(QLineEdit* box, PositionBoxEdit& edit, QWidget* next,
                      std::function<std::string(const std::string&)> store) {
    box->installEventFilter(new PositionBoxConventions(box, edit, next, std::move(store)));
}

void EndPositionBoxes(QWidget* form) {
    // Deleting a filter takes it off its box.
    qDeleteAll(form->findChildren<QObject*>(kConventionsName));
}

void ShowBaseStationDialog(Global_Module& g, QWidget* owner, int slot,
                           const std::function<QDialog*()>& make) {
    if (slot < UserSlots::FirstBaseStation || slot > UserSlots::LastBaseStation) return;
    g.CurrentBaseStation = static_cast<Integer>(slot);
    const std::unique_ptr<QDialog> dialog(make());
    if (const auto* main = qobject_cast<frmMain*>(owner); main && main->mdiArea()) {
        for (QMdiSubWindow* sub : main->mdiArea()->subWindowList()) {
            const auto* w = qobject_cast<frmAISVessel*>(sub->widget());
            if (w && w->Slot() == slot) dialog->move(main->pos() + sub->pos());
        }
    }
    dialog->exec();
}

QLabel* WrapLabel(QWidget* parent, const QString& name, const std::string& caption, int left, int top,
                  int width, int height) {
    QLabel* l = Label(parent, name, caption, left, top, width, height);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

void WidePopup(QComboBox* list) {
    QAbstractItemView* view = list->view();
    view->setMinimumWidth(std::max(list->width(), view->sizeHintForColumn(0) + 24));
}

}  // namespace kw
