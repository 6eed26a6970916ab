#include "fuzz_driver.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// The death callback lives in the sanitizer runtime, which only a sanitized
// build links; the header alone says nothing about that.
#ifdef KELPWIND_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace kw::fuzz {

#ifdef KELPWIND_LIBFUZZER
// Under libFuzzer only the target's own checks come from here: an abort is
// what libFuzzer records, with the input, as a finding.
void Fail(const char* why) {
    std::fprintf(stderr, "fuzz: %s\n", why);
    std::abort();
}

}  // namespace kw::fuzz
#else

namespace {

namespace fs = std::filesystem;

// The input of the run in progress, for the crash file.
const std::string* gInput = nullptr;
char gCrashName[64] = "crash";

// Writes the input of the run in progress; only async-signal-safe calls.
void KeepInput() {
    if (!gInput) return;
    const int fd = ::open(gCrashName, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    const char* p = gInput->data();
    std::size_t left = gInput->size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n <= 0) break;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    ::close(fd);
    static const char note[] = "fuzz: the failing input was kept in ";
    [[maybe_unused]] ssize_t w = ::write(2, note, sizeof note - 1);
    w = ::write(2, gCrashName, std::strlen(gCrashName));
    w = ::write(2, "\n", 1);
}

void OnSignal(int sig) {
    KeepInput();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

std::string ReadAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Texts that tend to sit on the edge of what a reader takes.
const char* const kTokens[] = {
    "0",
    "-1",
    "1E300",
    "-1E300",
    "2958466",
    "-657435",
    "##",
    "#",
    "\"",
    "\"\"",
    ",",
    "\r\n",
    "\n",
    "\r",
    "32767",
    "32768",
    "-32769",
    "2147483648",
    "-2147483649",
    "1E-320",
    "NaN",
    "Inf",
    "#TRUE#",
    "#FALSE#",
    "#10000-01-01#",
    "#2026-02-30 25:61:61#",
    "#0000-00-00#",
    "#00:00:00#",
    ".",
    "-.",
    "1E",
    "&HFFFF",
    "65536",
    "99999999999999999999",
};

class Mutator {
  public:
    Mutator(std::uint64_t seed, const std::vector<std::string>& seeds) : rng_(seed), seeds_(seeds) {}

    std::string Next() {
        std::string s = seeds_[Below(seeds_.size())];
        const std::size_t count = 1 + Below(8);
        for (std::size_t i = 0; i < count; ++i) MutateOnce(s);
        return s;
    }

  private:
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rng_() % n); }
    std::size_t Pos(const std::string& s) { return Below(s.size() + 1); }

    // The start and end of the item around a position: between separators.
    std::pair<std::size_t, std::size_t> ItemAt(const std::string& s, std::size_t at) {
        std::size_t b = at, e = at;
        while (b > 0 && !std::strchr(",\r\n", s[b - 1])) --b;
        while (e < s.size() && !std::strchr(",\r\n", s[e])) ++e;
        return {b, e};
    }

    void MutateOnce(std::string& s) {
        switch (Below(9)) {
            case 0:  // a byte changed
                if (!s.empty()) s[Below(s.size())] = static_cast<char>(rng_());
                break;
            case 1: {  // a few random bytes inserted
                std::string junk(1 + Below(8), '\0');
                for (char& c : junk) c = static_cast<char>(rng_());
                s.insert(Pos(s), junk);
                break;
            }
            case 2: {  // a stretch removed
                const std::size_t at = Pos(s);
                s.erase(at, Below(256));
                break;
            }
            case 3: {  // a stretch repeated elsewhere
                if (s.empty()) break;
                const std::size_t at = Below(s.size());
                const std::string part = s.substr(at, Below(512));
                s.insert(Pos(s), part);
                break;
            }
            case 4:  // cut short
                s.resize(Pos(s));
                break;
            case 5:
            case 6: {  // one item replaced by an edge value
                if (s.empty()) break;
                auto [b, e] = ItemAt(s, Below(s.size()));
                s.replace(b, e - b, kTokens[Below(std::size(kTokens))]);
                break;
            }
            case 7: {  // a line of another seed spliced in
                const std::string& other = seeds_[Below(seeds_.size())];
                if (other.empty()) break;
                auto [b, e] = ItemAt(other, Below(other.size()));
                s.insert(Pos(s), other.substr(b, e - b) + "\r\n");
                break;
            }
            default: {  // a long item
                s.insert(Pos(s), std::string(1 + Below(70000), static_cast<char>('A' + Below(26))));
                break;
            }
        }
    }

    std::mt19937_64 rng_;
    const std::vector<std::string>& seeds_;
};

[[noreturn]] void Usage(const char* why) {
    std::fprintf(
        stderr,
        "fuzz: %s\nusage: fuzz-target [--runs N] [--seconds S] [--seed K] SEED_FILE_OR_DIRECTORY...\n", why);
    std::exit(2);
}

}  // namespace

void Fail(const char* why) {
    std::fprintf(stderr, "fuzz: %s\n", why);
    KeepInput();
    std::_Exit(1);
}

}  // namespace kw::fuzz

int main(int argc, char** argv) {
    using namespace kw::fuzz;
    long long runs = -1;
    double seconds = -1;
    std::uint64_t seed = 1;
    std::vector<std::string> seeds;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&] {
            if (i + 1 >= argc) Usage(("missing value of " + a).c_str());
            return std::string(argv[++i]);
        };
        if (a == "--runs") {
            runs = std::stoll(value());
        } else if (a == "--seconds") {
            seconds = std::stod(value());
        } else if (a == "--seed") {
            seed = std::stoull(value());
        } else if (a.starts_with("--")) {
            Usage(("unknown option " + a).c_str());
        } else if (fs::is_directory(a)) {
            std::vector<fs::path> files;
            for (const auto& e : fs::directory_iterator(a))
                if (e.is_regular_file()) files.push_back(e.path());
            std::sort(files.begin(), files.end());  // the same order everywhere
            for (const auto& f : files) seeds.push_back(ReadAll(f));
        } else if (fs::is_regular_file(a)) {
            seeds.push_back(ReadAll(a));
        } else {
            Usage(("no seed file " + a).c_str());
        }
    }
    if (seeds.empty()) Usage("no seed files");
    if (runs < 0 && seconds < 0) runs = 1000;

#ifdef KELPWIND_SANITIZED
    __sanitizer_set_death_callback(KeepInput);
#endif
    std::signal(SIGABRT, OnSignal);
    std::signal(SIGSEGV, OnSignal);
    std::signal(SIGFPE, OnSignal);

    // The seeds themselves first, then their mutations.
    Mutator mutator(seed, seeds);
    const auto start = std::chrono::steady_clock::now();
    long long run = 0;
    std::string input;
    gInput = &input;
    for (;; ++run) {
        if (runs >= 0 && run >= runs) break;
        if (seconds >= 0 &&
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= seconds)
            break;
        input = run < static_cast<long long>(seeds.size()) ? seeds[static_cast<std::size_t>(run)]
                                                           : mutator.Next();
        std::snprintf(gCrashName, sizeof gCrashName, "crash-%llu-%lld", static_cast<unsigned long long>(seed),
                      run);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    }
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("fuzz: %lld runs in %.1f s (seed %llu, %zu seed files), no fault\n", run, took,
                static_cast<unsigned long long>(seed), seeds.size());
    return 0;
}
#endif  // KELPWIND_LIBFUZZER
