#pragma once
// What the message dialogs share: the send buttons cmdSend(0) "SEND Ch A"
// and cmdSend(1) "SEND Ch B", the send through the sender's window, and the
// editing rule of their position boxes, and their pick-only lists of codes.
#include <string>
#include <string_view>
#include <vector>

#include "core/vb_types.h"

namespace kw {

struct Global_Module;

inline constexpr const char* SendButtonCaption[2] = {"SEND Ch A", "SEND Ch B"};

// The channel of send button Index: "A" for 0, "B" for 1.
std::string SendChannel(int Index);

// Message MsgType of user slot `slot` through its window's Send_Msg on
// cChannel. With comment blocks on, a fresh block is made, kept in the
// sender's record and passed along; otherwise none.
void Send_DialogMsg(Global_Module& g, int slot, Integer MsgType, const std::string& cChannel);

// The editing rule of a position box: the text is remembered when the box
// gets the focus; Esc marks the entry to be reverted; when the focus leaves,
// a reverted or unchanged text stores nothing, any other is read in the
// user's position format ("LAT" or "LON"), stored and shown again.
class PositionBoxEdit {
  public:
    void GotFocus(const std::string& text) {
        TextBeforeEdit = text;
        CancelEdit = false;
    }
    void Escape() { CancelEdit = true; }
    // The text the box shows once it has lost the focus; `field` holds the
    // stored value.
    std::string LostFocus(Global_Module& g, const std::string& text, Double& field, std::string_view kind);

    std::string TextBeforeEdit;
    bool CancelEdit = false;
};

// A pick-only list whose entries each stand for a code: the code is what a
// pick stores, and the first entry of the stored code is what the list shows.
struct CodeList {
    std::vector<std::string> Items;
    std::vector<Integer> Codes;
    // The first entry of code, -1 when there is none.
    int IndexOf(Integer code) const;
    // The code of entry index; the list must have it.
    Integer CodeAt(int index) const { return Codes.at(static_cast<std::size_t>(index)); }
};

// The destination box of the inquiry, interrogation and composer dialogs,
// left with `text`: its leading number (ValDecimal), when from `lowest` to
// 999999999, is rounded into mmsi and shown as `shown` ("000000000"); else
// the user is told and nothing changes. False on a refusal: the focus then
// goes back to the box.
bool Read_MMSIBox(Global_Module& g, const std::string& text, Long lowest, Long& mmsi, std::string& shown);

// The station that answers a dialog's inquiry or interrogation: the first
// active user slot 1-30 whose MMSI is MMSI; 0 when none.
int Find_AnsweringSlot(const Global_Module& g, Long MMSI);

// Entries "first" to "last", each standing for its number.
CodeList NumberList(Integer first, Integer last);
// Entries standing for their index.
CodeList IndexList(std::vector<std::string> items);

}  // namespace kw
