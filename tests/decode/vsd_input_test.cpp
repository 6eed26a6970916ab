#include "decode/vsd_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ais_tables.h"
#include "core/global_module.h"
#include "core/settings.h"
#include "core/vb.h"
#include "decode/input_dispatch.h"
#include "encode/sentences.h"
#include "object_window/record_display.h"
#include "object_window/vessel_form.h"
#include "support/every_slot.h"
#include "support/gpsdecode.h"
#include "support/recording_host.h"

namespace kw {
namespace {

constexpr int kOwn = 2;
constexpr char kPopup[] = "Ownship static & voyage data updated from connected application";

// What the own ship's window is told.
struct ViewSpy : VesselFormView {
    void MsgMonitorChanged(int, int) override {}
    void VoyageDataChanged() override { ++shown; }
    int shown = 0;
};

class VSDTest : public ::testing::Test {
  protected:
    VSDTest() : host(&g.hub) {
        g.host = &host;
        g.TalkerID = "AI";
        g.CommType = CommKind::TCPServer;
        Init_AISTables(g);
        test::ActivateEverySlot(g);
        for (int slot = 1; slot <= 30; ++slot) g.AISObjects[slot].MMSI = 211000000 + slot;
        AISObject& o = Own();
        o.OwnShip = true;
        o.Name = "OWN SHIP";
        o.ShipType = 60;
        o.Draught = 4.2f;
        o.PersonsOnBoard = 12;
        o.Destination = "KIEL";
        o.ETA = DateSerial(2026, 1, 2) + TimeSerial(3, 4, 0);
        o.NavStatus = 5;
        g.VesselForm[kOwn].SetView(&view);
    }
    AISObject& Own() { return g.AISObjects[kOwn]; }
    void Receive(std::string s) {
        AppendChecksum(s);
        s += "\r\n";
        Handle_InputSentence(g, s);
    }
    // The message numbers written, from the first payload character of
    // each message's first sentence.
    std::vector<int> Sent() const {
        std::vector<int> types;
        for (const std::string& s : host.written) {
            const std::size_t p = s.find(",A,");
            if (p == std::string::npos || s.at(s.find(',') + 3) != '1') continue;
            const int c = static_cast<unsigned char>(s.at(p + 3)) - 48;
            types.push_back(c > 40 ? c - 8 : c);
        }
        return types;
    }
    Global_Module g;
    test::RecordingHost host;
    ViewSpy view;
};

TEST_F(VSDTest, TheOwnShipTakesTheVoyageDataAndTheWindowShowsIt) {
    Receive("$ECVSD,70,12.5,25,HAMBURG,143000,17,05,0,0");
    const AISObject& o = Own();
    EXPECT_EQ(o.ShipType, 70);
    EXPECT_FLOAT_EQ(o.Draught, 12.5f);
    EXPECT_EQ(o.PersonsOnBoard, 25);
    EXPECT_EQ(o.Destination, "HAMBURG");
    EXPECT_EQ(o.ETA, DateSerial(2026, 5, 17) + TimeSerial(14, 30, 0));  // the year of the local clock
    EXPECT_EQ(o.NavStatus, 0);
    EXPECT_EQ(o.NavStatusText, "0");
    // What the window then shows.
    EXPECT_EQ(view.shown, 1);
    const RecordTexts t = DisplayTexts(g, kOwn);
    EXPECT_EQ(t.cmdETA, "17 May  14:30");
    EXPECT_EQ(t.txtData[23], "12.5");
    EXPECT_EQ(t.txtData[20], "HAMBURG");
    const RecordLists l = DisplayLists(g, kOwn);
    EXPECT_TRUE(l.cmbCargoEnabled);
    EXPECT_EQ(l.cmbCargo.selected, 0);
    EXPECT_EQ(l.cmbShip.data.at(static_cast<std::size_t>(l.cmbShip.selected)), 70);
    EXPECT_EQ(l.cmbNavigationalStatus.selected, 0);
    // The popup, though popups are off; the lists' handling sent message 5
    // for each list.
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, kPopup);
    EXPECT_TRUE(host.boxes[0].own);
    EXPECT_EQ(host.boxes[0].style, 1);
    EXPECT_EQ(Sent(), (std::vector<int>{5, 5}));
}

TEST_F(VSDTest, MessageFiveCarriesTheNewData) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    Receive("$ECVSD,84,9.8,3,rotterdam~,0615,3,11,,");
    std::vector<std::string> sentences;
    for (const std::string& s : host.written) sentences.push_back(s.substr(0, s.find('\r')));
    const auto decoded = test::GpsDecode(sentences);
    ASSERT_FALSE(decoded.empty());
    const test::GpsdObject& m = decoded.back();
    EXPECT_EQ(m.at("type"), "5");
    EXPECT_EQ(m.at("mmsi"), "211000002");
    EXPECT_EQ(m.at("shiptype"), "84");
    EXPECT_EQ(m.at("draught"), "98");
    EXPECT_EQ(m.at("destination"), "ROTTERDAM*");
    EXPECT_EQ(m.at("eta"), "11-03T06:15Z");
}

// Ship types: the exact codes 30-39 and 50-59 with the cargo list off, the
// others by their tens and the cargo digit.
TEST_F(VSDTest, ShipTypesSelectTheirListEntries) {
    const struct {
        const char* type;
        int ship, cargo;
        bool cargoEnabled;
    } cases[] = {{"35", 35, 0, false}, {"52", 52, 0, false}, {"84", 80, 4, true}, {"9", 0, 9, true}};
    for (const auto& c : cases) {
        Receive(std::string("$ECVSD,") + c.type + ",,,,,,,,");
        const RecordLists l = DisplayLists(g, kOwn);
        EXPECT_EQ(l.cmbShip.data.at(static_cast<std::size_t>(l.cmbShip.selected)), c.ship) << c.type;
        EXPECT_EQ(l.cmbCargo.selected, c.cargo) << c.type;
        EXPECT_EQ(l.cmbCargoEnabled, c.cargoEnabled) << c.type;
        EXPECT_EQ(Own().ShipType, Val(c.type)) << c.type;
    }
}

// Empty fields and values the reports cannot carry leave what is stored;
// the rest of the sentence still applies.
TEST_F(VSDTest, EmptyAndUnfitValuesKeepTheStoredOnes) {
    const AISObject before = Own();
    Receive("$ECVSD,,,,,,,,,");
    EXPECT_EQ(Own().ShipType, before.ShipType);
    EXPECT_EQ(Own().Draught, before.Draught);
    EXPECT_EQ(Own().PersonsOnBoard, before.PersonsOnBoard);
    EXPECT_EQ(Own().Destination, "KIEL");
    EXPECT_EQ(Own().ETA, before.ETA);
    EXPECT_EQ(Own().NavStatus, 5);
    EXPECT_EQ(Own().NavStatusText, "");
    EXPECT_TRUE(Sent().empty());  // no list was chosen
    EXPECT_EQ(host.boxes.size(), 1u);

    Receive("$ECVSD,100,25.6,8192,A DESTINATION LONGER THAN TWENTY,2460,0,05,16,");
    EXPECT_EQ(Own().ShipType, before.ShipType);
    EXPECT_EQ(Own().Draught, before.Draught);
    EXPECT_EQ(Own().PersonsOnBoard, before.PersonsOnBoard);
    EXPECT_EQ(Own().Destination, "A DESTINATION LONGER");
    EXPECT_EQ(Own().ETA, before.ETA);  // day 0
    EXPECT_EQ(Own().NavStatus, 5);

    for (const char* eta : {"2400,17,05", "1260,17,05", "1200,31,04", "1200,17,13", "1200,,05"}) {
        Receive(std::string("$ECVSD,,,,,") + eta + ",,");
        EXPECT_EQ(Own().ETA, before.ETA) << eta;
    }
    Receive("$ECVSD,-1,-0.1,-1,,2359,29,02,-1,");  // 2026 is no leap year
    EXPECT_EQ(Own().ShipType, before.ShipType);
    EXPECT_EQ(Own().Draught, before.Draught);
    EXPECT_EQ(Own().ETA, before.ETA);
    Receive("$ECVSD,0,25.5,8191,,2359,28,02,15,");
    EXPECT_EQ(Own().ShipType, 0);
    EXPECT_FLOAT_EQ(Own().Draught, 25.5f);
    EXPECT_EQ(Own().PersonsOnBoard, 8191);
    EXPECT_EQ(Own().ETA, DateSerial(2026, 2, 28) + TimeSerial(23, 59, 0));
    EXPECT_EQ(Own().NavStatus, 15);
}

TEST_F(VSDTest, StatusFourteenWarnsAsAUsersChoiceWould) {
    Receive("$ECVSD,,,,,,,,14,");
    EXPECT_EQ(Own().NavStatus, 14);
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[0].text, "Nav Status 14 is only intended to be used by AIS-SART!");
    EXPECT_EQ(host.boxes[1].text, kPopup);
    // At anchor: the position report goes out at once.
    host.written.clear();
    Receive("$ECVSD,,,,,,,,1,");
    EXPECT_EQ(Sent(), std::vector<int>{1});
}

TEST_F(VSDTest, WithoutAClassAOwnShipNothingChanges) {
    Own().OwnShip = false;
    g.AISObjects[19].OwnShip = true;  // Class B
    g.AISObjects[11].OwnShip = true;  // base station
    g.AISObjects[5].OwnShip = true;   // Class A, but not active
    g.NoOfVessels = 4;
    Receive("$ECVSD,70,12.5,25,HAMBURG,143000,17,05,0,0");
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_TRUE(host.written.empty());
    EXPECT_NE(g.AISObjects[5].Destination, "HAMBURG");
    EXPECT_NE(g.AISObjects[19].Destination, "HAMBURG");
}

TEST_F(VSDTest, ParserErrorsAreReported) {
    // A tenth field has no place in the table; the nine before it are used.
    Receive("$ECVSD,70,12.5,25,HAMBURG,143000,17,05,0,0,9");
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[0].title, "Error ExtractVSD");
    EXPECT_EQ(host.boxes[0].text.rfind("Error  9 : Subscript out of range  VSD-message : $ECVSD,70,", 0), 0u);
    EXPECT_EQ(Own().Destination, "HAMBURG");
    // A number too large for its field changes nothing.
    host.boxes.clear();
    Receive("$ECVSD,99999,,,,,,,,");
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[0].text.rfind("Error  6 : Overflow  VSD-message : ", 0), 0u);
    EXPECT_EQ(Own().ShipType, 70);
}

}  // namespace
}  // namespace kw
