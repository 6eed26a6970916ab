#include "msg_dialogs/group_assignment.h"

#include <gtest/gtest.h>

#include "msg_dialogs/base_station_fixture.h"
#include "msg_dialogs/dialog_send_buttons.h"

namespace kw {
namespace {

using test::kBaseStation;

class GroupAssignment : public test::BaseStationDialogTest {
  protected:
    CodeList ships = Msg23ShipList(g.Tables);
    int Ship(Integer code) { return ships.IndexOf(code); }
};

TEST_F(GroupAssignment, TheShipAndCargoListsCarryTheSharedTypeTexts) {
    ASSERT_EQ(ships.Items.size(), 28u);
    EXPECT_EQ(ships.Items[0], "  0 - Not defined");
    EXPECT_EQ(ships.Items[1], " 10 - Reserved for future use");
    EXPECT_EQ(ships.Items[Ship(31)], " 31 - Vessel-Towing");
    EXPECT_EQ(ships.Items[Ship(40)], " 40 - HSC");
    EXPECT_EQ(ships.Items[Ship(51)], " 51 - Search and Rescue");
    EXPECT_EQ(ships.Items.back(), " 90 - Other type of ship");
    const CodeList cargo = Msg23CargoList(g.Tables);
    ASSERT_EQ(cargo.Items.size(), 10u);
    EXPECT_EQ(cargo.Items[0], " 0 - Not specified");
    EXPECT_EQ(cargo.Items[1], " 1 - Carrying DG,HS or MP IMO hazard or pollutant category X");
    EXPECT_EQ(cargo.Items[9], " 9 - No additional information");
    ASSERT_EQ(Msg23Lists().size(), 4u);
    EXPECT_EQ(Msg23Lists()[0].List.Items.size(), 16u);
    EXPECT_EQ(Msg23Lists()[2].List.Items[10], "10- Next shorter reporting interval");
    EXPECT_EQ(Msg23Lists()[3].List.Items.size(), 2u);
}

TEST_F(GroupAssignment, StoredTypesShowAsShipEntryAndCargoDigit) {
    struct Case {
        Integer stored;
        Integer ship;  // code of the entry shown, -1 none
        int cargo;
        bool cargoEnabled;
    };
    const Case cases[] = {
        {0, 0, 0, true},   {63, 60, 3, true}, {31, 31, 0, false}, {55, 55, 0, false},
        {40, 40, 0, true}, {49, 40, 9, true}, {7, 0, 7, true},    {255, -1, 5, true},  // beyond the list
    };
    for (const Case& c : cases) {
        const ShipTypeShown s = Msg23_ShipTypeShown(ships, c.stored);
        EXPECT_EQ(s.ShipIndex, c.ship < 0 ? -1 : Ship(c.ship)) << c.stored;
        EXPECT_EQ(s.CargoIndex, c.cargo) << c.stored;
        EXPECT_EQ(s.CargoEnabled, c.cargoEnabled) << c.stored;
    }
}

TEST_F(GroupAssignment, ADecadeAddsTheCargoDigitAndAnExactTypeStandsAlone) {
    EXPECT_TRUE(Msg23_ShipChosen(Station(), ships, Ship(60), 0));
    EXPECT_EQ(Station().ShipType, 60);
    Msg23_CargoChosen(Station(), ships, Ship(60), 3);
    EXPECT_EQ(Station().ShipType, 63);
    EXPECT_FALSE(Msg23_ShipChosen(Station(), ships, Ship(31), 3));
    EXPECT_EQ(Station().ShipType, 31);  // whatever the cargo list shows
    EXPECT_TRUE(Msg23_ShipChosen(Station(), ships, Ship(80), 2));
    EXPECT_EQ(Station().ShipType, 82);
    Msg23_CargoChosen(Station(), ships, -1, 4);
    EXPECT_EQ(Station().ShipType, 0);
}

TEST_F(GroupAssignment, TheMessageAddressesTheChosenGroupAndChangesNoReporting) {
    Msg23_ShipChosen(Station(), ships, Ship(60), 3);
    RecordList_Chosen(Msg23Lists()[0], Station(), 5);
    RecordList_Chosen(Msg23Lists()[2], Station(), 9);
    RecordList_Chosen(Msg23Lists()[3], Station(), 1);
    Station().AreaLat1 = 1;
    Station().AreaLon2 = -1;
    const AISObject& vessel = g.AISObjects[1];
    const auto before = vessel.ReportInterval;
    Send_DialogMsg(g, kBaseStation, 23, "A");
    const auto d = Decoded();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].at("type"), "23");
    EXPECT_EQ(d[0].at("shiptype"), "63");
    EXPECT_EQ(d[0].at("stationtype"), "5");
    EXPECT_EQ(d[0].at("interval"), "9");
    EXPECT_EQ(d[0].at("quiet"), "1");
    EXPECT_EQ(d[0].at("ne_lat"), "600");
    EXPECT_EQ(d[0].at("sw_lon"), "-600");
    EXPECT_TRUE(vessel.ReportInterval == before);
    EXPECT_FALSE(vessel.AssignedMode);
}

}  // namespace
}  // namespace kw
