#pragma once
// The main window's logic without the window: its central timers on the
// hub, the simulation half of its load, and the texts of its captions.
#include <functional>
#include <string>

#include "core/vb_types.h"

namespace kw {

struct Global_Module;
class Timer;

// The main window's timers; they live from its load to its unload.
struct MainTimers {
    Timer* timerSimulator = nullptr;     // 1000 ms: the simulation tick
    Timer* timer_SlotTimeOut = nullptr;  // first at the next full minute, then every minute
    Timer* timerHeartbeat = nullptr;     // 15 or 30 s while the heartbeat is on
};

void Create_MainTimers(Global_Module& g, MainTimers& t);
void Remove_MainTimers(Global_Module& g, MainTimers& t);

// Milliseconds from the local clock to the next full minute: 1000 x (60 - s),
// s the seconds (with fraction) into the current minute, rounded.
Long MsToNextMinute(VBDate now);

// The heartbeat command (index 0 off, 1 every 15 s, 2 every 30 s).
void Set_HeartbeatInterval(Global_Module& g, MainTimers& t, int Index);

// Runs load for every active slot, kind by kind in slot order, with
// CurrentObjectNo as the loop variable (left one past the last long-range slot).
void Load_ActiveObjectWindows(Global_Module& g, const std::function<void(int slot)>& load);

// When no random MMSI base is set: element k = 1000000 x (k + 1), then
// 990000000 for kind 5 and 970000000 for kind 6.
void Fill_DefaultRndMMSI(Global_Module& g);

// The simulation half of the main window's load, in order: the slot
// time-out timer aligned to the next full minute, AIS version 2 for slots
// 1-24, the object windows of the active slots, the default random MMSI
// bases.
void Main_LoadSimulation(Global_Module& g, MainTimers& t,
                         const std::function<void(int slot)>& loadObjectWindow);

// Texts of the main window.
std::string Main_Caption();
std::string ApplicationMMSICaption(Long ApplicationMMSI);
std::string UTCAdjustedCaption(Integer UTCOffset);
std::string UserTalkerCaption(const std::string& TalkerID);
std::string StatusbarOptionsText(bool checksumDisabled, bool faultyChecksum, bool mergedMsgs,
                                 bool cuttedMsgs);

}  // namespace kw
