#include "decode/app_sentences.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/global_module.h"
#include "core/vb.h"
#include "decode/input_dispatch.h"
#include "decode/nmea_fields.h"

namespace kw {

namespace {

// The classic runtime's errors that the parsers can meet.
constexpr int kErrTypeMismatch = 13;
constexpr char kErrTypeMismatchText[] = "Type mismatch";

}  // namespace

AppSentenceFields::AppSentenceFields(std::string_view Sentence, int N)
    : sentence_(Sentence), fields_(static_cast<std::size_t>(N) + 1) {
    // No place for the rest of the line.
    if (!Split_SentenceFields(Sentence, N + 1, fields_)) Fail(kErrSubscript, kErrSubscriptText);
}

std::string_view AppSentenceFields::Text(int i) const {
    return i >= 0 && static_cast<std::size_t>(i) < fields_.size() ? fields_[static_cast<std::size_t>(i)]
                                                                  : std::string_view{};
}

void AppSentenceFields::Fail(int Number, const char* Description) {
    if (errNumber_ != 0) return;  // the first failure is the one reported
    errNumber_ = Number;
    errDescription_ = Description;
}

void AppSentenceFields::Read(int i, Integer& Value) {
    if (!NMEAFieldInteger(Text(i), Value)) Fail(kErrOverflow, kErrOverflowText);
}

void AppSentenceFields::Read(int i, Long& Value) {
    if (!NMEAFieldLong(Text(i), Value)) Fail(kErrOverflow, kErrOverflowText);
}

void AppSentenceFields::ReadWhole(int i, Long& Value) {
    const std::string trimmed = Trim(Text(i));
    std::string_view t = trimmed;
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    double v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::fixed);
    if (t.empty() || end != t.data() + t.size() ||
        (ec != std::errc() && ec != std::errc::result_out_of_range)) {
        Fail(kErrTypeMismatch, kErrTypeMismatchText);
        return;
    }
    const double r = std::nearbyint(v);
    if (ec == std::errc::result_out_of_range || r < static_cast<double>(std::numeric_limits<Long>::min()) ||
        r > static_cast<double>(std::numeric_limits<Long>::max())) {
        Fail(kErrOverflow, kErrOverflowText);
        return;
    }
    Value = static_cast<Long>(r);
}

void AppSentenceFields::Report(Global_Module& g, std::string_view Parser, std::string_view Formatter) const {
    if (errNumber_ == 0) return;
    Report_InputError(g, "Error " + std::string(Parser),
                      "Error " + Str(errNumber_) + " : " + errDescription_ + "  " + std::string(Formatter) +
                          "-message : " + std::string(sentence_));
}

void ExtractAIR(Global_Module& g, std::string_view Sentence, AIRRecord& AIR) {
    AppSentenceFields f(Sentence, 12);
    f.Read(1, AIR.MMSI1);
    f.Read(2, AIR.MsgID1_1);
    f.Read(3, AIR.SubSection1_1);
    f.Read(4, AIR.MsgID1_2);
    f.Read(5, AIR.SubSection1_2);
    f.Read(6, AIR.MMSI2);
    f.Read(7, AIR.MsgID2_1);
    f.Read(8, AIR.SubSection2_1);
    AIR.Channel.assign(f.Text(9));
    f.Read(10, AIR.ReplySlot1_1);
    f.Read(11, AIR.ReplySlot1_2);
    f.Read(12, AIR.ReplySlot2_1);
    f.Report(g, "ExtractAIR", "AIR");
}

namespace {

// Fields 1 to 3 of both.
void Read_Numbers(AppSentenceFields& f, BBMRecord& r) {
    f.Read(1, r.TotalSentences);
    f.Read(2, r.SentenceNo);
    f.Read(3, r.SeqMsgId);
}

// The channel and the three fields after it.
void Read_Contents(AppSentenceFields& f, BBMRecord& r, int ChannelField) {
    r.Channel.assign(f.Text(ChannelField));
    f.Read(ChannelField + 1, r.MsgID);
    r.Data.assign(f.Text(ChannelField + 2));
    f.Read(ChannelField + 3, r.FillBits);
}

}  // namespace

void ExtractABM(Global_Module& g, std::string_view Sentence, ABMRecord& ABM) {
    AppSentenceFields f(Sentence, 8);
    Read_Numbers(f, ABM);
    f.ReadWhole(4, ABM.DestMMSI);
    Read_Contents(f, ABM, 5);
    f.Report(g, "ExtractABM", "ABM");
}

void ExtractBBM(Global_Module& g, std::string_view Sentence, BBMRecord& BBM) {
    AppSentenceFields f(Sentence, 7);
    Read_Numbers(f, BBM);
    Read_Contents(f, BBM, 4);
    f.Report(g, "ExtractBBM", "BBM");
}

}  // namespace kw
