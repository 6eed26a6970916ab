#pragma once
// A host for the benchmarks that only tells the time (the encoders and
// FI 11's and FI 31's clock fields read it); boxes are answered at once.
#include <string>

#include "core/host.h"

namespace kw::bench {

class ClockHost : public Host {
  public:
    int MsgBox(const std::string&, int, const std::string&) override { return vbOK; }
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

}  // namespace kw::bench
