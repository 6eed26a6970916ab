#pragma once
// The communication-state editor of one object: sync state, slot time-out
// and the sub message that goes with the time-out. OK makes the object's
// communication state manual for the rest of the run: the encoders send the
// stored values, the minute count-down and the AIS-SART bursts leave them.
#include <string>
#include <vector>

#include "core/vb_types.h"

namespace kw {

struct Global_Module;

class CommunicationState {
  public:
    // Opening: the lists at the record's values.
    CommunicationState(Global_Module& g, int slot);

    static const std::vector<std::string>& SyncStateItems();
    static const std::vector<std::string>& SlotTimeOutItems();
    // The sub-message lists hold 0 up to these counts less one: (0) stations
    // received, (1) slot number, (2) slot offset.
    static constexpr int SubMessageCount[3] = {16384, 2250, 2363};
    // The sub-message list that serves a slot time-out, -1 for time-out 1
    // (the hour and minute come from the clock).
    static int SubMessageList(int SlotTimeout);

    // Selected indexes; each list's index is its value.
    int cmbSyncState = 0;
    int cmbSlotTimeOut = 0;
    VBArray<int, 0, 2> cmbSubMessage{};
    VBArray<bool, 0, 2> cmbSubMessageEnabled{};

    // Enables exactly the sub-message list of the chosen time-out; the
    // others keep their selections.
    void cmbSlotTimeOut_Click(int Index);
    // Stores the four fields; with time-out 1 the sub message is 0.
    void cmdOK_Click();

    const std::string Tag;  // the object's slot

  private:
    Global_Module& g;
};

}  // namespace kw
