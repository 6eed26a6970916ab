#pragma once
// The data link management dialog (message 20) of a base station: four
// slot reservations kept in the base station's record, where the message 20
// encoder reads them. All four are always sent, whatever the dialog shows.
#include <array>

#include "core/ais_object.h"
#include "msg_dialogs/dialog_send_buttons.h"

namespace kw {

inline constexpr int Msg20Reservations = 4;

// The four lists of one reservation (frame "Offset No i"), in their order
// on the frame: each stores the number its entry shows into element i of
// its field.
struct Msg20ListSpec {
    const char* Name;     // control array, e.g. "cmbOffsetNo"
    const char* Caption;  // label on the frame
    const char* Tip;      // tool tip of the first reservation's list
    VBArray<Integer, 1, 4> AISObject::*Field;
    CodeList List;
};
const std::array<Msg20ListSpec, 4>& Msg20Lists();

// "1" to "4": how many reservation frames are shown (not stored).
const CodeList& Msg20CountList();

// The entry list `list` shows for reservation r (1-4), -1 for none.
int Msg20_ListIndex(const AISObject& v, int list, int r);
// Entry `index` of list `list` picked for reservation r.
void Msg20_ListChosen(AISObject& v, int list, int r, int index);

}  // namespace kw
