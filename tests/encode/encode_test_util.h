#pragma once
// Small helpers of the encoder tests: labelled sentences from a fixture file,
// and a plain reader of payload bits (independent of the encoder's own code).
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "encode/bits.h"

namespace kw::test {

// Sentences of a fixture file by the label of the "# [name]" line before them.
inline std::map<std::string, std::vector<std::string>> LoadLabelledSentences(const std::string& file) {
    std::map<std::string, std::vector<std::string>> out;
    std::ifstream in(std::string(KELPWIND_TEST_DATA) + "/" + file);
    EXPECT_TRUE(in.good()) << file;
    std::string line, label;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("# [", 0) == 0) {
            label = line.substr(3, line.find(']') - 3);
        } else if (!line.empty() && line[0] == '!') {
            out[label].push_back(line);
        }
    }
    return out;
}

// The bits of an armoured payload, one character per bit ("0"/"1").
inline std::string PayloadBits(const std::string& payload) {
    std::string bits;
    for (char ch : payload) {
        int v = static_cast<unsigned char>(ch) - 48;
        if (v > 40) v -= 8;
        for (int i = 5; i >= 0; --i) bits += ((v >> i) & 1) ? '1' : '0';
    }
    return bits;
}

// A field of a payload bit string as an unsigned or two's-complement number.
inline std::int64_t FieldValue(const std::string& bits, BitField f, bool isSigned = false) {
    std::int64_t v = 0;
    for (int i = f.First; i <= f.Last; ++i)
        v = v * 2 + (bits.at(static_cast<std::size_t>(i - 1)) == '1' ? 1 : 0);
    if (isSigned && bits.at(static_cast<std::size_t>(f.First - 1)) == '1') v -= std::int64_t{1} << f.Width();
    return v;
}

}  // namespace kw::test
