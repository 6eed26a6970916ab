#pragma once
// Helpers of the message encoder tests: build a message into its sentences,
// take the payload out of a sentence, and degrees that truncate to a code.
#include <string>
#include <vector>

#include "core/global_module.h"
#include "encode/ais_message.h"

namespace kw::test {

// The sentences of one message as Build_AISMessage makes them.
inline std::vector<std::string> BuildSentences(Global_Module& g, AISObject& v, Integer code,
                                               const std::string& channel = "A", Long destMMSI = 0) {
    AISMessageArray msg;
    Integer n = 0;
    Build_AISMessage(g, "AI", channel, v, code, destMMSI, {}, 0, msg, n, false);
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i) out.push_back(msg[i]);
    return out;
}

// Field `index` (0 = "!AIVDM") of a sentence.
inline std::string SentenceField(const std::string& sentence, int index) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) {
        start = sentence.find(',', start);
        if (start == std::string::npos) return {};
        ++start;
    }
    return sentence.substr(start, sentence.find_first_of(",*", start) - start);
}

// Degrees whose code in units of 1/`perMinute` minute truncates to exactly `code`.
inline double DegreesOfCode(long code, double perMinute) {
    return (static_cast<double>(code) + (code < 0 ? -0.5 : 0.5)) / (60.0 * perMinute);
}

}  // namespace kw::test
