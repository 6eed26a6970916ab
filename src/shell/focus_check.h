#pragma once
// Text boxes that are checked when they lose the focus: the whole text is
// selected when a box gets the focus, and its check runs when the focus goes
// to another control. A refused text gets the focus back, selected. Focus
// lost to a message box or a popup (which the check itself raises) does not
// count, so a box raised while typing never commits half-typed text; and
// while one box of a window is being refused, the others of that window are
// not checked, so that two refused boxes cannot take the focus from each
// other for ever.
#include <functional>

class QLineEdit;
class QWidget;

namespace kw {

// check: false when the text is refused (it has told the user).
void WatchFocus(QLineEdit* box, std::function<bool()> check);

// No more checks for the boxes of `form`: its destructor calls it, as a box
// that loses the focus while the form is taken down must not run a check on
// a half-destroyed form.
void EndFocusChecks(QWidget* form);

}  // namespace kw
