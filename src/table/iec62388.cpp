#include "table/iec62388.h"

#include "core/global_module.h"
#include "core/range_bearing.h"
#include "object_window/vessel_form.h"
#include "table/object_table.h"

namespace kw {

namespace {
constexpr double kMetresPerNm = 1852;
constexpr double kRadPerDeg = 0.017453292519944444;

// Targets 1-4 and 6 are the same in both; scenario 2 is the high-speed one.
constexpr std::array<std::array<IEC62388Target, kIEC62388Targets>, 2> kScenarios = {{
    {{{4.47, 288, 45, 20},
      {5.1, 304, 45, 30},
      {6.71, 288, 45, 40},
      {7.07, 307, 0, 0},
      {12, 352, 200, 60},
      {11, 315, 225, 20},
      {14.4, 349, 190, 40},
      {8, 318, 0, 0},
      {9, 318, 0, 0},
      {10, 318, 0, 0}}},
    {{{4.47, 288, 45, 20},
      {5.1, 304, 45, 30},
      {6.71, 288, 45, 40},
      {7.07, 307, 0, 0},
      {12, 357, 225, 60},
      {11, 315, 225, 20},
      {14.4, 349, 225, 40},
      {13, 313, 0, 0},
      {14, 313, 0, 0},
      {15, 313, 0, 0}}},
}};
}  // namespace

const std::array<IEC62388Target, kIEC62388Targets>& IEC62388Scenario(int ScenarioIndex) {
    return kScenarios[ScenarioIndex == 1 ? 1 : 0];
}

void IEC62388_Setup(Global_Module& g, int ScenarioIndex) {
    const auto& targets = IEC62388Scenario(ScenarioIndex);
    for (int slot = 1; slot <= kIEC62388Targets; ++slot) {
        const IEC62388Target& t = targets[static_cast<std::size_t>(slot - 1)];
        AISObject& o = g.AISObjects[slot];
        g.ObjRange[slot] = t.RangeNm * kMetresPerNm;
        g.ObjBearing[slot] = t.BearingDeg * kRadPerDeg;
        o.COG = t.COG;
        o.SOG = t.SOG;
        Set_PosFromRangeBearing(g, slot);
        o.Heading = o.COG;
    }
}

std::string IEC62388ActiveCaption(int ScenarioIndex) {
    return ScenarioIndex == 1 ? "IEC 62388 Ed.2 Scenario 2 Active" : "IEC 62388 Ed.2 Scenario 1 Active";
}

void IEC62388_Start(Global_Module& g, int ScenarioIndex, bool DisableGUI, const ObjectWindowOps& ops) {
    IEC62388_Setup(g, ScenarioIndex);
    // The targets already reporting report at the rate of their new speed,
    // as after a typed speed; the others get theirs when they are loaded.
    for (int slot = 1; slot <= kIEC62388Targets; ++slot) {
        if (g.VesselForm[slot].Loaded) g.VesselForm[slot].Init_MsgInterval(false);
    }
    if (DisableGUI) g.DisableGUIUpdate = true;
    cmbNoOf_Click(g, TableGrid::hfgAISVessels, kIEC62388Targets, ops);
    g.IEC62388Active = true;
    g.IEC62388Seconds = 0;
}

void IEC62388_Stop(Global_Module& g) { g.IEC62388Active = false; }

void IEC62388_Cancel(Global_Module& g) {
    IEC62388_Stop(g);
    g.DisableGUIUpdate = false;
    g.IEC62388Freeze = false;
}

}  // namespace kw
