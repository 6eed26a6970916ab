#include "msg_dialogs/dialog_send_buttons.h"

#include <algorithm>

#include "core/coord_text.h"
#include "core/global_module.h"
#include "core/helpers.h"
#include "core/vb.h"
#include "object_window/vessel_form.h"

namespace kw {

std::string SendChannel(int Index) { return Index == 1 ? "B" : "A"; }

void Send_DialogMsg(Global_Module& g, int slot, Integer MsgType, const std::string& cChannel) {
    AISVesselForm& form = g.VesselForm[slot];
    std::string block;
    if (g.CommentBlockOn) {
        form.Object().CommentBlock = form.GenerateCommentBlock();
        block = form.Object().CommentBlock;
    }
    form.Send_Msg(MsgType, cChannel, block);
}

std::string PositionBoxEdit::LostFocus(Global_Module& g, const std::string& text, Double& field,
                                       std::string_view kind) {
    if (CancelEdit) {
        CancelEdit = false;
        return TextBeforeEdit;
    }
    // Untouched, the box keeps the stored value's full precision.
    if (text == TextBeforeEdit) return text;
    std::string typed = text;
    field = Text_To_LatLon(g, typed, kind);
    return LatLon_To_Text(g, field, kind);
}

bool Read_MMSIBox(Global_Module& g, const std::string& text, Long lowest, Long& mmsi, std::string& shown) {
    const double value = ValDecimal(text);
    if (value < lowest || value > 999999999) {
        g.host->MsgBox("Illegal MMSI no. Has to be within range 0-999999999", vbCritical, ProgramTitle);
        return false;
    }
    mmsi = CLng(value);
    shown = Format(mmsi, "000000000");
    return true;
}

int Find_AnsweringSlot(const Global_Module& g, Long MMSI) {
    for (int slot : ActiveSlots(g, {{1, UserSlots::Count}}))
        if (g.AISObjects[slot].MMSI == MMSI) return slot;
    return 0;
}

int CodeList::IndexOf(Integer code) const {
    const auto it = std::find(Codes.begin(), Codes.end(), code);
    return it == Codes.end() ? -1 : static_cast<int>(it - Codes.begin());
}

CodeList NumberList(Integer first, Integer last) {
    CodeList l;
    for (int n = first; n <= last; ++n) {
        l.Items.push_back(std::to_string(n));
        l.Codes.push_back(static_cast<Integer>(n));
    }
    return l;
}

CodeList IndexList(std::vector<std::string> items) {
    CodeList l;
    l.Items = std::move(items);
    for (std::size_t i = 0; i < l.Items.size(); ++i) l.Codes.push_back(static_cast<Integer>(i));
    return l;
}

}  // namespace kw
