// Steering one Class A, Class B or SAR aircraft by joystick: sideways
// deflection turns it, the other axis changes its speed, four buttons set
// fixed values. The simulation tick moves it as usual and its reports carry
// the new values.
#include <algorithm>
#include <cstdlib>

#include "core/global_module.h"
#include "core/helpers.h"
#include "core/vb.h"
#include "object_window/vessel_form.h"
#include "sim/joystick.h"
#include "table/object_table.h"

namespace kw {

namespace {

// A stick at rest rarely reads exactly its centre: a deflection this small
// (of 32767 either way) counts as none.
constexpr Long kDeadZone = 1000;
constexpr Single kMaxROT = 708;
constexpr Single kMaxSOG = 102.2f;
constexpr Single kMaxSOGAircraft = 1022;

Long Deflection(Long position, Long centre) {
    const Long d = position - centre;
    return std::labs(d) < kDeadZone ? 0 : d;
}

// Degrees per minute per tick.
Single TurnStep(Long dX) {
    const Long a = std::labs(dX);
    if (a <= 10000) return 0.1f;
    if (a <= 20000) return 1;
    if (a <= 30000) return 10;
    return 100;
}

}  // namespace

void AISVesselForm::chkJoystick_Click(bool ticked) {
    chkJoystick = ticked;
    if (ticked) {
        const Integer old = g.JoystickObjectNo;
        g.JoystickObjectNo = slot_;
        timerJoystick->SetEnabled(true);
        // One object at a time: the window that steered before lets go.
        if (old != 0 && old != slot_) g.VesselForm[old].chkJoystick_Click(false);
    } else {
        if (g.JoystickObjectNo == slot_) g.JoystickObjectNo = 0;
        timerJoystick->SetEnabled(false);
    }
    ControlsChanged();
}

void AISVesselForm::timerJoystick_Timer() {
    Read_Joystick(g);
    const Joystick_Module& j = g.Joystick;
    const Long dX = Deflection(j.JoyX, j.JoyStartX);
    const Long dY = Deflection(j.JoyY, j.JoyStartY);
    const auto& button = j.JoyButton;
    const bool speedActed = dY != 0 || button[0];
    const bool turnActed = dX != 0 || button[0] || button[1] || button[2] || button[3];
    if (!speedActed && !turnActed) return;

    AISObject& v = Object();
    const int band = ReportingBand();
    if (dX > 0) v.ROT = std::min(v.ROT + TurnStep(dX), kMaxROT);
    if (dX < 0) v.ROT = std::max(v.ROT - TurnStep(dX), -kMaxROT);
    const Single speedStep = std::labs(dY) <= 20000 ? 0.1f : 1.0f;
    const Single maxSOG = Kind() == WindowKind::SARAircraft ? kMaxSOGAircraft : kMaxSOG;
    if (dY > 0) v.SOG = std::max(v.SOG - speedStep, 0.0f);
    if (dY < 0) v.SOG = std::min(v.SOG + speedStep, maxSOG);
    // A later button wins over an earlier one.
    if (button[0]) v.ROT = v.SOG = 0;
    if (button[1]) v.ROT = 0;
    if (button[2]) v.ROT = -kMaxROT;
    if (button[3]) v.ROT = kMaxROT;

    const auto grid = static_cast<TableGrid::Value>(Kind());
    const int row = NumberInKind(slot_);
    if (speedActed) {
        const std::string text = Format(v.SOG, "0.0", DisplayDecimalSeparator(g));
        Show_DataText(3, text);
        Set_TableCell(g, grid, row, 4, text);
    }
    if (turnActed) {
        const TableCell rot = PlainRotCell(g, v.ROT);
        Show_DataText(6, rot.Text);
        Set_TableCell(g, grid, row, 7, rot.Text, rot.ForeColor);
    }
    // The reporting timers restart only when the interval changes: restarting
    // them on every poll of a held stick would stop the reports altogether.
    if (ReportingBand() != band) Init_MsgInterval(false);
}

}  // namespace kw
