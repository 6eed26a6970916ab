// The FI 29/30 panel: the linkage ID and the text of several lines.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "asm_editor/editor.h"
#include "asm_editor/fi29_text.h"
#include "asm_editor/frmBinaryMessageIMO289.h"
#include "asm_editor/frmEditorWidgets.h"
#include "asm_editor/frmFiPanel.h"
#include "asm_editor/frmFiPanelRouteText.h"
#include "shell/entry_box.h"

namespace kw {

using namespace asm_widgets;

namespace {

class FI29Panel : public FiPanel {
  public:
    FI29Panel(frmBinaryMessageIMO289& e, QWidget* parent) : FiPanel(e, *Find_FIPanel(29), parent) {
        const Integer fi = editor.Engine().FI();
        AddLabel("Label1(243)", "Message Linkage ID (max 1023)", 240, 390, 2415);
        QLineEdit* linkage = AddBox(FI29LinkageBox, 2640, 360, 855);
        linkage->resize(linkage->width(), Px(285));

        txtText = Place(new QPlainTextEdit(this), "txtData29(1)", 240, 720, 3615, 1695);
        txtText->setTabChangesFocus(true);
        FieldEntry& entry = editor.Engine().Entry;
        const FieldSpec& text = FI29TextBox(fi);
        textConventions = WatchEntryBox(
            txtText, {.edit = &entry,
                      .focusTarget = editor.cmdSend[0],
                      .lostFocus = [&entry, &text](const std::string& t) { return entry.LostFocus(text, t); },
                      .dblClick = [&entry, &text] { return entry.DblClick(text); }});

        AddLabel("lblMaxChar", FI29MaxCharText(fi), 1320, 2520, 1410);
        AddLabel("Label3(0)", "Double click text box to set n/a", 720, 2760, 2220);
    }

    // Before the box goes: no store from a box half taken down.
    ~FI29Panel() override { delete textConventions; }

    void SetUp() override {
        ShowFields();
        txtText->setPlainText(LinesShown(FI29TextShown(editor.Engine().Entry, editor.Engine().FI())));
    }

  private:
    QPlainTextEdit* txtText = nullptr;
    QObject* textConventions = nullptr;
};

}  // namespace

FiPanel* MakeFI29Panel(frmBinaryMessageIMO289& editor, QWidget* parent) {
    return new FI29Panel(editor, parent);
}

}  // namespace kw
