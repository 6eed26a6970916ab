// The configuration file reader and the import of the older format on
// damaged and hostile files: no input may crash them, overflow or grow
// without bound (the sanitizers watch), and whatever they read must save into
// a file that reads back whole, so that the next start does not lose the
// settings.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "core/config_file.h"
#include "core/global_module.h"
#include "core/import_v3.h"
#include "fuzz_driver.h"

namespace {

namespace fs = std::filesystem;

// Boxes that wait are counted and answered at once. Characters six-bit
// ASCII cannot carry, and those of the EPIRB hex id, are reported in boxes
// that do not wait: those are not counted.
class CountingHost final : public kw::Host {
  public:
    void MsgBoxLater(const std::string& prompt, int, const std::string&,
                     std::function<void(int answer)> answered) override {
        last = prompt;
        answered(kw::vbOK);
    }
    int MsgBox(const std::string& prompt, int, const std::string&) override {
        ++boxes;
        last = prompt;
        return kw::vbOK;
    }
    void ShowMsgBox(const std::string& text, int) override {
        ++boxes;
        last = text;
    }
    std::string InputBox(const std::string&, const std::string&, const std::string&) override { return {}; }
    bool WriteChannel(const std::string&) override { return false; }
    void EchoOutput(const std::string&) override {}
    void SetStatusText(int, const std::string&) override {}
    double Now() override { return 46000.5; }
    int SystemUTCOffsetMinutes() override { return 0; }

    int boxes = 0;
    std::string last;
};

struct Scratch {
    Scratch() {
        dir = fs::temp_directory_path() / ("kelpwind-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        g.host = &host;
        imported.host = &host;
        back.host = &host;
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
    CountingHost host;
    // One state read over and over: building a state is the slow part.
    kw::Global_Module g, imported, back;
};

}  // namespace

namespace {

// What was read is saved and must read back whole and without a remark.
void SavedReadsBack(Scratch& s, kw::Global_Module& read, const fs::path& out) {
    s.host.boxes = 0;
    if (!kw::Save_SetupFile(read, out.string())) kw::fuzz::Fail(("save failed: " + s.host.last).c_str());
    if (!kw::Read_SetupFile(s.back, out.string()) || s.host.boxes != 0)
        kw::fuzz::Fail(("the saved file does not read back: " + s.host.last).c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Scratch s;
    const fs::path in = s.dir / "in.ini", out = s.dir / "out.ini";
    {
        std::ofstream f(in, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    s.host.boxes = 0;
    kw::Read_SetupFile(s.g, in.string());
    if (s.host.boxes > 1) kw::fuzz::Fail("more than one box after a read");
    SavedReadsBack(s, s.g, out);

    // The same file imported as one of the older format (File Import).
    s.host.boxes = 0;
    kw::Import_OldSetupFile(s.imported, in.string());
    if (s.host.boxes > 1) kw::fuzz::Fail("more than one box after an import");
    SavedReadsBack(s, s.imported, out);
    return 0;
}
