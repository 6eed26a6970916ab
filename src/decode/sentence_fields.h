#pragma once
// The field table of the parsers of received position and application
// sentences (GGA, GNS, GLL, RMC, VSD): the sentence cut at its commas into a
// fixed number of fields, and the conversions into record fields. A failing
// conversion is reported in the parser's box ("Error ExtractGGA" ...) and
// leaves its target as it was; the parser goes on with the next field.
#include <string>
#include <string_view>
#include <vector>

#include "core/vb_types.h"

namespace kw {

struct Global_Module;

class SentenceFields {
  public:
    // Formatter: "GGA", "VSD" ..., for the box. Fields 0 to Last are kept,
    // all empty at the start. Cuts: how many times the text is cut at a comma
    // (fewer when it has fewer commas); the rest up to the first "*" is the
    // field after the last cut. A rest that would fall beyond Last (more
    // fields than the table holds) is reported and dropped. The line end is
    // no part of the last field.
    SentenceFields(Global_Module& g, std::string_view Sentence, std::string Formatter, int Cuts, int Last);

    // The field as received; empty beyond the table.
    const std::string& Text(int i) const;
    // Its first character, or a blank when it is empty.
    std::string FirstChar(int i) const;
    // NMEAFieldValue of the field, rounded (halves to even) or as a Single.
    void Read(int i, Integer& Value);
    void Read(int i, Long& Value);
    void Read(int i, Single& Value);

  private:
    void Report(int number, const std::string& description);

    Global_Module& g;
    std::string sentence_;
    std::string formatter_;
    std::vector<std::string> fields_;
};

}  // namespace kw
