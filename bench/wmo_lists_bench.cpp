// The 38 code lists of the WMO weather observation report (FI 21 type 1),
// which the editor builds from their rules every time it opens FI 21: 7,222
// items in all. The opening should not keep the user waiting; a tenth of a
// second is the mark to read the figure against.
#include <benchmark/benchmark.h>

#include "asm_editor/fi21_wmo_lists.h"

namespace {

void BuildAllWMOLists(benchmark::State& state) {
    std::size_t items = 0;
    for (auto _ : state) {
        const auto lists = kw::BuildWMOLists();
        for (const auto& l : lists) items += l.size();
        benchmark::DoNotOptimize(lists);
    }
    state.counters["items"] = benchmark::Counter(static_cast<double>(items), benchmark::Counter::kIsRate);
}
BENCHMARK(BuildAllWMOLists)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
