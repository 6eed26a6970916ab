#pragma once
// The editing idiom of the program's text boxes, written once: while a box
// has the focus its text is red, its "Tag" property reads "HasFocus" (views
// that refresh boxes leave such a box alone) and its whole text is selected;
// Enter ends the edit and Esc cancels it, both by moving the focus to the
// window's chosen control; losing the focus commits. Focus that comes from or
// goes to another window (a message box the commit raised, a list's popup)
// neither starts nor ends an edit, so a box raised while typing never
// commits half-typed text.
#include <QString>
#include <functional>

class QLineEdit;
class QObject;
class QPlainTextEdit;
class QWidget;

namespace kw {

struct EditHandlers {
    std::function<void(const QString& text)> GotFocus;
    std::function<void()> Escape;     // before the focus moves away
    std::function<void()> LostFocus;  // the commit
    std::function<QWidget*()> FocusTarget;
    std::function<void()> DoubleClick;  // optional
};

// Puts the box under the idiom. The returned filter belongs to the box;
// delete it to take the box out of the idiom (before a window is taken
// down, so that no commit runs on a half-destroyed window).
QObject* WatchEdits(QLineEdit* box, EditHandlers handlers);
// The same for a box of several lines, where Ctrl+Enter or Shift+Enter
// starts a new line.
QObject* WatchEdits(QPlainTextEdit* box, EditHandlers handlers);

}  // namespace kw
