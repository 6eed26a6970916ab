// The encoder from a record to finished sentences with checksum, as the
// transmitters call it. Reports sentences per second.
#include <benchmark/benchmark.h>

#include "core/global_module.h"
#include "encode/ais_message.h"

namespace {

// A host that only tells the time; the encoder needs nothing else.
class ClockHost : public kw::Host {
  public:
    int MsgBox(const std::string&, int, const std::string&) override { return kw::vbOK; }
    void ShowMsgBox(const std::string&, int) override {}
    std::string InputBox(const std::string&, const std::string&, const std::string& def) override {
        return def;
    }
    bool WriteChannel(const std::string&) override { return true; }
    void EchoOutput(const std::string&) override {}
    void SetStatusText(int, const std::string&) override {}
    double Now() override { return 46370.5234; }  // 2026-12-14 12:33:41
    int SystemUTCOffsetMinutes() override { return -60; }
};

struct Scenario {
    Scenario() {
        g.host = &host;
        g.UTCOffset = -60;
        g.NoOfObjects = 9;
        v.MMSI = 244123456;
        v.NavStatus = 0;
        v.ROT = 12.5f;
        v.SOG = 14.3f;
        v.PosAccuracy = 1;
        v.Lon = 4.123456;
        v.Lat = 52.654321;
        v.COG = 231.7f;
        v.Heading = 230;
        v.SlotTimeout = 2;
        v.IMONumber = 9123456;
        v.CallSign = "PA1234";
        v.Name = "KELPWIND TEST VESSEL";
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
    ClockHost host;
    kw::Global_Module g;
    kw::AISObject v;
};

void EncodeSentences(benchmark::State& state, kw::Integer code) {
    Scenario s;
    kw::AISMessageArray msg;
    kw::Integer n = 0;
    std::int64_t sentences = 0;
    for (auto _ : state) {
        s.v.TimeStamp = 0;
        kw::Build_AISMessage(s.g, "AI", "A", s.v, code, 0, {}, 0, msg, n, false);
        benchmark::DoNotOptimize(msg[1].data());
        sentences += n;
    }
    state.counters["sentences/s"] =
        benchmark::Counter(static_cast<double>(sentences), benchmark::Counter::kIsRate);
}

void BM_Msg1Sentences(benchmark::State& state) { EncodeSentences(state, 1); }
BENCHMARK(BM_Msg1Sentences);

void BM_Msg5Sentences(benchmark::State& state) { EncodeSentences(state, 5); }
BENCHMARK(BM_Msg5Sentences);

}  // namespace

BENCHMARK_MAIN();
