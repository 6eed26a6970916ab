#include "object_window/not_available_setup.h"

#include "core/global_module.h"

namespace kw {

namespace {

const std::string kNameNA(20, '@');
const std::string kCallSignNA = "@@@@@@";
constexpr const char* kNA = "n/a";

// The speed and course of a kind when not available.
Single SOGNotAvailable(WindowKind k) {
    if (k == WindowKind::SARAircraft) return AISObject::SOGNotAvailableSAR;
    if (k == WindowKind::LongRange) return AISObject::SOGNotAvailableLongRange;
    return AISObject::SOGNotAvailable;
}

Single COGNotAvailable(WindowKind k) {
    return k == WindowKind::LongRange ? AISObject::COGNotAvailableLongRange : AISObject::COGNotAvailable;
}

// The object table's columns used here.
enum Column { ColLat = 2, ColLon, ColSOG, ColCOG, ColHeadingOrAltitude };

}  // namespace

NotAvailableSetup::NotAvailableSetup(Global_Module& gm, int slot)
    : g(gm), slot_(slot), kind_(KindOfSlot(slot)), entry_(gm, slot) {
    const char* const na[] = {
        "Latitude / Longitude Not Available  (=91/181)", "SOG / COG Not Available              (=1023/3600)",
        "Heading Not Available                   (=511)", "ROT", "Time Stamp (UTC Second)  Special Value"};
    for (int i = 0; i <= 4; ++i) chkNoAvailable[i].Caption = na[i];
    chkNoAvailable[3].Enabled = false;
    const char* const ts[] = {"Not Available     (=60)", "Manual Pos        (=61)", "DR Mode           (=62)",
                              "Pos Inoperative  (=63)"};
    for (int i = 0; i <= 3; ++i) optTimeStamp[i] = {ts[i], false, false, true};
    const char* const st[] = {"Name", "Call Sign", "IMO No",          "Destination",
                              "ETA",  "Draught",   "Ship dim A/B/C/D"};
    for (int i = 0; i <= 6; ++i) chkStaticData[i].Caption = st[i];
    // The record already marks these not available with 0: shown, not set here.
    for (int i : {2, 5, 6}) chkStaticData[i].Enabled = false;
    lblVessel = WindowCaption(slot_, Object().Name);
    FromRecord();
    KindLayout();
}

AISObject& NotAvailableSetup::Object() { return g.AISObjects[slot_]; }

void NotAvailableSetup::FromRecord() {
    const AISObject& o = Object();
    const bool sar = kind_ == WindowKind::SARAircraft;
    chkNoAvailable[0].Value = o.Lat == AISObject::LatNotAvailable || o.Lon == AISObject::LonNotAvailable;
    chkNoAvailable[1].Value = o.SOG == SOGNotAvailable(kind_) || o.COG == COGNotAvailable(kind_) ||
                              (!sar && o.SOG == AISObject::SOGNotAvailable) ||
                              o.COG == AISObject::COGNotAvailable;
    // A SAR aircraft's box 2 is its altitude.
    chkNoAvailable[2].Value =
        sar ? o.Altitude == AISObject::AltitudeNotAvailable : o.Heading == AISObject::HeadingNotAvailable;
    chkNoAvailable[3].Value = o.ROT == AISObject::ROTNotAvailable || o.ROT == 128;
    chkNoAvailable[4].Value = o.TimeStamp >= AISObject::TimeStampNotAvailable;
    for (int i = 0; i <= 3; ++i) {
        optTimeStamp[i].Enabled = chkNoAvailable[4].Value;
        optTimeStamp[i].Value = o.TimeStamp == AISObject::TimeStampNotAvailable + i;
    }
    chkStaticData[0].Value = o.Name == kNameNA;
    chkStaticData[1].Value = o.CallSign == kCallSignNA;
    chkStaticData[2].Value = o.IMONumber == 0;
    chkStaticData[3].Value = o.Destination == kNameNA;
    chkStaticData[4].Value = o.ETA == 0;
    chkStaticData[5].Value = o.Draught == 0;
    chkStaticData[6].Value = o.DimA == 0 && o.DimB == 0 && o.DimC == 0 && o.DimD == 0;
}

void NotAvailableSetup::KindLayout() {
    const auto staticData = [this](bool enabled, bool visible) {
        for (int i = 0; i <= 6; ++i) {
            chkStaticData[i].Enabled = chkStaticData[i].Enabled && enabled;
            chkStaticData[i].Visible = visible;
        }
    };
    if (kind_ != WindowKind::ClassA) lblROTVisible = lblIMOVisible = false;
    switch (kind_) {
        case WindowKind::BaseStation:
            Width = kNarrowWidth;
            lblBaseStnUTCVisible = true;
            chkNoAvailable[1].Enabled = chkNoAvailable[2].Enabled = false;
            for (int i = 1; i <= 3; ++i) optTimeStamp[i].Visible = false;
            staticData(true, false);
            break;
        case WindowKind::SARAircraft:
            Width = kNarrowWidth;
            chkNoAvailable[2].Caption = "Altitude Not Available  (=4095)";
            staticData(true, false);
            break;
        case WindowKind::ClassB:
        case WindowKind::AtoN:
            if (kind_ == WindowKind::AtoN) chkNoAvailable[1].Enabled = chkNoAvailable[2].Enabled = false;
            for (int i : {1, 3, 4}) chkStaticData[i].Enabled = false;
            break;
        case WindowKind::AIS_SART:
            Width = kNarrowWidth;
            chkNoAvailable[2].Enabled = chkNoAvailable[3].Enabled = false;
            staticData(false, true);
            break;
        case WindowKind::LongRange:
            Width = kNarrowWidth;
            chkNoAvailable[1].Caption = "SOG / COG Not Available              (=63/511)";
            for (int i = 2; i <= 4; ++i) chkNoAvailable[i].Enabled = false;
            staticData(false, true);
            break;
        default:
            break;
    }
}

EntryShown NotAvailableSetup::chkNoAvailable_Click(int Index, bool ticked) {
    chkNoAvailable[Index].Value = ticked;
    AISObject& o = Object();
    EntryShown s;
    const std::string shown = ticked ? kNA : "0";
    switch (Index) {
        case 0:
            o.Lat = ticked ? AISObject::LatNotAvailable : 0;
            o.Lon = ticked ? AISObject::LonNotAvailable : 0;
            s.txtData[1] = s.txtData[2] = shown;
            if (ticked) {
                entry_.Cell(ColLat, kNA);
                entry_.Cell(ColLon, kNA);
            }
            break;
        case 1:
            o.SOG = ticked ? SOGNotAvailable(kind_) : 0;
            o.COG = ticked ? COGNotAvailable(kind_) : 0;
            if (ticked && kind_ == WindowKind::LongRange) o.ROT = 0;
            s.txtData[3] = s.txtData[4] = shown;
            // Base stations and aids to navigation have no speed or course cells.
            if (ticked && kind_ != WindowKind::BaseStation && kind_ != WindowKind::AtoN) {
                entry_.Cell(ColSOG, kNA);
                entry_.Cell(ColCOG, kNA);
            }
            g.VesselForm[slot_].Init_MsgInterval(false);
            break;
        case 2:
            if (kind_ == WindowKind::SARAircraft) {
                o.Altitude = ticked ? AISObject::AltitudeNotAvailable : 0;
                s.txtData[9] = shown;
                entry_.Cell(ColHeadingOrAltitude, ticked ? kNA : "0000");
                break;
            }
            o.Heading = ticked ? AISObject::HeadingNotAvailable : 0;
            if (!ticked || kind_ == WindowKind::ClassA || kind_ == WindowKind::ClassB) s.txtData[5] = shown;
            if (ticked && (kind_ == WindowKind::ClassA || kind_ == WindowKind::ClassB))
                entry_.Cell(ColHeadingOrAltitude, kNA);
            break;
        case 4:
            for (int i = 0; i <= 3; ++i) optTimeStamp[i].Enabled = ticked;
            if (!ticked) {
                o.TimeStamp = 0;
                for (int i = 0; i <= 3; ++i) optTimeStamp[i].Value = false;
            } else if (slot_ == UserSlots::LastBaseStation) {
                optTimeStamp_Click(0);
            }
            break;
        default:  // the rate of turn has its own control in the window
            break;
    }
    return s;
}

void NotAvailableSetup::optTimeStamp_Click(int Index) {
    for (int i = 0; i <= 3; ++i) optTimeStamp[i].Value = i == Index;
    Object().TimeStamp = static_cast<Integer>(AISObject::TimeStampNotAvailable + Index);
}

EntryShown NotAvailableSetup::chkStaticData_Click(int Index, bool ticked) {
    chkStaticData[Index].Value = ticked;
    AISObject& o = Object();
    EntryShown s;
    switch (Index) {
        case 0:
            o.Name = ticked ? kNameNA : "NEW NAME";
            // An aid's name runs on in the extension: a new name ends it.
            o.NameExtension.clear();
            s.txtData[11] = o.Name;
            entry_.NameCell();
            if (kind_ == WindowKind::ClassA) s.Caption = WindowCaption(slot_, o.Name);
            break;
        case 1:
            o.CallSign = ticked ? kCallSignNA : "000000";
            s.txtData[12] = o.CallSign;
            break;
        case 3:
            o.Destination = ticked ? kNameNA : "";
            s.txtData[20] = o.Destination;
            break;
        case 4:
            o.ETA = ticked ? 0 : g.host->Now();
            g.VesselForm[slot_].Show_VoyageData();
            break;
        default:  // IMO number, draught and dimensions: 0 in the window
            break;
    }
    ResendStatic();
    return s;
}

void NotAvailableSetup::ResendStatic() {
    if (kind_ == WindowKind::ClassA || kind_ == WindowKind::SARAircraft)
        g.VesselForm[slot_].Send_Msg(5, "A", "");
    if (kind_ == WindowKind::AtoN) g.VesselForm[slot_].Send_Msg(21, "A", "");
}

}  // namespace kw
