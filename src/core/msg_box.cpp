#include "core/msg_box.h"

#include "core/global_module.h"

namespace kw {

namespace {
constexpr const char* kProgramTitle = "Kelpwind";  // stand-in until the shared title lands
}

void ShowMsgBox(Global_Module& g, const std::string& text, Integer style) {
    g.MsgBoxCaption = kProgramTitle;
    g.MsgBoxText = text;
    g.MsgBoxStyle = style;
    g.host->ShowMsgBox(text, style);
}

}  // namespace kw
