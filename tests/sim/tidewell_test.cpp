// The Tidewell protocol: replies to received datagrams, links and updates.
#include "sim/tidewell.h"

#include <gtest/gtest.h>

#include "core/global_module.h"
#include "support/recording_host.h"

namespace kw {
namespace {

class TidewellTest : public ::testing::Test {
  protected:
    TidewellTest() {
        g.host = &host;
        g.NoOfVessels = 3;
        g.NoOfBaseStations = 1;
        g.NoOfClassB = 1;
        g.NoOfAtoN = 1;
        for (int slot : {1, 2, 3, 11, 19, 22}) {
            g.AISObjects[slot].MMSI = 257000000 + slot;
            g.AISObjects[slot].Name = "OBJECT " + std::to_string(slot);
        }
    }
    std::vector<std::string> Receive(const std::string& s) { return Tidewell_Receive(g, s); }
    // "CONNECT TARGET", a blank, the MMSI in characters 16-24, three
    // characters that are not read, the link number from character 28.
    static std::string ConnectTarget(const std::string& mmsi, const std::string& link) {
        return "CONNECT TARGET " + mmsi + "xyz" + link;
    }

    Global_Module g;
    test::RecordingHost host;
};

TEST_F(TidewellTest, ConnectionIsAnsweredWithTheCountsAndTheList) {
    EXPECT_EQ(Receive("CONNECTION"),
              (std::vector<std::string>{"NO OF AIS TARGETS, 3, 1, 1", "LIST, 257000001,OBJECT 1",
                                        "LIST, 257000002,OBJECT 2", "LIST, 257000003,OBJECT 3",
                                        "LIST, 257000019,OBJECT 19", "LIST, 257000022,OBJECT 22"}));
    g.NoOfVessels = g.NoOfClassB = g.NoOfAtoN = 0;
    EXPECT_EQ(Receive("CONNECTION"), (std::vector<std::string>{"NO OF AIS TARGETS, 0, 0, 0"}));
    // Only the exact text asks for the list.
    EXPECT_TRUE(Receive("CONNECTION ").empty());
    EXPECT_TRUE(Receive("connection").empty());
}

TEST_F(TidewellTest, LinkedObjectsSendUpdatesUntilDisconnected) {
    g.TidewellConnected = true;
    g.AISObjects[2].Lat = -0.25;
    g.AISObjects[2].Lon = 0.5;
    g.AISObjects[2].SOG = 12.3f;
    g.AISObjects[2].COG = 359.9f;
    Send_TidewellUpdate(g, 2);
    EXPECT_TRUE(host.tidewell.empty());

    EXPECT_TRUE(Receive(ConnectTarget("257000002", "5")).empty());
    EXPECT_EQ(g.TidewellLink[2], 5);
    Send_TidewellUpdate(g, 2);
    EXPECT_EQ(host.tidewell, std::vector<std::string>{"UPDATED TARGET, 5,-.25, .5, 12.3, 359.9"});

    g.AISObjects[2].Lat = 69.6433056;
    g.AISObjects[2].Lon = 18.9467778;
    g.AISObjects[2].SOG = 102.3f;
    g.AISObjects[2].COG = 360;
    Send_TidewellUpdate(g, 2);
    EXPECT_EQ(host.tidewell.back(), "UPDATED TARGET, 5, 69.6433056, 18.9467778, 102.3, 360");

    // Not while the link is down; the link number survives it.
    g.TidewellConnected = false;
    Send_TidewellUpdate(g, 2);
    EXPECT_EQ(host.tidewell.size(), 2u);
    g.TidewellConnected = true;

    EXPECT_TRUE(Receive("DISCONNECT TARGET 257000002").empty());
    EXPECT_EQ(g.TidewellLink[2], 0);
    Send_TidewellUpdate(g, 2);
    EXPECT_EQ(host.tidewell.size(), 2u);

    // A base station can be linked but sends no updates.
    Receive(ConnectTarget("257000011", "7"));
    EXPECT_EQ(g.TidewellLink[11], 7);
    Send_TidewellUpdate(g, 11);
    EXPECT_EQ(host.tidewell.size(), 2u);
}

TEST_F(TidewellTest, MessagesThatNameNoObjectOrABadNumberAreDropped) {
    const std::string dropped[] = {
        ConnectTarget("257000004", "5"),      // slot 4 is not active
        ConnectTarget("257000025", "5"),      // not a kind that is linked
        ConnectTarget("257000002", "-3"),     // link numbers are positive
        ConnectTarget("257000002", "40000"),  // beyond a link number
        ConnectTarget("257000002", "0"),      // "not linked" is no link
        ConnectTarget("-57000002", "5"),      // no MMSI
        ConnectTarget("1E12     ", "5"),      // no MMSI
        ConnectTarget("257000002", "1E300"),  // beyond any number
        "CONNECT TARGET",                     // nothing after the head
        "CONNECT TARGE 257000002xyz5",        // not the message
        "UPDATED TARGET, 5, 1, 2, 3, 4",      // never received
    };
    for (const std::string& s : dropped) EXPECT_TRUE(Receive(s).empty()) << s;
    for (int slot = 1; slot <= 24; ++slot) EXPECT_EQ(g.TidewellLink[slot], 0) << slot;

    // The number is read as far as it goes, and rounded halves to even.
    Receive(ConnectTarget("257000003", " 4.5 "));
    EXPECT_EQ(g.TidewellLink[3], 4);
    Receive(ConnectTarget("257000003", "12abc"));
    EXPECT_EQ(g.TidewellLink[3], 12);
}

TEST_F(TidewellTest, ConnectTakesTheDialogsValuesOnlyWhenTheyAreValid) {
    Tidewell_ProposePorts(g);
    EXPECT_EQ(g.TidewellLocalPort, 1002);
    EXPECT_EQ(g.TidewellRemotePort, 1001);

    g.TidewellIP = "10.1.1.1";
    EXPECT_FALSE(Tidewell_PrepareConnect(g, true, "10.1.1.0", "1002", "1001"));
    EXPECT_FALSE(Tidewell_PrepareConnect(g, false, "", "0", "1001"));
    EXPECT_FALSE(Tidewell_PrepareConnect(g, false, "", "1002", "70000"));
    ASSERT_EQ(host.boxes.size(), 3u);
    EXPECT_EQ(host.boxes[1].text,
              "0 is not a valid port number! Has to be an integer value in the range 1-65535");
    EXPECT_EQ(g.TidewellIP, "10.1.1.1");
    EXPECT_FALSE(g.TidewellOtherPC);

    auto e = Tidewell_PrepareConnect(g, false, "", " 2002", "2001,0");
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->LoopbackOnly);
    EXPECT_EQ(e->RemoteHost, "127.0.0.1");
    EXPECT_EQ(e->LocalPort, 2002);
    EXPECT_EQ(e->RemotePort, 2001);
    EXPECT_EQ(g.TidewellLocalPort, 2002);
    EXPECT_EQ(g.TidewellIP, "10.1.1.1");

    e = Tidewell_PrepareConnect(g, true, "10.2.2.2", "1002", "1001");
    ASSERT_TRUE(e);
    EXPECT_FALSE(e->LoopbackOnly);
    EXPECT_EQ(e->RemoteHost, "10.2.2.2");
    EXPECT_EQ(g.TidewellIP, "10.2.2.2");
    EXPECT_TRUE(g.TidewellOtherPC);
}

}  // namespace
}  // namespace kw
