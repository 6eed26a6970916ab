#pragma once
// A host for fuzz targets: answers every box at once and keeps nothing, so a
// long run measures the engine's memory and not a recorder's. A box whose
// answer comes later stays open until the target answers it, as a person
// would while more input arrives; received input never waits for it.
#include <functional>
#include <string>
#include <vector>

#include "core/host.h"

namespace kw::fuzz {

class NullHost : public Host {
  public:
    int MsgBox(const std::string&, int, const std::string&) override {
        ++boxes;
        return vbOK;
    }
    void MsgBoxLater(const std::string&, int, const std::string&, std::function<void(int)> answered) override {
        ++boxes;
        open.push_back(std::move(answered));
    }
    // Closes the open boxes with the answer given.
    void Answer(int answer) {
        std::vector<std::function<void(int)>> closing;
        closing.swap(open);
        for (auto& f : closing) f(answer);
    }
    void ShowMsgBox(const std::string&, int) override { ++boxes; }
    std::string InputBox(const std::string&, const std::string&, const std::string& d) override { return d; }
    bool WriteChannel(const std::string&) override { return true; }
    void EchoOutput(const std::string&) override {}
    void SetStatusText(int, const std::string&) override {}
    double Now() override { return 46370.5; }
    int SystemUTCOffsetMinutes() override { return 0; }

    long boxes = 0;
    std::vector<std::function<void(int)>> open;  // boxes waiting for their answer
};

}  // namespace kw::fuzz
