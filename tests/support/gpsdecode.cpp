#include "support/gpsdecode.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace kw::test {

namespace {

constexpr const char* kGpsdecode = "/usr/bin/gpsdecode";

class JsonReader {
  public:
    explicit JsonReader(std::string_view s) : s_(s) {}

    std::optional<GpsdObject> Object() {
        GpsdObject obj;
        Skip();
        if (!Eat('{')) return std::nullopt;
        Skip();
        if (Eat('}')) return Done(obj);
        for (;;) {
            Skip();
            std::string key;
            if (!String(key)) return std::nullopt;
            Skip();
            if (!Eat(':')) return std::nullopt;
            Skip();
            std::string value;
            if (!Value(value)) return std::nullopt;
            obj[key] = value;
            Skip();
            if (Eat(',')) continue;
            if (Eat('}')) return Done(obj);
            return std::nullopt;
        }
    }

    std::optional<std::vector<GpsdObject>> Objects() {
        std::vector<GpsdObject> out;
        Skip();
        if (!Eat('[')) return std::nullopt;
        Skip();
        if (!Eat(']')) {
            for (;;) {
                Skip();
                std::string raw;
                if (i_ >= s_.size() || s_[i_] != '{' || !Nested(raw)) return std::nullopt;
                auto o = JsonReader(raw).Object();
                if (!o) return std::nullopt;
                out.push_back(*o);
                Skip();
                if (Eat(',')) continue;
                if (Eat(']')) break;
                return std::nullopt;
            }
        }
        Skip();
        if (i_ != s_.size()) return std::nullopt;
        return out;
    }

  private:
    std::optional<GpsdObject> Done(GpsdObject& obj) {
        Skip();
        if (i_ != s_.size()) return std::nullopt;
        return obj;
    }
    void Skip() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\r' || s_[i_] == '\n')) ++i_;
    }
    bool Eat(char c) {
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    bool String(std::string& out) {
        if (!Eat('"')) return false;
        while (i_ < s_.size()) {
            char c = s_[i_++];
            if (c == '"') return true;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i_ >= s_.size()) return false;
            char e = s_[i_++];
            switch (e) {
                case 'n':
                    out += '\n';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'u': {
                    if (i_ + 4 > s_.size()) return false;
                    unsigned long cp = std::strtoul(std::string(s_.substr(i_, 4)).c_str(), nullptr, 16);
                    i_ += 4;
                    // gpsd escapes control characters only; keep them as one byte.
                    out += static_cast<char>(cp & 0xFF);
                    break;
                }
                default:
                    out += e;
                    break;
            }
        }
        return false;
    }
    // Arrays and objects are kept as their raw text.
    bool Nested(std::string& out) {
        const std::size_t start = i_;
        int depth = 0;
        bool inString = false;
        for (; i_ < s_.size(); ++i_) {
            char c = s_[i_];
            if (inString) {
                if (c == '\\')
                    ++i_;
                else if (c == '"')
                    inString = false;
                continue;
            }
            if (c == '"')
                inString = true;
            else if (c == '[' || c == '{')
                ++depth;
            else if (c == ']' || c == '}') {
                if (--depth == 0) {
                    ++i_;
                    out = std::string(s_.substr(start, i_ - start));
                    return true;
                }
            }
        }
        return false;
    }
    bool Value(std::string& out) {
        if (i_ >= s_.size()) return false;
        char c = s_[i_];
        if (c == '"') return String(out);
        if (c == '[' || c == '{') return Nested(out);
        const std::size_t start = i_;
        while (i_ < s_.size() && s_[i_] != ',' && s_[i_] != '}' && s_[i_] != ' ') ++i_;
        out = std::string(s_.substr(start, i_ - start));
        return !out.empty();
    }

    std::string_view s_;
    std::size_t i_ = 0;
};

}  // namespace

std::optional<GpsdObject> ParseJsonObject(std::string_view text) { return JsonReader(text).Object(); }

std::optional<std::vector<GpsdObject>> ParseJsonObjects(std::string_view text) {
    return JsonReader(text).Objects();
}

bool GpsDecodeAvailable() { return ::access(kGpsdecode, X_OK) == 0; }

namespace {

// This gpsdecode writes the marine traffic signal (DAC 1, FI 19) without the
// comma between "nextsignal" and "nextsignal_text"; the comma is put back so
// that the line reads as the object it is meant to be.
std::string RepairLine(std::string line) {
    static constexpr std::string_view kKey = "\"nextsignal\":";
    const std::size_t at = line.find(kKey);
    if (at == std::string::npos) return line;
    std::size_t end = at + kKey.size();
    while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
    if (end < line.size() && line[end] == '"') line.insert(end, 1, ',');
    return line;
}

}  // namespace

std::vector<GpsdObject> GpsDecode(const std::vector<std::string>& sentences, bool scaled, bool split24) {
    std::vector<GpsdObject> result;
    // The input goes through a private temporary file: gpsdecode reads it as stdin.
    char path[] = "/tmp/kw_gpsdecode_XXXXXX";
    const int fd = ::mkstemp(path);
    if (fd < 0) return result;
    ::close(fd);
    {
        std::ofstream in(path, std::ios::binary | std::ios::trunc);
        for (const std::string& s : sentences) in << s << "\r\n";
    }
    const std::string command = std::string(kGpsdecode) + (scaled ? "" : " -u") +
                                (split24 ? " --split24" : "") + " -j < " + path + " 2>/dev/null";
    if (FILE* out = ::popen(command.c_str(), "r")) {
        std::string line;
        char buf[4096];
        while (std::fgets(buf, sizeof buf, out) != nullptr) {
            line += buf;
            if (line.empty() || line.back() != '\n') continue;
            if (auto obj = ParseJsonObject(RepairLine(line))) result.push_back(std::move(*obj));
            line.clear();
        }
        if (!line.empty())
            if (auto obj = ParseJsonObject(RepairLine(line))) result.push_back(std::move(*obj));
        ::pclose(out);
    }
    ::unlink(path);
    return result;
}

std::vector<std::string> TestDataLines(const std::string& file) {
    std::ifstream in(std::string(KELPWIND_TEST_DATA) + "/" + file);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

std::vector<GpsdObject> GpsdSampleDecode() {
    std::vector<GpsdObject> out;
    for (const auto& l : TestDataLines("gpsd-sample.aivdm.js.chk")) {
        if (l.empty() || l[0] == '#') continue;
        auto obj = ParseJsonObject(l);
        EXPECT_TRUE(obj) << l;
        if (obj) out.push_back(*obj);
    }
    return out;
}

}  // namespace kw::test
