#include "asm_editor/frmFiPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "asm_editor/editor.h"
#include "asm_editor/frmBinaryMessageIMO289.h"
#include "asm_editor/frmEditorWidgets.h"
#include "shell/entry_box.h"

namespace kw {

using namespace asm_widgets;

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
    FieldEntry& entry = editor.Engine().Entry;
    QStringList largest;
    for (const std::string& text : entry.LargestShown(f)) largest << Q(text);
    SetLargestValues(box, largest);
    // Enter and Esc move the focus to "SEND Ch A"; a double-click sets n/a.
    QObject* conventions = WatchEntryBox(
        box, {.edit = &entry,
              .focusTarget = editor.cmdSend[0],
              .lostFocus = [&entry, &f](const std::string& text) { return entry.LostFocus(f, text); },
              .dblClick = f.DoubleClickNA
                              ? std::function<std::string()>([&entry, &f] { return entry.DblClick(f); })
                              : nullptr});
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

const ListSpec* FiPanel::SpecOf(const QComboBox* list) const {
    for (const BoundList& b : lists_)
        if (b.list == list) return b.spec;
    return nullptr;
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
    // A value beyond its list (only a configuration file holds one) shows
    // as its nearest row and is stored so, so that SEND sends what shows.
    for (const BoundList& b : lists_) {
        const QSignalBlocker block(b.list);
        entry.KeepInList(*b.spec, b.list->count());
        b.list->setCurrentIndex(entry.NearestRow(*b.spec, b.list->count()));
    }
}

}  // namespace kw
