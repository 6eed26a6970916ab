#pragma once
// The program's own message box: the program's title, an icon chosen by the
// style value (64 information, 16 critical, 10 error, 32 question) and one OK
// button. It only informs: whatever button code the style holds, no answer
// comes back.
#include <string>

#include "core/vb_types.h"

namespace kw {

struct Global_Module;

// Keeps the message in MsgBoxCaption, MsgBoxText and MsgBoxStyle and shows it
// through the host; returns when the user has closed it.
void ShowMsgBox(Global_Module& g, const std::string& text, Integer style);

}  // namespace kw
