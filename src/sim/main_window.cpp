#include "sim/main_window.h"

#include <algorithm>
#include <cmath>

#include "core/global_module.h"
#include "core/program_info.h"
#include "core/vb.h"
#include "sim/output_message.h"
#include "sim/simulation_tick.h"
#include "sim/slot_timeout.h"
#include "sim/timer_hub.h"

namespace kw {

void Create_MainTimers(Global_Module& g, MainTimers& t) {
    t.timerSimulator = g.hub.Create("timerSimulator", [&g] { timerSimulator_Timer(g); });
    t.timerSimulator->SetInterval(1000);
    g.Simulation.timerSimulator = t.timerSimulator;
    // A main window loaded again while paused or frozen keeps the tick stopped
    // until CONTINUE, as the object table's buttons still say.
    t.timerSimulator->SetEnabled(!g.PauseAll && !g.FreezeAll);
    t.timer_SlotTimeOut = g.hub.Create("timer_SlotTimeOut");
    Timer* slot = t.timer_SlotTimeOut;
    slot->SetHandler([&g, slot] { timer_SlotTimeOut_Timer(g, *slot); });
    t.timerHeartbeat = g.hub.Create("timerHeartbeat", [&g] { Send_Heartbeat(g); });
}

void Remove_MainTimers(Global_Module& g, MainTimers& t) {
    if (g.Simulation.timerSimulator == t.timerSimulator) g.Simulation.timerSimulator = nullptr;
    g.hub.Remove(t.timerSimulator);
    g.hub.Remove(t.timer_SlotTimeOut);
    g.hub.Remove(t.timerHeartbeat);
    t = MainTimers{};
}

Long MsToNextMinute(VBDate now) {
    // Seconds into the day, through whole milliseconds so that 12:00:45.250
    // is not a hair short of it.
    const double dayMs = std::nearbyint((now - std::floor(now)) * 86400000.0);
    const double s = std::fmod(dayMs, 60000.0) / 1000.0;
    return static_cast<Long>(std::nearbyint(1000.0 * (60.0 - s)));
}

void Set_HeartbeatInterval(Global_Module& g, MainTimers& t, int Index) {
    g.HeartbeatInterval = static_cast<Integer>(Index);
    switch (Index) {
        case HeartbeatRate::Off:
            t.timerHeartbeat->SetEnabled(false);
            t.timerHeartbeat->SetInterval(0);
            break;
        case HeartbeatRate::Interval15s:
            t.timerHeartbeat->SetInterval(15000);
            t.timerHeartbeat->SetEnabled(true);
            break;
        case HeartbeatRate::Interval30s:
            t.timerHeartbeat->SetInterval(30000);
            t.timerHeartbeat->SetEnabled(true);
            break;
        default:
            break;
    }
}

void Load_ActiveObjectWindows(Global_Module& g, const std::function<void(int slot)>& load) {
    using namespace UserSlots;
    const struct {
        int first, last;
        Integer count;
    } kinds[] = {{FirstClassA, LastClassA, g.NoOfVessels},
                 {FirstBaseStation, LastBaseStation, g.NoOfBaseStations},
                 {FirstSAR, LastSAR, g.NoOfSAR},
                 {FirstClassB, LastClassB, g.NoOfClassB},
                 {FirstAtoN, LastAtoN, g.NoOfAtoN},
                 {FirstSART, LastSART, g.NoOfSART},
                 {FirstLongRange, LastLongRange, g.NoOfLongRange}};
    for (const auto& k : kinds) {
        // A count beyond its kind's slots (a damaged file) loads no window of another kind.
        const int end = std::min(k.first - 1 + k.count, k.last);
        for (g.CurrentObjectNo = static_cast<Integer>(k.first); g.CurrentObjectNo <= end;
             ++g.CurrentObjectNo) {
            load(g.CurrentObjectNo);
        }
    }
}

void Fill_DefaultRndMMSI(Global_Module& g) {
    if (g.DefaultRndMMSI[0] != 0) return;
    for (int k = 0; k <= 7; ++k) g.DefaultRndMMSI[k] = 1000000 * (k + 1);
    g.DefaultRndMMSI[5] = 990000000;
    g.DefaultRndMMSI[6] = 970000000;
}

void Main_LoadSimulation(Global_Module& g, MainTimers& t,
                         const std::function<void(int slot)>& loadObjectWindow) {
    t.timer_SlotTimeOut->SetInterval(MsToNextMinute(g.host->Now()));
    t.timer_SlotTimeOut->Tag = "Init";
    t.timer_SlotTimeOut->SetEnabled(true);
    for (int slot = 1; slot <= 24; ++slot) g.AISObjects[slot].AISVersion = 2;
    Load_ActiveObjectWindows(g, loadObjectWindow);
    Fill_DefaultRndMMSI(g);
}

std::string Main_Caption() { return std::string(ProgramTitle) + " - Version : " + ProgramVersion; }

std::string ApplicationMMSICaption(Long ApplicationMMSI) {
    return "Application MMSI: " + Format(ApplicationMMSI, "000000000");
}

std::string UTCAdjustedCaption(Integer UTCOffset) {
    return "Use computer time manually adjusted to UTC. Offset = " + Str(UTCOffset) + " min";
}

std::string UserTalkerCaption(const std::string& TalkerID) { return "User defined - " + TalkerID; }

std::string StatusbarOptionsText(bool checksumDisabled, bool faultyChecksum, bool mergedMsgs,
                                 bool cuttedMsgs) {
    std::string s;
    auto add = [&s](bool on, const char* text) {
        if (!on) return;
        if (!s.empty()) s += " / ";
        s += text;
    };
    add(checksumDisabled, "Checksum disabled");
    add(faultyChecksum, "Faulty checksum");
    add(mergedMsgs, "Merged msgs");
    add(cuttedMsgs, "Cutted msgs");
    return "Options : " + (s.empty() ? std::string("None") : s);
}

}  // namespace kw
