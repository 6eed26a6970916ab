#include <benchmark/benchmark.h>

#include "core/global_module.h"

static void BM_Placeholder(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
}
BENCHMARK(BM_Placeholder);
BENCHMARK_MAIN();
