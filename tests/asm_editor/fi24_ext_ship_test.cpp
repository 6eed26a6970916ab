// FI 24 without its window: the code tables, the set-up, the entry rules of
// the ten boxes, and random content.
#include "asm_editor/fi24_ext_ship.h"

#include <gtest/gtest.h>

#include "asm_editor/panel_engine_fixture.h"
#include "core/global_module.h"

namespace kw {
namespace {

using X = ExtShipData;

class FI24Test : public test::PanelEngineTest<4> {
  protected:
    FI24Test() { Init_AISTables(g); }
    X& x() { return v().ExtShip; }
    std::string Type(int box, const std::string& text) {
        return PanelEngineTest::Type(FI24Boxes[static_cast<std::size_t>(box)], text);
    }
};

TEST_F(FI24Test, TheCodeTables) {
    const auto vhf = VHFChannelItems();
    ASSERT_EQ(vhf.size(), 88u);
    EXPECT_EQ(vhf.front(), "VHF Ch 01");
    EXPECT_EQ(vhf.back(), "VHF Ch 88");
    const auto ice = IceClassItems(g);
    ASSERT_EQ(ice.size(), 16u);
    EXPECT_EQ(ice[0], " 0 - not classified");
    EXPECT_EQ(ice[6], " 6 - IACS PC 6/FSICR IA Super/RS Arc5");
    EXPECT_EQ(ice[15], " 15 - n/a (default)");
    EXPECT_EQ(FuelOilItems()[3], "3 - not in use");
    EXPECT_EQ(std::string(SOLASLabel(2)), "2) ATA ");
    EXPECT_EQ(std::string(SOLASLabel(26)), "26) not used");
}

TEST_F(FI24Test, TheSetUpHoldsANotAvailableIceClassAsItsItem) {
    x().IceClass = BlockNA::Value;
    x().AirDraught = BlockNA::Value;
    x().VHFChannel = 16;
    SetUp_FI24(entry);
    EXPECT_EQ(x().IceClass, 15);
    EXPECT_EQ(entry.ListIndex(IceClassList), 15);
    EXPECT_EQ(entry.ListIndex(VHFChannelList), 15);  // the sixteenth item, channel 16
    EXPECT_EQ(entry.Shown(FI24Boxes[1]), "n/a");
    EXPECT_EQ(entry.Shown(FI24Boxes[4]), "n/a");
    EXPECT_EQ(entry.Shown(FI24Boxes[0]), "n/a");  // linkage ID 0, as in every panel
    EXPECT_EQ(entry.Shown(FI24Boxes[8]), "0");    // persons on board: -9999 is not available

    x().VHFChannel = 0;
    x().HeavyFuelOil = 7;
    x().SOLASStatus[3] = -1;
    x().IceClass = 16;
    SetUp_FI24(entry);
    EXPECT_EQ(entry.ListIndex(VHFChannelList), -1);  // no channel: nothing selected
    EXPECT_EQ(entry.NearestRow(VHFChannelList, 88), -1);
    // Beyond their lists: the nearest item.
    EXPECT_EQ(x().HeavyFuelOil, 3);
    EXPECT_EQ(x().SOLASStatus[3], 0);
    EXPECT_EQ(x().IceClass, 15);
    x().VHFChannel = 100;
    SetUp_FI24(entry);
    EXPECT_EQ(x().VHFChannel, 88);
}

TEST_F(FI24Test, EntryOfEveryBox) {
    v().LinkageId = 3;
    struct Case {
        int box;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {0, "40000", "3"},  // beyond the field: the old value stands
        {0, "2000", "1023"},   {0, "-5", "5"},          {1, "12,5", "12.5"},       {1, "95", "81.9"},
        {2, "gbsou", "GBSOU"}, {5, "300000", "262142"}, {5, "100000", "100000"},   {6, "300000", "262142"},
        {7, "20000", "16382"}, {8, "9000", "8191"},     {9, "a12b3cd", "A12B3CD"},
    };
    for (const Case& k : cases) EXPECT_EQ(Type(k.box, k.typed), k.shown) << k.box << ": " << k.typed;
    EXPECT_EQ(x().AirDraught, 81.9f);
    EXPECT_EQ(x().GrossTonnage, 262142.0f);
    EXPECT_TRUE(host.boxes.empty());

    EXPECT_EQ(Type(3, "nlrtmx"), "NLRTM");
    EXPECT_EQ(Type(9, "a12b3cd~"), "A12B3CD");
    EXPECT_EQ(Type(9, "a1~"), "A1*");  // six-bit characters only, as in every text
    ASSERT_GE(host.boxes.size(), 3u);
    EXPECT_EQ(host.boxes[0].text, "Max 5 characters UN LOCODE");
    EXPECT_EQ(host.boxes[1].text, "Max 7 characters STATCODE 5");
    EXPECT_EQ(v().DGCargo.NextPort, "NLRTM");

    EXPECT_EQ(entry.DblClick(FI24Boxes[0]), "n/a");
    EXPECT_EQ(v().LinkageId, 0);
    EXPECT_EQ(entry.DblClick(FI24Boxes[6]), "n/a");
    EXPECT_EQ(x().GrossTonnage, -9999.0f);
    EXPECT_EQ(entry.DblClick(FI24Boxes[8]), "n/a");
    EXPECT_EQ(v().PersonsOnBoard, -9999);
    entry.GotFocus("n/a");
    EXPECT_EQ(entry.LostFocus(FI24Boxes[6], "n/a"), "n/a");
    EXPECT_EQ(x().GrossTonnage, -9999.0f);

    entry.ListClick(IceClassList, 15);
    EXPECT_EQ(x().IceClass, 15);
    entry.ListClick(VHFChannelList, 15);
    EXPECT_EQ(x().VHFChannel, 16);
}

TEST_F(FI24Test, RandomContentStaysWithinTheFields) {
    g.rng = Random(24);
    x().SOLASStatus[26] = 3;
    for (int run = 0; run < 300; ++run) {
        cmdRandom24_Click(entry);
        EXPECT_LE(v().LinkageId, 1021);
        EXPECT_GE(x().AirDraught, 20.0f);
        EXPECT_LE(x().AirDraught, 80.9f);
        for (const auto& [port, country] :
             {std::pair{v().DGCargo.LastPort, "NO"}, {v().DGCargo.NextPort, "SE"}, {x().SecondPort, "DK"}}) {
            ASSERT_EQ(port.size(), 5u);
            EXPECT_EQ(port.substr(0, 2), country);
            for (char ch : port.substr(2)) EXPECT_TRUE(ch >= 'A' && ch <= 'Y') << port;
        }
        EXPECT_LE(x().ShaftHorsePower, 262099.0f);
        EXPECT_LE(x().GrossTonnage, 262099.0f);
        EXPECT_LE(x().BunkerOil, 16379);
        EXPECT_LE(v().PersonsOnBoard, 8189);
        const std::string& t = x().LloydsShipType;
        ASSERT_EQ(t.size(), 7u);
        EXPECT_EQ(t[0], 'A');
        for (int i : {1, 2, 4}) EXPECT_TRUE(t[i] >= '0' && t[i] <= '3') << t;
        for (int i : {3, 5, 6}) EXPECT_TRUE(t[i] >= 'A' && t[i] <= 'Y') << t;
        EXPECT_LE(x().IceClass, 9);
        EXPECT_GE(x().VHFChannel, 1);
        EXPECT_LE(x().VHFChannel, 88);
        for (Integer f : {x().LadenBallast, x().HeavyFuelOil, x().LightFuelOil, x().Diesel}) EXPECT_LE(f, 2);
        for (int i = 1; i <= 25; ++i) EXPECT_LE(x().SOLASStatus[i], 2);
        EXPECT_EQ(x().SOLASStatus[26], 3);
    }
}

}  // namespace
}  // namespace kw
