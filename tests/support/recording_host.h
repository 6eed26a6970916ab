#pragma once
// A host for engine tests: records what the engine sends and shows, answers
// boxes from a script, and reads its clock from the state's virtual time.
#include <deque>
#include <string>
#include <vector>

#include "core/host.h"
#include "sim/timer_hub.h"

namespace kw::test {

struct ShownBox {
    std::string text;
    int style = 0;
    std::string title;
    bool own = false;  // the program's own box rather than the standard one
};

class RecordingHost : public Host {
public:
    // Clock: local date-time = start + the hub's virtual time (when a hub is given).
    explicit RecordingHost(const TimerHub* hub = nullptr, double start = 46370.5 /* 2026-12-14 12:00 */)
        : hub_(hub), start_(start) {}

    int MsgBox(const std::string& prompt, int buttons, const std::string& title) override;
    void ShowMsgBox(const std::string& text, int style) override;
    std::string InputBox(const std::string& prompt, const std::string& title, const std::string& def) override;
    bool WriteChannel(const std::string& text) override;
    void EchoOutput(const std::string& text) override { echoed.push_back(text); }
    void SetStatusText(int panel, const std::string& text) override;
    // The last text written to the panel.
    std::string StatusText(int panel) override;
    double Now() override;
    int SystemUTCOffsetMinutes() override { return systemUTCOffset; }
    void RecordChanged(int slot) override { changed.push_back(slot); }
    void SetTableCell(int grid, int row, int col, const std::string& text) override {
        tableCells.push_back({grid, row, col, text});
    }
    void TableRebuilt() override { ++tableRebuilt; }
    void SendTidewell(const std::string& datagram) override { tidewell.push_back(datagram); }

    void TableControlsChanged() override { ++tableControlsChanged; }

    void SetClock(double start) { start_ = start; }

    // Scripted answers, taken in order; when empty, boxes answer vbOK and
    // input boxes the default text.
    std::deque<int> boxAnswers;
    std::deque<std::string> inputAnswers;

    std::vector<ShownBox> boxes;
    std::vector<std::string> written;
    std::vector<std::string> echoed;
    std::vector<std::pair<int, std::string>> statusTexts;
    std::vector<int> changed;
    struct TableCell {
        int grid, row, col;
        std::string text;
        bool operator==(const TableCell&) const = default;
    };
    std::vector<TableCell> tableCells;
    int tableControlsChanged = 0;
    int tableRebuilt = 0;
    std::vector<std::string> tidewell;  // datagrams to Tidewell
    bool channelOpen = true;
    int systemUTCOffset = -60;

private:
    const TimerHub* hub_;
    double start_;
};

}  // namespace kw::test
