#include "decode/nmea_fields.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace kw {

double NMEAFieldValue(std::string_view text) {
    if (text.empty()) return kEmptyField;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0;
    // Short numbers are the rule; a long run of digits is read all the same.
    char buf[64];
    const std::size_t n = i - start;
    if (n < sizeof buf) {
        text.copy(buf, n, start);
        buf[n] = '\0';
        return std::strtod(buf, nullptr);
    }
    return std::strtod(std::string(text.substr(start, n)).c_str(), nullptr);
}

namespace {

template <class T>
bool FieldWhole(std::string_view text, T& Value) {
    const double v = NMEAFieldValue(text);
    const double r = std::nearbyint(v);  // halves to even in the default rounding mode
    if (!std::isfinite(r) || r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        return false;
    Value = static_cast<T>(r);
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

bool NMEAFieldInteger(std::string_view text, Integer& Value) { return FieldWhole(text, Value); }
bool NMEAFieldLong(std::string_view text, Long& Value) { return FieldWhole(text, Value); }

ChecksumState Check_SentenceChecksum(std::string_view Sentence) {
    const std::size_t star = Sentence.find('*');
    if (star == std::string_view::npos) return ChecksumState::Absent;
    unsigned sum = 0;
    for (std::size_t i = 1; i < star; ++i) sum ^= static_cast<unsigned char>(Sentence[i]);
    if (star + 2 >= Sentence.size()) return ChecksumState::Bad;  // fewer than two characters after "*"
    const int hi = HexDigit(Sentence[star + 1]);
    const int lo = HexDigit(Sentence[star + 2]);
    if (hi < 0 || lo < 0) return ChecksumState::Bad;
    return static_cast<unsigned>(hi * 16 + lo) == (sum & 0xFF) ? ChecksumState::Good : ChecksumState::Bad;
}

bool Split_SentenceFields(std::string_view Sentence, int Cuts, std::vector<std::string_view>& Fields) {
    std::string_view rest = Sentence;
    while (!rest.empty() && (rest.back() == '\r' || rest.back() == '\n')) rest.remove_suffix(1);
    std::size_t index = 0;
    for (int pass = 0; pass < Cuts; ++pass) {
        const std::size_t comma = rest.find(',');
        if (comma == std::string_view::npos) break;
        if (index < Fields.size()) Fields[index] = rest.substr(0, comma);
        rest.remove_prefix(comma + 1);
        ++index;
    }
    if (index >= Fields.size()) return false;
    Fields[index] = rest.substr(0, rest.find('*'));
    return true;
}

}  // namespace kw
