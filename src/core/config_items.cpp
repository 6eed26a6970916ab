#include "core/config_items.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <ios>
#include <limits>
#include <system_error>

#include "core/vb.h"

namespace kw {

namespace {

// ---- Numbers out ---------------------------------------------------------

// to_chars is locale-independent (printf would write "," under a German
// locale, which the shell's toolkit may have set).
template <class F>
std::string ShortestClassic(F v, int fromDigits, int toDigits) {
    if (std::isnan(v)) return "0";
    if (std::isinf(v)) v = v > 0 ? std::numeric_limits<F>::max() : std::numeric_limits<F>::lowest();
    if (v == 0) return "0";  // also -0

    char buf[64];
    std::string s;
    for (int digits = fromDigits; digits <= toDigits; ++digits) {
        auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, digits);
        s.assign(buf, r.ptr);
        F back{};
        auto b = std::from_chars(s.data(), s.data() + s.size(), back);
        if (b.ec == std::errc{} && back == v) break;
    }
    for (char& c : s)
        if (c == 'e') c = 'E';
    if (s.starts_with("0.")) s.erase(0, 1);
    if (s.starts_with("-0.")) s.erase(1, 1);
    return s;
}

// ---- Numbers in ------------------------------------------------------------

// Checks the classic number syntax and gives it in the form from_chars takes
// ("+" dropped, a "D" exponent as "E"); empty when the text is no number.
// `negativeExponent` tells whether an exponent with "-" was given.
std::string NormalisedNumber(std::string_view t, bool& negativeExponent) {
    negativeExponent = false;
    std::string out;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') out.push_back('-');
        ++i;
    }
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        out.push_back(c);
    }
    if (!digits) return {};
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        out.push_back('e');
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            if (t[i] == '-') {
                out.push_back('-');
                negativeExponent = true;
            }
            ++i;
        }
        bool expDigits = false;
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
            out.push_back(t[i]);
            expDigits = true;
        }
        if (!expDigits) return {};
    }
    if (i != t.size()) return {};
    return out;
}

template <class F>
std::optional<F> ParseFloating(std::string_view text) {
    if (text.empty()) return F{0};
    if (text == "#TRUE#") return F{-1};
    if (text == "#FALSE#") return F{0};
    bool negativeExponent = false;
    std::string n = NormalisedNumber(text, negativeExponent);
    if (n.empty()) return std::nullopt;
    F v{};
    auto r = std::from_chars(n.data(), n.data() + n.size(), v);
    if (r.ec == std::errc::result_out_of_range && negativeExponent) return n[0] == '-' ? -F{0} : F{0};
    if (r.ec != std::errc{} || r.ptr != n.data() + n.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
        if (x != y) return false;
    }
    return true;
}

// Reads `count` digits at text[pos] (advancing pos); -1 when they are not all digits.
int Digits(std::string_view text, std::size_t& pos, std::size_t count) {
    if (pos + count > text.size()) return -1;
    int v = 0;
    for (std::size_t k = 0; k < count; ++k) {
        char c = text[pos + k];
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    pos += count;
    return v;
}

}  // namespace

// ---- Writing ---------------------------------------------------------------

std::string Item_Text(std::string_view text) {
    std::string s;
    s.reserve(text.size() + 2);
    s.push_back('"');
    for (char c : text) s.push_back(c == '"' ? '\'' : c);
    s.push_back('"');
    return s;
}

std::string Item_Bool(bool value) { return value ? "#TRUE#" : "#FALSE#"; }

std::string Item_Integer(long long value) { return std::to_string(value); }

std::string Item_Single(Single value) { return ShortestClassic(value, 7, 9); }

std::string Item_Double(Double value) { return ShortestClassic(value, 15, 17); }

std::string Item_Date(VBDate value) {
    std::string date = FormatDate(value, "yyyy-mm-dd");
    std::string time = FormatDate(value, "hh:mm:ss");
    if (time == "00:00:00") return "#" + date + "#";
    if (date == "1899-12-30") return "#" + time + "#";
    return "#" + date + " " + time + "#";
}

// ---- Reading ---------------------------------------------------------------

SetupItemReader::SetupItemReader(std::istream& in) : buf_(in.rdbuf()), chunk_(new char[ChunkSize]) {
    SkipByteOrderMark();
}

bool SetupItemReader::Fill() {
    if (!buf_) return false;
    std::streamsize n = 0;
    try {
        n = buf_->sgetn(chunk_.get(), ChunkSize);
    } catch (const std::ios_base::failure& e) {
        const int code = errno;
        // The stream's buffer carries the system's error where it knows it.
        if (e.code().category() != std::iostream_category()) {
            readError_ = e.code().message();
        } else {
            readError_ = std::error_code(code != 0 ? code : EIO, std::generic_category()).message();
        }
        n = 0;
    }
    if (n <= 0) {
        buf_ = nullptr;
        return false;
    }
    pos_ = chunk_.get();
    end_ = pos_ + n;
    return true;
}

void SetupItemReader::SkipByteOrderMark() {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    // Only a whole mark: the bytes of a part belong to the first item.
    if (Peek() != kEof && end_ - pos_ >= static_cast<std::ptrdiff_t>(kMark.size()) &&
        std::string_view(pos_, kMark.size()) == kMark)
        pos_ += kMark.size();
}

void SetupItemReader::TakeLineEnd(int c) {
    Get();
    if (c == '\r' && Peek() == '\n') Get();
    ++line_;
}

bool SetupItemReader::Next(SetupItem& item) {
    constexpr int eof = kEof;
    int c;
    // A line end or the end of the file after the blanks closes an empty
    // item, after a comma and on an empty line alike.
    while ((c = Peek()) == ' ' || c == '\t') Get();
    if (c == eof && lineStart_) return false;

    item.Text.clear();
    item.Line = line_;
    item.LineStart = lineStart_;
    item.Quoted = c == '"';
    // Characters of the item in the file; those beyond MaxItemLength are
    // counted, not kept.
    std::size_t length = 0;
    bool onlyBlanksAfter = true;

    if (item.Quoted) {
        Get();
        while ((c = Get()) != eof && c != '"') {
            if (c == '\n' || (c == '\r' && Peek() != '\n')) ++line_;
            if (length++ < MaxItemLength) item.Text.push_back(static_cast<char>(c));
        }
        // Anything between the closing quote and the next separator is dropped.
        while ((c = Peek()) != eof && c != ',' && c != '\r' && c != '\n') {
            if (c != ' ' && c != '\t') onlyBlanksAfter = false;
            Get();
        }
    } else {
        // Blanks at the end are no part of the item: those of the kept
        // characters are taken off below, those beyond counted here. The
        // place in the chunk is held in locals while the item is read.
        std::size_t blanksBeyond = 0;
        const char* p = pos_;
        const char* e = end_;
        for (;;) {
            if (p == e) {
                pos_ = p;
                if (!Fill()) {
                    c = eof;
                    break;
                }
                p = pos_;
                e = end_;
            }
            c = static_cast<unsigned char>(*p);
            if (c == ',' || c == '\r' || c == '\n') break;
            ++p;
            if (length++ < MaxItemLength) {
                item.Text.push_back(static_cast<char>(c));
            } else {
                blanksBeyond = c == ' ' || c == '\t' ? blanksBeyond + 1 : 0;
            }
        }
        pos_ = p;
        while (!item.Text.empty() && (item.Text.back() == ' ' || item.Text.back() == '\t'))
            item.Text.pop_back();
        if (length <= MaxItemLength || length - MaxItemLength == blanksBeyond) {
            length = item.Text.size();
        } else {
            length -= blanksBeyond;
        }
    }
    item.Length = length;

    if (c == ',') {
        Get();
        item.LineEnd = false;
        lineStart_ = false;
    } else {
        if (c != eof) TakeLineEnd(c);
        item.LineEnd = onlyBlanksAfter;
        lineStart_ = true;
    }
    return true;
}

std::optional<double> Item_ToDouble(std::string_view text) { return ParseFloating<double>(text); }

std::optional<float> Item_ToSingle(std::string_view text) { return ParseFloating<float>(text); }

std::optional<bool> Item_ToBool(std::string_view text) {
    if (text == "#TRUE#" || EqualsNoCase(text, "True")) return true;
    if (text == "#FALSE#" || EqualsNoCase(text, "False")) return false;
    if (auto v = Item_ToDouble(text)) return *v != 0;
    return std::nullopt;
}

std::optional<VBDate> Item_ToDate(std::string_view text) {
    if (text.empty()) return VBDate{0};
    if (text.size() < 2 || text.front() != '#' || text.back() != '#') {
        if (auto v = Item_ToDouble(text)) return *v;
        return std::nullopt;
    }
    std::string_view t = text.substr(1, text.size() - 2);
    // The zero date with its date and time both left out.
    if (t.empty()) return VBDate{0};
    std::size_t pos = 0;
    double days = 0, time = 0;
    bool any = false;
    if (t.size() >= 10 && t[4] == '-') {
        int y = Digits(t, pos, 4);
        ++pos;
        int m = Digits(t, pos, 2);
        if (pos >= t.size() || t[pos] != '-') return std::nullopt;
        ++pos;
        int d = Digits(t, pos, 2);
        if (y < 0 || m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
        days = DateSerial(y, m, d);
        any = true;
        if (pos < t.size() && t[pos] == ' ') ++pos;
    }
    if (pos < t.size()) {
        int h = Digits(t, pos, 2);
        if (pos >= t.size() || t[pos] != ':') return std::nullopt;
        ++pos;
        int n = Digits(t, pos, 2);
        if (pos >= t.size() || t[pos] != ':') return std::nullopt;
        ++pos;
        int s = Digits(t, pos, 2);
        if (h < 0 || h > 23 || n < 0 || n > 59 || s < 0 || s > 59 || pos != t.size()) return std::nullopt;
        time = TimeSerial(h, n, s);
        any = true;
    }
    if (!any) return std::nullopt;
    // Before 1899-12-30 the time of day still counts forward from midnight.
    return days < 0 ? days - time : days + time;
}

}  // namespace kw
