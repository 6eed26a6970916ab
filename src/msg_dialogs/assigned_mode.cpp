#include "msg_dialogs/assigned_mode.h"

#include <algorithm>

#include "core/global_module.h"
#include "core/helpers.h"
#include "core/vb.h"

namespace kw {

namespace {

constexpr int kSlotsPerMinute = 2250;
constexpr Integer kMaxOffset = 4095;
constexpr Integer kMaxReportsPer10Min = 600;
constexpr Integer kReportsStep = 20;
// Offset entries above this one ask for reports less than 2 s apart.
constexpr int kLastClassBOffsetEntry = 14;
constexpr int kClassBShortestIncrement = 6;

bool IsClassBSlot(int slot) { return slot >= UserSlots::FirstClassB && slot <= UserSlots::LastClassB; }

}  // namespace

bool Msg16Addressable(const Global_Module& g, int slot) {
    const bool baseStation = slot >= UserSlots::FirstBaseStation && slot <= UserSlots::LastBaseStation;
    return slot >= 1 && slot <= Msg16Destinations && !baseStation && SlotActive(g, slot);
}

std::vector<std::string> AddressableStations(const Global_Module& g) {
    std::vector<std::string> entries;
    for (int slot = 1; slot <= Msg16Destinations; ++slot)
        entries.push_back(Msg16Addressable(g, slot) ? std::to_string(g.AISObjects[slot].MMSI)
                                                    : AssignedModeDialog::NotAvailable);
    return entries;
}

int StationEntryOf(const std::vector<std::string>& Stations, Long MMSI) {
    const std::string text = std::to_string(MMSI);
    for (int i = static_cast<int>(Stations.size()) - 1; i >= 0; --i)
        if (Stations[static_cast<std::size_t>(i)] == text) return i;
    return -1;
}

Single Msg16AssignedInterval(const AISTables& t, Integer code, Integer offset) {
    if (code >= 1 && code <= 6) {
        return static_cast<Single>(t.Msg16Increment[code]) / static_cast<Single>(kSlotsPerMinute) * 60.0f;
    }
    if (code != 0) return 0;
    Integer n = std::clamp<Integer>(offset, 1, kMaxReportsPer10Min);
    if (n % kReportsStep != 0) n = static_cast<Integer>((n / kReportsStep + 1) * kReportsStep);
    return 600.0f / static_cast<Single>(n);
}

int Msg16OffsetIndex(Integer offset) {
    const int i = CInt(static_cast<double>(offset) / kReportsStep - 1);
    return i >= 0 && i < Msg16OffsetEntries ? i : -1;
}

AssignedModeDialog::AssignedModeDialog(Global_Module& gm, int baseStation) : g(gm), sender_(baseStation) {
    AISObject& s = Sender();
    if (s.Msg16OffsetA == 0) s.Msg16OffsetA = kMaxReportsPer10Min;
    if (s.Msg16OffsetB == 0) s.Msg16OffsetB = kMaxReportsPer10Min;
    for (int r = 0; r <= 1; ++r) {
        Row& row = RowAt(r);
        row.Destinations = AddressableStations(g);
        const int stored = StationEntryOf(row.Destinations, r == 0 ? s.DestMMSI1 : s.DestMMSI2);
        cmbMMSi_RX_Click(r, stored < 0 ? 0 : stored);
        SelectStoredOffset(r);
        const Integer code = IncrementOf(r);
        cmbIncrement_Click(r, code >= 0 && code <= Msg16IncrementUndefined ? code : 0);
    }
    chkTwoMMSI_Click(false);
}

AISObject& AssignedModeDialog::Sender() { return g.AISObjects[sender_]; }

Integer& AssignedModeDialog::OffsetOf(int r) {
    return r == 0 ? Sender().Msg16OffsetA : Sender().Msg16OffsetB;
}

Integer& AssignedModeDialog::IncrementOf(int r) {
    return r == 0 ? Sender().Msg16IncrementA : Sender().Msg16IncrementB;
}

bool AssignedModeDialog::ClassBDestination(int r) const { return IsClassBSlot(RowOf(r).Destination + 1); }

void AssignedModeDialog::ClassBNote() {
    g.host->MsgBox(
        "Class B mobile AIS stations should not be assigned a reporting interval of less than 2 seconds",
        vbInformation, ProgramTitle);
}

std::vector<std::string> AssignedModeDialog::IncrementItems() const {
    const char sep = DisplayDecimalSeparator(g);
    std::vector<std::string> items{"0=Reporting rate"};
    for (int code = 1; code <= 6; ++code) {
        const Integer slots = g.Tables.Msg16Increment[code];
        items.push_back(Str(code) + "=" + Str(slots) + " slots(" +
                        Format(static_cast<double>(slots) / kSlotsPerMinute * 60, "0.00", sep) + "sec)");
    }
    items.push_back("7=undefined");
    return items;
}

std::vector<std::string> AssignedModeDialog::OffsetItems() const {
    const char sep = DisplayDecimalSeparator(g);
    std::vector<std::string> items;
    for (int i = 1; i <= Msg16OffsetEntries; ++i) {
        const int n = i * kReportsStep;
        items.push_back(Str(n) + " reports/10 min (" + Format(600.0 / n, "0.00", sep) + " sec)");
    }
    return items;
}

void AssignedModeDialog::cmbMMSi_RX_Click(int r, int index) {
    if (index < 0 || index >= Msg16Destinations) return;
    Row& row = RowAt(r);
    row.Destination = index;
    const std::string& entry = row.Destinations[static_cast<std::size_t>(index)];
    if (entry == NotAvailable) return;
    (r == 0 ? Sender().DestMMSI1 : Sender().DestMMSI2) = CLng(Val(entry));
}

void AssignedModeDialog::cmbIncrement_Click(int r, int code) {
    if (code < 0 || code > Msg16IncrementUndefined) return;
    if (ClassBDestination(r) && code == kClassBShortestIncrement) ClassBNote();
    Row& row = RowAt(r);
    row.Increment = code;
    IncrementOf(r) = code;
    if (code != 0) {
        row.OffsetEnabled = false;
        row.Offset = -1;
        row.OffsetText = NotAvailable;
    } else {
        row.OffsetEnabled = true;
        SelectStoredOffset(r);
    }
    // Offset B stays locked until "Additional receiver" is ticked again.
    if (r == 1) row.OffsetEnabled = false;
}

// An offset typed earlier may have no entry (below 10, above 609): the box
// then shows it as typed and it stays stored.
void AssignedModeDialog::SelectStoredOffset(int r) {
    const int i = Msg16OffsetIndex(OffsetOf(r));
    if (i >= 0) {
        cmbOffset_Click(r, i);
        return;
    }
    Row& row = RowAt(r);
    row.Offset = -1;
    row.OffsetText = Str(OffsetOf(r)) + " reports/10min";
}

void AssignedModeDialog::cmbOffset_Click(int r, int index) {
    if (index < 0 || index >= Msg16OffsetEntries) return;
    if (ClassBDestination(r) && index > kLastClassBOffsetEntry) ClassBNote();
    Row& row = RowAt(r);
    row.Offset = index;
    row.OffsetText = OffsetItems()[static_cast<std::size_t>(index)];
    OffsetOf(r) = static_cast<Integer>((index + 1) * kReportsStep);
}

void AssignedModeDialog::cmbOffset_LostFocus(int r, const std::string& text) {
    Integer value = CInt(ValDecimal(text));
    if (value > kMaxOffset) {
        g.host->MsgBox("Max value is 4095", vbInformation, ProgramTitle);
        value = kMaxOffset;
    }
    if (value < 1) {
        g.host->MsgBox("Value <1 is not accepted", vbInformation, ProgramTitle);
        value = 1;
    }
    if (value > kMaxReportsPer10Min) {
        g.host->MsgBox("NB!If a mobile station receives a value grater than 600 it should use 600.",
                       vbInformation, ProgramTitle);
    } else if (value % kReportsStep != 0) {
        g.host->MsgBox(
            "NB!If a mobile station received a value which is not a multiple of 20 but below 600, it should "
            "use "
            "the next higher multiple of 20",
            vbInformation, ProgramTitle);
    }
    OffsetOf(r) = value;
    Row& row = RowAt(r);
    row.Offset = -1;
    row.OffsetText = Str(value) + " reports/10min";
}

void AssignedModeDialog::chkTwoMMSI_Click(bool ticked) {
    chkTwoMMSI = ticked;
    Row& b = RowAt(1);
    b.Enabled = ticked;
    b.OffsetEnabled = ticked;
}

bool AssignedModeDialog::cmdSend_Click(const std::string& channel) {
    const auto invalid = [this](int r) {
        return RowOf(r).Destinations[static_cast<std::size_t>(RowOf(r).Destination)] == NotAvailable;
    };
    if (invalid(0) || (chkTwoMMSI && invalid(1))) {
        g.host->MsgBox("A valid MMSI No has to be selected. No Action!", vbCritical, ProgramTitle);
        return false;
    }
    AISObject& s = Sender();
    if (!chkTwoMMSI) s.DestMMSI2 = 0;
    AISVesselForm& form = g.VesselForm[sender_];
    std::string block;
    if (g.CommentBlockOn) {
        s.CommentBlock = form.GenerateCommentBlock();
        block = s.CommentBlock;
    }
    form.Send_Msg(16, channel, block);
    Assign(0);
    if (chkTwoMMSI) Assign(1);
    return true;
}

// What the command does to the simulated destination of row r.
void AssignedModeDialog::Assign(int r) {
    const int slot = RowOf(r).Destination + 1;
    AISVesselForm& w = g.VesselForm[slot];
    const Integer code = IncrementOf(r);
    if (code == Msg16IncrementUndefined) {
        g.Rnd();  // its period is drawn as for any assignment, so the draws that follow stay the same
        w.End_AssignedMode();
        return;
    }
    if (slot <= g.NoOfVessels) w.lblAssignedMode2.Visible = true;  // shown by the start's refresh
    w.Start_AssignedMode(Msg16AssignedInterval(g.Tables, code, OffsetOf(r)));
}

}  // namespace kw
