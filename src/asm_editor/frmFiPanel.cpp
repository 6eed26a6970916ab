#include "asm_editor/frmFiPanel.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include "asm_editor/editor.h"
#include "asm_editor/frmBinaryMessageIMO289.h"
#include "asm_editor/frmEditorWidgets.h"

namespace kw {

using namespace asm_widgets;

namespace {

// Focus that comes from or goes to another window (a message box the rule
// raised, a list's popup) is not an edit beginning or ending.
bool OtherWindow(const QFocusEvent* e) {
    return e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason;
}

// The conventions of one box: marks while it has the focus, Enter and Esc
// move the focus to "SEND Ch A", leaving stores, a double-click sets n/a.
class EntryBox : public QObject {
  public:
    EntryBox(QLineEdit* box, const FieldSpec& spec, frmBinaryMessageIMO289& editor)
        : QObject(box), box_(box), spec_(spec), editor_(editor) {}

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != box_) return false;
        FieldEntry& entry = editor_.Engine().Entry;
        switch (e->type()) {
            case QEvent::FocusIn:
                if (OtherWindow(static_cast<QFocusEvent*>(e))) return false;
                entry.GotFocus(ToWin1252(box_->text()));
                box_->setStyleSheet("color: red");
                SelectAllOnceFocused();
                return false;
            case QEvent::FocusOut:
                if (OtherWindow(static_cast<QFocusEvent*>(e)) || !box_->isVisible()) return false;
                box_->setStyleSheet(QString());
                box_->setText(Q(entry.LostFocus(spec_, ToWin1252(box_->text()))));
                return false;
            case QEvent::KeyPress: {
                const int key = static_cast<QKeyEvent*>(e)->key();
                if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape) return false;
                if (key == Qt::Key_Escape) entry.Escape();
                editor_.cmdSend[0]->setFocus(Qt::TabFocusReason);
                return true;  // neither a default button nor the dialog's Esc
            }
            case QEvent::MouseButtonDblClick:
                box_->setText(Q(entry.DblClick(spec_)));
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
    const FieldSpec& spec_;
    frmBinaryMessageIMO289& editor_;
};

}  // namespace

FiPanel::FiPanel(frmBinaryMessageIMO289& ed, const FIPanelDesign& design, QWidget* parent)
    : QGroupBox(QString::fromUtf8(design.Caption), parent), editor(ed) {
    setObjectName(Indexed("frmFi", design.Panel));
    resize(Px(design.Width), Px(design.Height));
}

// The boxes lose the focus as they are taken down: no store from a box
// that is half destroyed.
FiPanel::~FiPanel() {
    for (const BoundBox& b : boxes_) delete b.conventions;
}

QLineEdit* FiPanel::AddBox(const FieldSpec& f, int left, int top, int width, QWidget* on) {
    QLineEdit* box = Box(on ? on : this, Indexed(f.Box, f.Index), left, top, width);
    auto* conventions = new EntryBox(box, f, editor);
    box->installEventFilter(conventions);
    boxes_.push_back({box, &f, conventions});
    return box;
}

QComboBox* FiPanel::AddList(const ListSpec& l, const std::vector<std::string>& items, int left, int top,
                            int width, QWidget* on) {
    const QString name = l.Index == kSingle ? QString(l.List) : Indexed(l.List, l.Index);
    QComboBox* list = List(on ? on : this, name, left, top, width, false);
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items) texts.push_back(Q(item));
    list->addItems(texts);
    // Only a pick by the user stores; filling and showing from code do not.
    connect(list, &QComboBox::activated, this, [this, &l](int i) { editor.Engine().Entry.ListClick(l, i); });
    lists_.push_back({list, &l});
    return list;
}

QLabel* FiPanel::AddLabel(const QString& name, const std::string& caption, int left, int top, int width) {
    return Label(this, name, caption, left, top, width);
}

void FiPanel::ShowFields() {
    FieldEntry& entry = editor.Engine().Entry;
    for (const BoundBox& b : boxes_) b.box->setText(Q(entry.Shown(*b.spec)));
    ShowLists();
}

void FiPanel::ShowStored() {
    FieldEntry& entry = editor.Engine().Entry;
    for (const BoundBox& b : boxes_) b.box->setText(Q(entry.Formatted(*b.spec)));
    ShowLists();
}

void FiPanel::ShowLists() {
    FieldEntry& entry = editor.Engine().Entry;
    for (const BoundList& b : lists_) {
        const QSignalBlocker block(b.list);
        const int i = entry.ListIndex(*b.spec);
        b.list->setCurrentIndex(i >= 0 && i < b.list->count() ? i : -1);
    }
}

}  // namespace kw
