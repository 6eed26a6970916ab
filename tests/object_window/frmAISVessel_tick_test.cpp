// The object window as the simulation tick refreshes it.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "core/coord_text.h"
#include "core/global_module.h"
#include "object_window/frmAISVessel.h"
#include "shell/shell_fixture.h"
#include "sim/simulation_tick.h"

namespace kw {
namespace {

// Runs one simulation tick by hand on a window marked as shown, and checks that its boxes follow
// the moved object, except the one the user is typing in.
TEST(frmAISVesselTick, ABoxBeingEditedKeepsTheUsersText) {
    test::App();
    Global_Module g;
    test::BoxHost host;
    g.host = &host;
    frmAISVessel w(g, 1);
    g.NoOfVessels = 1;
    g.VesselFormShown[1] = true;
    AISObject& v = g.AISObjects[1];
    v.Lat = 60;
    v.Lon = 5;
    v.SOG = 10;
    v.COG = 45;
    v.Heading = 40;
    v.ROT = 6;
    w.txtData[2]->setText("5 00");
    // This property marks the box as being edited, so no real keyboard focus is needed.
    w.txtData[2]->setProperty("Tag", "HasFocus");

    timerSimulator_Timer(g);
    // The expected text comes from the latitude after the tick, which has already moved the
    // object.
    EXPECT_EQ(w.txtData[1]->text(), FromWin1252(LatLon_To_Text(g, v.Lat, "LAT")));
    EXPECT_EQ(w.txtData[2]->text(), "5 00");
    EXPECT_EQ(w.txtData[4]->text(), "045.1");
    EXPECT_EQ(w.txtData[5]->text(), "040");
}

}  // namespace
}  // namespace kw
