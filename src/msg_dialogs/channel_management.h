#pragma once
// The channel management dialog (message 22) of a base station, and what the
// group assignment dialog (message 23) shares with it: the lists that store
// a code in the base station's record, and the area's corner boxes. Every
// choice goes straight into the record, where the encoders read it.
#include <array>
#include <vector>

#include "core/ais_object.h"
#include "msg_dialogs/dialog_send_buttons.h"

namespace kw {

// A list that stores its entry's code in a field of the base station's record.
struct RecordListSpec {
    const char* Name;     // e.g. "cmbTxRxMode"
    const char* Caption;  // its label
    Integer AISObject::*Field;
    CodeList List;
};

// The entry that shows the stored code, -1 for none.
int RecordList_Index(const RecordListSpec& l, const AISObject& v);
void RecordList_Chosen(const RecordListSpec& l, AISObject& v, int index);

// "TxRx Mode": shared by both dialogs.
const RecordListSpec& TxRxModeList();

// The lists of the channel management dialog in their order: Tx/Rx mode,
// power, addressed/broadcast, channel A and B bandwidths, transitional zone
// size ("1" to "7", storing the number).
const std::vector<RecordListSpec>& Msg22Lists();

// The dialog's opening: a zone size of 0 (never set) becomes 4, the default.
void Msg22_Load(AISObject& v);

// The area's corner boxes txtData(1) to txtData(4): corner 1 is the upper
// right, corner 2 the lower left.
struct AreaCornerSpec {
    const char* Caption;  // " Lat #1"
    Double AISObject::*Field;
    const char* Kind;  // "LAT" or "LON"
};
const std::array<AreaCornerSpec, 4>& AreaCorners();

}  // namespace kw
