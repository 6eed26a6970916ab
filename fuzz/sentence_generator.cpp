// A seeded generator and mutator that drives a fuzz target without libFuzzer
// (any compiler): valid sentences built from scratch and from real ones,
// mutated (bit flips, cuts, repeats, splices, numbers out of range), random
// bytes, truncated and overlong lines.
//   <target> [--runs N] [--seed S] [--report-every N]
// Prints the resident memory at the start, at every report and at the end.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

long RssKiB() {
    std::ifstream in("/proc/self/status");
    for (std::string l; std::getline(in, l);)
        if (l.rfind("VmRSS:", 0) == 0) return std::atol(l.c_str() + 6);
    return -1;
}

// Real sentences (gpsd's sample, BSD terms, see tests/data/gpsd-COPYING) and
// other formatters the dispatcher routes.
const char* const kSeeds[] = {
    "!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A\r\n",
    "!AIVDM,1,1,,B,25Cjtd0Oj;Jp7ilG7=UkKBoB0<06,0*60\r\n",
    "!AIVDM,2,1,3,A,55P5TL01VIaAL@7WKO@mBplU@<PDhh000000001S;AJ::4A80?4i@E53,0*3D\r\n",
    "!AIVDM,2,2,3,A,1CQ1A83PCAH0,0*67\r\n",
    "!AIVDM,1,1,,A,702R5`hwCjq8,0*6B\r\n",
    "!AIVDO,1,1,,A,B5NJ;PP005l4ot5Isbl03wsUkP06,0*76\r\n",
    "!AIVDM,3,1,5,A,8000000000000000000000000000000000000000000000000000000000,0*00\r\n",
    // Addressed to stations of the default scenario: a UTC inquiry, FI 2 and
    // FI 3 requests, a safety message and an addressed text (made here,
    // checked with gpsdecode).
    "!AIVDM,1,1,,B,:5M2oP@uPi>H,0*10\r\n",
    "!AIVDM,1,1,,A,65M2oP@uPi>D0480A0,4*6A\r\n",
    "!AIVDM,1,1,,A,65M2oP@uPi>D04<0@0,4*6F\r\n",
    "!AIVDM,1,1,,B,<5M2oPD03su485<<?,0*2B\r\n",
    "!AIVDM,1,1,,B,65M2oPHuPi>H04000PDhht,2*42\r\n",
    "$GPGGA,120000,5000.00,N,00500.00,E,1,08,1.0,0,M,0,M,,*48\r\n",
    "$ECAIR,258000101,1,0,,,,,*00\r\n",
    "$ECVSD,30,12.5,20,HAMBURG,120000,14,12,0,5*00\r\n",
    // Without a checksum, so that the position and voyage data handlers see them.
    "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,\r\n",
    "$GNGNS,014035.00,4332.69262,S,17235.48549,E,RR,13,0.9,25.63,11.24,,\r\n",
    "$GPGLL,4916.45,N,12311.12,W,225444,A,A\r\n",
    "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W,A,S\r\n",
    "$ECVSD,70,12.5,25,HAMBURG,143000,17,05,1,0\r\n",
    "!ECABM,1,1,0,258000101,1,6,0000,0*00\r\n",
    // The application's sentences to the stations of the default scenario,
    // with right checksums so that they reach their handlers.
    "$ECAIR,258000101,1,0,,,258000111,4,,B,,,*2A\r\n",
    "!ECABM,1,1,0,258000101,1,6,0000,0*70\r\n",
    "!ECABM,2,1,1,258000111,3,6,0480A0,4*08\r\n",
    "!ECABM,2,2,1,258000111,3,6,04000PT,2*40\r\n",
    "!ECBBM,1,1,2,0,14,D5CD,0*26\r\n",
    "!ECBBM,1,1,3,3,8,04000PT,2*5D\r\n",
    "$GPZDA,120000,14,12,2026,00,00*00\r\n",
};

struct Gen {
    std::mt19937_64 rng;
    explicit Gen(std::uint64_t seed) : rng(seed) {}
    std::uint64_t U(std::uint64_t n) { return n ? rng() % n : 0; }
    char Armour() {
        const int v = static_cast<int>(U(64));
        return static_cast<char>(v < 40 ? v + 48 : v + 56);
    }
    std::string Number() {
        static const std::string odd[] = {"",
                                          "0",
                                          "-1",
                                          "40000",
                                          "-32769",
                                          "32767.5",
                                          "1e5",
                                          "99999999999",
                                          "1.5",
                                          "2.5",
                                          " 3",
                                          "x",
                                          std::string(400, '9')};
        if (U(4) == 0) return odd[U(sizeof odd / sizeof odd[0])];
        return std::to_string(U(5));
    }
    static std::string Checksum(const std::string& body) {
        unsigned x = 0;
        for (std::size_t i = 1; i < body.size(); ++i) x ^= static_cast<unsigned char>(body[i]);
        char buf[4];
        std::snprintf(buf, sizeof buf, "%02X", x & 0xFF);
        return buf;
    }
    // A well-formed message of one to three sentences, sometimes with a
    // sentence left out, repeated or out of order.
    std::vector<std::string> Message() {
        const int total = static_cast<int>(1 + U(3));
        const int seq = static_cast<int>(U(10));
        const char ch = "AB12 "[U(5)];
        const int bits = static_cast<int>(6 * (1 + U(total * 60)));
        std::string payload;
        payload += static_cast<char>('0' + U(28));  // message number 0-27
        while (static_cast<int>(payload.size()) * 6 < bits) payload += Armour();
        std::vector<std::string> out;
        const std::size_t per =
            (payload.size() + static_cast<std::size_t>(total) - 1) / static_cast<std::size_t>(total);
        for (int n = 1; n <= total; ++n) {
            std::string body =
                std::string("!AI") + (U(2) ? "VDM" : "VDO") + "," + std::to_string(total) + "," +
                std::to_string(n) + "," + (total > 1 ? std::to_string(seq) : "") + "," + ch + "," +
                payload.substr(std::min(payload.size(), per * static_cast<std::size_t>(n - 1)), per) + "," +
                std::to_string(n == total ? U(6) : 0);
            if (U(8)) body += "*" + Checksum(body);
            body += U(4) ? "\r\n" : "\n";
            out.push_back(body);
        }
        switch (U(8)) {
            case 0:
                if (out.size() > 1) out.erase(out.begin() + static_cast<long>(U(out.size())));
                break;
            case 1:
                out.push_back(out[U(out.size())]);
                break;
            case 2:
                std::swap(out[0], out[U(out.size())]);
                break;
            default:
                break;
        }
        return out;
    }
    std::string Mutate(std::string s) {
        const int n = static_cast<int>(1 + U(4));
        for (int i = 0; i < n; ++i) {
            switch (U(9)) {
                case 0:
                    if (!s.empty()) s[U(s.size())] ^= static_cast<char>(1u << U(8));
                    break;
                case 1:
                    if (!s.empty()) s[U(s.size())] = static_cast<char>(U(256));
                    break;
                case 2:
                    s.insert(U(s.size() + 1), 1, static_cast<char>(U(256)));
                    break;
                case 3:
                    if (!s.empty()) s.erase(U(s.size()), 1 + U(8));
                    break;
                case 4:
                    s.resize(U(s.size() + 1));  // truncated
                    break;
                case 5: {  // overlong
                    const std::size_t k = 1 + U(3000);
                    s.insert(U(s.size() + 1), std::string(k, U(2) ? ',' : Armour()));
                    break;
                }
                case 6: {  // a numeric field replaced
                    std::size_t c = s.find(',', U(s.size() + 1));
                    if (c != std::string::npos) s.insert(c + 1, Number());
                    break;
                }
                case 7:
                    s.insert(U(s.size() + 1), U(2) ? "," : "*");
                    break;
                default:
                    s.insert(U(s.size() + 1), "\n");
                    break;
            }
        }
        return s;
    }
    std::string Random() {
        std::string s(U(U(8) == 0 ? 5000 : 200), '\0');
        for (auto& c : s) c = static_cast<char>(U(256));
        return s;
    }
    std::string Next() {
        switch (U(10)) {
            case 0:
                return Random();
            case 1:
            case 2:
                return Mutate(kSeeds[U(sizeof kSeeds / sizeof kSeeds[0])]);
            case 3:
            case 4: {
                std::string all;
                for (const auto& l : Message()) all += l;
                return Mutate(all);
            }
            case 5:
                return kSeeds[U(sizeof kSeeds / sizeof kSeeds[0])];
            default: {
                std::string all;
                for (const auto& l : Message()) all += l;
                return all;
            }
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    long long runs = 100000;
    std::uint64_t seed = 1;
    long long every = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--runs"))
            runs = std::atoll(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--seed"))
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (!std::strcmp(argv[i], "--report-every"))
            every = std::atoll(argv[i + 1]);
    }
    Gen gen(seed);
    std::printf("seeded run: %lld inputs, seed %llu, rss %ld KiB at start\n", runs,
                static_cast<unsigned long long>(seed), RssKiB());
    for (long long i = 1; i <= runs; ++i) {
        const std::string in = gen.Next();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(in.data()), in.size());
        if (every > 0 && i % every == 0) {
            std::printf("  %lld inputs, rss %ld KiB\n", i, RssKiB());
            std::fflush(stdout);
        }
    }
    std::printf("done: %lld inputs, rss %ld KiB at the end\n", runs, RssKiB());
    return 0;
}
