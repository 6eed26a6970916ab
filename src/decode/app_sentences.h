#pragma once
// The sentences of the connected application (AIR, ABM, BBM and VSD): the
// field splitting and error report that their parsers share, and the records
// and parsers of AIR, ABM and BBM.
#include <string>
#include <string_view>
#include <vector>

#include "core/vb_types.h"

namespace kw {

struct Global_Module;

// Fields 0 to N of one application sentence (field 0 is the address field),
// and the first failure met while they are cut and converted. The checksum is
// neither required nor checked; the text from the first "*" on is no field.
class AppSentenceFields {
  public:
    // A sentence with more than N commas keeps its first N + 1 fields; the
    // rest is dropped and reported as an index error.
    AppSentenceFields(std::string_view Sentence, int N);

    // The text of field i (1 to N), empty when the sentence has fewer fields.
    std::string_view Text(int i) const;
    // NMEAFieldValue of field i rounded into Value (-9999 when empty); a value
    // that does not fit leaves Value alone and is reported as an overflow.
    void Read(int i, Integer& Value);
    void Read(int i, Long& Value);
    // Field i as a whole number written out in full (blanks around it
    // allowed, a decimal part rounded): an empty or non-numeric text is a
    // type mismatch, a number beyond Long an overflow; Value is then left alone.
    void ReadWhole(int i, Long& Value);

    // The box "Error " + Parser for the first failure, if there was one:
    // "Error ", the error number with a leading blank, " : ", its description, "  ", Formatter,
    // "-message : " and the whole sentence.
    void Report(Global_Module& g, std::string_view Parser, std::string_view Formatter) const;

  private:
    void Fail(int Number, const char* Description);

    std::string_view sentence_;
    std::vector<std::string_view> fields_;
    int errNumber_ = 0;
    const char* errDescription_ = "";
};

// One AIR sentence: up to two stations interrogated for up to three messages.
// Empty numeric fields read -9999.
struct AIRRecord {
    Long MMSI1 = 0;
    Integer MsgID1_1 = 0;
    Integer SubSection1_1 = 0;
    Integer MsgID1_2 = 0;
    Integer SubSection1_2 = 0;
    Long MMSI2 = 0;
    Integer MsgID2_1 = 0;
    Integer SubSection2_1 = 0;
    std::string Channel;  // as received
    Integer ReplySlot1_1 = 0;
    Integer ReplySlot1_2 = 0;
    Integer ReplySlot2_1 = 0;
};

// One BBM sentence: a part of a broadcast message 8 or 14 for the own ship
// to transmit. Empty numeric fields read -9999.
struct BBMRecord {
    Integer TotalSentences = 0;
    Integer SentenceNo = 0;
    Integer SeqMsgId = 0;
    std::string Channel;  // as received: "2" is B, "3" both, anything else A
    Integer MsgID = 0;
    std::string Data;  // six-bit armoured, as received
    Integer FillBits = 0;
};

// One ABM sentence: the same for an addressed message 6 or 12, with its
// destination.
struct ABMRecord : BBMRecord {
    Long DestMMSI = 0;
};

// Each fills a fresh record from the sentence; failures are reported in the
// box "Error ExtractAIR" (ExtractABM, ExtractBBM) and leave their field zero
// or empty.
void ExtractAIR(Global_Module& g, std::string_view Sentence, AIRRecord& AIR);
void ExtractABM(Global_Module& g, std::string_view Sentence, ABMRecord& ABM);
void ExtractBBM(Global_Module& g, std::string_view Sentence, BBMRecord& BBM);

}  // namespace kw
