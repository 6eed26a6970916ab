#include "table/active_counts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/coord_text.h"
#include "core/global_module.h"
#include "core/range_bearing.h"
#include "support/recording_host.h"
#include "table/table_load.h"

namespace kw {
namespace {

class ActiveCountsTest : public ::testing::Test {
  protected:
    ActiveCountsTest() {
        g.host = &host;
        g.GeoFormat.Format = 2;  // decimal degrees
        g.GeoFormat.Mask = "0.00000";
        ops.LoadHidden = [this](int slot) {
            calls.push_back("load " + std::to_string(slot) + " current " + std::to_string(g.CurrentObjectNo));
        };
        ops.Unload = [this](int slot) { calls.push_back("unload " + std::to_string(slot)); };
        for (int slot = 1; slot <= 30; ++slot) g.AISObjects[slot].MMSI = 100000000 + slot;
    }
    Global_Module g;
    test::RecordingHost host;
    ObjectWindowOps ops;
    std::vector<std::string> calls;
};

TEST_F(ActiveCountsTest, LoweringACountUnloadsFromTheTopAndClearsTheOwnShip) {
    g.NoOfVessels = 5;
    g.AISObjects[4].OwnShip = true;
    g.OwnShipObjectNo = 4;
    cmbNoOf_Click(g, TableGrid::hfgAISVessels, 3, ops);
    EXPECT_EQ(calls, (std::vector<std::string>{"unload 5", "unload 4"}));
    EXPECT_EQ(g.NoOfVessels, 3);
    EXPECT_FALSE(g.AISObjects[4].OwnShip);
    EXPECT_EQ(g.OwnShipObjectNo, 0);
    EXPECT_EQ(g.Table.Grids[TableGrid::hfgAISVessels].Rows, 4);
    EXPECT_TRUE(g.Table.Grids[TableGrid::hfgAISVessels].Visible);

    // A Class B own ship too; a SAR aircraft's mark is not touched.
    calls.clear();
    g.NoOfClassB = 1;
    g.AISObjects[19].OwnShip = true;
    g.OwnShipObjectNo = 19;
    cmbNoOf_Click(g, TableGrid::hfgClassB, 0, ops);
    EXPECT_FALSE(g.AISObjects[19].OwnShip);
    EXPECT_EQ(g.OwnShipObjectNo, 0);
    g.NoOfSAR = 2;
    g.UseSAR = true;
    g.AISObjects[16].OwnShip = true;
    calls.clear();
    cmbNoOf_Click(g, TableGrid::hfgSARAircraft, 0, ops);
    EXPECT_EQ(calls, (std::vector<std::string>{"unload 17", "unload 16"}));
    EXPECT_TRUE(g.AISObjects[16].OwnShip);
    EXPECT_FALSE(g.UseSAR);
    EXPECT_FALSE(g.Table.Grids[TableGrid::hfgSARAircraft].Visible);
}

TEST_F(ActiveCountsTest, RaisingACountLoadsHiddenAndWarnsOfEachDuplicateMMSI) {
    g.NoOfVessels = 1;
    g.NoOfBaseStations = 1;
    g.AISObjects[12].MMSI = g.AISObjects[1].MMSI;
    g.AISObjects[13].MMSI = g.AISObjects[1].MMSI;
    cmbNoOf_Click(g, TableGrid::hfgBaseStation, 3, ops);
    EXPECT_EQ(calls, (std::vector<std::string>{"load 12 current 12", "load 13 current 13"}));
    EXPECT_EQ(g.CurrentObjectNo, 13);
    EXPECT_TRUE(g.UseBaseStations);
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(
        host.boxes[0].text,
        "Warning! You have two objects with the same MMSI no. However, relevant for IEC 62288 test- 5.5.4 "
        "Presentation of repeated AIS reports");
    EXPECT_EQ(g.NoOfObjects, 4);

    // The same count loads and unloads nothing but still rebuilds.
    calls.clear();
    const int rebuilt = host.tableRebuilt;
    cmbNoOf_Click(g, TableGrid::hfgBaseStation, 3, ops);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(host.tableRebuilt, rebuilt + 1);
}

TEST_F(ActiveCountsTest, TheReferenceBoxAsksWhetherEveryObjectMovesAlong) {
    g.RefLat = 57;
    g.RefLon = 11;
    g.NoOfVessels = 1;
    for (int slot : {1, 30}) {
        g.AISObjects[slot].Lat = 57.1;
        g.AISObjects[slot].Lon = 11;
        Calc_RangeBearing(g, slot);
    }
    // Within 0.00001 degrees: nothing asked, nothing changed.
    EXPECT_EQ(txtRef_LostFocus(g, true, "57.000005"), std::nullopt);
    EXPECT_TRUE(host.boxes.empty());

    host.boxAnswers = {vbCancel};
    EXPECT_EQ(txtRef_LostFocus(g, true, "58"), LatLon_To_Text(g, 57, "LAT"));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text,
              "Reference position about to be changed. Do you want to move all targets accordingly?");
    EXPECT_EQ(host.boxes[0].style, vbYesNoCancel + vbQuestion);
    EXPECT_EQ(host.boxes[0].title, "Kelpwind");
    EXPECT_EQ(g.RefLat, 57);
    EXPECT_EQ(host.tableRebuilt, 0);

    host.boxAnswers = {vbNo};
    EXPECT_EQ(txtRef_LostFocus(g, true, "58"), LatLon_To_Text(g, 58, "LAT"));
    EXPECT_EQ(g.RefLat, 58);
    EXPECT_EQ(g.AISObjects[1].Lat, 57.1);
    EXPECT_EQ(host.tableRebuilt, 1);

    // Yes: every slot with a position, active or not, at the range and
    // bearing it has from the reference before the change (58 N 11 E); a
    // slot without a position is not moved, as after a received reference.
    g.AISObjects[2].Lat = AISObject::LatNotAvailable;
    g.AISObjects[2].Lon = AISObject::LonNotAvailable;
    Calc_RangeBearing(g, 2);
    host.boxAnswers = {vbYes};
    EXPECT_EQ(txtRef_LostFocus(g, false, "12"), LatLon_To_Text(g, 12, "LON"));
    EXPECT_EQ(g.RefLon, 12);
    for (int slot : {1, 30}) {
        EXPECT_NEAR(g.AISObjects[slot].Lat, 57.1, 1e-4) << slot;
        EXPECT_NEAR(g.AISObjects[slot].Lon, 12, 1e-4) << slot;
    }
    EXPECT_EQ(g.AISObjects[2].Lat, AISObject::LatNotAvailable);
    EXPECT_EQ(g.AISObjects[2].Lon, AISObject::LonNotAvailable);
    EXPECT_EQ(host.tableRebuilt, 2);
}

TEST_F(ActiveCountsTest, ThePositionInputSwitchArmsTheQuestionBothWays) {
    EXPECT_FALSE(chkNMEARecieve_Click(g, true));
    EXPECT_TRUE(g.NMEAFromECDIS);
    EXPECT_TRUE(g.AskMoveTargets);
    g.AskMoveTargets = false;
    g.MonitorInput = true;
    EXPECT_TRUE(chkNMEARecieve_Click(g, false));
    EXPECT_FALSE(g.NMEAFromECDIS);
    EXPECT_TRUE(g.AskMoveTargets);
    g.MonitorInput = false;
    g.MonitorOutput = true;
    EXPECT_FALSE(chkNMEARecieve_Click(g, false));
}

TEST_F(ActiveCountsTest, TheLoadKeepsTheWindowsRebuildsAndReplacesTheRandomObjects) {
    g.NoOfVessels = 2;
    g.NoOfSART = 1;
    g.NoOfRndClassA = 3;
    g.NoOfRndSART = 2;
    g.MaxRadius = 0;
    g.NMEAFromECDIS = true;
    g.RefLat = 57;
    g.RefLon = 11;
    g.RndClassA[3].MMSI = 0;
    g.DefaultRndMMSI[0] = 1000000;
    Load_ObjectTable(g, ops);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(g.MaxRadius, 30);
    EXPECT_TRUE(g.AskMoveTargets);
    EXPECT_EQ(g.RndClassA[3].MMSI, 1000003);
    EXPECT_EQ(g.NoOfObjects, 2 + 1 + 3);
    EXPECT_TRUE(g.RndTraffic.timerRndOutput->Enabled());
    EXPECT_TRUE(g.RndTraffic.timerRndOutputAIS_SART->Enabled());
    EXPECT_TRUE(g.Table.Grids[TableGrid::hfgAIS_SART].Visible);
    EXPECT_FALSE(g.Table.Grids[TableGrid::hfgBaseStation].Visible);
    EXPECT_EQ(g.Table.Grids[TableGrid::hfgAISVessels].Rows, 3);
}

}  // namespace
}  // namespace kw
