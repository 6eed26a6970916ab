// The full random population (10000 Class A, 1000 of each of the six other
// kinds of 1000, 100 long range) on the air in virtual time: one simulated
// minute of the three random-traffic timers per iteration, every due message
// encoded into sentences and written to a channel that only counts them.
// Reports CPU time per simulated second, sentences per simulated second and
// the resident size with the whole population built.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "core/global_module.h"
#include "sim/main_window.h"
#include "sim/random_traffic.h"
#include "table/random_objects.h"

namespace {

// Local time = a fixed start + the hub's virtual time; the channel counts.
class CountingHost : public kw::Host {
  public:
    explicit CountingHost(const kw::TimerHub& hub) : hub_(hub) {}
    int MsgBox(const std::string&, int, const std::string&) override { return kw::vbOK; }
    void ShowMsgBox(const std::string&, int) override {}
    std::string InputBox(const std::string&, const std::string&, const std::string& def) override {
        return def;
    }
    bool WriteChannel(const std::string&) override {
        ++written;
        return true;
    }
    void EchoOutput(const std::string&) override {}
    void SetStatusText(int, const std::string&) override {}
    double Now() override { return 46370.5 + static_cast<double>(hub_.NowMs()) / 86400000.0; }
    int SystemUTCOffsetMinutes() override { return -60; }

    std::int64_t written = 0;

  private:
    const kw::TimerHub& hub_;
};

double ProcessCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// Resident set size of this process in MB (Linux).
double ResidentMB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

struct FullPopulation {
    FullPopulation() : host(g.hub) {
        g.host = &host;
        g.CommType = kw::CommKind::TCPServer;
        g.TalkerID = "AI";
        g.RefLat = 57.7;
        g.RefLon = 11.9;
        g.MaxRadius = 30;
        g.NoOfVessels = 3;
        kw::Fill_DefaultRndMMSI(g);
        for (int kind = 0; kind < kw::ObjectKind::Count; ++kind) {
            kw::NoOfRnd(g, kind) = kw::MaxRnd(kind);
            kw::Init_RandomObjects(g, 1, static_cast<kw::Integer>(kind));
        }
        kw::Count_AllObjects(g);
        kw::Update_RandomTimers(g);
        residentMB = ResidentMB();
    }
    kw::Global_Module g;
    CountingHost host;
    double residentMB = 0;
};

void BM_FullPopulationMinute(benchmark::State& state) {
    FullPopulation p;
    double cpu = 0;
    std::int64_t simulatedSeconds = 0;
    for (auto _ : state) {
        const double start = ProcessCpuSeconds();
        p.g.hub.Advance(60000);
        cpu += ProcessCpuSeconds() - start;
        simulatedSeconds += 60;
    }
    const auto s = static_cast<double>(simulatedSeconds);
    state.counters["cpu_ms_per_sim_s"] = cpu * 1000.0 / s;
    state.counters["sentences_per_sim_s"] = static_cast<double>(p.host.written) / s;
    state.counters["resident_MB"] = p.residentMB;
}
BENCHMARK(BM_FullPopulationMinute)->Unit(benchmark::kMillisecond)->Iterations(5);

// One pass of one timer at a time, for the breakdown; the hub only moves the
// clock on (the timers themselves are stopped).
void RunPasses(benchmark::State& state, void (*pass)(kw::Global_Module&), int stepMs) {
    FullPopulation p;
    kw::RandomTrafficState& s = p.g.RndTraffic;
    for (kw::Timer* t :
         {s.timerRndOutput, s.timerRndOutputAIS_SART, s.timerRndSimulator, s.timerRndOutputDue})
        t->SetEnabled(false);
    for (auto _ : state) {
        pass(p.g);
        p.g.hub.Advance(stepMs);
    }
}
void BM_OutputPass(benchmark::State& state) { RunPasses(state, kw::timerRndOutput_Timer, 100); }
void BM_SARTPass(benchmark::State& state) { RunPasses(state, kw::timerRndOutputAIS_SART_Timer, 1000); }
void BM_SimulatorPass(benchmark::State& state) { RunPasses(state, kw::timerRndSimulator_Timer, 1000); }
BENCHMARK(BM_OutputPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SARTPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimulatorPass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
