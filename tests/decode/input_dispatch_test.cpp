#include "decode/input_dispatch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/global_module.h"
#include "support/recording_host.h"

namespace kw {
namespace {

// The routing table, row by row.
TEST(FindInputRoute, Table) {
    const struct {
        std::string line;
        InputRoute route;
    } cases[] = {
        {"$GPGGA,120000,5000.0,N,00500.0,E,1,8,1,0,M,0,M,,*00\r\n", InputRoute::GGA},
        {"$GAGGA,120000*00", InputRoute::GGA},
        {"$GNGNS,120000*00", InputRoute::GNS},
        {"$GPGLL,5000.0,N*00", InputRoute::GLL},
        {"$GPRMC,120000*00", InputRoute::RMC},
        {"$ECAIR,258000101,1,0*00", InputRoute::AIR},
        {"$ECVSD,30*00", InputRoute::VSD},
        {"$ECACK,1*00", InputRoute::ACK},
        {"!ECABM,1,1,0,258000101,1,6,0000,0*00", InputRoute::ABM},
        {"!ECBBM,1,1,0,1,8,0000,0*00", InputRoute::BBM},
        {"!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A", InputRoute::VDM},
        {"!ABVDM,1,1,,A,1*00", InputRoute::VDM},
        {"!AIVDO,1,1,,A,1*00", InputRoute::VDO},
        {"!XYVDO", InputRoute::VDO},  // six characters are enough
        // Dropped.
        {"$GPZDA,120000,14,12,2026,00,00*00", InputRoute::None},
        {"\\s:r1*00\\!AIVDM,1,1,,A,1*00", InputRoute::None},       // comment block in front
        {"UdPbC\\s:r1*00\\!AIVDM,1,1,,A,1*00", InputRoute::None},  // IEC 61162-450 header
        {"!aivdm,1,1,,A,1*00", InputRoute::None},                  // lower case
        {"!AIvdm,1,1,,A,1*00", InputRoute::None},
        {"", InputRoute::None},
        {"!AIVD", InputRoute::None},                           // shorter than six characters
        {"AIVDM,2,2,1,B,00000000000,2*26", InputRoute::None},  // no start character
        {"VDMVDM,1", InputRoute::None},                        // its first occurrence is not at 4
        {"GGAGGA", InputRoute::None},
        {"$$$GGA", InputRoute::GGA},
    };
    for (const auto& c : cases) {
        const InputRouteRow* row = Find_InputRoute(c.line);
        EXPECT_EQ(row ? row->Route : InputRoute::None, c.route) << c.line;
    }
}

struct DispatchFixture : ::testing::Test {
    Global_Module g;
    test::RecordingHost host{&g.hub};
    DispatchFixture() { g.host = &host; }
    void Send(std::string line) { Handle_InputSentence(g, line); }
};

TEST_F(DispatchFixture, WrongChecksumIsDroppedAndCounted) {
    Send("!AIVDM,2,1,3,A,55P5TL01VIaAL@7WKO@mBplU@<PDhh000000001S;AJ::4A80?4i@E53,0*3D\r\n");
    EXPECT_EQ(g.Rx.VDM.Partials[0].Used, true);
    // The second sentence with one digit of its checksum wrong: dropped, so the
    // partial message stays as it was.
    Send("!AIVDM,2,2,3,A,1CQ1A83PCAH0,0*66\r\n");
    EXPECT_EQ(g.Rx.ChecksumErrors, 1);
    EXPECT_TRUE(g.Rx.VDM.Partials[0].Used);
    EXPECT_EQ(InputStatusText(g.Rx), "Dropped input - wrong checksums: 1");
    // Sentences without a checksum are taken.
    Send("!AIVDM,2,2,3,A,1CQ1A83PCAH0,0\r\n");
    EXPECT_FALSE(g.Rx.VDM.Partials[0].Used);
    EXPECT_EQ(g.Rx.ChecksumErrors, 1);
    // Lines that no handler takes are not checked at all.
    Send("$GPZDA,1*00");
    Send("$ECACK,1*00");
    EXPECT_EQ(g.Rx.ChecksumErrors, 1);
}

TEST_F(DispatchFixture, StatusText) {
    EXPECT_EQ(InputStatusText(g.Rx), "");
    g.Rx.ChecksumErrors = 2;
    g.Rx.DroppedPartialMessages = 1;
    g.Rx.DroppedSentences = 3;
    EXPECT_EQ(InputStatusText(g.Rx),
              "Dropped input - wrong checksums: 2, incomplete messages: 1, stray sentences: 3");
}

// A host whose error box lets the next received sentences in, as a nested
// event loop does.
class ReenteringHost : public test::RecordingHost {
  public:
    using RecordingHost::RecordingHost;
    Global_Module* g = nullptr;
    int nested = 0;
    int MsgBox(const std::string& prompt, int buttons, const std::string& title) override {
        const int r = RecordingHost::MsgBox(prompt, buttons, title);
        for (int i = 0; i < nested; ++i) {
            std::string line = "!AIVDM,40000,1,,A,1,0";
            Handle_InputSentence(*g, line);
        }
        return r;
    }
};

TEST(ReportInputError, OneBoxAtATime) {
    Global_Module g;
    ReenteringHost host(&g.hub);
    host.g = &g;
    host.nested = 3;
    g.host = &host;
    std::string line = "!AIVDM,1,40000,,A,1,0\r\n";
    Handle_InputSentence(g, line);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].title, "Error ExtractVDM");
    EXPECT_EQ(host.boxes[0].text, "Error  6 : Overflow  VDM-message : !AIVDM,1,40000,,A,1,0\r\n");
    EXPECT_EQ(host.boxes[0].style, vbOKOnly);
    // Three counted while the box was open; its closing takes the count away.
    ASSERT_EQ(host.statusTexts.size(), 4u);
    EXPECT_EQ(host.statusTexts[2].first, 2);
    EXPECT_EQ(host.statusTexts[2].second,
              "12:00:00 - Errors in received sentences while an error box is open: 3");
    EXPECT_EQ(host.statusTexts[3], std::make_pair(2, std::string()));
    EXPECT_FALSE(g.Rx.ErrorBoxOpen);
    // Once the box is closed, the next error opens a box again.
    host.nested = 0;
    Handle_InputSentence(g, line);
    EXPECT_EQ(host.boxes.size(), 2u);
}

// A host whose box stays open until the test closes it, as the running
// program's box does.
class HeldBoxHost : public test::RecordingHost {
  public:
    using RecordingHost::RecordingHost;
    void MsgBoxLater(const std::string& prompt, int buttons, const std::string& title,
                     std::function<void(int)> answered) override {
        boxes.push_back({prompt, buttons, title});
        open = std::move(answered);
    }
    void Close() {
        auto f = std::move(open);
        open = nullptr;
        if (f) f(vbOK);
    }
    std::function<void(int)> open;
};

// The count in the status bar belongs to one box: it starts again with the
// next box, and it goes when its box closes unless another text replaced it.
TEST(ReportInputError, TheCountBelongsToOneBox) {
    Global_Module g;
    HeldBoxHost host(&g.hub);
    g.host = &host;
    const auto error = [&g] { Report_InputError(g, "Error ExtractAIR", "Error"); };
    const std::string counted = "12:00:00 - Errors in received sentences while an error box is open:";

    for (int i = 0; i < 4; ++i) error();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.StatusText(2), counted + " 3");
    host.Close();
    EXPECT_EQ(host.StatusText(2), "");

    for (int i = 0; i < 3; ++i) error();
    EXPECT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.StatusText(2), counted + " 2");
    // A later text in the panel stays when the box closes.
    host.SetStatusText(2, "12:00:01 - Msg 1 sent");
    host.Close();
    EXPECT_EQ(host.StatusText(2), "12:00:01 - Msg 1 sent");
    EXPECT_FALSE(g.Rx.ErrorBoxOpen);
}

}  // namespace
}  // namespace kw
