#include "object_window/record_display.h"

#include <cmath>
#include <utility>

#include "core/coord_text.h"
#include "core/global_module.h"
#include "core/vb.h"
#include "object_window/date_picker.h"
#include "object_window/window_layout.h"

namespace kw {

namespace {

// The index a code selects in a list of `count` items, item i for code i.
int IndexOf(int code, int count) { return code >= 0 && code < count ? code : -1; }

// Items without a code text, at the first.
ListFill Plain(std::vector<std::string> items) { return ListFill{std::move(items), {}, 0}; }

ListFill Numbers(int from, int to, int step) {
    std::vector<std::string> items;
    for (int i = from; i <= to; i += step) items.push_back(std::to_string(i));
    return Plain(std::move(items));
}

// The types 0, 10, 20, 30-40, 50-59 and the decades from 60, each with its
// code as item data; the stored type selects its own item or its decade's.
ListFill ShipList(const AISTables& t, int shipType) {
    ListFill l;
    auto add = [&](int code, const std::string& number) {
        l.items.push_back(number + " - " + t.ShipTypeText[code]);
        l.data.push_back(code);
    };
    add(0, "  0");
    for (int code : {10, 20}) add(code, Str(code));
    for (int code = 30; code <= 40; ++code) add(code, Str(code));
    for (int code = 50; code <= 59; ++code) add(code, Str(code));
    for (int code : {60, 70, 80, 90}) add(code, Str(code));
    const int wanted = WithoutCargo(shipType) ? shipType : static_cast<int>(Int(shipType / 10.0)) * 10;
    for (size_t i = 0; i < l.data.size() && l.selected < 0; ++i) {
        if (l.data[i] == wanted) l.selected = static_cast<int>(i);
    }
    return l;
}

// The cargo digit; -9999 (no type set) shows "not specified". A negative
// type has no digit to show.
ListFill CargoList(const AISTables& t, int shipType) {
    ListFill l = CodedList(t.CargoTypeText, 10, 0);
    l.items[0] = " 0 - Not specified";
    l.selected = WithoutCargo(shipType) || shipType == -9999 ? 0 : shipType >= 0 ? shipType % 10 : -1;
    return l;
}

// A rate of turn beyond the number range: one of the option codes.
bool ROTOption(Single rot) { return std::fabs(rot) >= 709; }

}  // namespace

bool WithoutCargo(int shipType) {
    return (shipType >= 30 && shipType <= 39) || (shipType >= 50 && shipType <= 59);
}

int ROTOptionIndex(Single rot) {
    if (rot > 730) return 0;
    if (rot > 708) return 1;
    return rot < -709 ? 2 : 0;
}

RecordTexts DisplayTexts(Global_Module& g, int slot) {
    const AISObject& o = g.AISObjects[slot];
    const WindowKind kind = KindOfSlot(slot);
    const bool sar = kind == WindowKind::SARAircraft;
    const bool longRange = kind == WindowKind::LongRange;
    RecordTexts t;
    auto& box = t.txtData;
    box[1] = o.Lat == 91 ? "n/a" : LatLon_To_Text(g, o.Lat, "LAT");
    box[2] = o.Lon == 181 ? "n/a" : LatLon_To_Text(g, o.Lon, "LON");
    const bool sogNA = sar ? o.SOG == AISObject::SOGNotAvailableSAR
                           : (o.SOG == AISObject::SOGNotAvailable ||
                              (longRange && o.SOG == AISObject::SOGNotAvailableLongRange));
    box[3] = sogNA ? "n/a" : Format(o.SOG, "0.0");
    box[4] = o.COG == 360 || (longRange && o.COG == 511) ? "n/a" : Format(o.COG, "000.0");
    t.headingNA = o.Heading == 511;
    box[5] = t.headingNA ? "n/a" : Format(o.Heading, "000");
    t.rotOption = ROTOption(o.ROT);
    box[6] = t.rotOption ? "n/a" : Format(o.ROT, "0.0");
    box[7] = Distance_To_Text(g, g.ObjRange[slot]);
    box[8] = Bearing_To_Text(g, g.ObjBearing[slot]);
    box[10] = Format(o.MMSI, "000000000");
    box[11] = kind == WindowKind::AtoN ? o.Name + o.NameExtension : o.Name;
    box[12] = o.CallSign;
    box[13] = Str(o.IMONumber);
    box[14] = Str(o.DimA);
    box[15] = Str(o.DimB);
    box[16] = Str(o.DimC);
    box[17] = Str(o.DimD);
    t.lblLength = Str(o.DimA + o.DimB) + " m";
    t.lblBredth = Str(o.DimC + o.DimD) + " m";
    box[18] = o.VendorIdText;
    box[20] = o.Destination;
    t.cmdETA = ETACaption(o.ETA);
    box[23] = Format(o.Draught, "0.0");
    return t;
}

RecordLists DisplayLists(const Global_Module& g, int slot) {
    const AISObject& o = g.AISObjects[slot];
    const AISTables& t = g.Tables;
    const WindowKind kind = KindOfSlot(slot);
    RecordLists l;
    l.optSpecialMan = IndexOf(o.SpecialManoeuvre, 3);
    if (ROTOption(o.ROT)) l.optROT = ROTOptionIndex(o.ROT);
    l.cmbNavigationalStatus = CodedList(t.NavStatusText, 15, o.NavStatus);
    // Status 15 means something only to an AIS-SART.
    l.cmbNavigationalStatus.items.push_back(
        Str(15) + " - " + (kind == WindowKind::AIS_SART ? t.NavStatusText[15] : "undefined"));
    l.cmbNavigationalStatus.selected = IndexOf(o.NavStatus, 16);
    l.cmbPositionDevice = CodedList(t.EPFSTypeText, 16, o.EPFDType);
    l.cmbAltitudeSensor = CodedList(t.AltitudeSensorText, 2, o.AltitudeSensor);
    l.cmbTransmissionControl = CodedList(t.TransmissionControlText, 2, o.TxControl);
    l.cmbClassBUnitFlag = CodedList(t.ClassBUnitText, 2, o.ClassBUnitFlag);
    l.cmbClassBDisplayFlag = CodedList(t.ClassBDisplayText, 2, o.ClassBDisplayFlag);
    l.cmbClassBDSCFlag = CodedList(t.ClassBDSCText, 2, o.ClassBDSCFlag);
    l.cmbClassBBandFlag = CodedList(t.ClassBBandText, 2, o.ClassBBandFlag);
    l.cmbClassBMsg22Flag = CodedList(t.ClassBMsg22Text, 2, o.ClassBMsg22Flag);
    l.cmbAssignedModeFlag = CodedList(t.StationModeText, 2, o.AssignedModeFlag);
    l.cmbCommStateFlag = CodedList(t.CommStateText, 2, o.CommStateSelector);
    l.cmbRepeatIndicator = Plain({"n/a", "1", "2", "3"});
    l.chkRAIM = o.RAIM != 0;
    l.chkDTE = o.DTE != 0;
    l.cmbPositionAccuracy = CodedList(t.PosAccuracyText, 2, o.PosAccuracy);
    l.cmbShip = ShipList(t, o.ShipType);
    l.cmbCargo = CargoList(t, o.ShipType);
    l.cmbCargoEnabled = !WithoutCargo(o.ShipType);
    l.cmbAtN_Status0 = CodedList(t.AtoNStatusPageText, 8, o.AtoNStatusPage);
    l.cmbGNSS_Status = CodedList(t.PositionLatencyText, 2, o.GNSSPosStatus);
    l.cmbRepeatIndicator2 = Plain({"0", "1", "2", "3"});
    if (kind == WindowKind::AtoN) l.cmbTypeOfAidToNav = CodedList(t.AtoNTypeText, 32, o.AtoNType);
    return l;
}

RepeatLists ClassARepeatLists() {
    RepeatLists r;
    r.cmbRepeatLatency = Numbers(0, 30, 5);
    r.cmbRepeatInterval = Numbers(0, 30, 1);
    r.cmbRepeatNo = Plain({"0", "1", "2", "3", "cont"});
    return r;
}

}  // namespace kw
