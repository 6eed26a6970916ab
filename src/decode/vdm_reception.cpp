#include "decode/vdm_reception.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/global_module.h"
#include "core/vb.h"
#include "decode/decoded_msg.h"
#include "decode/input_dispatch.h"
#include "decode/message_decoders.h"
#include "decode/nmea_fields.h"

namespace kw {

// ---- ExtractVDM ------------------------------------------------------------

namespace {

// Fields 0 to 6 of a sentence as ExtractVDM cuts them; false when the
// sentence has seven or more commas.
bool Cut_VDMFields(std::string_view Sentence, std::array<std::string_view, 7>& f) {
    // The fields end at the checksum: what follows "*" is no field (some
    // receivers append their own data after the checksum).
    std::string_view rest = Sentence.substr(0, Sentence.find('*'));
    int n = 0;
    for (int pass = 0; pass < 7; ++pass) {
        const std::size_t comma = rest.find(',');
        if (comma == std::string_view::npos) continue;
        if (n >= 6) return false;  // a seventh field cut off: seven or more commas
        f[static_cast<std::size_t>(n++)] = rest.substr(0, comma);
        rest.remove_prefix(comma + 1);
    }
    f[static_cast<std::size_t>(n)] = rest;
    return true;
}

}  // namespace

bool Split_VDMFields(std::string_view Sentence, VDMRecord& Fields) {
    std::array<std::string_view, 7> f{};
    if (!Cut_VDMFields(Sentence, f)) return true;
    bool ok = NMEAFieldInteger(f[1], Fields.TotalSentences);
    ok = NMEAFieldInteger(f[2], Fields.SentenceNo) && ok;
    ok = NMEAFieldInteger(f[3], Fields.SeqMsgId) && ok;
    Fields.Channel = f[4].empty() ? ' ' : f[4][0];
    Fields.Payload.assign(f[5]);
    ok = NMEAFieldInteger(f[6], Fields.FillBits) && ok;
    return ok;
}

void ExtractVDM(Global_Module& g, std::string_view Sentence, VDMRecord& Fields) {
    if (Split_VDMFields(Sentence, Fields)) return;
    // The one error a field can raise; one box per sentence, for its first
    // failing field.
    Report_InputError(
        g, "Error ExtractVDM",
        "Error " + Str(kErrOverflow) + " : " + kErrOverflowText + "  VDM-message : " + std::string(Sentence));
}

// ---- Reassembly ------------------------------------------------------------

namespace {

bool Expired(const VDMPartial& p, std::int64_t nowMs) {
    return nowMs - p.StartMs > VDMReassembly::kTimeoutMs || nowMs < p.StartMs;
}

void Drop(ReceiveState& rx, VDMPartial& p) {
    if (p.Used) ++rx.DroppedPartialMessages;
    p.Used = false;
    p.Payload.clear();
    p.NoOfChars = 0;
    p.Sentences.clear();
}

// The live partial message of the current source, a channel and an
// identifier, or nullptr; one that has timed out is dropped on the way.
VDMPartial* Find_Partial(ReceiveState& rx, VDMReassembly& Parts, char Channel, Integer SeqMsgId,
                         std::int64_t nowMs) {
    for (auto& p : Parts.Partials) {
        if (!p.Used || p.Source != rx.Source || p.Channel != Channel || p.SeqMsgId != SeqMsgId) continue;
        if (Expired(p, nowMs)) {
            Drop(rx, p);
            return nullptr;
        }
        return &p;
    }
    return nullptr;
}

// A slot for a new partial message of the current source: its own oldest
// when the source holds its bound, else a free one (those that have timed out
// are freed on the way), else the oldest of the busiest source.
VDMPartial& New_Partial(ReceiveState& rx, VDMReassembly& Parts, std::int64_t nowMs) {
    VDMPartial* free = nullptr;
    VDMPartial* ownOldest = nullptr;
    int own = 0;
    for (auto& p : Parts.Partials) {
        if (p.Used && Expired(p, nowMs)) Drop(rx, p);
        if (!p.Used) {
            if (!free) free = &p;
            continue;
        }
        if (p.Source != rx.Source) continue;
        ++own;
        if (!ownOldest || p.Order < ownOldest->Order) ownOldest = &p;
    }
    VDMPartial* victim = own >= VDMReassembly::kPerSource ? ownOldest : free;
    if (!victim) {
        // Every slot is held: by source, oldest first.
        std::vector<VDMPartial*> held;
        held.reserve(Parts.Partials.size());
        for (auto& p : Parts.Partials) held.push_back(&p);
        std::sort(held.begin(), held.end(), [](const VDMPartial* a, const VDMPartial* b) {
            return a->Source != b->Source ? a->Source < b->Source : a->Order < b->Order;
        });
        std::size_t most = 0;
        for (std::size_t first = 0, end; first < held.size(); first = end) {
            end = first + 1;
            while (end < held.size() && held[end]->Source == held[first]->Source) ++end;
            const std::size_t count = end - first;
            if (!victim || count > most || (count == most && held[first]->Order < victim->Order)) {
                victim = held[first];
                most = count;
            }
        }
    }
    Drop(rx, *victim);
    return *victim;
}

void Append_Payload(std::string& Payload, int& NoOfChars, std::string_view part) {
    NoOfChars += static_cast<int>(part.size());
    if (Payload.size() < static_cast<std::size_t>(kRxMaxChars))
        Payload.append(part.substr(0, static_cast<std::size_t>(kRxMaxChars) - Payload.size()));
}

}  // namespace

bool Assemble_VDM(ReceiveState& rx, const VDMRecord& Fields, std::int64_t nowMs, std::string& Payload,
                  int& NoOfChars, std::string_view Sentence, std::vector<std::string>* Sentences) {
    return Assemble_Parts(rx, rx.VDM, Fields, nowMs, Payload, NoOfChars, Sentence, Sentences);
}

bool Assemble_Parts(ReceiveState& rx, VDMReassembly& Parts, const VDMRecord& Fields, std::int64_t nowMs,
                    std::string& Payload, int& NoOfChars, std::string_view Sentence,
                    std::vector<std::string>* Sentences) {
    const int total = Fields.TotalSentences;
    const int number = Fields.SentenceNo;
    if (number == total && total <= 1) {
        Payload.assign(Fields.Payload);
        NoOfChars = static_cast<int>(Fields.Payload.size());
        if (Sentences) Sentences->assign(1, std::string(Sentence));
        return true;
    }
    const bool inRange = total >= 2 && total <= Parts.MaxSentences && number >= 1 && number <= total;
    VDMPartial* p = Find_Partial(rx, Parts, Fields.Channel, Fields.SeqMsgId, nowMs);
    if (inRange && number == 1) {
        if (p) Drop(rx, *p);  // a new first sentence: the message before it is lost
        VDMPartial& n = New_Partial(rx, Parts, nowMs);
        n.Used = true;
        n.Source = rx.Source;
        n.Channel = Fields.Channel;
        n.SeqMsgId = Fields.SeqMsgId;
        n.TotalSentences = static_cast<Integer>(total);
        n.NextSentence = 2;
        n.StartMs = nowMs;
        n.Order = Parts.NextOrder++;
        n.Payload.clear();
        n.NoOfChars = 0;
        Append_Payload(n.Payload, n.NoOfChars, Fields.Payload);
        n.Sentences.assign(1, std::string(Sentence));
        return false;
    }
    if (!inRange || !p || p->TotalSentences != total || p->NextSentence != number) {
        // A sentence without the ones before it, or numbers that do not fit.
        if (p) Drop(rx, *p);
        ++rx.DroppedSentences;
        return false;
    }
    Append_Payload(p->Payload, p->NoOfChars, Fields.Payload);
    p->Sentences.emplace_back(Sentence);
    if (number < total) {
        ++p->NextSentence;
        return false;
    }
    Payload.swap(p->Payload);
    NoOfChars = p->NoOfChars;
    if (Sentences) Sentences->swap(p->Sentences);
    p->Used = false;
    p->Payload.clear();
    p->NoOfChars = 0;
    p->Sentences.clear();
    return true;
}

bool Receive_Parts(Global_Module& g, VDMReassembly& Parts, const VDMRecord& Fields, std::string& Payload,
                   int& NoOfChars, std::string_view Sentence, std::vector<std::string>* Sentences) {
    const long dropped = g.Rx.DroppedPartialMessages + g.Rx.DroppedSentences;
    const bool complete =
        Assemble_Parts(g.Rx, Parts, Fields, g.hub.NowMs(), Payload, NoOfChars, Sentence, Sentences);
    if (dropped != g.Rx.DroppedPartialMessages + g.Rx.DroppedSentences && g.host)
        g.host->InputStatusChanged();
    return complete;
}

void Receive_VDM(Global_Module& g, std::string_view Sentence, VDMRecord& Fields, DecodedMsgRecord& Decoded,
                 Integer& MsgId, std::vector<std::string>* Sentences) {
    ExtractVDM(g, Sentence, Fields);
    std::string payload;
    int noOfChars = 0;
    if (!Receive_Parts(g, g.Rx.VDM, Fields, payload, noOfChars, Sentence, Sentences)) {
        MsgId = -99;
        return;
    }
    Decode_AISPayload(g, payload, noOfChars, Decoded, MsgId, Fields.FillBits);
}

// ---- Decoding --------------------------------------------------------------

namespace {

void Decode_Msg7(const RxMessage& m, DecodedMsgRecord& d) { d.Msg7 = m.Now; }
void Decode_Msg11(const RxMessage& m, DecodedMsgRecord& d) { d.Msg11.ReceiveTime = m.Now; }
void Decode_Msg13(const RxMessage& m, DecodedMsgRecord& d) { d.Msg13 = m.Now; }
void Decode_Msg15(const RxMessage& m, DecodedMsgRecord& d) { d.Msg15.ReceiveTime = m.Now; }

// Each message number's decoder, into its member of the record.
constexpr std::array<RxDecoder, 64> MakeDecoderTable() {
    std::array<RxDecoder, 64> t{};
    t[1] = [](const RxMessage& m, DecodedMsgRecord& d) { Decode_Msg123(m, d.Msg1); };
    t[2] = [](const RxMessage& m, DecodedMsgRecord& d) { Decode_Msg123(m, d.Msg2); };
    t[3] = [](const RxMessage& m, DecodedMsgRecord& d) { Decode_Msg123(m, d.Msg3); };
    t[4] = [](const RxMessage& m, DecodedMsgRecord& d) { Decode_Msg4(m, d.Msg4); };
    t[5] = [](const RxMessage& m, DecodedMsgRecord& d) { Decode_Msg5(m, d.Msg5); };
    t[6] = [](const RxMessage& m, DecodedMsgRecord& d) { Decode_Msg6(m, d.Msg6); };
    t[7] = Decode_Msg7;
    t[8] = [](const RxMessage& m, DecodedMsgRecord& d) { Decode_Msg8(m, d.Msg8); };
    t[9] = [](const RxMessage& m, DecodedMsgRecord& d) { Decode_Msg9(m, d.Msg9); };
    t[10] = [](const RxMessage& m, DecodedMsgRecord& d) { Decode_Msg10(m, d.Msg10); };
    t[11] = Decode_Msg11;
    t[12] = [](const RxMessage& m, DecodedMsgRecord& d) { Decode_Msg12(m, d.Msg12); };
    t[13] = Decode_Msg13;
    t[14] = [](const RxMessage& m, DecodedMsgRecord& d) { Decode_Msg14(m, d.Msg14); };
    t[15] = Decode_Msg15;
    t[16] = [](const RxMessage& m, DecodedMsgRecord& d) { Decode_Msg16(m, d.Msg16); };
    t[17] = [](const RxMessage& m, DecodedMsgRecord& d) { Decode_Msg17(m, d.Msg17); };
    t[18] = [](const RxMessage& m, DecodedMsgRecord& d) { Decode_Msg18(m, d.Msg18); };
    t[19] = [](const RxMessage& m, DecodedMsgRecord& d) { Decode_Msg19(m, d.Msg19); };
    t[20] = [](const RxMessage& m, DecodedMsgRecord& d) { Decode_Msg20(m, d.Msg20); };
    t[21] = [](const RxMessage& m, DecodedMsgRecord& d) { Decode_Msg21(m, d.Msg21); };
    t[22] = [](const RxMessage& m, DecodedMsgRecord& d) { Decode_Msg22(m, d.Msg22); };
    t[23] = [](const RxMessage& m, DecodedMsgRecord& d) { Decode_Msg23(m, d.Msg23); };
    t[24] = [](const RxMessage& m, DecodedMsgRecord& d) { Decode_Msg24(m, d.Msg24); };
    t[25] = [](const RxMessage& m, DecodedMsgRecord& d) { Decode_Msg25(m, d.Msg25); };
    t[26] = [](const RxMessage& m, DecodedMsgRecord& d) { Decode_Msg26(m, d.Msg26); };
    t[27] = [](const RxMessage& m, DecodedMsgRecord& d) { Decode_Msg27(m, d.Msg27); };
    return t;
}
constexpr std::array<RxDecoder, 64> kDecoders = MakeDecoderTable();

}  // namespace

RxDecoder Find_Decoder(int MsgId) {
    return MsgId >= 0 && MsgId < 64 ? kDecoders[static_cast<std::size_t>(MsgId)] : nullptr;
}

void Decode_AISPayload(Global_Module& g, std::string_view Payload, int NoOfChars, DecodedMsgRecord& Decoded,
                       Integer& MsgId, Integer FillBits) {
    BitArray bits(kRxBits);
    // Payload is cut after kRxMaxChars; the fill bits lie past the cut when
    // the message was longer.
    Dearmour_Payload(Payload, bits, NoOfChars <= kRxMaxChars ? FillBits : 0);
    MsgId = static_cast<Integer>(bits.Get(1, 6));
    const RxDecoder decode = Find_Decoder(MsgId);
    if (!decode) return;
    const RxMessage m{bits, NoOfChars, FillBits, g.BinaryMsgStandard, g.host ? g.host->Now() : 0, g.Tables};
    decode(m, Decoded);
}

// ---- De-armouring and bit readers ----------------------------------------------

namespace {

constexpr std::array<std::uint8_t, 256> MakeArmourTable() {
    std::array<std::uint8_t, 256> t{};
    for (int c = 0; c < 256; ++c) {
        const int v = c + 40 <= 128 ? c + 80 : c + 72;
        // Eight bits of v, taking 128, 64, ... away while the rest allows: a
        // value above 255 leaves every bit one.
        t[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(v > 255 ? 63 : (v & 63));
    }
    return t;
}
constexpr std::array<std::uint8_t, 256> kArmour = MakeArmourTable();

}  // namespace

int Armour_To_SixBit(char Ch) { return kArmour[static_cast<unsigned char>(Ch)]; }

void Dearmour_Payload(std::string_view Payload, BitArray& Bits, int FillBits) {
    const int n =
        static_cast<int>(std::min<std::size_t>(Payload.size(), static_cast<std::size_t>(kRxMaxChars)));
    const int last = std::min(6 * n, Bits.Length());
    for (int k = 0; k < n && 6 * k + 6 <= last; ++k)
        Bits.Put(6 * k + 1, 6 * k + 6,
                 kArmour[static_cast<unsigned char>(Payload[static_cast<std::size_t>(k)])]);
    // The fill bits pad the last character and are no part of the message:
    // they read 0 like every bit after it.
    if (FillBits >= 1 && FillBits <= 5 && n >= 1 && Payload.size() <= static_cast<std::size_t>(kRxMaxChars) &&
        6 * n <= last)
        Bits.Put(6 * n - FillBits + 1, 6 * n, 0);
}

double Bits_To_Value(const BitArray& Bits, int StartBit, int EndBit, bool Signed, bool NotAvailCheck) {
    if (StartBit > EndBit) return 0;
    const int w = EndBit - StartBit + 1;
    double value = 0;
    bool allOnes = true;
    bool first = false;
    if (StartBit >= 1 && EndBit <= Bits.Length() && w <= 64) {
        const std::uint64_t raw = Bits.Get(StartBit, EndBit);
        allOnes = raw == BitArray::LowBits(w);
        first = (raw >> (w - 1)) & 1u;
        value = static_cast<double>(raw);
    } else {
        for (int i = StartBit; i <= EndBit; ++i) {
            const bool b = Bits[i];  // outside the array: 0
            allOnes = allOnes && b;
            if (i == StartBit) first = b;
            value = value * 2 + (b ? 1 : 0);
        }
    }
    if (NotAvailCheck && allOnes) return -9999;
    if (Signed && first) value -= std::ldexp(1.0, w);
    return value;
}

char SixBit_To_Text(int Value) {
    Value &= 63;
    if (Value == 0) return ' ';
    return static_cast<char>(Value < 32 ? Value + 64 : Value);
}

std::string Bits_To_Text(const BitArray& Bits, int StartBit, int EndBit) {
    std::string text;
    if (StartBit > EndBit) return text;
    text.reserve(static_cast<std::size_t>((EndBit - StartBit) / 6 + 1));
    for (int s = StartBit; s <= EndBit; s += 6) {
        int v;
        if (s >= 1 && s + 5 <= Bits.Length()) {
            v = static_cast<int>(Bits.Get(s, s + 5));
        } else {
            v = 0;
            for (int i = s; i < s + 6; ++i) v = v * 2 + ((i < 1 || i > Bits.Length() || Bits[i]) ? 1 : 0);
        }
        text += SixBit_To_Text(v);
    }
    return text;
}

}  // namespace kw
