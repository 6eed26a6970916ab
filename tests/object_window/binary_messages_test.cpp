// The object window's binary messages: what "ASM Msg" may open, and a base
// station's six-minute repetition, armed by the editor's SEND and run in
// virtual time; what it sends read by gpsdecode and libais.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "asm_editor/editor.h"
#include "core/program_info.h"
#include "object_window/form_run.h"
#include "support/gpsdecode.h"
#include "support/libais.h"

namespace kw {
namespace {

class BinaryMessageTest : public test::FormRun {
  protected:
    BinaryMessageTest() {
        g.UTCOffset = -60;
        g.ApplicationMMSI = 257999999;
        g.BinaryMsgStandard = BinaryStandard::IMOCirc289;  // the program's default
    }
    // Ticks the base station's box; in the table that opens, the editor's
    // SEND arms the repetition with FI.
    void Arm(int slot, Integer FI) {
        Form(slot).chkBaseStnASM_Click(true, [&] {
            EXPECT_TRUE(g.BSASMActive[slot]);
            EXPECT_TRUE(g.BSASMSetupPending);
            BinaryMessageEditor e(g, slot, FI, "");
            EXPECT_EQ(e.cmdSend_Click(0), BinaryMessageEditor::SendOutcome::Armed);
        });
    }
    void Clear(int slot) { Form(slot).chkBaseStnASM_Click(false, nullptr); }
    const MonitorCell& Cell(int slot, int col) { return Form(slot).MsgMonitorCell(2, col); }
    // The times the sentences went out.
    std::vector<std::int64_t> Times() const {
        std::vector<std::int64_t> t;
        for (const test::TimedLine& l : host.lines) t.push_back(l.ms);
        return t;
    }
    std::vector<std::string> Sentences() const {
        std::vector<std::string> s;
        for (const test::TimedLine& l : host.lines) s.push_back(l.text);
        return s;
    }
};

TEST_F(BinaryMessageTest, SixMinuteMessageGoesOutOneSecondAfterTheSendThenOnEverySixthMinute) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    ASSERT_TRUE(test::LibaisAvailable()) << "libais (python3-ais) is not installed";
    Obj(13).PersonsOnBoard = 25;
    const auto txCount = Obj(13).TxCount.a;
    RunTo(5000);
    Arm(13, 24);
    EXPECT_TRUE(host.lines.empty());  // the SEND itself sends nothing
    EXPECT_EQ(Form(13).chkBaseStnASMCaption, "ASM Fi 24 with 6 min msg activated");
    EXPECT_EQ(Cell(13, 3).Text, " Active ");

    RunTo(5999);
    EXPECT_TRUE(host.lines.empty());
    RunTo(6000);
    EXPECT_EQ(Cell(13, 2).Text, " B");
    EXPECT_EQ(Cell(13, 2).BackColor, vbGreen);
    EXPECT_EQ(Cell(13, 3).Text, " UTC 11:00:06");  // local 12:00:06, UTC an hour behind
    RunTo(6000 + 3 * 360000 + 59000);
    EXPECT_EQ(Times(), (std::vector<std::int64_t>{6000, 366000, 726000, 1086000}));
    EXPECT_EQ(Cell(13, 2).Text, " A");
    EXPECT_EQ(Cell(13, 2).BackColor, vbRed);
    EXPECT_EQ(Cell(13, 3).Text, " UTC 11:18:06");

    const auto decoded = test::GpsDecode(Sentences());
    ASSERT_EQ(decoded.size(), 4u);
    const char* channels[] = {"B", "A", "B", "A"};
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        EXPECT_EQ(host.lines[i].text.substr(0, 15), std::string("!AIVDM,1,1,,") + channels[i] + ",8")
            << host.lines[i].text;
        EXPECT_EQ(decoded[i].at("type"), "8");
        EXPECT_EQ(decoded[i].at("mmsi"), "258000113");
        EXPECT_EQ(decoded[i].at("dac"), "1");
        EXPECT_EQ(decoded[i].at("fid"), "24");
    }
    const auto contents = test::LibaisDecode({host.lines[0].text});
    ASSERT_EQ(contents.size(), 1u);
    EXPECT_EQ(contents[0].at("persons"), "25");

    // Neither counted nor shown in the object table.
    EXPECT_EQ(Obj(13).TxCount.a, txCount);
    EXPECT_TRUE(host.tableCells.empty());
}

TEST_F(BinaryMessageTest, AnAddressedFIGoesAsMessage6ToTheApplicationMMSI) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    Arm(11, 25);
    RunTo(1000);
    const auto decoded = test::GpsDecode(Sentences());
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(decoded[0].at("type"), "6");
    EXPECT_EQ(decoded[0].at("mmsi"), "258000111");
    EXPECT_EQ(decoded[0].at("dest_mmsi"), "257999999");
    EXPECT_EQ(decoded[0].at("dac"), "1");
    EXPECT_EQ(decoded[0].at("fid"), "25");
    EXPECT_EQ(Obj(11).FI, 25);
}

// Blocks "for base stations only" are for every base station, as on a
// binary message sent by hand.
TEST_F(BinaryMessageTest, EveryBaseStationsMessageCarriesTheCommentBlockOfBaseStations) {
    g.CommentBlockOn = true;
    g.TagCounterOn = true;
    for (const bool bsOnly : {true, false}) {
        g.CommentBlockBSOnly = bsOnly;
        for (const int slot : {11, 15}) {
            host.lines.clear();
            Arm(slot, 24);
            g.hub.Advance(1000);
            ASSERT_EQ(host.lines.size(), 1u) << slot;
            EXPECT_EQ(host.lines[0].text.substr(0, 3), "\\x:") << slot << " " << host.lines[0].text;
            EXPECT_EQ(Obj(slot).CommentBlock, host.lines[0].text.substr(0, host.lines[0].text.find('!')));
            Clear(slot);
        }
    }
}

TEST_F(BinaryMessageTest, PausedItNeitherSendsNorCountsItsMinutes) {
    Arm(12, 24);
    RunTo(1000);
    ASSERT_EQ(host.lines.size(), 1u);
    // Three minute ticks go by paused, one for each kind of pause.
    RunTo(31000);
    Form(12).cmdPause_Click();
    RunTo(121000);
    Form(12).cmdPause_Click();
    g.PauseAll = true;
    RunTo(181000);
    g.PauseAll = false;
    RunTo(541000 - 1);
    EXPECT_EQ(host.lines.size(), 1u);
    RunTo(541000);  // six counted minutes after the first message
    EXPECT_EQ(Times(), (std::vector<std::int64_t>{1000, 541000}));
}

TEST_F(BinaryMessageTest, MonitorShowsWhetherItIsPendingActiveOrOff) {
    Form(14).Init_MsgMonitor();
    EXPECT_EQ(Cell(14, 3).Text, "not active");

    // Ticked, and the table closed without SEND: waiting for the editor.
    Form(14).chkBaseStnASM_Click(true, [] {});
    EXPECT_TRUE(g.BSASMActive[14]);
    EXPECT_EQ(Cell(14, 3).Text, " Pending ");
    EXPECT_EQ(Cell(14, 2).Text, " ");
    EXPECT_EQ(Cell(14, 2).BackColor, 0xFFFFFF);
    Form(14).Init_MsgMonitor();
    EXPECT_EQ(Cell(14, 3).Text, " Pending ");
    RunTo(600000);
    EXPECT_TRUE(host.lines.empty());

    Clear(14);
    Arm(14, 24);
    Form(14).Init_MsgMonitor();
    EXPECT_EQ(Cell(14, 3).Text, " Active ");
    g.hub.Advance(1000);
    const std::string sent = Cell(14, 3).Text;
    EXPECT_EQ(sent.substr(0, 5), " UTC ");
    Form(14).Init_MsgMonitor();  // a new schedule keeps the last send shown
    EXPECT_EQ(Cell(14, 3).Text, sent);

    // Cleared: stopped at once; armed again, the message comes a second later.
    g.hub.Advance(60000);
    Clear(14);
    EXPECT_FALSE(g.BSASMActive[14]);
    EXPECT_FALSE(Form(14).timerASM->Enabled());
    EXPECT_EQ(Form(14).timerASM->Interval(), 1000);
    EXPECT_EQ(Form(14).chkBaseStnASMCaption, "Activate ASM 6 min message");
    EXPECT_EQ(Cell(14, 3).Text, " Not active ");
    EXPECT_EQ(Cell(14, 2).BackColor, 0xFFFFFF);
    Form(14).Init_MsgMonitor();
    EXPECT_EQ(Cell(14, 3).Text, "not active");
    const std::int64_t cleared = g.hub.NowMs();
    g.hub.Advance(720000);
    EXPECT_EQ(host.lines.size(), 1u);
    Arm(14, 26);
    g.hub.Advance(1000);
    ASSERT_EQ(host.lines.size(), 2u);
    EXPECT_EQ(host.lines[1].ms, cleared + 721000);
}

TEST_F(BinaryMessageTest, WithoutAChannelTheMonitorShowsTheMessageAndNothingIsWritten) {
    g.CommType = CommKind::None;
    Arm(15, 24);
    g.hub.Advance(1000);
    EXPECT_TRUE(host.written.empty());
    EXPECT_EQ(Cell(15, 2).Text, " B");
    EXPECT_EQ(Cell(15, 3).Text.substr(0, 5), " UTC ");
}

TEST_F(BinaryMessageTest, AsmMsgOpensTheTableUnlessTheSixMinuteMessageOrTheStandardForbidsIt) {
    const std::string notAllowed =
        "Not allowed to send separate ASM from Base Station when 6 min ASM is activated.";
    const std::string circ236 = "The binary message editor composes IMO SN.1/Circ.289 messages only.";
    struct Case {
        const char* name;
        int slot;
        bool sixMinutes;
        Integer standard;
        bool opens;
        std::string box;
        bool own;  // the program's own box, not the system's
    };
    const Case cases[] = {
        {"base station, six-minute message on", 12, true, BinaryStandard::IMOCirc289, false, notAllowed,
         false},
        {"base station, six-minute message off", 12, false, BinaryStandard::IMOCirc289, true, "", false},
        {"Class A", 3, false, BinaryStandard::IMOCirc289, true, "", false},
        {"older standard (\"Send SpecMsg\")", 3, false, BinaryStandard::ITU1371_1, true, "", false},
        {"IMO SN/Circ.236", 3, false, BinaryStandard::IMOCirc236, false, circ236, true},
    };
    for (const Case& c : cases) {
        host.boxes.clear();
        g.CurrentObjectNo = 0;
        g.BSASMActive[12] = c.sixMinutes;
        g.BinaryMsgStandard = c.standard;
        bool opened = false;
        Form(c.slot).cmdBinaryMessage_Click([&] {
            opened = true;
            EXPECT_EQ(g.CurrentObjectNo, c.slot) << c.name;
        });
        EXPECT_EQ(opened, c.opens) << c.name;
        EXPECT_EQ(g.CurrentObjectNo, c.slot) << c.name;
        if (c.box.empty()) {
            EXPECT_TRUE(host.boxes.empty()) << c.name;
        } else {
            ASSERT_EQ(host.boxes.size(), 1u) << c.name;
            EXPECT_EQ(host.boxes[0].text, c.box) << c.name;
            EXPECT_EQ(host.boxes[0].style, vbInformation) << c.name;
            EXPECT_EQ(host.boxes[0].own, c.own) << c.name;
            if (!c.own) {
                EXPECT_EQ(host.boxes[0].title, ProgramTitle) << c.name;
            }
        }
    }

    // Under IMO SN/Circ.236 the six-minute box cannot be set up: it comes back clear.
    host.boxes.clear();
    bool opened = false;
    Form(11).chkBaseStnASM_Click(true, [&] { opened = true; });
    EXPECT_FALSE(opened);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, circ236);
    EXPECT_FALSE(g.BSASMActive[11]);
    EXPECT_FALSE(g.BSASMSetupPending);
    EXPECT_EQ(Cell(11, 3).Text, " Not active ");
}

}  // namespace
}  // namespace kw
