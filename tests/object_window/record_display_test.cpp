#include "object_window/record_display.h"

#include <gtest/gtest.h>

#include "core/ais_tables.h"
#include "core/global_module.h"
#include "core/vb.h"

namespace kw {
namespace {

TEST(RecordDisplay, BoxesOfAClassAVessel) {
    Global_Module g;
    AISObject& o = g.AISObjects[3];
    o.SOG = 12.25f;
    o.COG = 5.25f;
    o.Heading = 7;
    o.ROT = -3.5f;
    o.MMSI = 2570001;
    o.Name = "TANKER";
    o.CallSign = "LA1234";
    o.IMONumber = 9074729;
    o.DimA = 100, o.DimB = 20, o.DimC = 5, o.DimD = 10;
    o.Draught = 7.5f;
    o.ETA = DateSerial(2026, 3, 4) + TimeSerial(5, 6, 0);
    const RecordTexts t = DisplayTexts(g, 3);
    EXPECT_EQ(t.txtData[3], "12.3");  // half away from zero on the decimal value
    EXPECT_EQ(t.txtData[4], "005.3");
    EXPECT_EQ(t.txtData[5], "007");
    EXPECT_EQ(t.txtData[6], "-3.5");
    EXPECT_EQ(t.txtData[10], "002570001");
    EXPECT_EQ(t.txtData[11], "TANKER");
    EXPECT_EQ(t.txtData[13], " 9074729");
    EXPECT_EQ(t.txtData[14], " 100");
    EXPECT_EQ(t.lblLength, " 120 m");
    EXPECT_EQ(t.lblBredth, " 15 m");
    EXPECT_EQ(t.cmdETA, "04 Mar  05:06");
    EXPECT_EQ(t.txtData[23], "7.5");
    EXPECT_FALSE(t.headingNA);
}

TEST(RecordDisplay, NotAvailableValuesByKind) {
    Global_Module g;
    for (int slot : {1, 17, 29}) {
        AISObject& o = g.AISObjects[slot];
        o.Lat = 91, o.Lon = 181, o.COG = 360, o.Heading = 511, o.ROT = -731, o.ETA = 0;
    }
    g.AISObjects[1].SOG = 102.3f;
    g.AISObjects[17].SOG = 1023;
    g.AISObjects[29].SOG = 63;
    for (int slot : {1, 17, 29}) {
        const RecordTexts t = DisplayTexts(g, slot);
        for (int box : {1, 2, 3, 4, 5, 6}) EXPECT_EQ(t.txtData[box], "n/a") << slot << " " << box;
        EXPECT_TRUE(t.headingNA);
        EXPECT_TRUE(t.rotOption);
        EXPECT_EQ(t.cmdETA, "n/a");
    }
    // 63 knots is a speed for a Class A vessel; COG 511 only not available at long range.
    g.AISObjects[1].SOG = 63;
    g.AISObjects[1].COG = 511;
    EXPECT_EQ(DisplayTexts(g, 1).txtData[3], "63.0");
    EXPECT_EQ(DisplayTexts(g, 1).txtData[4], "511.0");
    // An aid to navigation shows its name with the extension.
    g.AISObjects[23].Name = "BUOY";
    g.AISObjects[23].NameExtension = " EXT";
    EXPECT_EQ(DisplayTexts(g, 23).txtData[11], "BUOY EXT");
}

// ---- Lists and check boxes ---------------------------------------------

class RecordListsTest : public ::testing::Test {
  protected:
    RecordListsTest() { Init_AISTables(g); }
    Global_Module g;
};

TEST_F(RecordListsTest, ItemsOfEveryListWithTheirBlanks) {
    AISObject& o = g.AISObjects[3];
    o.NavStatus = 5, o.EPFDType = 15, o.AltitudeSensor = 1, o.TxControl = 1;
    o.ClassBUnitFlag = 1, o.ClassBDisplayFlag = 0, o.ClassBDSCFlag = 1, o.ClassBBandFlag = 0;
    o.ClassBMsg22Flag = 1, o.AssignedModeFlag = 1, o.CommStateSelector = 1;
    o.RAIM = 1, o.DTE = 0, o.PosAccuracy = 1, o.AtoNStatusPage = 7, o.GNSSPosStatus = 1;
    o.SpecialManoeuvre = 2;
    const RecordLists l = DisplayLists(g, 3);
    EXPECT_EQ(l.optSpecialMan, 2);

    const ListFill& nav = l.cmbNavigationalStatus;
    ASSERT_EQ(nav.items.size(), 16u);
    EXPECT_EQ(nav.items[0], " 0 - Under way using engines");
    EXPECT_EQ(nav.items[14], " 14 - AIS-SART Active");
    EXPECT_EQ(nav.items[15], " 15 - undefined");
    EXPECT_EQ(nav.selected, 5);
    EXPECT_TRUE(nav.data.empty());

    struct Coded {
        const ListFill& list;
        size_t count;
        const char* last;
        int selected;
    };
    const Coded coded[] = {
        {l.cmbPositionDevice, 16, " 15 - Internal GNSS", 15},
        {l.cmbAltitudeSensor, 2, " 1 - Barometric source", 1},
        {l.cmbTransmissionControl, 2, " 1 - Request Class A stn to transmit Msg 27", 1},
        {l.cmbClassBUnitFlag, 2, " 1 - Class B CS Unit", 1},
        {l.cmbClassBDisplayFlag, 2, " 1 - Integrated display (Displaying Msg 12 & 14)", 0},
        {l.cmbClassBDSCFlag, 2, " 1 - Equipped with DSC function", 1},
        {l.cmbClassBBandFlag, 2, " 1 - Operating over the whole marine band", 0},
        {l.cmbClassBMsg22Flag, 2, " 1 - Freq management via Msg 22", 1},
        {l.cmbAssignedModeFlag, 2, " 1 - Stn operating in assigned mode", 1},
        {l.cmbCommStateFlag, 2, " 1 - ITDMA", 1},
        {l.cmbPositionAccuracy, 2, " 1 - High accuracy, <10 m", 1},
        {l.cmbAtN_Status0, 8, " 7 - AtoN Light, Racon and health status", 7},
        {l.cmbGNSS_Status, 2, " 1 - Position is NOT the current GNSS pos", 1},
    };
    for (const Coded& c : coded) {
        ASSERT_EQ(c.list.items.size(), c.count) << c.last;
        EXPECT_EQ(c.list.items.back(), c.last);
        EXPECT_EQ(c.list.items[0].substr(0, 5), " 0 - ") << c.last;
        EXPECT_EQ(c.list.selected, c.selected) << c.last;
    }
    EXPECT_EQ(l.cmbPositionDevice.items[0], " 0 - Undefined");

    EXPECT_EQ(l.cmbRepeatIndicator.items, (std::vector<std::string>{"n/a", "1", "2", "3"}));
    EXPECT_EQ(l.cmbRepeatIndicator.selected, 0);
    EXPECT_EQ(l.cmbRepeatIndicator2.items, (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_EQ(l.cmbRepeatIndicator2.selected, 0);
    EXPECT_TRUE(l.chkRAIM);
    EXPECT_FALSE(l.chkDTE);

    // Ship types by their codes; cargo by its digit.
    const ListFill& ship = l.cmbShip;
    ASSERT_EQ(ship.items.size(), 28u);
    ASSERT_EQ(ship.data.size(), 28u);
    EXPECT_EQ(ship.items[0], "  0 - Not defined");
    EXPECT_EQ(ship.items[1], " 10 - Reserved for future use");
    EXPECT_EQ(ship.items[2], " 20 - WIG (Wing In Ground)");
    EXPECT_EQ(ship.items[3], " 30 - Vessel-Fishing");
    EXPECT_EQ(ship.items[13], " 40 - HSC");
    EXPECT_EQ(ship.items[14], " 50 - Pilot Vessel");
    EXPECT_EQ(ship.items[27], " 90 - Other type of ship");
    const std::vector<int> codes = {0,  10, 20, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40,
                                    50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 70, 80, 90};
    EXPECT_EQ(ship.data, codes);
    ASSERT_EQ(l.cmbCargo.items.size(), 10u);
    EXPECT_EQ(l.cmbCargo.items[0], " 0 - Not specified");
    EXPECT_EQ(l.cmbCargo.items[1], " 1 - Carrying DG,HS or MP IMO hazard or pollutant category X");
    EXPECT_EQ(l.cmbCargo.items[9], " 9 - No additional information");
}

TEST_F(RecordListsTest, NavigationalStatus15IsAnAISSARTStatusOnly) {
    for (int slot = 1; slot <= 30; ++slot) {
        g.AISObjects[slot].NavStatus = 15;
        const ListFill nav = DisplayLists(g, slot).cmbNavigationalStatus;
        const bool sart = slot >= 25 && slot <= 27;
        EXPECT_EQ(nav.items.back(), sart ? " 15 - AIS-SART Test mode" : " 15 - undefined") << slot;
        EXPECT_EQ(nav.selected, 15) << slot;
    }
}

TEST_F(RecordListsTest, ShipTypeSelectsItsItemOrItsDecadeAndTheCargoDigit) {
    struct Case {
        int shipType;
        int shipCode;  // item data of the selected ship item, -1 none
        int cargo;
        bool cargoEnabled;
    };
    const Case cases[] = {
        {37, 37, 0, false}, {55, 55, 0, false}, {30, 30, 0, false}, {59, 59, 0, false},  {74, 70, 4, true},
        {0, 0, 0, true},    {9, 0, 9, true},    {29, 20, 9, true},  {99, 90, 9, true},   {-9999, -1, 0, true},
        {100, -1, 0, true}, {105, -1, 5, true}, {-5, -1, -1, true}, {-10, -1, -1, true},
    };
    for (const Case& c : cases) {
        g.AISObjects[1].ShipType = static_cast<Integer>(c.shipType);
        const RecordLists l = DisplayLists(g, 1);
        const int code = l.cmbShip.selected < 0 ? -1 : l.cmbShip.data[l.cmbShip.selected];
        EXPECT_EQ(code, c.shipCode) << c.shipType;
        EXPECT_EQ(l.cmbCargo.selected, c.cargo) << c.shipType;
        EXPECT_EQ(l.cmbCargoEnabled, c.cargoEnabled) << c.shipType;
    }
    for (int type = 40; type <= 49; ++type) {
        g.AISObjects[1].ShipType = static_cast<Integer>(type);
        const RecordLists l = DisplayLists(g, 1);
        EXPECT_EQ(l.cmbShip.selected, 13) << type;  // the item of 40
        EXPECT_EQ(l.cmbCargo.selected, type - 40) << type;
    }
    // Ship type 0 selects the first item.
    g.AISObjects[1].ShipType = 0;
    EXPECT_EQ(DisplayLists(g, 1).cmbShip.selected, 0);
}

TEST_F(RecordListsTest, CodesOutsideTheirListSelectNothing) {
    AISObject& o = g.AISObjects[23];
    o.NavStatus = 16, o.EPFDType = -1, o.AltitudeSensor = 2, o.TxControl = -1;
    o.ClassBUnitFlag = 2, o.ClassBDisplayFlag = -1, o.ClassBDSCFlag = 2, o.ClassBBandFlag = 7;
    o.ClassBMsg22Flag = 2, o.AssignedModeFlag = 2, o.CommStateSelector = -1, o.PosAccuracy = 2;
    o.AtoNStatusPage = 8, o.GNSSPosStatus = 2, o.AtoNType = 32, o.SpecialManoeuvre = 3;
    const RecordLists l = DisplayLists(g, 23);
    EXPECT_EQ(l.optSpecialMan, -1);
    for (const ListFill* list :
         {&l.cmbNavigationalStatus, &l.cmbPositionDevice, &l.cmbAltitudeSensor, &l.cmbTransmissionControl,
          &l.cmbClassBUnitFlag, &l.cmbClassBDisplayFlag, &l.cmbClassBDSCFlag, &l.cmbClassBBandFlag,
          &l.cmbClassBMsg22Flag, &l.cmbAssignedModeFlag, &l.cmbCommStateFlag, &l.cmbPositionAccuracy,
          &l.cmbAtN_Status0, &l.cmbGNSS_Status, &l.cmbTypeOfAidToNav}) {
        EXPECT_EQ(list->selected, -1) << list->items[0];
        EXPECT_FALSE(list->items.empty());
    }
    o.SpecialManoeuvre = -1;
    EXPECT_EQ(DisplayLists(g, 23).optSpecialMan, -1);
}

// A rate of turn beyond the number range ticks the option box, which shows
// the option of the stored code; within the range no option is selected.
TEST_F(RecordListsTest, RateOfTurnOptionOfTheStoredCode) {
    const Single stb = static_cast<Single>((127 / 4.733) * (127 / 4.733));
    const struct {
        Single rot;
        int option;
    } cases[] = {
        {AISObject::ROTNotAvailable, 0},
        {stb, 1},
        {-stb, 2},
        {709.5f, 1},
        {730.5f, 0},
        {-709.5f, 2},
        {-709, 0},
        {709, 1},
        {708.9f, -1},
        {5, -1},
        {0, -1},
    };
    for (const auto& c : cases) {
        g.AISObjects[1].ROT = c.rot;
        EXPECT_EQ(DisplayLists(g, 1).optROT, c.option) << c.rot;
        EXPECT_EQ(DisplayTexts(g, 1).rotOption, c.option >= 0) << c.rot;
    }
}

TEST_F(RecordListsTest, AidToNavigationTypeListOnlyInAidToNavigationWindows) {
    for (int slot = 1; slot <= 30; ++slot) {
        g.AISObjects[slot].AtoNType = 31;
        const ListFill types = DisplayLists(g, slot).cmbTypeOfAidToNav;
        if (slot >= 22 && slot <= 24) {
            ASSERT_EQ(types.items.size(), 32u) << slot;
            EXPECT_EQ(types.items[0], " 0 - Not specified");
            EXPECT_EQ(types.items[31], " 31 - Light vessel/LANBY/Rigs");
            EXPECT_EQ(types.selected, 31);
        } else {
            EXPECT_TRUE(types.items.empty()) << slot;
            EXPECT_EQ(types.selected, -1) << slot;
        }
    }
}

TEST(RecordDisplay, ClassARepeatListsArePlainNumbersAtTheFirstItem) {
    const RepeatLists r = ClassARepeatLists();
    EXPECT_EQ(r.cmbRepeatLatency.items, (std::vector<std::string>{"0", "5", "10", "15", "20", "25", "30"}));
    ASSERT_EQ(r.cmbRepeatInterval.items.size(), 31u);
    EXPECT_EQ(r.cmbRepeatInterval.items[0], "0");
    EXPECT_EQ(r.cmbRepeatInterval.items[7], "7");
    EXPECT_EQ(r.cmbRepeatInterval.items[30], "30");
    EXPECT_EQ(r.cmbRepeatNo.items, (std::vector<std::string>{"0", "1", "2", "3", "cont"}));
    for (const ListFill* list : {&r.cmbRepeatLatency, &r.cmbRepeatInterval, &r.cmbRepeatNo})
        EXPECT_EQ(list->selected, 0);
}

}  // namespace
}  // namespace kw
