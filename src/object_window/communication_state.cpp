#include "object_window/communication_state.h"

#include "core/global_module.h"

namespace kw {

const std::vector<std::string>& CommunicationState::SyncStateItems() {
    static const std::vector<std::string> items = {"0-UTC direct", "1-UTC indirect",
                                                   "2-Synchronized to Base Station",
                                                   "3-Synchronized to other station"};
    return items;
}

const std::vector<std::string>& CommunicationState::SlotTimeOutItems() {
    static const std::vector<std::string> items = [] {
        std::vector<std::string> v = {"0-Last transmission in this slot"};
        for (int i = 1; i <= 7; ++i) v.push_back(std::to_string(i) + " frames left until slot change");
        return v;
    }();
    return items;
}

int CommunicationState::SubMessageList(int SlotTimeout) {
    if (SlotTimeout == 0) return 2;
    if (SlotTimeout == 1) return -1;
    return SlotTimeout % 2 == 0 ? 1 : 0;
}

CommunicationState::CommunicationState(Global_Module& gm, int slot) : Tag(std::to_string(slot)), g(gm) {
    const AISObject& o = g.AISObjects[slot];
    // Values from outside the lists (only a configuration file or a race with
    // the minute count-down brings them) show the list's first item.
    const auto inList = [](int v, int count) { return v >= 0 && v < count ? v : 0; };
    cmbSyncState = inList(o.SyncState, static_cast<int>(SyncStateItems().size()));
    cmbSlotTimeOut_Click(inList(o.SlotTimeout, static_cast<int>(SlotTimeOutItems().size())));
    const int list = SubMessageList(cmbSlotTimeOut);
    if (list >= 0) cmbSubMessage[list] = inList(o.SubMessage, SubMessageCount[list]);
}

void CommunicationState::cmbSlotTimeOut_Click(int Index) {
    cmbSlotTimeOut = Index;
    const int list = SubMessageList(Index);
    for (int i = 0; i <= 2; ++i) cmbSubMessageEnabled[i] = i == list;
}

void CommunicationState::cmdOK_Click() {
    AISObject& o = g.AISObjects[std::stoi(Tag)];
    o.CommStateManual = true;
    o.SyncState = static_cast<Integer>(cmbSyncState);
    o.SlotTimeout = static_cast<Integer>(cmbSlotTimeOut);
    const int list = SubMessageList(cmbSlotTimeOut);
    o.SubMessage = static_cast<Integer>(list >= 0 ? cmbSubMessage[list] : 0);
}

}  // namespace kw
