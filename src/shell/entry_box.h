#pragma once
// The editing idiom of an entry box on the window's side (its rule lives in
// the engine, core/box_edit.h): while the box has the focus its text is red
// and its Tag reads "HasFocus", so that periodic refreshes leave it alone;
// the whole text is selected once the box is focused; Enter moves the focus
// to the window's focus target, Esc cancels the edit first; leaving the box
// shows what the engine's rule returns. Focus that comes from or goes to
// another window (a message box the rule raised, a list's popup) neither
// begins nor ends an edit.
#include <functional>
#include <string>

class QLineEdit;
class QObject;
class QWidget;

namespace kw {

class BoxEdit;

struct EntryBoxRules {
    BoxEdit* edit = nullptr;
    // Takes the focus on Enter and Esc.
    QWidget* focusTarget = nullptr;
    // The box's text (Windows-1252) when it lost the focus -> the text it shows.
    std::function<std::string(const std::string& text)> lostFocus;
    // A double-click: the text the box then shows. None: nothing happens.
    std::function<std::string()> dblClick;
};

// Puts the box under the idiom; returns the event filter, owned by the box.
QObject* WatchEntryBox(QLineEdit* box, EntryBoxRules rules);

// True while the box is being edited (its Tag reads "HasFocus").
bool InEdit(const QLineEdit* box);

}  // namespace kw
