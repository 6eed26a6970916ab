/*
 * Converts text between Windows-1252 bytes and UTF-16 units, one for one, so the output has as
 * many units as the input. Both directions share one table for 0x80-0x9F: decoding indexes it,
 * encoding searches it. Outside that range a byte and its unit have the same value.
 */
#include "shell/text_1252.h"

#include <array>

namespace kw {

namespace {
// 0x80-0x9F; 0 marks the five codes that Windows-1252 leaves undefined, kept as
// the C1 control of the same value so that they come back unchanged.
constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

QString FromWin1252(std::string_view s) {
    QString out;
    out.reserve(static_cast<qsizetype>(s.size()));
    for (unsigned char c : s) {
        char16_t u = c;
        if (c >= 0x80 && c <= 0x9F && kHigh[c - 0x80] != 0) u = kHigh[c - 0x80];
        out.append(QChar(u));
    }
    return out;
}

std::string ToWin1252(const QString& s) {
    std::string out;
    out.reserve(static_cast<std::size_t>(s.size()));
    for (QChar qc : s) {
        const char16_t u = qc.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.push_back(static_cast<char>(u));
            continue;
        }
        char b = '?';
        for (std::size_t i = 0; i < kHigh.size(); ++i) {
            // An undefined slot stands for its own C1 value: U+0081 matches at i = 1 and gives
            // byte 0x81, while U+0080, whose slot holds 0x20AC, matches nothing and stays "?".
            const char16_t h = kHigh[i] != 0 ? kHigh[i] : static_cast<char16_t>(0x80 + i);
            if (h == u) {
                b = static_cast<char>(0x80 + i);
                break;
            }
        }
        out.push_back(b);
    }
    return out;
}

}  // namespace kw
