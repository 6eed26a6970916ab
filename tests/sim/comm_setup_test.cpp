// The checks and the OK of the communication setup.
#include "sim/comm_setup.h"

#include <gtest/gtest.h>

#include "core/global_module.h"
#include "support/recording_host.h"

namespace kw {
namespace {

class CommSetupTest : public ::testing::Test {
  protected:
    CommSetupTest() { g.host = &host; }
    Global_Module g;
    test::RecordingHost host;
};

TEST_F(CommSetupTest, TCPPortBox) {
    const struct {
        const char* typed;
        bool accepted;
    } cases[] = {{" 8040", true},   {"8040,0", true}, {"8040.0", true}, {"1024", true}, {"65535", true},
                 {"8040.5", false}, {"1023", false},  {"65536", false}, {"abc", false}, {"", false}};
    for (const auto& c : cases) {
        host.boxes.clear();
        g.TCPPort = 9999;
        std::string text = c.typed;
        EXPECT_EQ(CommSetup_TCPPortLostFocus(g, text), c.accepted) << c.typed;
        if (c.accepted) {
            EXPECT_TRUE(host.boxes.empty());
            EXPECT_EQ(text, " " + std::to_string(static_cast<long>(g.TCPPort))) << c.typed;
        } else {
            ASSERT_EQ(host.boxes.size(), 1u) << c.typed;
            EXPECT_EQ(host.boxes[0].text, std::string(c.typed) +
                                              " is not a valid port number! Has to be an integer value in "
                                              "the range 1024-65535");
            EXPECT_EQ(host.boxes[0].style, vbCritical);
            EXPECT_EQ(host.boxes[0].title, "Kelpwind");
            EXPECT_EQ(text, c.typed);
            EXPECT_EQ(g.TCPPort, 9999);
        }
    }
    std::string text = "8040,0";
    CommSetup_TCPPortLostFocus(g, text);
    EXPECT_EQ(text, " 8040");
    EXPECT_EQ(g.TCPPort, 8040);
}

TEST_F(CommSetupTest, UDPPortBox) {
    for (const char* refused : {"0", "1000.5", "65536", "-1"}) {
        std::string text = refused;
        EXPECT_FALSE(CommSetup_UDPPortLostFocus(g, text)) << refused;
    }
    ASSERT_EQ(host.boxes.size(), 4u);
    EXPECT_EQ(host.boxes[1].text,
              "1000.5 is not a valid port number! Has to be an integer value in the range 1-65535");
    for (const char* accepted : {"1", "65535"}) {
        std::string text = accepted;
        EXPECT_TRUE(CommSetup_UDPPortLostFocus(g, text)) << accepted;
        EXPECT_EQ(text, std::string(" ") + accepted);
    }
    EXPECT_EQ(g.UDPPort, 65535);
}

TEST_F(CommSetupTest, UnicastAddresses) {
    for (const char* valid : {"1.0.0.1", "255.255.255.255", "192.168.001.010", "10.0.0.255"})
        EXPECT_TRUE(Check_IPAddress(valid)) << valid;
    for (const char* invalid :
         {"0.1.2.3", "1.2.3.0", "1.2.3", "1.2.3.4.5", "1..2.3", ".1.2.3", "1.2.3.", "1.2.3.256", "1.2.3.a",
          "1.2.3.4 ", "0001.002.003.004", "", "256.1.1.1", "7777777777", "777777777777777"})
        EXPECT_FALSE(Check_IPAddress(invalid)) << invalid;
    EXPECT_FALSE(Validate_IPAddressBox(g, "1.2.3"));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text,
              "1.2.3 is not a valid IP address! Has to be in the range 1.0.0.1 to 255.255.255.255");
    EXPECT_EQ(host.boxes[0].style, vbCritical);
}

TEST_F(CommSetupTest, LoadProposesPortsAndOkStoresTheChoice) {
    CommSetup_ProposePorts(g);
    EXPECT_EQ(g.TCPPort, 8040);
    EXPECT_EQ(g.UDPPort, 1000);
    g.TCPPort = 5000;
    CommSetup_ProposePorts(g);
    EXPECT_EQ(g.TCPPort, 5000);

    EXPECT_EQ(CommSetup_InitialOption(g), CommOption::Serial);
    g.CommType = CommKind::UDP;
    EXPECT_EQ(CommSetup_InitialOption(g), CommOption::UDP);

    // Serial without a port: the dialog stays open and nothing changes.
    EXPECT_FALSE(CommSetup_Apply(g, {CommOption::Serial, 0, 9600, false, ""}));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "No comport selected");
    EXPECT_EQ(g.CommType, CommKind::UDP);

    EXPECT_TRUE(CommSetup_Apply(g, {CommOption::Serial, 3, 38400, false, ""}));
    EXPECT_EQ(g.CommType, 3);
    EXPECT_EQ(g.BaudRate, 38400);
    EXPECT_TRUE(CommSetup_Apply(g, {CommOption::TCP, 3, 4800, false, ""}));
    EXPECT_EQ(g.CommType, CommKind::TCPServer);
    EXPECT_EQ(g.BaudRate, 38400);

    // Unicast: the address is taken only while the box is checked, and only a valid one.
    g.UnicastIP = "10.0.0.1";
    EXPECT_TRUE(CommSetup_Apply(g, {CommOption::UDP, 0, 0, false, "10.0.0.2"}));
    EXPECT_EQ(g.CommType, CommKind::UDP);
    EXPECT_EQ(g.UnicastIP, "10.0.0.1");
    EXPECT_FALSE(CommSetup_Apply(g, {CommOption::UDP, 0, 0, true, "10.0.0.0"}));
    EXPECT_EQ(g.UnicastIP, "10.0.0.1");
    EXPECT_FALSE(g.UDPUnicast);
    EXPECT_TRUE(CommSetup_Apply(g, {CommOption::UDP, 0, 0, true, "10.0.0.3"}));
    EXPECT_TRUE(g.UDPUnicast);
    EXPECT_EQ(g.UnicastIP, "10.0.0.3");

    EXPECT_EQ(TCPListeningText(g, "192.168.1.5"), "Connect TCP/IP listeners to 192.168.1.5 port 5000");
}

}  // namespace
}  // namespace kw
