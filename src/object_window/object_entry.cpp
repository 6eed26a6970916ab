#include "object_window/object_entry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/coord_text.h"
#include "core/global_module.h"
#include "core/helpers.h"
#include "core/range_bearing.h"
#include "core/vb.h"
#include "object_window/vessel_form.h"
#include "object_window/window_layout.h"
#include "table/object_table.h"

namespace kw {

namespace {

constexpr const char* kNineDigits = "000000000";

// The grids of the object table follow the kinds in slot order.
TableGrid::Value GridOf(WindowKind kind) { return static_cast<TableGrid::Value>(kind); }
static_assert(static_cast<int>(WindowKind::ClassA) == TableGrid::hfgAISVessels &&
              static_cast<int>(WindowKind::LongRange) == TableGrid::hfgLongrange);

void Inform(Global_Module& g, const std::string& text) { g.host->MsgBox(text, vbInformation, ProgramTitle); }
void Refuse(Global_Module& g, const std::string& text) { g.host->MsgBox(text, vbCritical, ProgramTitle); }

// A typed number beyond its limit: the box names the limit and the limit's
// text takes the place of the typed one.
std::string Limited(Global_Module& g, const std::string& text, double limit, const std::string& message,
                    const std::string& limitText) {
    if (std::fabs(ValDecimal(text)) > limit) {
        Inform(g, message);
        return limitText;
    }
    return text;
}

// The first `limit` characters pass the six-bit check (capitals, "*" for the
// rest, a box for each); a longer text is cut after its box.
FilteredText CutAndCheck(Global_Module& g, const std::string& text, std::size_t limit,
                         const std::string& lengthMessage, void (*check)(Global_Module&, std::string&)) {
    FilteredText r{text.substr(0, limit)};
    check(g, r.Text);
    if (text.size() > limit) {
        Inform(g, lengthMessage);
        r.KeepCaret = false;
    }
    return r;
}

void SixBit(Global_Module& g, std::string& text) { Check6BitText(g, text); }

void Capitals(Global_Module&, std::string& text) {
    for (char& ch : text) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
    }
}

void HexDigits(Global_Module& g, std::string& text) {
    for (char c : ReplaceNonHexDigits(text)) Inform(g, NotAllowedText(std::string(1, c), '0'));
}

std::string Plain(Integer v) { return Trim(Str(v)); }

}  // namespace

Integer WholeMetres(Global_Module& g, const std::string& text, int limit) {
    const std::string max = std::to_string(limit);
    const std::string shown = Limited(g, text, limit, "Max value is " + max + " m!", max);
    return CInt(std::fabs(ValDecimal(shown)));
}

ObjectEntry::ObjectEntry(Global_Module& gm, int slot) : g(gm), slot_(slot), form_(gm.VesselForm[slot]) {}

AISObject& ObjectEntry::Object() const { return g.AISObjects[slot_]; }

std::string ObjectEntry::Number(Single v, const char* pattern) const {
    return Format(v, pattern, DisplayDecimalSeparator(g));
}

void ObjectEntry::Resend(Integer MsgType) { form_.Send_Msg(MsgType, "A", ""); }

std::vector<std::string> ObjectEntry::LargestShown(int Index) const {
    const auto n_a = [](std::string text) { return std::vector<std::string>{std::move(text), "n/a"}; };
    switch (Index) {
        case 1:
            return n_a(WidestLatLonText(g, "LAT"));
        case 2:
            return n_a(WidestLatLonText(g, "LON"));
        case 3:
            return n_a(Number(KindOfSlot(slot_) == WindowKind::SARAircraft ? 1023 : 102.3f, "0.0"));
        case 4:
            return n_a(Number(359.9f, "000.0"));
        case 5:
            return n_a(Number(359, "000"));
        case 6:
            return n_a(Number(-AISObject::ROTManualLimit, "0.0"));
        case 7:
            return n_a(WidestDistanceText(g));
        case 8:
            return n_a(WidestBearingText(g));
        case 9:
            return n_a(Format(4095, "0000"));
        case 10:
            return n_a(Format(999999999L, kNineDigits));
        case 13:
            return n_a(Str(999999999L));
        case 14:
        case 15:
            return n_a(Str(Integer{511}));
        case 16:
        case 17:
            return n_a(Str(Integer{63}));
        case 23:
            return n_a(Number(25.5f, "0.0"));
        default:
            return {};  // names, call sign, vendor, destination: texts
    }
}

std::vector<std::string> ObjectEntry::txtDimension_LargestShown(int Index) const {
    return {Str(static_cast<Integer>(Index <= 1 ? 511 : 63)), "n/a"};
}

// Fifteen of the widest hexadecimal digit.
std::vector<std::string> ObjectEntry::txtHex_LargestShown() { return {"DDDDDDDDDDDDDDD"}; }

void ObjectEntry::Cell(int col, const std::string& text) {
    Set_TableCell(g, GridOf(KindOfSlot(slot_)), NumberInKind(slot_), col, text);
}

// ---- Text boxes ---------------------------------------------------------------

void ObjectEntry::GotFocus(const std::string& text) { form_.TextBeforeEdit = text; }

void ObjectEntry::Escape() { form_.CancelEdit = true; }

EntryShown ObjectEntry::txtData_LostFocus(int Index, const std::string& text) {
    EntryShown s;
    if (form_.CancelEdit) {
        form_.CancelEdit = false;
        s.txtData[Index] = form_.TextBeforeEdit;
        return s;
    }
    if (text == form_.TextBeforeEdit) return s;
    return txtData_Commit(Index, text);
}

EntryShown ObjectEntry::txtData_Commit(int Index, const std::string& text) {
    EntryShown s;
    if (!ApplyRule(Index, text, s)) return s;
    if (Index >= 10) {
        const WindowKind kind = KindOfSlot(slot_);
        if (kind == WindowKind::ClassA) Resend(5);
        if (kind == WindowKind::AtoN) Resend(21);
    }
    return s;
}

bool ObjectEntry::ApplyRule(int Index, std::string text, EntryShown& s) {
    AISObject& v = Object();
    switch (Index) {
        case 1:
        case 2:
            PositionRule(Index, text, s);
            break;
        case 3:
            SpeedRule(text, s);
            break;
        case 4:
        case 5: {
            // Course and heading fold into 0 to below 360 (511 gives 151); with
            // "=COG" ticked the other follows.
            const auto angle = static_cast<Single>(AddAngles(ValDecimal(text), 0.0));
            (Index == 4 ? v.COG : v.Heading) = angle;
            if (COGHDG) (Index == 4 ? v.Heading : v.COG) = angle;
            if (Index == 4 || COGHDG) s.txtData[4] = Number(v.COG, "000.0");
            if (Index == 5 || COGHDG) s.txtData[5] = Number(v.Heading, "000");
            break;
        }
        case 6:
            RateOfTurnRule(text, s);
            break;
        case 7:
        case 8:
            RangeBearingRule(Index, text, s);
            break;
        case 9:
            text = Limited(g, text, 4095, "Max altitude is 4094 m! (4095 means 'not available')", "4094");
            v.Altitude = CInt(std::fabs(ValDecimal(text)));
            s.txtData[9] = Format(v.Altitude, "0000");
            Cell(6, s.txtData[9]);
            break;
        case 10:
            return MMSIRule(text, s);
        case 11:
            NameRule(text, s);
            break;
        case 12:
            v.CallSign = text;
            break;
        case 13: {
            const double imo = std::fabs(ValDecimal(text));
            if (imo > 999999999) {
                Refuse(g, "IMO No is limited to 9 digits. New value ignored!");
                s.txtData[13] = Format(v.IMONumber, kNineDigits);
            } else {
                v.IMONumber = CLng(imo);
                s.txtData[13] = Str(v.IMONumber);
            }
            break;
        }
        case 14:
        case 15:
        case 16:
        case 17: {
            const bool length = Index <= 15;
            Integer& dim = Index == 14 ? v.DimA : Index == 15 ? v.DimB : Index == 16 ? v.DimC : v.DimD;
            dim = WholeMetres(g, text, length ? 511 : 63);
            s.txtData[Index] = Str(dim);
            if (length) {
                s.lblLength = Str(v.DimA + v.DimB) + " m";
            } else {
                s.lblBredth = Str(v.DimC + v.DimD) + " m";
            }
            break;
        }
        case 18:
            v.VendorIdText = text;
            break;
        case 20:
            v.Destination = text;
            break;
        case 23:
            text = Limited(g, text, 25.5, "Max draught is 25.5 m!", "25.5");
            v.Draught = static_cast<Single>(std::fabs(ValDecimal(text)));
            s.txtData[23] = Number(v.Draught, "0.0");
            break;
        default:
            break;
    }
    return true;
}

void ObjectEntry::PositionRule(int Index, std::string text, EntryShown& s) {
    AISObject& v = Object();
    const char* kind = Index == 1 ? "LAT" : "LON";
    double& field = Index == 1 ? v.Lat : v.Lon;
    field = Text_To_LatLon(g, text, kind);
    s.txtData[Index] = LatLon_To_Text(g, field, kind);
    Calc_RangeBearing(g, static_cast<Integer>(slot_));
    s.txtData[7] = Distance_To_Text(g, g.ObjRange[slot_]);
    s.txtData[8] = Bearing_To_Text(g, g.ObjBearing[slot_]);
    const WindowKind k = KindOfSlot(slot_);
    if (k == WindowKind::BaseStation || k == WindowKind::AtoN) Cell(Index == 1 ? 2 : 3, s.txtData[Index]);
}

void ObjectEntry::SpeedRule(const std::string& typed, EntryShown& s) {
    AISObject& v = Object();
    const WindowKind k = KindOfSlot(slot_);
    std::string text = typed;
    // 102.3 (1023 for an aircraft) means not available and may be typed;
    // anything above would reach the report as not available too. The Class B
    // and AIS-SART reports share the Class A field.
    if (k == WindowKind::ClassA || k == WindowKind::ClassB || k == WindowKind::AIS_SART) {
        text = Limited(g, text, 102.3, "Max speed is 102.2 knots! (102.3 means 'not available')", "102.2");
    } else if (k == WindowKind::SARAircraft) {
        text = Limited(g, text, 1023,
                       "Max speed for a SAR aircraft is 1022 knots! (1023 means 'not available')", "1022");
    }
    // A speed beyond any a Single holds stands at the largest one.
    const double speed =
        std::min(std::fabs(ValDecimal(text)), static_cast<double>(std::numeric_limits<Single>::max()));
    v.SOG = static_cast<Single>(speed);
    s.txtData[3] = Number(v.SOG, "0.0");
    // The stored speed is the one shown, to one decimal.
    v.SOG = static_cast<Single>(ValDecimal(s.txtData[3]));
    form_.Init_MsgInterval(false);
    if (k != WindowKind::BaseStation && k != WindowKind::AtoN) Cell(4, s.txtData[3]);
}

void ObjectEntry::RateOfTurnRule(const std::string& typed, EntryShown& s) {
    AISObject& v = Object();
    std::string text = typed;
    const double typedRate = ValDecimal(text);
    if (std::fabs(typedRate) > AISObject::ROTManualLimit) {
        Inform(g, "Max Rate Of Turn is 708 \xB0/min!");
        text = typedRate > 0 ? "708" : "-708";
    }
    v.ROT = static_cast<Single>(ValDecimal(text));
    form_.Init_MsgInterval(false);
    s.txtData[6] = Number(v.ROT, "0.0");
    const WindowKind k = KindOfSlot(slot_);
    if (k == WindowKind::ClassA || k == WindowKind::SARAircraft || k == WindowKind::ClassB) {
        const Long colour = v.ROT > 0 ? kCellGreen : v.ROT < 0 ? kCellRed : kCellBlack;
        Set_TableCell(g, GridOf(k), NumberInKind(slot_), 7, s.txtData[6], colour);
    }
}

void ObjectEntry::RangeBearingRule(int Index, std::string text, EntryShown& s) {
    AISObject& v = Object();
    if (Index == 7) {
        g.ObjRange[slot_] = Text_To_Distance(g, text);
        s.txtData[7] = Distance_To_Text(g, g.ObjRange[slot_]);
    } else {
        g.ObjBearing[slot_] = Text_To_Bearing(g, text);
        s.txtData[8] = Bearing_To_Text(g, g.ObjBearing[slot_]);
    }
    Set_PosFromRangeBearing(g, static_cast<Integer>(slot_));
    s.txtData[1] = LatLon_To_Text(g, v.Lat, "LAT");
    s.txtData[2] = LatLon_To_Text(g, v.Lon, "LON");
}

bool ObjectEntry::MMSIRule(const std::string& text, EntryShown& s) {
    AISObject& v = Object();
    const double mmsi = std::fabs(ValDecimal(text));
    const bool sart = KindOfSlot(slot_) == WindowKind::AIS_SART;
    if (sart) {
        const std::string head = text.substr(0, 3);
        if (mmsi < 970000000 || (head != "970" && head != "972" && head != "974")) {
            Refuse(g,
                   "MMMSI for AIS-SART must always start with 970, 972(MOB) or 974(EPIRB). The next 2 digits "
                   "should be manufacturer ID and the last 4 the unit serial no. New MMSI ignored!");
            s.txtData[10] = Format(v.MMSI, kNineDigits);
            return false;
        }
    }
    if (mmsi > 999999999) {
        Refuse(g, "MMMSI is limited to 9 digits. New MMSI ignored!");
        s.txtData[10] = Format(v.MMSI, kNineDigits);
        return true;
    }
    v.MMSI = CLng(mmsi);
    // The message 14 text names the variant of the MMSI taken; a refused one
    // changes nothing.
    if (sart) v.Text = SARTStatusText(v.MMSI, v.NavStatus);
    Check_DuplicateMMSI(g, static_cast<Integer>(slot_));
    s.txtData[10] = Format(v.MMSI, kNineDigits);
    Cell(0, s.txtData[10]);
    return true;
}

void ObjectEntry::NameRule(const std::string& text, EntryShown& s) {
    AISObject& v = Object();
    const WindowKind k = KindOfSlot(slot_);
    if (k == WindowKind::SARAircraft && text.rfind("SAR AIRCRAFT ", 0) != 0) {
        Refuse(g,
               "SAR Aircraft name must be of the form 'SAR AIRCRAFT nnnnnnn', where nnnnnnn should equal the "
               "aircraft registration number. New Name ignored!");
        s.txtData[11] = v.Name;
    } else {
        v.Name = text;
        v.NameExtension.clear();
        // An aid's name runs on in the extension beyond 20 characters.
        if (k == WindowKind::AtoN && v.Name.size() > 20) {
            v.NameExtension = v.Name.substr(20);
            v.Name.resize(20);
        }
    }
    NameCell();
    if (k == WindowKind::ClassA || k == WindowKind::BaseStation) s.Caption = WindowCaption(slot_, v.Name);
    v.Name24A = v.Name;
}

void ObjectEntry::NameCell() {
    const AISObject& v = Object();
    switch (KindOfSlot(slot_)) {
        case WindowKind::ClassA:
        case WindowKind::BaseStation:
            Cell(1, v.OwnShip ? v.Name + " (Own ship)" : v.Name);
            break;
        case WindowKind::AtoN:
            Cell(1, v.Name + v.NameExtension);
            break;
        case WindowKind::LongRange:
        case WindowKind::None:
            break;
        default:
            Cell(1, v.Name);
            break;
    }
}

FilteredText ObjectEntry::txtSourceId_Change(const std::string& text) {
    return CutAndCheck(g, text, 2, "Max 2 characters allowed!", Capitals);
}

FilteredText ObjectEntry::txtData_Change(int Index, const std::string& text) {
    switch (Index) {
        case 11:
        case 20:
            if (KindOfSlot(slot_) == WindowKind::AtoN) {
                return CutAndCheck(g, text, 34, "Max 34 characters allowed!", SixBit);
            }
            return CutAndCheck(g, text, 20, "Max 20 characters allowed!", SixBit);
        case 12:
        case 18:
            return CutAndCheck(g, text, 7, "Max 7 characters allowed!", SixBit);
        default:
            return {text};
    }
}

// ---- EPIRB identifier and an aid's dimensions -----------------------------

FilteredText ObjectEntry::txtHex_Change(const std::string& text) {
    return CutAndCheck(g, text, 15, "Max 15 characters allowed!", HexDigits);
}

std::optional<std::string> ObjectEntry::txtHex_LostFocus(const std::string& text) {
    if (form_.CancelEdit) {
        form_.CancelEdit = false;
        return form_.TextBeforeEdit;
    }
    if (text == form_.TextBeforeEdit) return std::nullopt;
    g.EPIRBHexId = text.size() < 15 ? std::string(15 - text.size(), '0') + text : text;
    return g.EPIRBHexId;
}

std::optional<std::string> ObjectEntry::txtDimension_LostFocus(int Index, const std::string& text) {
    if (form_.CancelEdit) {
        form_.CancelEdit = false;
        return form_.TextBeforeEdit;
    }
    if (text == form_.TextBeforeEdit || Index < 0 || Index > 3) return std::nullopt;
    AISObject& v = Object();
    Integer& dim = Index == 0 ? v.DimA : Index == 1 ? v.DimB : Index == 2 ? v.DimC : v.DimD;
    dim = WholeMetres(g, text, Index <= 1 ? 511 : 63);
    // The new dimensions go out with the next message 21.
    return Str(dim);
}

// ---- Check boxes and option buttons ---------------------------------------

void ObjectEntry::Flag_Click(Integer AISObject::*field, bool ticked, WindowKind resender, Integer MsgType) {
    Object().*field = ticked ? 1 : 0;
    if (KindOfSlot(slot_) == resender) Resend(MsgType);
}

void ObjectEntry::chkDTE_Click(bool ticked) { Flag_Click(&AISObject::DTE, ticked, WindowKind::ClassA, 5); }

void ObjectEntry::chkRAIM_Click(bool ticked) { Flag_Click(&AISObject::RAIM, ticked, WindowKind::AtoN, 21); }

void ObjectEntry::chkOutOfPos_Click(bool ticked) {
    Flag_Click(&AISObject::AtoNOffPosition, ticked, WindowKind::AtoN, 21);
}

void ObjectEntry::chkVirtualFlag_Click(bool ticked) {
    Flag_Click(&AISObject::AtoNVirtual, ticked, WindowKind::AtoN, 21);
}

std::optional<std::string> ObjectEntry::chkCOGHDG_Click(bool ticked) {
    COGHDG = ticked;
    if (!ticked) return std::nullopt;
    AISObject& v = Object();
    v.Heading = v.COG;
    return Number(v.Heading, "000");
}

ROTOptionShown ObjectEntry::chkROTOption_Click(bool ticked) {
    ROTOptionShown r;
    AISObject& v = Object();
    r.OptionsEnabled = ticked;
    if (ticked) {
        r.Box.txtData[6] = "n/a";
        r.Selected = ROTOptionIndex(v.ROT);
        optROT_Click(r.Selected);
    } else {
        v.ROT = 0;
        r.Box = txtData_Commit(6, Number(v.ROT, "0.0"));
    }
    form_.Init_MsgInterval(false);
    return r;
}

bool ObjectEntry::optROT_Click(int Index) {
    struct Option {
        Single rot;
        Long colour;
        const char* text;
    };
    static constexpr Option kOptions[] = {
        {AISObject::ROTNotAvailable, kCellBlack, "n/a"},
        {AISObject::ROTTurningFast, kCellGreen, "stb"},
        {-AISObject::ROTTurningFast, kCellRed, "port"},
    };
    if (Index < 0 || Index > 2) return false;
    const Option& o = kOptions[Index];
    if (!Set_TableCell(g, TableGrid::hfgAISVessels, slot_, 7, o.text, o.colour)) return false;
    Object().ROT = o.rot;
    form_.Init_MsgInterval(false);
    return true;
}

void ObjectEntry::optSpecialMan_Click(int Index) { Object().SpecialManoeuvre = static_cast<Integer>(Index); }

// ---- Lists ------------------------------------------------------------------

void ObjectEntry::cmbNavigationalStatus_Click(int Index) {
    AISObject& v = Object();
    const WindowKind k = KindOfSlot(slot_);
    v.NavStatus = static_cast<Integer>(Index);
    if (k == WindowKind::ClassA && Index == 14)
        Inform(g, "Nav Status 14 is only intended to be used by AIS-SART!");
    if (k == WindowKind::AIS_SART && Index < 14) {
        Inform(g, "Only Nav Status 14 and 15 is intended to be used by AIS-SART!");
    }
    if (k == WindowKind::AIS_SART) v.Text = SARTStatusText(v.MMSI, v.NavStatus);
    // At anchor or moored: the position report follows at once, from the kinds
    // that send message 1.
    if ((Index == 1 || Index == 5) && (k == WindowKind::ClassA || k == WindowKind::AIS_SART)) Resend(1);
    form_.Init_MsgInterval(false);
}

std::pair<int, bool> ObjectEntry::cmbShip_Click(int code, int cargo) {
    if (form_.FormLoading) return {cargo, true};
    AISObject& v = Object();
    std::pair<int, bool> shown{cargo, true};
    if (WithoutCargo(code)) {
        v.ShipType = static_cast<Integer>(code);
        shown = {0, false};
    } else {
        v.ShipType = static_cast<Integer>(code + std::max(cargo, 0));
    }
    const WindowKind k = KindOfSlot(slot_);
    if (k == WindowKind::ClassA) Resend(5);
    if (k == WindowKind::AtoN) Resend(21);
    return shown;
}

void ObjectEntry::cmbCargo_Click(std::optional<int> shipCode, int cargo) {
    if (form_.FormLoading) return;
    AISObject& v = Object();
    if (!shipCode) {
        v.ShipType = 0;
        return;
    }
    v.ShipType = static_cast<Integer>(*shipCode + (WithoutCargo(*shipCode) ? 0 : std::max(cargo, 0)));
    if (KindOfSlot(slot_) == WindowKind::ClassA) Resend(5);
}

void ObjectEntry::cmbPositionAccuracy_Click(int Index) {
    if (form_.FormLoading) return;
    Object().PosAccuracy = static_cast<Integer>(Index);
    const WindowKind k = KindOfSlot(slot_);
    if (k == WindowKind::ClassA || k == WindowKind::SARAircraft) Resend(5);
    if (k == WindowKind::AtoN) Resend(21);
}

void ObjectEntry::cmbPositionDevice_Click(int Index) {
    if (form_.FormLoading) return;
    Object().EPFDType = static_cast<Integer>(Index);
    const WindowKind k = KindOfSlot(slot_);
    if (k == WindowKind::ClassA) Resend(5);
    if (k == WindowKind::AtoN) Resend(21);
}

VBArray<std::string, 0, 3> ObjectEntry::cmbTypeOfAidToNav_Click(int Index) {
    AISObject& v = Object();
    v.AtoNType = static_cast<Integer>(Index);
    if (KindOfSlot(slot_) == WindowKind::AtoN && !g.PauseAll) Resend(21);
    return AtoNDimensions();
}

VBArray<std::string, 0, 3> ObjectEntry::AtoNDimensions() const {
    const AISObject& v = Object();
    VBArray<std::string, 0, 3> dims;
    dims[0] = Plain(v.DimA);
    dims[1] = Plain(v.DimB);
    dims[2] = Plain(v.DimC);
    dims[3] = Plain(v.DimD);
    return dims;
}

void ObjectEntry::cmbClassBUnitFlag_Click(int Index) {
    Object().ClassBUnitFlag = static_cast<Integer>(Index);
    form_.Init_MsgInterval(false);
}

void ObjectEntry::cmbCode_Click(Integer AISObject::*field, int Index) {
    Object().*field = static_cast<Integer>(Index);
}

void ObjectEntry::cmbReportingMode_Click(int Index) {
    if (KindOfSlot(slot_) == WindowKind::AtoN) g.AtoNReportingMode[slot_] = static_cast<Integer>(Index);
}

AtoNStatusView ObjectEntry::AtoNStatus() const {
    const AISObject& v = Object();
    const AISTables& t = g.Tables;
    AtoNStatusView view;
    auto show = [&](int i, const char* label, ListFill items) {
        view.Lists[i] = {true, label, std::move(items)};
    };
    if (v.AtoNStatusPage == 5) {
        show(1, "Direction", CodedList(t.AtoNMovementText, 16, v.AtoNMovement));
        show(2, "Status", CodedList(t.AtoNMonitoredText, 2, v.AtoNMonitored));
        view.MovementEnabled = true;
        view.SOGText = Trim(Str(v.SOG));
        view.COGText = Trim(Str(v.COG));
    } else if (v.AtoNStatusPage == 7) {
        show(1, "Racon", CodedList(t.RaconStatusText, 4, v.AtoNRaconStatus));
        show(2, "Light", CodedList(t.LightStatusText, 4, v.AtoNLightStatus));
        show(3, "Health", CodedList(t.AtoNHealthText, 2, v.AtoNHealthAlarm));
    }
    return view;
}

AtoNStatusView ObjectEntry::cmbAtN_Status0_Click(int page) {
    AISObject& v = Object();
    v.AtoNStatusPage = static_cast<Integer>(page);
    // Only a moving aid (page 5) has a speed and a course.
    if (KindOfSlot(slot_) == WindowKind::AtoN && page != 5) {
        v.SOG = 0;
        v.COG = 0;
    }
    Resend(21);
    return AtoNStatus();
}

void ObjectEntry::cmbAtN_Status_Click(int Index, int selected) {
    AISObject& v = Object();
    const auto value = static_cast<Integer>(selected);
    const Integer page = v.AtoNStatusPage;
    if (page == 5 && Index == 1) v.AtoNMovement = value;
    if (page == 5 && Index == 2) v.AtoNMonitored = value;
    if (page == 7 && Index == 1) v.AtoNRaconStatus = value;
    if (page == 7 && Index == 2) v.AtoNLightStatus = value;
    if (page == 7 && Index == 3) v.AtoNHealthAlarm = value;
    Resend(21);
}

}  // namespace kw
