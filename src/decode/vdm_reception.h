#pragma once
// VDM and VDO reception: the fields of one sentence, the
// reassembly of messages of one to three sentences, de-armouring into a bit
// array and the hand-over to the decoder of each message number; and the bit
// readers that every decoder uses.
//
// The received bit array is the encoders' BitArray, kRxBits long, so that the
// decoders read with the encoders' field constants (BitField).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/vb_types.h"
#include "encode/bits.h"

namespace kw {

struct Global_Module;
struct DecodedMsgRecord;
struct AISTables;
struct VDMReassembly;

// The fields of one received VDM or VDO sentence (ExtractVDM).
struct VDMRecord {
    Integer TotalSentences = 0;  // -9999 when empty
    Integer SentenceNo = 0;      // -9999 when empty
    Integer SeqMsgId = 0;        // -9999 when empty (every single-sentence message)
    char Channel = ' ';          // first character of the channel field; blank when empty
    std::string Payload;         // armoured characters as received
    Integer FillBits = 0;        // -9999 when empty
};

// Bits of a received message: de-armouring fills at most the first
// kRxMaxChars characters (1008 bits); every bit after them reads 0 up to kRxBits.
inline constexpr int kRxBits = 1064;
inline constexpr int kRxMaxChars = 168;

// Splits one sentence into Fields. A numeric field that does not fit an
// Integer is reported in the box "Error ExtractVDM" (Report_InputError) and
// keeps its previous value. A sentence with seven or more commas before its
// checksum leaves Fields as they were.
void ExtractVDM(Global_Module& g, std::string_view Sentence, VDMRecord& Fields);

// The same without reporting: returns false (with the error of the first
// failing field) where ExtractVDM would show a box.
bool Split_VDMFields(std::string_view Sentence, VDMRecord& Fields);

// Reassembly. Takes one sentence's fields at virtual time nowMs. Returns true
// when they complete a message: Payload then holds its characters (cut after
// the first kRxMaxChars) and NoOfChars the number of all of them. A single
// sentence (number equal to total, total 1 or less, or both empty) completes
// at once. A first sentence of two or three opens a partial message for its
// channel and sequential identifier (dropping one that was there); a later
// sentence completes or continues it only if its total and number follow on
// and the time-out has not passed. Anything else is dropped, with the partial
// message its numbers do not fit. Counters go to rx. Sentences, when given,
// receives the sentences of a completed message as received, in order,
// Sentence (the one whose fields these are) the last of them.
struct ReceiveState;
bool Assemble_VDM(ReceiveState& rx, const VDMRecord& Fields, std::int64_t nowMs, std::string& Payload,
                  int& NoOfChars, std::string_view Sentence = {},
                  std::vector<std::string>* Sentences = nullptr);
// The same into Parts (one of rx's reassemblies); the counters go to rx.
bool Assemble_Parts(ReceiveState& rx, VDMReassembly& Parts, const VDMRecord& Fields, std::int64_t nowMs,
                    std::string& Payload, int& NoOfChars, std::string_view Sentence = {},
                    std::vector<std::string>* Sentences = nullptr);
// Assemble_Parts at the hub's time, telling the host when input was dropped.
bool Receive_Parts(Global_Module& g, VDMReassembly& Parts, const VDMRecord& Fields, std::string& Payload,
                   int& NoOfChars, std::string_view Sentence = {},
                   std::vector<std::string>* Sentences = nullptr);

// ExtractVDM, Assemble_VDM and, for a completed message, Decode_AISPayload.
// MsgId: the completed message's number, -99 when the sentence completes none.
// Sentences, when given: those of the completed message (Assemble_VDM).
void Receive_VDM(Global_Module& g, std::string_view Sentence, VDMRecord& Fields, DecodedMsgRecord& Decoded,
                 Integer& MsgId, std::vector<std::string>* Sentences = nullptr);

// De-armours a complete payload (the first kRxMaxChars characters) and calls
// the decoder of its message number. NoOfChars: the length of the whole
// payload; FillBits: those of the last sentence, which read 0 (a message
// shorter than its layout reads 0 from its end on). MsgId := bits 1-6.
void Decode_AISPayload(Global_Module& g, std::string_view Payload, int NoOfChars, DecodedMsgRecord& Decoded,
                       Integer& MsgId, Integer FillBits);

// What every decoder gets besides its member of the record.
struct RxMessage {
    const BitArray& Bits;
    int NoOfChars;
    int FillBits;
    Integer BinaryMsgStandard;
    VBDate Now;  // ReceiveTime: local date and time of decoding
    const AISTables& Tables;
};
using RxDecoder = void (*)(const RxMessage& m, DecodedMsgRecord& Decoded);
// The decoder of a message number (0-63), or nullptr when nothing is decoded.
RxDecoder Find_Decoder(int MsgId);

// ---- De-armouring and bit readers

// Value of an armoured payload character: the ITU-R M.1371 six-bit value for
// "0".."W" and "`".."w"; other codes through the eight-bit
// conversion of the armouring (codes 184-255 give 63). Named apart from the
// encoder's Char_To_SixBit, which converts text.
int Armour_To_SixBit(char Ch);
// Bits 1 to 6 x min(size, kRxMaxChars) from Payload; the rest of Bits is left
// alone. FillBits (1 to 5; any other count drops none) of the last character
// are no data and read 0; a Payload longer than kRxMaxChars keeps its fill bits
// in the part that is cut off.
void Dearmour_Payload(std::string_view Payload, BitArray& Bits, int FillBits = 0);

// Bits StartBit..EndBit (1-based, inclusive), the first most significant.
// NotAvailCheck: all ones gives -9999. Signed: two's complement (a field of
// eight bits with only its first bit one reads -128). StartBit after EndBit
// gives 0; bits outside the array read 0.
double Bits_To_Value(const BitArray& Bits, int StartBit, int EndBit, bool Signed = false,
                     bool NotAvailCheck = false);
inline double Bits_To_Value(const BitArray& Bits, BitField f, bool Signed = false,
                            bool NotAvailCheck = false) {
    return Bits_To_Value(Bits, f.First, f.Last, Signed, NotAvailCheck);
}
// Six-bit text of the groups starting at StartBit, StartBit+6, ... up to
// EndBit; a last group reaching past EndBit reads on; bits outside 1..kRxBits
// count as ones; "@" reads as a blank and trailing blanks stay.
std::string Bits_To_Text(const BitArray& Bits, int StartBit, int EndBit);
inline std::string Bits_To_Text(const BitArray& Bits, BitField f) {
    return Bits_To_Text(Bits, f.First, f.Last);
}
// Text character of a six-bit value: 0-31 "@".."_" (0 as a blank), 32-63 " ".."?".
// Named apart from the encoder's SixBit_To_Char, which armours.
char SixBit_To_Text(int Value);

}  // namespace kw
