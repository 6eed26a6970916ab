#pragma once
// What the VTS target tests check of a sent VTS target message with gpsd's
// gpsdecode. gpsd reads the targets of such a message 122 bits apart and the
// speed two bits late, where the message has them 120 bits apart (the
// layout of the binary message): of each message only the first target's
// identifier, position and course read right, and those are compared.
#include <gtest/gtest.h>

#include <string>

#include "core/settings.h"
#include "support/gpsdecode.h"

namespace kw::test {

// A text as gpsd shows it from seven six-bit characters: a lower-case letter
// goes out as its capital, the text ends at the first "@" (which a character
// without a six-bit code becomes), trailing blanks are dropped.
inline std::string SixBitText(const std::string& text) {
    std::string out;
    for (char c : text.substr(0, 7)) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c < ' ' || c > '_' || c == '@') break;
        out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

inline void ExpectFirstTarget(const GpsdObject& message, const VTSTarget& t) {
    const auto targets = ParseJsonObjects(message.at("targets"));
    ASSERT_TRUE(targets && !targets->empty()) << message.at("targets");
    const GpsdObject& first = targets->front();
    EXPECT_EQ(first.at("idtype"), std::to_string(t.IdType));
    const char* keys[] = {"mmsi", "imo", "callsign", "other"};
    const std::string ids[] = {std::to_string(t.MMSI), std::to_string(t.IMO), SixBitText(t.CallSign),
                               SixBitText(t.OtherId)};
    ASSERT_TRUE(t.IdType >= 0 && t.IdType <= 3);
    EXPECT_EQ(first.at(keys[t.IdType]), ids[t.IdType]);
    EXPECT_NEAR(std::stol(first.at("lat")) / 60000.0, t.Lat, 1.0 / 60000);
    EXPECT_NEAR(std::stol(first.at("lon")) / 60000.0, t.Lon, 1.0 / 60000);
    EXPECT_EQ(std::stol(first.at("course")), static_cast<long>(t.COG));
}

}  // namespace kw::test
