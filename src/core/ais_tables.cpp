/*
 * Fills the lookup tables that turn AIS code numbers into display texts, and sets the reporting
 * intervals in seconds. Everything is written straight into the caller's AISTables in one pass,
 * with Put for runs of different texts and PutRange for repeated placeholders. Three steps depend
 * on order: the cargo texts must exist before the ship types that append them, the short ship
 * texts are taken before the long ones are extended, and the area notices get their filler before
 * their real texts. The Global_Module overload runs the same pass on its Tables member.
 */
#include "core/ais_tables.h"

#include <initializer_list>

#include "core/global_module.h"
#include "core/vb.h"

namespace kw {

namespace {

// Writes texts into consecutive entries from `first` on.
template <class Array>
void Put(Array& a, int first, std::initializer_list<const char*> texts) {
    // The list's length alone decides how far this writes, so the last text must not land beyond
    // the array's upper bound. The four texts put at 37 in AlarmText end at 40, its last index.
    for (const char* t : texts) a[first++] = t;
}

// Both ends are inclusive, so 5 to 8 writes four entries; nothing is written when from is greater
// than to.
template <class Array>
void PutRange(Array& a, int from, int to, const char* text) {
    for (int i = from; i <= to; ++i) a[i] = text;
}

}  // namespace

// A text's place in its list, counted from the start index, is its code, so inserting or removing
// one in the middle relabels the later codes of that list. Entries that no line here writes keep
// what they held before the call.
void Init_AISTables(AISTables& t) {
    // Reporting intervals (seconds).
    const Single classA[] = {180, 10, 10, 3.3f, 6, 2, 2, 2};
    for (int i = 0; i <= 7; ++i) t.ClassAInterval[i] = classA[i];
    const Single classB[] = {180, 30, 15, 5};
    for (int i = 0; i <= 3; ++i) t.ClassBInterval[i] = classB[i];
    t.ClassBStaticInterval = 360;
    t.SARInterval = 10;
    t.BaseStationInterval = 10;
    t.AtoNInterval = 180;
    t.SARTInterval = 60;
    t.LongRangeInterval = 10;

    Put(t.NavStatusText, 0,
        {"Under way using engines", "At anchor", "Not under command", "Restricted manoeuvrability",
         "Constrained by her draught", "Moored", "Aground", "Engaged in fishing", "Under way sailing",
         "HSC (High Speed Craft)", "WIG (Wing in Ground)", "Power driven vessel towing astern",
         "Power driven vessel pushing ahead or towing alongside", "reserved", "AIS-SART Active",
         "AIS-SART Test mode"});

    // The two-entry tables from here to PositionLatencyText are indexed by a flag: the first text
    // belongs to 0 and the second to 1, so swapping a pair inverts its meaning.
    Put(t.PosAccuracyText, 0, {"Low accuracy, >10 m", "High accuracy, <10 m"});
    Put(t.AltitudeSensorText, 0, {"GNSS", "Barometric source"});
    Put(t.ClassBUnitText, 0, {"Class B SOTDMA Unit", "Class B CS Unit"});
    Put(t.ClassBDisplayText, 0, {"No display available", "Integrated display (Displaying Msg 12 & 14)"});
    Put(t.ClassBDSCText, 0, {"No DSC function", "Equipped with DSC function"});
    Put(t.ClassBBandText, 0,
        {"Operating over the upper 525 kHz band of the marine band", "Operating over the whole marine band"});
    Put(t.ClassBMsg22Text, 0, {"No freq management via Msg 22", "Freq management via Msg 22"});
    Put(t.StationModeText, 0,
        {"Stn operating in autonomous & continous mode", "Stn operating in assigned mode"});
    Put(t.CommStateText, 0, {"SOTDMA", "ITDMA"});
    Put(t.PositionLatencyText, 0,
        {"Position is the current GNSS pos", "Position is NOT the current GNSS pos"});

    // Must be complete before the ship types below, which append entries 1 to 9 to their decade
    // names; a change of wording here also changes those texts.
    Put(t.CargoTypeText, 0,
        {"Not specified", "Carrying DG,HS or MP IMO hazard or pollutant category X",
         "Carrying DG,HS or MP IMO hazard or pollutant category Y",
         "Carrying DG,HS or MP IMO hazard or pollutant category Z",
         "Carrying DG,HS or MP IMO hazard or pollutant category OS"});
    PutRange(t.CargoTypeText, 5, 8, "Reserved for future use");
    t.CargoTypeText[9] = "No additional information";

    // The reference matters: plain auto would make a copy and leave the table itself unfilled. For
    // most decades only the first entry is set here, and the loops below derive the rest from it.
    auto& ship = t.ShipTypeText;
    ship[0] = "Not defined";
    ship[10] = "Reserved for future use";
    ship[20] = "WIG (Wing In Ground)";
    // Decades 30 and 50 list all ten texts, because their second digit selects a kind of vessel
    // and not a cargo category.
    Put(ship, 30,
        {"Vessel-Fishing", "Vessel-Towing", "Vessel-Towing. Length >200 m or breadth >25 m",
         "Vessel-Engaged in dredging or underwater operation", "Vessel-Engaged in diving operation",
         "Vessel-Engaged in military operation", "Vessel-Sailing", "Vessel-Pleasure Craft",
         "Vessel-Reserved for future use", "Vessel-Reserved for future use"});
    ship[40] = "HSC";
    Put(ship, 50,
        {"Pilot Vessel", "Search and Rescue", "Tug", "Port Tender",
         "Vessel with antipollution facilities or equipment", "Law Enforcement vessel", " not used",
         " not used", "Medical Transport", "Ships and aircrafts of States not parties to an armed conflict"});
    ship[60] = "Passenger Ship";
    ship[70] = "Cargo ship";
    ship[80] = "Tanker";
    ship[90] = "Other type of ship";

    // Short texts first, so that they keep the bare decade names.
    for (int d = 0; d <= 90; d += 10)
        for (int j = 0; j <= 9; ++j)
            t.ShipTypeShortText[d + j] = (d == 30 || d == 50) ? ship[d + j] : ship[d];
    // Decades 30 and 50 are left out because their entries already have texts of their own.
    // Starting at j = 1 keeps ship[d] bare while it serves as the prefix, which also lets a
    // repeated call give the same result. For d = 70 and j = 9, entry 79 becomes "Cargo ship - No
    // additional information", while its short text stays "Cargo ship".
    for (int d : {10, 20, 40, 60, 70, 80, 90})
        for (int j = 1; j <= 9; ++j) ship[d + j] = ship[d] + " - " + t.CargoTypeText[j];

    Put(t.EPFSTypeText, 0,
        {"Undefined", "GPS", "Glonass", "GPS/Glonass", "Loran-C", "Chayka", "Integrated Navigation System",
         "Surveyed", "Galileo"});
    // The nine texts above end at 8, so the placeholder closes the gap up to the separately
    // assigned 15.
    PutRange(t.EPFSTypeText, 9, 14, "not used");
    t.EPFSTypeText[15] = "Internal GNSS";
    t.EPFSTypeText[16] = "not used";

    Put(t.TransmissionControlText, 0,
        {"Class A stn stops transmission of Msg 27", "Request Class A stn to transmit Msg 27"});

    // The 32 texts fill the table exactly. Beacons and marks of the same kind are eleven codes
    // apart: cardinal N is 9 as a beacon and 20 as a mark, and special mark is 19 and 30.
    Put(t.AtoNTypeText, 0,
        {"Not specified",
         "Reference Point",
         "RACON",
         "Offshore Structure",
         "Emergency wreck Marking Buoy",
         "Light - Without sectors",
         "Ligth - With sectors",
         "Leading light front",
         "Leading Light Rear",
         "Beacon - Cardinal N",
         "Beacon - Cardinal E",
         "Beacon - Cardinal S",
         "Beacon - Cardinal W",
         "Beacon - Port hand",
         "Beacon - Starboard hand ",
         "Beacon - Preferred ch. port hand ",
         "Beacon - Preferred ch. stb hand ",
         "Beacon - Isolated danger",
         "Beacon - Safe water ",
         "Beacon - Special mark",
         "Cardinal mark N",
         "Cardinal mark E",
         "Cardinal mark S",
         "Cardinal mark W",
         "Port hand mark",
         "Starboard hand mark",
         "Preferred channel port hand",
         "Preferred channel stb hand",
         "Isolated danger",
         "Safe water",
         "Special mark",
         "Light vessel/LANBY/Rigs"});

    // Page 5 concerns the movement spelled out in AtoNMovementText, and page 7 the Racon, light
    // and health states that have their own tables below.
    t.AtoNStatusPageText[0] = "not used";
    PutRange(t.AtoNStatusPageText, 1, 4, "reserved");
    Put(t.AtoNStatusPageText, 5,
        {"Mobile AtoN/Method and Direction of Movement", "reserved", "AtoN Light, Racon and health status"});
    Put(t.RaconStatusText, 0,
        {"No RACON installed", "RACON installed but not monitored", "RACON operational", "RACON Error"});
    Put(t.LightStatusText, 0,
        {"No light or no monitoring", "Light ON", "Light OFF", " Light fail or at reduced range"});
    // These eight texts take 0 to 7, and the loop below adds the directions at 8 to 15. With k =
    // 2, entry 10 is centred on 90 degrees; each sector spans 45 degrees, so the eight close the
    // circle.
    Put(t.AtoNMovementText, 0,
        {"No further information", "Free-floating ABCD values denote an area",
         "Free-floating ABCD values denote an object", "Moves as defined ABCD values denote an object",
         "Moves as defined ABCD values denote an area", "Tethered from a watercraft",
         "Reserved for future use", "Self propelled,but direction not reported or unavailable"});
    // Direction sectors; "\xB0" is the degree sign in Windows-1252.
    for (int k = 0; k <= 7; ++k) t.AtoNMovementText[8 + k] = Format(k * 45, "000") + "\xB0 +/- 22.5\xB0";
    Put(t.AtoNHealthText, 0, {"Good Health", "Alarm"});
    Put(t.AtoNMonitoredText, 0, {"Monitored", "Unmonitored"});

    // Alarm numbers start at 1, the array's lower bound, and are not contiguous. The gaps, 9 to
    // 24, 27, 28, 31, 33, 34 and 36, get no placeholder here.
    Put(t.AlarmText, 1,
        {"AIS: Tx Malfunction", "AIS: Antenna VSWR exceeds limit", "AIS: Rx Channel A malfunction",
         "AIS: Rx Channel B malfunction", "AIS: Rx Channel 70 malfunction", "AIS: General failure",
         "AIS: UTC clock lost", "AIS: MKD connection lost"});
    Put(t.AlarmText, 25, {"AIS: External EPFS lost", "AIS: No sensor position in use"});
    Put(t.AlarmText, 29, {"AIS: No vald SOG Information", "AIS: No vald COG Information"});
    t.AlarmText[32] = "AIS: Heading lost/Invalid";
    t.AlarmText[35] = "AIS: No vald ROT Information";
    Put(t.AlarmText, 37,
        {"AIS: Frame synchronisation failure", "AIS: DGNSS input failed", "AIS: DSC Tx malfunction",
         "AIS: DSC antenna VSWR exceeds limit"});

    const Integer increments[] = {1125, 375, 225, 125, 75, 45};
    // The target array starts at 1 but the C array at 0, hence i - 1. Each increment divides the
    // 2250-slot frame evenly: 1125 gives two transmissions per frame, and 45 gives fifty.
    for (int i = 1; i <= 6; ++i) t.Msg16Increment[i] = increments[i - 1];

    Put(t.IceClassText, 0,
        {"not classified", "IACS PC 1", "IACS PC 2", "IACS PC 3", "IACS PC 4", "IACS PC 5",
         "IACS PC 6/FSICR IA Super/RS Arc5", "IACS PC 7/FSICR IA/RS Arc4", "FSICR IB/RS Ice3",
         "FSICR IC/RS Ice2", "RS Ice1"});
    // The list above ends at 10, so this range and the default at 15 complete the table.
    PutRange(t.IceClassText, 11, 14, "reserved");
    t.IceClassText[15] = "n/a (default)";

    auto& area = t.AreaNoticeText;
    // The filler has to come first, since it covers the whole table and would erase the real texts
    // if run later. Codes that no group below claims, such as 22, 31 and 39, keep it.
    PutRange(area, 0, 127, "(reserved for future use)");
    Put(area, 0,
        {"Caution Area:Marine mammals habitat",
         "Caution Area:Marine mammals in area-reduce speed",
         "Caution Area:Marine mammals in area-stay clear",
         "Caution Area:Marine mammals in area-report sightings",
         "Caution Area:Protected habitat-reduce speed",
         "Caution Area:Protected habitat-stay clear",
         "Caution Area:Protected habitat-no fishing or anchoring",
         "Caution Area:Derelicts (drifting objects)",
         "Caution Area:Traffic congestion",
         "Caution Area:Marine event",
         "Caution Area:Divers down",
         "Caution Area:Swim area",
         "Caution Area:Dredge operations",
         "Caution Area:Survey operations",
         "Caution Area:Underwater operations",
         "Caution Area:Seaplane operations",
         "Caution Area:Fishery-nets in water",
         "Caution Area:Cluster or fishing vessel",
         "Caution Area:Fairway closed",
         "Caution Area:Harbour closed",
         "Caution Area:Risk, see associated text",
         "Caution Area:Underwater vehicle operation"});
    // Each group starts at its own fixed code and not right after the previous one, so a new text
    // may only use the filler entries before the next group.
    Put(area, 23,
        {"Environmental Caution Area:Storm front", "Environmental Caution Area:Hazardeous sea ice",
         "Environmental Caution Area:Storm warning", "Environmental Caution Area:High wind",
         "Environmental Caution Area:High waves", "Environmental Caution Area:Restricted visibility",
         "Environmental Caution Area:Strong currents", "Environmental Caution Area:Heavy icing"});
    Put(area, 32,
        {"Restricted Area:Fishing prohibited", "Restricted Area:No anchoring",
         "Restricted Area:Entry approval required", "Restricted Area:Entry prohibited",
         "Restricted Area:Active military operation", "Restricted Area:Firing danger area",
         "Restricted Area:Drifting mines"});
    Put(area, 40,
        {"Ancorage Area:Anchorage open", "Ancorage Area:Anchorage closed",
         "Ancorage Area:Anchoring prohibited", "Ancorage Area:Deep draft anchorage",
         "Ancorage Area:Shallow draft anchorage", "Ancorage Area:Vessel transfer operations"});
    Put(area, 56, {"Security alert-Level 1", "Security alert-Level 2", "Security alert-Level 3"});
    Put(area, 64,
        {"Distress Area:Vessel disabled and adrift", "Distress Area:Vessel sinking",
         "Distress Area:Vessel abandoning ship", "Distress Area:Vessel request medical assistance",
         "Distress Area:Vessel flooding", "Distress Area:Vessel fire/explosion",
         "Distress Area:Vessel grounding", "Distress Area:Vessel colloision",
         "Distress Area:vessel listing/capsizing", "Distress Area:Vessel under assault",
         "Distress Area:Person overboard", "Distress Area:SAR Area",
         "Distress Area:Pollution response area"});
    Put(area, 80,
        {"Instruction:Contact VTS at this point", "Instruction:Contact port administration at this point",
         "Instruction:Do not proceed beyond this point",
         "Instruction:Await instructions prior to proceeding this point",
         "Proceed to this location-await instructions", "Clearance granted-proceed to berth"});
    // Eight texts fill 88 to 95 and leave no spare code; a ninth would be overwritten at 96 by the
    // next group.
    Put(area, 88,
        {"Information:Pilot boarding position", "Information:Icebreaker waiting area",
         "Information:Places of refuge", "Information:Position of icebreakers",
         "Information:Location of response units", "VTA Active target", "Rouge or suspicious vessel",
         "Vessel requesting non-distress assistance"});
    Put(area, 96,
        {"Chart feature:Sunken vessel", "Chart feature:Submerged object",
         "Chart feature:Semi-submerged object", "Chart feature:Shoal area",
         "Chart feature:Shoal area due north", "Chart feature:Shoal area due east",
         "Chart feature:Shoal area due south", "Chart feature:Shoal area due west",
         "Chart feature:Channel obstrution", "Chart feature:Reduced vertical clearance",
         "Chart feature:Bridge closed", "Chart feature:Bridge partially open",
         "Chart feature:Bridge fully open"});
    area[114] = "Report from ship:Miscellaneous info, see associated text";
    Put(area, 120,
        {"Route:recommended route", "Route:Alternative route", "Route:Recommended route through ice"});
    // These take the last three codes, so "n/a (default)" lands on 127, the value of
    // AreaNoticeData::NoticeTypeNotAvailable.
    Put(area, 125,
        {"Other-Define in associated text", "Cancellation-cancel area as identified by Message Link ID",
         "n/a (default)"});
}

// The argument is an AISTables, so this selects the overload above and does not call itself.
void Init_AISTables(Global_Module& g) { Init_AISTables(g.Tables); }

}  // namespace kw
