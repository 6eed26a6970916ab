#pragma once
// The one encoder entry: a record and a message code in, one to three VDM or
// VDO sentences out. Encoders are rows of one table (encoder_table.cpp).
#include <span>
#include <string>

#include "core/vb_types.h"
#include "encode/bits.h"

namespace kw {

struct Global_Module;
struct AISObject;
struct VTSTarget;

// The sentences of one message, elements 1 to 3.
using AISMessageArray = VBArray<std::string, 1, 3>;

// What Build_AISMessage hands to an encoder besides the record.
struct EncoderArgs {
    Integer MsgType = 0;
    // Read only by the encoders of addressed messages.
    Long DestMMSI = 0;
    // Read only for the VTS target messages; already cut to NoOfVTSTargets.
    std::span<VTSTarget> VTSTargets;
};

// Every encoder: fills a fresh bit array from the record (and may write back
// into it), returns the armoured payload and its fill bits.
using EncoderFn = AISPayload (*)(Global_Module& g, AISObject& Vessel, const EncoderArgs& args);

struct EncoderRow {
    Integer MsgType;
    EncoderFn Encode;
};

// The encoder of a message code, or nullptr when the code has none.
EncoderFn Find_Encoder(Integer MsgType);

// Encodes message MsgType of Vessel and splits it into sentences: elements 1 to
// NoOfSplit of AISMessage receive them, elements above are left alone. A code
// without an encoder (or an empty payload) gives NoOfSplit 0 and no sentence:
// callers then send nothing. VTSTargets: any array of targets (e.g.
// g.VTSTargets.a), of which the first NoOfVTSTargets are encoded; pass {} and 0
// for every other message.
void Build_AISMessage(Global_Module& g, const std::string& Talker, const std::string& cChannel,
                      AISObject& Vessel, Integer MsgType, Long DestMMSI, std::span<VTSTarget> VTSTargets,
                      Integer NoOfVTSTargets, AISMessageArray& AISMessage, Integer& NoOfSplit,
                      bool ChecksumDisabled);

// The framing half of Build_AISMessage: one sentence up to 60 characters, two
// up to 120, otherwise three (60 + 60 + the rest). Steps the record's
// sequential identifier before a message of several sentences unless SeqIdFixed.
void Frame_AISPayload(const std::string& Talker, const std::string& cChannel, AISObject& Vessel,
                      const AISPayload& Payload, AISMessageArray& AISMessage, Integer& NoOfSplit,
                      bool ChecksumDisabled);

// 9 is followed by 0.
void Step_SeqMsgId(AISObject& Vessel);

}  // namespace kw
