#pragma once
// The six-bit data of ABM and BBM sentences turned into text: safety
// messages 12 and 14 as text from the first bit, binary messages 6 and 8 by
// their application identifier.
#include <string>
#include <string_view>

#include "core/vb_types.h"

namespace kw {

// What Decode_BinaryData reads. DAC, FI and Text are always written; the
// others only for the FI that carries them, so they keep what the caller put
// there otherwise.
struct AppBinaryData {
    Integer DAC = 0;
    Integer FI = 0;
    Integer AckRequired = 0;  // FI 0
    Integer TextSeqNo = 0;    // FI 0
    std::string Text;
    Integer RequestedDAC = 0;  // FI 2
    Integer RequestedFI = 0;   // FI 2
};

// Both read at most the first 168 characters of Payload (one AIS message),
// and its data ends FillBits before the end of those; a negative count
// (an empty field) counts as 0.

// The six-bit text of the whole data.
std::string BinaryData_To_Text(std::string_view Payload, Integer FillBits);

// DAC (bits 1-10) and FI (11-16), and by FI: 0 the acknowledge-required flag,
// the text sequence number and the text from bit 29 (from bit 19, without the
// flag and number, when FI0TextAtBit19); 2 the requested DAC and FI; 19 the
// height over keel, 40 the persons on board and 25 only as report texts; any
// other FI the text that it is not decoded.
void Decode_BinaryData(std::string_view Payload, Integer FillBits, bool FI0TextAtBit19, AppBinaryData& Data);

}  // namespace kw
