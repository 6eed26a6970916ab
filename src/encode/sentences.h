#pragma once
// NMEA checksum and the VDM/VDO sentence of one part of an AIS message.
#include <string>
#include <string_view>

#include "core/vb_types.h"

namespace kw {

// XOR of the character codes from the second character up to the first "*"
// (or to the end when there is none), as two upper-case hexadecimal digits.
// "XX" when nothing is covered (empty text, one character, "*" first or second).
std::string NMEA_Checksum(std::string_view Sentence);

// Ends a sentence with "*" and its checksum, unless the checksum is disabled
// (a fault the user can ask for).
void AppendChecksum(std::string& Sentence, bool ChecksumDisabled = false);

// One sentence: "!" Talker "VDM," (or "VDO," for the own ship unless ForceVDM)
// Total "," Number "," SeqId "," Channel "," Payload "," FillBits ["*" checksum].
// SeqId -1 leaves the sequential identifier field empty.
std::string Make_VDMSentence(std::string_view Talker, int Total, int Number, int SeqId,
                             std::string_view Channel, std::string_view Payload, int FillBits,
                             bool ChecksumDisabled, bool OwnShip, bool ForceVDM);
// The same, written over Sentence (whose buffer is reused from message to message).
void Write_VDMSentence(std::string& Sentence, std::string_view Talker, int Total, int Number, int SeqId,
                       std::string_view Channel, std::string_view Payload, int FillBits,
                       bool ChecksumDisabled, bool OwnShip, bool ForceVDM);

}  // namespace kw
