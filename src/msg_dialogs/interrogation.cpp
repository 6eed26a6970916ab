#include "msg_dialogs/interrogation.h"

#include <algorithm>

#include "core/global_module.h"
#include "core/helpers.h"
#include "core/vb.h"
#include "msg_dialogs/assigned_mode.h"
#include "msg_dialogs/dialog_send_buttons.h"

namespace kw {

namespace {

struct StationKind {
    int first, last;
    std::vector<Integer> accepted;
    const char* refusal;
};

// In the order the checks run.
const std::vector<StationKind>& Kinds() {
    using namespace UserSlots;
    static const std::vector<StationKind> kinds = {
        {FirstClassA, LastClassA, {3, 5, 24}, " is not relevant for a Class A vessel. No Action!"},
        {FirstBaseStation, LastBaseStation, {4, 24}, " is not relevant for a Base station. No Action!"},
        {FirstSAR, LastSAR, {5, 9, 24}, " is not relevant for a SAR Aircraft. No Action!"},
        {FirstClassB, LastClassB, {18, 24}, " is not relevant for a Class B vessel. No Action!"},
        {FirstAtoN, LastAtoN, {21, 24}, " is not relevant for a AtoN station. No Action!"},
    };
    return kinds;
}

const StationKind* KindOf(int slot) {
    for (const StationKind& k : Kinds())
        if (slot >= k.first && slot <= k.last) return &k;
    return nullptr;
}

}  // namespace

std::string Msg15Refusal(int slot, Integer type) {
    const StationKind* k = KindOf(slot);
    if (!k || std::ranges::find(k->accepted, type) != k->accepted.end()) return {};
    return k->refusal;
}

const std::vector<std::string>& InterrogationDialog::MsgTypeItems() {
    static const std::vector<std::string> items = {
        " 3 - Class A Position report", " 5 - Class A Static & Voyage", " 4 - Base Station report",
        " 9 - SAR Position report",     "18 - Class B Position report", "21 - AtoN Status report",
        "24 - Static data report"};
    return items;
}

InterrogationDialog::InterrogationDialog(Global_Module& gm, int slot) : g(gm), slot_(slot) {
    Stations = AddressableStations(g);
    for (int i = 0; i <= 1; ++i) {
        const int stored = StationEntryOf(Stations, DestMMSI(i));
        cmbMMSI_RX_Click(i, stored < 0 ? 0 : stored);
    }
    for (int i = 0; i <= 2; ++i) txtSlotOffset[static_cast<std::size_t>(i)] = Str(SlotOffset(i));
    cmbMsgType_Click(0, 0);
    cmbMsgType_Click(1, 1);
    cmbMsgType_Click(2, 0);
}

AISObject& InterrogationDialog::Sender() { return g.AISObjects[slot_]; }

Long& InterrogationDialog::DestMMSI(int Index) {
    return Index == 0 ? Sender().DestMMSI1 : Sender().DestMMSI2;
}

Integer& InterrogationDialog::MsgId(int Index) {
    AISObject& s = Sender();
    return Index == 0 ? s.Msg15MsgId11 : Index == 1 ? s.Msg15MsgId12 : s.Msg15MsgId21;
}

Integer& InterrogationDialog::SlotOffset(int Index) {
    AISObject& s = Sender();
    return Index == 0 ? s.Msg15SlotOffset11 : Index == 1 ? s.Msg15SlotOffset12 : s.Msg15SlotOffset21;
}

void InterrogationDialog::cmbMMSI_RX_Click(int Index, int entry) {
    if (entry < 0 || entry >= Msg15Stations) return;
    StationBox& box = cmbMMSI_RX[static_cast<std::size_t>(Index)];
    box.ListIndex = entry;
    box.Text = Stations[static_cast<std::size_t>(entry)];
    if (box.Text != NotAvailable) DestMMSI(Index) = CLng(Val(box.Text));
}

bool InterrogationDialog::cmbMMSI_RX_LostFocus(int Index, const std::string& text) {
    StationBox& box = cmbMMSI_RX[static_cast<std::size_t>(Index)];
    box.Text = text;
    if (!Read_MMSIBox(g, text, 1, DestMMSI(Index), box.Text)) return false;
    // A typed MMSI of a listed station stands for that station's entry.
    box.ListIndex = StationEntryOf(Stations, DestMMSI(Index));
    if (box.ListIndex >= 0) box.Text = Stations[static_cast<std::size_t>(box.ListIndex)];
    return true;
}

void InterrogationDialog::cmbMsgType_Click(int Index, int entry) {
    const auto& items = MsgTypeItems();
    if (entry < 0 || entry >= static_cast<int>(items.size())) return;
    cmbMsgType[static_cast<std::size_t>(Index)] = entry;
    MsgId(Index) = CInt(Val(Left(items[static_cast<std::size_t>(entry)], 2)));
}

// Whatever the box holds, a slot offset is stored whole within 0-4095; the
// box then shows what was stored.
void InterrogationDialog::txtSlotOffset_LostFocus(int Index, const std::string& text) {
    const double value = ValDecimal(text);
    const Integer offset = value < 1 ? 0 : value > Msg15MaxSlotOffset ? Msg15MaxSlotOffset : CInt(value);
    SlotOffset(Index) = offset;
    txtSlotOffset[static_cast<std::size_t>(Index)] = Str(offset);
}

// The kinds in order, and within a kind the requests in order: the first
// type its station's kind does not accept refuses the send.
bool InterrogationDialog::Relevant() {
    struct Request {
        int station, typeList;
        bool asked;
    };
    const Request requests[] = {{0, 0, true}, {0, 1, chkTwoMsgType}, {1, 2, chkTwoMMSI}};
    for (const StationKind& kind : Kinds()) {
        for (const Request& r : requests) {
            const int slot = cmbMMSI_RX[static_cast<std::size_t>(r.station)].ListIndex + 1;
            if (!r.asked || slot < kind.first || slot > kind.last) continue;
            const std::string refusal = Msg15Refusal(slot, MsgId(r.typeList));
            if (refusal.empty()) continue;
            g.host->MsgBox("Msg type " + Str(MsgId(r.typeList)) + refusal, vbCritical, ProgramTitle);
            return false;
        }
    }
    return true;
}

bool InterrogationDialog::cmdSend_Click(int Index) {
    if (cmbMMSI_RX[0].Text == NotAvailable || (chkTwoMMSI && cmbMMSI_RX[1].Text == NotAvailable)) {
        g.host->MsgBox("A valid MMSI No has to be selected. No Action!", vbCritical, ProgramTitle);
        return false;
    }
    if (!Relevant()) return false;
    AISObject& s = Sender();
    if (!chkTwoMsgType) s.Msg15MsgId12 = 0;
    if (!chkTwoMMSI) s.DestMMSI2 = 0;
    const std::string channel = SendChannel(Index);
    g.VesselForm[slot_].Send_Msg(15, channel, "");
    Answer(s.DestMMSI1, s.Msg15MsgId11, channel);
    if (chkTwoMsgType) Answer(s.DestMMSI1, s.Msg15MsgId12, channel);
    if (chkTwoMMSI) Answer(s.DestMMSI2, s.Msg15MsgId21, channel);
    return true;
}

// A station with no simulated object, or an inactive one, is interrogated
// all the same and gives no answer.
void InterrogationDialog::Answer(Long MMSI, Integer type, const std::string& channel) {
    const int station = Find_AnsweringSlot(g, MMSI);
    if (station == 0) return;
    g.VesselForm[station].Send_Msg(type == 24 ? Integer{MsgType::Msg24B} : type, channel, "");
}

}  // namespace kw
