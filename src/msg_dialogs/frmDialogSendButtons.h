#pragma once
// The Qt side of what the message dialogs share (dialog_send_buttons.h):
// the pair of send buttons, the position boxes' editing conventions, the
// placement over the sender's object window and the dialogs' captions.
#include <QString>
#include <array>
#include <functional>
#include <string>

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kw {

struct Global_Module;
class PositionBoxEdit;

// cmdSend(0) "SEND Ch A" at left, cmdSend(1) "SEND Ch B" `step` twips to its
// right; a click calls click(Index).
std::array<QPushButton*, 2> MakeSendButtons(QWidget* parent, int left, int top, int width, int step,
                                            std::function<void(int)> click);

// The conventions of a position box: on focus its text is remembered, its
// Tag reads "HasFocus", the text turns red and is selected; Enter and Esc
// (which reverts) move the focus to `next`; on leaving, the colour and Tag
// go back and the box shows what store(text) returns. Focus that goes to
// or comes from another window (a message box, a list's popup) is neither.
void WatchPositionBox(QLineEdit* box, PositionBoxEdit& edit, QWidget* next,
                      std::function<std::string(const std::string&)> store);

// No more of those conventions for the boxes of `form`: its destructor calls
// it, as a box that loses the focus while the form is taken down must not
// store through a half-destroyed form.
void EndPositionBoxes(QWidget* form);

// What a base station's button does: CurrentBaseStation := slot (11-15),
// then the dialog that make() builds, placed at the object window's left
// and top, each added to the main window's, shown modally over owner.
// Returns when it is closed; a slot that is no base station opens nothing.
void ShowBaseStationDialog(Global_Module& g, QWidget* owner, int slot, const std::function<QDialog*()>& make);

// A label whose text breaks between words.
QLabel* WrapLabel(QWidget* parent, const QString& name, const std::string& caption, int left, int top,
                  int width, int height);

// A list's popup wide enough for its longest entry, when that is wider than the list.
void WidePopup(QComboBox* list);

}  // namespace kw
