// The VTS target window's table of user targets, their movement and the
// random targets. Sending is in vts_target_send.cpp.
#include "table/vts_target_form.h"

#include <cmath>

#include "core/coord_text.h"
#include "core/geodesy.h"
#include "core/global_module.h"
#include "core/helpers.h"
#include "core/range_bearing.h"
#include "core/vb.h"
#include "sim/timer_hub.h"
#include "table/random_objects.h"

namespace kw {

namespace {

constexpr const char* kNA = "n/a";
constexpr Long kMaxIdNumber = 999999999;
constexpr std::size_t kMaxDigits = 9;
constexpr std::size_t kMaxCharacters = 7;

bool PositionAvailable(const VTSTarget& t) {
    return t.Lat != VTSTarget::LatNotAvailable && t.Lon != VTSTarget::LonNotAvailable;
}

// The absolute value of a typed number rounded half to even; above limit (an
// overflow or no finite number included) the box and the limit.
double WholeUpTo(Global_Module& g, const std::string& text, double limit, const char* message) {
    const double v = std::nearbyint(std::fabs(ValDecimal(text)));
    if (v <= limit) return v;
    g.host->MsgBox(message, vbInformation, ProgramTitle);
    return limit;
}

std::string SOGText(Single sog) { return sog == VTSTarget::SOGNotAvailable ? kNA : Format(sog, "0"); }
std::string COGText(Single cog) { return cog == VTSTarget::COGNotAvailable ? kNA : Format(cog, "000"); }

}  // namespace

TargetIDText Check_TargetIDText(Global_Module& g, Integer IdType, std::string text) {
    TargetIDText out;
    if (IdType == 0 || IdType == 1) {
        if (text.size() > kMaxDigits) {
            g.host->MsgBox("Max 9 digits allowed!", vbInformation, ProgramTitle);
            text.resize(kMaxDigits);
            out.Cut = true;
        }
    } else if (IdType == 2 || IdType == VTSTarget::IdTypeOther) {
        // The characters before the eighth are checked first, each with its box.
        std::string kept = text.substr(0, kMaxCharacters);
        Check6BitText(g, kept);
        if (text.size() > kMaxCharacters) {
            g.host->MsgBox("Max 7 characters allowed!", vbInformation, ProgramTitle);
            out.Cut = true;
        }
        text = kept;
    }
    out.Text = std::move(text);
    return out;
}

VTSTargetForm::VTSTargetForm(Global_Module& gm) : g(gm) {
    timerVTStargets = g.hub.Create("frmVTSTarget.timerVTStargets", [this] { timerVTStargets_Timer(); });
    timerSendVTSTargets =
        g.hub.Create("frmVTSTarget.timerSendVTSTargets", [this] { timerSendVTSTargets_Timer(); });
    timerFlash = g.hub.Create("frmVTSTarget.timerFlash", [this] { timerFlash_Timer(); });
}

VTSTargetForm::~VTSTargetForm() {
    for (Timer* t : {timerVTStargets, timerSendVTSTargets, timerFlash}) g.hub.Remove(t);
}

VTSTarget& VTSTargetForm::Target(int row) { return g.VTSTargets[row]; }

void VTSTargetForm::Load() {
    SenderObjectNo = UserSlots::FirstBaseStation;
    g.VTSFormOpen = true;
    // The window offers 1 to 4; a hand-edited file may hold anything.
    if (g.NoOfVTSTargets > MaxUserVTSTargets) g.NoOfVTSTargets = MaxUserVTSTargets;
    if (g.NoOfVTSTargets < 0) g.NoOfVTSTargets = 0;
    if (g.NoOfVTSTargets > 0) cmbTargets_Click(g.NoOfVTSTargets - 1);
    cmbRandomTargets_Click(0);

    optMsgType = 1;
    chkRegularMsg = false;
    timerSendVTSTargets->SetEnabled(false);
    monitor_ = {};
    timerFlash->SetInterval(0);
    timerFlash->SetEnabled(true);
    PeriodPresetDone = false;
    cmbPeriod_Click(VTSPeriodPreset);
    timerVTStargets->SetInterval(1000);
    timerVTStargets->SetEnabled(true);
}

void VTSTargetForm::Unload() {
    for (Timer* t : {timerVTStargets, timerSendVTSTargets, timerFlash}) t->SetEnabled(false);
    chkRegularMsg = false;
    g.VTSFormOpen = false;
}

std::string VTSTargetForm::Caption() const {
    return "VTS generated synthetic targets - Targets derived at base station 1 - " +
           g.AISObjects[SenderObjectNo].Name + ", by means other than AIS";
}

// ---- The target table ----------------------------------------------------------

void VTSTargetForm::cmbTargets_Click(int index) {
    if (index >= 0 && index < MaxUserVTSTargets) g.NoOfVTSTargets = static_cast<Integer>(index + 1);
}

void VTSTargetForm::cmbIdType_Click(int row, int index) {
    Target(row).IdType = static_cast<Integer>(index);
    Show(row, VTSBox::TargetID);
}

std::string VTSTargetForm::Shown(int row, VTSBox::Value box) {
    const VTSTarget& t = Target(row);
    switch (box) {
        case VTSBox::TargetID: {
            std::string id;
            switch (t.IdType) {
                case 0:
                    id = Format(t.MMSI, "000000000");
                    break;
                case 1:
                    id = Format(t.IMO, "0");
                    break;
                case 2:
                    id = t.CallSign.empty() ? kNA : t.CallSign;
                    break;
                case VTSTarget::IdTypeOther:
                    id = t.OtherId.empty() ? kNA : t.OtherId;
                    break;
                default:
                    break;
            }
            // The window's own writes pass the text rule too ("n/a" shows "N/A").
            return Check_TargetIDText(g, t.IdType, id).Text;
        }
        case VTSBox::Lat:
            return LatLon_To_Text(g, t.Lat, "LAT");
        case VTSBox::Lon:
            return LatLon_To_Text(g, t.Lon, "LON");
        case VTSBox::SOG:
            return SOGText(t.SOG);
        case VTSBox::COG:
            return COGText(t.COG);
        case VTSBox::Dist:
            return Distance_To_Text(g, g.VTSRange[row]);
        case VTSBox::Brg:
            break;
    }
    return Bearing_To_Text(g, g.VTSBearing[row]);
}

void VTSTargetForm::Show(int row, VTSBox::Value box) {
    if (view_) view_->BoxChanged(row, box, Shown(row, box));
}

void VTSTargetForm::ShowPosition(int row) {
    Show(row, VTSBox::Lat);
    Show(row, VTSBox::Lon);
}

void VTSTargetForm::ShowRangeBearing(int row) {
    Show(row, VTSBox::Dist);
    Show(row, VTSBox::Brg);
}

// A position that is not available has no range and bearing, and says
// nothing about a pole: the target keeps its speed.
void VTSTargetForm::RangeBearing(int row) {
    if (PositionAvailable(Target(row))) Calc_VTSRangeBearing(g, row);
}

std::vector<std::string> VTSTargetForm::LargestShown(VTSBox::Value box) {
    switch (box) {
        case VTSBox::TargetID:
            return {Format(kMaxIdNumber, "000000000")};
        case VTSBox::Lat:
            return {WidestLatLonText(g, "LAT"), kNA};
        case VTSBox::Lon:
            return {WidestLatLonText(g, "LON"), kNA};
        case VTSBox::SOG:
            return {SOGText(VTSTarget::SOGNotAvailable - 1), kNA};
        case VTSBox::COG:
            return {COGText(VTSTarget::COGNotAvailable - 1), kNA};
        case VTSBox::Dist:
            return {WidestDistanceText(g)};
        case VTSBox::Brg:
            break;
    }
    return {WidestBearingText(g)};
}

std::string VTSTargetForm::LostFocus(int row, VTSBox::Value box, const std::string& text) {
    return Edit.Leave(text, [&](const std::string& changed) { return Commit(row, box, changed); });
}

std::string VTSTargetForm::Commit(int row, VTSBox::Value box, std::string text) {
    VTSTarget& t = Target(row);
    switch (box) {
        case VTSBox::TargetID:
            switch (t.IdType) {
                case 0:
                    t.MMSI =
                        static_cast<Long>(WholeUpTo(g, text, kMaxIdNumber, "Max MMMSI no is 999 999 999!"));
                    return Format(t.MMSI, "000000000");
                case 1:
                    t.IMO = static_cast<Long>(WholeUpTo(g, text, kMaxIdNumber, "Max IMO no is 999 999 999!"));
                    return Format(t.IMO, "0");
                case 2:
                    t.CallSign = Check_TargetIDText(g, t.IdType, text).Text;
                    return t.CallSign;
                case VTSTarget::IdTypeOther:
                    t.OtherId = Check_TargetIDText(g, t.IdType, text).Text;
                    return t.OtherId;
                default:
                    return text;
            }
        case VTSBox::Lat:
        case VTSBox::Lon: {
            const bool lat = box == VTSBox::Lat;
            Double& field = lat ? t.Lat : t.Lon;
            // Only the exact text: " 91" or "91.0" is a latitude to parse.
            if (text == (lat ? "91" : "181")) {
                field = lat ? VTSTarget::LatNotAvailable : VTSTarget::LonNotAvailable;
                return kNA;
            }
            field = Text_To_LatLon(g, text, lat ? "LAT" : "LON");
            RangeBearing(row);
            ShowRangeBearing(row);
            return LatLon_To_Text(g, field, lat ? "LAT" : "LON");
        }
        case VTSBox::SOG:
            t.SOG = static_cast<Single>(WholeUpTo(g, text, VTSTarget::SOGNotAvailable,
                                                  "Max SOG is 254 knots! (255 means 'not available')"));
            return SOGText(t.SOG);
        case VTSBox::COG:
            t.COG = static_cast<Single>(WholeUpTo(g, text, VTSTarget::COGNotAvailable,
                                                  "Max COG is 359 degrees! (360 means 'not available')"));
            return COGText(t.COG);
        case VTSBox::Dist:
        case VTSBox::Brg:
            break;
    }
    const bool dist = box == VTSBox::Dist;
    if (dist)
        g.VTSRange[row] = Text_To_Distance(g, text);
    else
        g.VTSBearing[row] = Text_To_Bearing(g, text);
    const bool available = PositionAvailable(t);
    const Single sog = t.SOG;
    Set_VTSPosFromRangeBearing(g, row);
    if (!available) t.SOG = sog;
    ShowPosition(row);
    return dist ? Distance_To_Text(g, g.VTSRange[row]) : Bearing_To_Text(g, g.VTSBearing[row]);
}

void VTSTargetForm::timerVTStargets_Timer() {
    for (int row = 1; row <= g.NoOfVTSTargets && row <= MaxUserVTSTargets; ++row) {
        VTSTarget& t = Target(row);
        if (!PositionAvailable(t)) continue;
        double distance = std::fabs(t.SOG) / 60 / 60;  // nautical miles in this second
        if (t.SOG == VTSTarget::SOGNotAvailable || t.COG == VTSTarget::COGNotAvailable) distance = 0;
        double lat = 0, lon = 0;
        if (Calc_NewPosition(t.Lat * kDegToRad, t.Lon * kDegToRad, distance, t.COG * kDegToRad, lat, lon)) {
            t.Lat = lat * kRadToDeg;
            t.Lon = lon * kRadToDeg;
        }
        Calc_VTSRangeBearing(g, row);
        ShowPosition(row);
        ShowRangeBearing(row);
    }
}

// ---- Random targets -------------------------------------------------------------

void VTSTargetForm::cmbRandomTargets_Click(int index) {
    if (index < 0 || index > MaxRndVTSTargets) return;
    const Integer old = g.NoOfRndVTSTargets;
    g.NoOfRndVTSTargets = static_cast<Integer>(index);
    for (int i = old + 1; i <= index; ++i) Create_RndVTSTarget(i);
}

// The draws in order: position (distance, azimuth), course, speed, identifier type.
void VTSTargetForm::Create_RndVTSTarget(int i) {
    VTSTarget& t = g.RndVTSTargets[i];
    t.MMSI = static_cast<Long>(Val("999000" + Format(i, "000")));
    t.CallSign = "AB" + Format(i, "00");
    t.OtherId = "RndVTS " + Format(i, "00");
    t.IMO = static_cast<Long>(Val("9" + Format(i, "00")));
    RandomPointInsideRadius(g, t.Lat, t.Lon);
    t.COG = 359.0f * g.Rnd();
    t.SOG = 20.0f * g.Rnd();
    t.IdType = static_cast<Integer>(Int(3.49f * g.Rnd()));
}

}  // namespace kw
