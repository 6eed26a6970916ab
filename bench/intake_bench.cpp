// Intake, reassembly and decoding of received sentences: gpsd's sample log
// (every message type, tests/data/gpsd-sample.aivdm) through
// Handle_InputSentence, over and over. Items are sentences.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "../fuzz/fuzz_host.h"
#include "core/ais_tables.h"
#include "core/global_module.h"
#include "decode/decoded_msg.h"
#include "decode/input_dispatch.h"
#include "decode/vdm_reception.h"

namespace {

std::vector<std::string> SampleSentences() {
    std::ifstream in(KELPWIND_TEST_DATA "/gpsd-sample.aivdm");
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);)
        if (!l.empty() && l[0] == '!') out.push_back(l + "\r\n");
    // An empty log would measure nothing at all.
    if (out.empty()) std::abort();
    return out;
}

void BM_IntakeSampleLog(benchmark::State& state) {
    const auto lines = SampleSentences();
    kw::Global_Module g;
    kw::fuzz::NullHost host;
    g.host = &host;
    kw::Init_AISTables(g);
    std::size_t n = 0;
    std::string line;
    for (auto _ : state) {
        for (const auto& l : lines) {
            line = l;
            kw::Handle_InputSentence(g, line);
        }
        n += lines.size();
    }
    state.SetItemsProcessed(static_cast<int64_t>(n));
    state.counters["sentences/s"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsRate);
}
// About a million sentences: the log's 118 sentences 8500 times.
BENCHMARK(BM_IntakeSampleLog)->Iterations(8500)->Unit(benchmark::kMillisecond);

// The decoders alone, on the complete messages of the log.
void BM_DecodeSampleMessages(benchmark::State& state) {
    const auto lines = SampleSentences();
    kw::Global_Module g;
    kw::fuzz::NullHost host;
    g.host = &host;
    kw::Init_AISTables(g);
    std::size_t n = 0;
    for (auto _ : state) {
        for (const auto& l : lines) {
            kw::VDMRecord f;
            kw::DecodedMsgRecord d;
            kw::Integer id = 0;
            kw::Receive_VDM(g, l, f, d, id);
            benchmark::DoNotOptimize(d);
        }
        n += lines.size();
    }
    state.SetItemsProcessed(static_cast<int64_t>(n));
}
BENCHMARK(BM_DecodeSampleMessages)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
