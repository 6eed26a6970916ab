#include "decode/vsd_input.h"

#include <optional>

#include "core/ais_object.h"
#include "core/global_module.h"
#include "core/helpers.h"
#include "core/msg_box.h"
#include "core/vb.h"
#include "decode/nmea_fields.h"
#include "decode/sentence_fields.h"
#include "object_window/object_entry.h"
#include "object_window/record_display.h"

namespace kw {

namespace {

constexpr int kVSDFields = 9;

// ETA in the current year from the sentence's month, day and hhmm; none when
// that date or time does not exist (a day or month of 0, an empty field).
std::optional<VBDate> ReceivedETA(Global_Module& g, const VSDRecord& VSD) {
    const int year = Year(g.host->Now());
    const int month = VSD.ETAMonth, day = VSD.ETADay;
    const double hours = Val(Mid(VSD.ETATime, 1, 2)), minutes = Val(Mid(VSD.ETATime, 3, 2));
    if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    if (!(hours >= 0 && hours <= 23 && minutes >= 0 && minutes <= 59)) return std::nullopt;
    const VBDate date = DateSerial(year, month, day);
    if (Month(date) != month) return std::nullopt;  // 31 April rolled over into May
    return date + TimeSerial(static_cast<int>(hours), static_cast<int>(minutes), 0);
}

// The first active Class A vessel marked as own ship, 0 when none.
int OwnShipSlot(const Global_Module& g) {
    for (int slot = UserSlots::FirstClassA; slot <= g.NoOfVessels && slot <= UserSlots::LastClassA; ++slot) {
        if (g.AISObjects[slot].OwnShip) return slot;
    }
    return 0;
}

bool Within(double v, double low, double high) { return v >= low && v <= high; }

}  // namespace

void ExtractVSD(Global_Module& g, std::string_view Sentence, VSDRecord& VSD) {
    // One cut more than the table holds: a tenth field is reported.
    SentenceFields f(g, Sentence, "VSD", kVSDFields + 1, kVSDFields);
    f.Read(1, VSD.ShipType);
    f.Read(2, VSD.Draught);
    f.Read(3, VSD.PersonsOnBoard);
    VSD.Destination = f.Text(4);
    VSD.ETATime = f.Text(5);
    f.Read(6, VSD.ETADay);
    f.Read(7, VSD.ETAMonth);
    f.Read(8, VSD.NavStatus);
    f.Read(9, VSD.RegionalFlags);
}

void Handle_VSD(Global_Module& g, std::string_view Sentence) {
    // A field that fails to convert keeps its start value: let that read as
    // empty, so that a number too large for its field changes nothing.
    VSDRecord VSD{};
    const auto empty = static_cast<Integer>(kEmptyField);
    VSD.ShipType = VSD.PersonsOnBoard = VSD.ETADay = VSD.ETAMonth = VSD.NavStatus = empty;
    VSD.Draught = static_cast<Single>(kEmptyField);
    ExtractVSD(g, Sentence, VSD);
    const int slot = OwnShipSlot(g);
    if (slot == 0) return;
    AISObject& o = g.AISObjects[slot];
    // The values are saved with the scenario and sent in the own ship's
    // reports: only what those can carry replaces what is stored.
    const bool status = Within(VSD.NavStatus, 0, 15);
    const bool shipType = Within(VSD.ShipType, 0, 99);
    if (status) o.NavStatusText = Trim(Str(VSD.NavStatus));
    if (shipType) o.ShipType = VSD.ShipType;
    if (!VSD.Destination.empty()) {
        std::string destination = VSD.Destination.substr(0, 20);
        Replace6BitChars(destination);
        o.Destination = destination;
    }
    if (const auto eta = ReceivedETA(g, VSD)) o.ETA = *eta;
    if (Within(VSD.Draught, 0, 25.5)) o.Draught = VSD.Draught;
    if (Within(VSD.PersonsOnBoard, 0, 8191)) o.PersonsOnBoard = VSD.PersonsOnBoard;

    // The window's lists, as a choice by the user would set them.
    ObjectEntry entry(g, slot);
    if (status) entry.cmbNavigationalStatus_Click(VSD.NavStatus);
    if (shipType) {
        const bool exact = WithoutCargo(o.ShipType);
        const int code = exact ? o.ShipType : o.ShipType / 10 * 10;
        const int cargo = exact ? 0 : o.ShipType % 10;
        entry.cmbShip_Click(code, cargo);
        entry.cmbCargo_Click(code, cargo);
    }
    g.VesselForm[slot].Show_VoyageData();
    ShowMsgBox(g, "Ownship static & voyage data updated from connected application", 1);
}

}  // namespace kw
