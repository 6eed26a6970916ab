// The encoder from a record to finished sentences with checksum, as the
// transmitters call it. Reports sentences per second: for one record encoded
// again and again (it stays in the cache) and for 100000 different records
// taken in turn (each read from memory, as the random population is).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/clock_host.h"
#include "core/global_module.h"
#include "encode/ais_message.h"

namespace {

using kw::bench::ClockHost;

// A Class A record with every field the position and static messages read;
// i varies position, motion and identity.
void FillVessel(kw::AISObject& v, int i) {
    v.MMSI = 244000000 + i;
    v.NavStatus = static_cast<kw::Integer>(i % 9);
    v.ROT = static_cast<float>(i % 50) / 4.0f;
    v.SOG = static_cast<float>(i % 300) / 10.0f;
    v.PosAccuracy = i % 2;
    v.Lon = 4.123456 + i * 1e-5;
    v.Lat = 52.654321 - i * 1e-5;
    v.COG = static_cast<float>(i % 3600) / 10.0f;
    v.Heading = static_cast<kw::Integer>(i % 360);
    v.SlotTimeout = static_cast<kw::Integer>(i % 8);
    v.IMONumber = 9000000 + i;
    v.CallSign = "PA" + std::to_string(i % 10000);
    v.Name = "KELPWIND VESSEL " + std::to_string(i);
    v.ShipType = 70;
    v.DimA = 150;
    v.DimB = 30;
    v.DimC = 12;
    v.DimD = 13;
    v.EPFDType = 1;
    v.ETA = 46375.625;
    v.Draught = 8.4f;
    v.Destination = "ROTTERDAM";
}

struct Scenario {
    explicit Scenario(int records) : v(static_cast<std::size_t>(records)) {
        g.host = &host;
        g.UTCOffset = -60;
        g.NoOfObjects = 9;
        for (int i = 0; i < records; ++i) FillVessel(v[static_cast<std::size_t>(i)], i);
    }
    ClockHost host;
    kw::Global_Module g;
    std::vector<kw::AISObject> v;
};

void EncodeSentences(benchmark::State& state, kw::Integer code) {
    // Built once per size: the benchmark runs the function several times.
    static std::map<int, std::unique_ptr<Scenario>> built;
    const auto records = static_cast<int>(state.range(0));
    std::unique_ptr<Scenario>& made = built[records];
    if (!made) made = std::make_unique<Scenario>(records);
    Scenario& s = *made;
    kw::AISMessageArray msg;
    kw::Integer n = 0;
    std::int64_t sentences = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        kw::AISObject& v = s.v[i];
        if (++i == s.v.size()) i = 0;
        v.TimeStamp = 0;
        kw::Build_AISMessage(s.g, "AI", "A", v, code, 0, {}, 0, msg, n, false);
        benchmark::DoNotOptimize(msg[1].data());
        sentences += n;
    }
    state.counters["sentences/s"] =
        benchmark::Counter(static_cast<double>(sentences), benchmark::Counter::kIsRate);
}

// Argument: the number of different records (1: the cached case).
void BM_Msg1Sentences(benchmark::State& state) { EncodeSentences(state, 1); }
BENCHMARK(BM_Msg1Sentences)->Arg(1)->Arg(100000);

void BM_Msg5Sentences(benchmark::State& state) { EncodeSentences(state, 5); }
BENCHMARK(BM_Msg5Sentences)->Arg(1)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
