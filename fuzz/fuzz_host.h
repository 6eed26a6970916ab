#pragma once
// A host for fuzz targets: answers every box at once and keeps nothing, so a
// long run measures the engine's memory and not a recorder's.
#include <string>

#include "core/host.h"

namespace kw::fuzz {

class NullHost : public Host {
  public:
    int MsgBox(const std::string&, int, const std::string&) override {
        ++boxes;
        if (onBox) onBox();
        return vbOK;
    }
    void ShowMsgBox(const std::string&, int) override { ++boxes; }
    std::string InputBox(const std::string&, const std::string&, const std::string& d) override { return d; }
    bool WriteChannel(const std::string&) override { return true; }
    void EchoOutput(const std::string&) override {}
    void SetStatusText(int, const std::string&) override {}
    double Now() override { return 46370.5; }
    int SystemUTCOffsetMinutes() override { return 0; }

    long boxes = 0;
    // Runs inside an open box, as a nested event loop would run receive events.
    void (*onBox)() = nullptr;
};

}  // namespace kw::fuzz
