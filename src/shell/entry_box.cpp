#include "shell/entry_box.h"

#include <QLineEdit>

#include "core/box_edit.h"
#include "shell/edit_idiom.h"
#include "shell/text_1252.h"

namespace kw {

QObject* WatchEntryBox(QLineEdit* box, EntryBoxRules rules) {
    BoxEdit* edit = rules.edit;
    EditHandlers h;
    h.GotFocus = [edit](const QString& text) { edit->GotFocus(ToWin1252(text)); };
    h.Escape = [edit] { edit->Escape(); };
    h.LostFocus = [box, lost = std::move(rules.lostFocus)] {
        box->setText(FromWin1252(lost(ToWin1252(box->text()))));
    };
    h.FocusTarget = [target = rules.focusTarget] { return target; };
    if (rules.dblClick) h.DoubleClick = [box, dbl = std::move(rules.dblClick)] { box->setText(FromWin1252(dbl())); };
    return WatchEdits(box, std::move(h));
}

bool InEdit(const QLineEdit* box) { return box->property("Tag").toString() == "HasFocus"; }

}  // namespace kw
