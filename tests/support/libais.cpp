#include "support/libais.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace kw::test {

namespace {

constexpr const char* kPython = "/usr/bin/python3";
constexpr const char* kLibais = "/usr/lib/python3/dist-packages/ais/__init__.py";

// Joins the fragments of each message and prints libais's reading of it as
// one JSON line. The interpreter is left with os._exit: this libais can
// crash while it unloads, after its work is done.
constexpr const char* kScript = R"(import json, os, sys
import ais
payload = ''
for line in open(sys.argv[1]):
    f = line.strip().split('*')[0].split(',')
    if len(f) < 7:
        continue
    payload += f[5]
    if f[1] != f[2]:
        continue
    try:
        print(json.dumps(ais.decode(payload, int(f[6]))))
    except Exception as e:
        print(json.dumps({'error': str(e)}))
    payload = ''
sys.stdout.flush()
os._exit(0)
)";

// A private temporary file holding text; empty path when it cannot be made.
std::string TempFile(const std::string& text) {
    char path[] = "/tmp/kw_libais_XXXXXX";
    const int fd = ::mkstemp(path);
    if (fd < 0) return {};
    ::close(fd);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return path;
}

}  // namespace

bool LibaisAvailable() { return ::access(kPython, X_OK) == 0 && ::access(kLibais, R_OK) == 0; }

std::vector<GpsdObject> LibaisDecode(const std::vector<std::string>& sentences) {
    std::vector<GpsdObject> result;
    std::string input;
    for (const std::string& s : sentences) input += s + "\n";
    const std::string script = TempFile(kScript);
    const std::string in = TempFile(input);
    if (!script.empty() && !in.empty()) {
        const std::string command = std::string(kPython) + " " + script + " " + in + " 2>/dev/null";
        if (FILE* out = ::popen(command.c_str(), "r")) {
            std::string line;
            char buf[4096];
            while (std::fgets(buf, sizeof buf, out) != nullptr) {
                line += buf;
                if (line.back() != '\n') continue;
                if (auto obj = ParseJsonObject(line)) result.push_back(std::move(*obj));
                line.clear();
            }
            ::pclose(out);
        }
    }
    if (!script.empty()) ::unlink(script.c_str());
    if (!in.empty()) ::unlink(in.c_str());
    return result;
}

}  // namespace kw::test
