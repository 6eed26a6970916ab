#pragma once
// Helpers of the message encoder tests: build a message into its sentences,
// take the payload out of a sentence, and degrees that truncate to a code.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/global_module.h"
#include "encode/ais_message.h"
#include "encode_test_util.h"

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

// A real message of static_and_addressed_messages.aivdm and the record that
// must rebuild it.
struct RebuildCase {
    const char* label;
    Integer code;
    std::function<void(AISObject&)> setUp;
    Long destMMSI = 0;
};

// Each message, built from its record on the channel of the real one, equals
// the real sentences character for character.
inline void ExpectRealSentencesRebuilt(Global_Module& g, const std::vector<RebuildCase>& cases) {
    const auto fixture = LoadLabelledSentences("static_and_addressed_messages.aivdm");
    for (const RebuildCase& c : cases) {
        const std::vector<std::string>& expected = fixture.at(c.label);
        AISObject v;
        c.setUp(v);
        EXPECT_EQ(BuildSentences(g, v, c.code, SentenceField(expected[0], 4), c.destMMSI), expected)
            << c.label;
    }
}

// A DGNSS broadcast of two satellites' corrections from a station at 29.1 E
// 60.05 S; at 14:59:59 its first message carries Z-count 5998 and sequence 1.
inline void SetTwoSatelliteCorrections(AISObject& v, Msg17Record& d) {
    v.MMSI = 2734450;
    v.Lon = 29.1;
    v.Lat = -60.05;
    d.MsgType = 1;
    d.StationID = 1023;
    d.Health = 5;
    d.NoOfSat = 2;
    d.SatID[1] = 1;
    d.UDRE[1] = 3;
    d.PRC[1] = -1.5f;    // / 0.02 = -75
    d.RRC[1] = -0.125f;  // / 0.002 = -62.5, fraction dropped
    d.IOD[1] = 200;
    d.SatID[2] = 2;
    d.ScaleFactor[2] = 1;
    d.PRC[2] = 10.25f;  // / 0.32 = 32.03
    d.RRC[2] = 0.25f;   // / 0.032 = 7.8
    d.IOD[2] = 7;
}

}  // namespace kw::test
