#include "decode/sentence_fields.h"

#include <cmath>
#include <limits>
#include <utility>

#include "core/vb.h"
#include "decode/input_dispatch.h"
#include "decode/nmea_fields.h"

namespace kw {

SentenceFields::SentenceFields(Global_Module& gm, std::string_view Sentence, std::string Formatter, int Cuts,
                               int Last)
    : g(gm),
      sentence_(Sentence),
      formatter_(std::move(Formatter)),
      fields_(static_cast<std::size_t>(Last) + 1) {
    std::vector<std::string_view> cut(fields_.size());
    const bool fits = Split_SentenceFields(sentence_, Cuts, cut);
    for (std::size_t i = 0; i < cut.size(); ++i) fields_[i].assign(cut[i]);
    if (!fits) Report(kErrSubscript, kErrSubscriptText);
}

const std::string& SentenceFields::Text(int i) const {
    static const std::string kNone;
    return i >= 0 && static_cast<std::size_t>(i) < fields_.size() ? fields_[static_cast<std::size_t>(i)]
                                                                  : kNone;
}

std::string SentenceFields::FirstChar(int i) const {
    const std::string& t = Text(i);
    return t.empty() ? " " : t.substr(0, 1);
}

void SentenceFields::Read(int i, Integer& Value) {
    if (!NMEAFieldInteger(Text(i), Value)) Report(kErrOverflow, kErrOverflowText);
}

void SentenceFields::Read(int i, Long& Value) {
    if (!NMEAFieldLong(Text(i), Value)) Report(kErrOverflow, kErrOverflowText);
}

void SentenceFields::Read(int i, Single& Value) {
    const double v = NMEAFieldValue(Text(i));
    if (!(std::fabs(v) <= std::numeric_limits<Single>::max())) {
        Report(kErrOverflow, kErrOverflowText);
        return;
    }
    Value = static_cast<Single>(v);
}

void SentenceFields::Report(int number, const std::string& description) {
    Report_InputError(
        g, "Error Extract" + formatter_,
        "Error " + Str(number) + " : " + description + "  " + formatter_ + "-message : " + sentence_);
}

}  // namespace kw
