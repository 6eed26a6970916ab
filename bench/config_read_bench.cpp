// Reading the configuration file: the item reader alone (every character
// goes through it), and the whole read with every item converted and checked
// into its field, as the start and File Open read. Two files: the default
// scenario's (81 KB) and one of about 2 MB made here from it, the default
// file 25 times over (a section read again is applied again), as a user's
// file with long texts or many sections grows. Figures in bytes a second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "core/config_file.h"
#include "core/config_items.h"
#include "core/global_module.h"
#include "core/host.h"

namespace {

namespace fs = std::filesystem;

// Answers every box at once; a box would mean the file was not read whole.
class QuietHost final : public kw::Host {
  public:
    int MsgBox(const std::string&, int, const std::string&) override {
        ++boxes;
        return kw::vbOK;
    }
    void ShowMsgBox(const std::string&, int) override { ++boxes; }
    std::string InputBox(const std::string&, const std::string&, const std::string&) override { return {}; }
    bool WriteChannel(const std::string&) override { return false; }
    void EchoOutput(const std::string&) override {}
    void SetStatusText(int, const std::string&) override {}
    double Now() override { return 46000.5; }
    int SystemUTCOffsetMinutes() override { return 0; }

    int boxes = 0;
};

std::string DefaultFile() {
    std::ifstream f(std::string(KELPWIND_TEST_DATA) + "/default_scenario.ini", std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::string LargeFile() {
    const std::string one = DefaultFile();
    std::string text;
    for (int i = 0; i < 25; ++i) text += one;
    return text;
}

const std::string& Text(int which) {
    static const std::string small = DefaultFile(), large = LargeFile();
    return which == 0 ? small : large;
}

// The file on disk, as the program reads it.
struct FileOnDisk {
    explicit FileOnDisk(const std::string& text) {
        path = fs::temp_directory_path() / ("kelpwind-config-bench-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(text.size()) + ".ini");
        std::ofstream(path, std::ios::binary) << text;
    }
    ~FileOnDisk() {
        std::error_code ec;
        fs::remove(path, ec);
    }
    fs::path path;
};

void SetLabel(benchmark::State& state) { state.SetLabel(state.range(0) == 0 ? "default file" : "2 MB file"); }

void ItemReader(benchmark::State& state) {
    const std::string& text = Text(static_cast<int>(state.range(0)));
    std::size_t items = 0;
    for (auto _ : state) {
        std::istringstream in(text);
        kw::SetupItemReader reader(in);
        kw::SetupItem item;
        while (reader.Next(item)) ++items;
        benchmark::DoNotOptimize(item);
    }
    if (items == 0) state.SkipWithError("no items read");
    SetLabel(state);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ItemReader)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void ReadSetupFile(benchmark::State& state) {
    const std::string& text = Text(static_cast<int>(state.range(0)));
    const FileOnDisk file(text);
    QuietHost host;
    // One state read over and over, as the reader reads over the state it finds.
    kw::Global_Module g;
    g.host = &host;
    for (auto _ : state) benchmark::DoNotOptimize(kw::Read_SetupFile(g, file.path.string()));
    if (host.boxes != 0) state.SkipWithError("the file was not read whole");
    SetLabel(state);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ReadSetupFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
