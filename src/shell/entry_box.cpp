/*
 * Connects the rules of an entry box to the handlers of WatchEdits. Watch builds the handlers for
 * both kinds of box, and each WatchEntryBox supplies the two functions that convert between the
 * widget's text and the Windows-1252 text of the rules. The pointers are kept as given, so edit
 * and focusTarget must outlive the filter.
 */
#include "shell/entry_box.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/box_edit.h"
#include "shell/edit_idiom.h"
#include "shell/text_1252.h"

namespace kw {

namespace {

// read: the box's text as the rules take it; show: a text of the rules into the box.
template <class Box, class Read, class Show>
QObject* Watch(Box* box, EntryBoxRules rules, Read read, Show show) {
    BoxEdit* edit = rules.edit;
    EditHandlers h;
    h.GotFocus = [edit, read](const QString&) { edit->GotFocus(read()); };
    h.Escape = [edit] { edit->Escape(); };
    h.LostFocus = [read, show, lost = std::move(rules.lostFocus)] { show(lost(read())); };
    h.FocusTarget = [target = rules.focusTarget] { return target; };
    // Without a rule DoubleClick stays empty, and the box handles the double-click itself.
    if (rules.dblClick) h.DoubleClick = [show, dbl = std::move(rules.dblClick)] { show(dbl()); };
    return WatchEdits(box, std::move(h));
}

}  // namespace

QObject* WatchEntryBox(QLineEdit* box, EntryBoxRules rules) {
    return Watch(
        box, std::move(rules), [box] { return ToWin1252(box->text()); },
        [box](const std::string& text) { box->setText(FromWin1252(text)); });
}

QString LinesShown(const std::string& text) {
    QString shown = FromWin1252(text);
    shown.replace("\r\n", "\n");
    return shown;
}

std::string LinesTyped(const QString& text) {
    QString typed = text;
    // Expects bare LF, as toPlainText gives it: "a\nb" becomes "a\r\nb", but a CR LF would become
    // CR CR LF.
    typed.replace("\n", "\r\n");
    return ToWin1252(typed);
}

QObject* WatchEntryBox(QPlainTextEdit* box, EntryBoxRules rules) {
    return Watch(
        box, std::move(rules), [box] { return LinesTyped(box->toPlainText()); },
        [box](const std::string& text) { box->setPlainText(LinesShown(text)); });
}

bool InEdit(const QLineEdit* box) { return box->property("Tag").toString() == "HasFocus"; }

}  // namespace kw
