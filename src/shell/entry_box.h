#pragma once
// The editing idiom (shell/edit_idiom.h) for a box whose rule lives in the
// engine (core/box_edit.h): leaving the box shows what the engine's rule
// returns.
#include <QString>
#include <functional>
#include <string>

class QLineEdit;
class QObject;
class QPlainTextEdit;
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
// The same for a box of several lines: its line breaks reach the rules as
// CR LF, as the program's texts hold them.
QObject* WatchEntryBox(QPlainTextEdit* box, EntryBoxRules rules);
// A text of several lines as such a box shows it, and back.
QString LinesShown(const std::string& text);
std::string LinesTyped(const QString& text);

// True while the box is being edited (its Tag reads "HasFocus").
bool InEdit(const QLineEdit* box);

}  // namespace kw
