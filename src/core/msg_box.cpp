#include "core/msg_box.h"

#include "core/global_module.h"
#include "core/vb.h"

namespace kw {

void ShowMsgBox(Global_Module& g, const std::string& text, Integer style) {
    g.MsgBoxCaption = ProgramTitle;
    g.MsgBoxText = text;
    g.MsgBoxStyle = style;
    g.host->ShowMsgBox(text, style);
}

}  // namespace kw
