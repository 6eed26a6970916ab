// The editor without its window: captions, layout, the header's entries,
// the FI 2 and 16 panels, and SEND through the recording host.
#include "asm_editor/editor.h"

#include <gtest/gtest.h>

#include "core/global_module.h"
#include "core/settings.h"
#include "encode/binary_dispatch.h"
#include "support/gpsdecode.h"
#include "support/recording_host.h"

namespace kw {
namespace {

// GoogleTest builds a fresh fixture for each TEST_F, so the records, counters and recorded output
// of one test do not reach the next. Record 2 plays the vessel and record 11 the base station; the
// recording host stands in for clock, message boxes, status line and channel, and the tests read
// results back from it and from the global records.
class EditorTest : public ::testing::Test {
  protected:
    EditorTest() {
        g.host = &host;
        g.TalkerID = "AI";
        // An open channel is the normal case here: with CommKind::None a SEND stops before it
        // writes anything, so the test of that path sets it itself.
        g.CommType = CommKind::TCPServer;
        g.ApplicationMMSI = 366000001;
        // Minutes added to local time to give UTC: the host's 12:00 local becomes the 11:00:00
        // that the expected status texts begin with.
        g.UTCOffset = -60;
        AISObject& a = g.AISObjects[2];
        a.MMSI = 257123450;
        a.Name = "KELP ONE";
        AISObject& b = g.AISObjects[11];
        b.MMSI = 2570001;
        b.Name = "BASE NORTH";
    }
    // Each write to the host counts as one sentence, so a message split in three gives three
    // entries. The last two characters are cut without a look at them, so this holds only while
    // writes end in CR LF.
    std::vector<std::string> Sentences() const {
        std::vector<std::string> out;
        for (const auto& w : host.written) out.push_back(w.substr(0, w.size() - 2));  // without CR LF
        return out;
    }
    // Only the newest status text counts; with none recorded the result is empty, so a comparison
    // fails instead of reading past the list.
    std::string Status() const { return host.statusTexts.empty() ? "" : host.statusTexts.back().second; }

    Global_Module g;
    test::RecordingHost host;  // 2026-12-14 12:00 local
};

// FI 21 shows the name it is given, while 23, 28 and 30 have fixed captions: "x" is ignored for 28
// and 30, and 23 comes out with a capital N that the passed name lacks.
TEST(EditorFrame, CaptionsNameTheFIAndItsAddressedName) {
    EXPECT_EQ(EditorCaption(21, "Weather observation report from ship"),
              "Binary Message FI 21 - Weather observation report from ship");
    EXPECT_EQ(EditorCaption(23, "Area notice - addressed"), "Binary Message FI 23 - Area Notice - addressed");
    EXPECT_EQ(EditorCaption(28, "x"), "Binary Message FI 28 - Route information - addressed");
    EXPECT_EQ(EditorCaption(30, "x"), "Binary Message FI 30 - Text description - addressed");
}

// The button row sets the window height: in these four cases it is the button top plus 1200, for
// example 2535 + 1200 = 3735 for FI 16.
TEST(EditorFrame, ThePanelPlacesTheButtonsAndSizesTheWindow) {
    struct Case {
        Integer fi;
        int panel, buttonTop, width, height;
    };
    const Case cases[] = {
        {16, 16, 2535, 7060, 3735},  // 6495 wide is raised to 7060
        {32, 32, 5535, 8775, 6735},
        {30, 29, 5055, 7060, 6255},
        {25, 25, 10935, 9015, 12135},
    };
    for (const Case& c : cases) {
        // The panel index is not simply the FI: FI 30 uses panel 29, so panels have to be looked
        // up through FIPanelIndex.
        EXPECT_EQ(FIPanelIndex(c.fi), c.panel);
        const EditorLayout l = Layout_Editor(c.fi);
        EXPECT_EQ(l.PanelTop, 1600);
        EXPECT_EQ(l.PanelLeft, 240);
        EXPECT_EQ(l.ButtonTop, c.buttonTop) << c.fi;
        EXPECT_EQ(l.Width, c.width) << c.fi;
        EXPECT_EQ(l.Height, c.height) << c.fi;
    }
    // Every FI the table lets through has a panel.
    for (Integer fi : {2, 3, 4, 16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32})
        EXPECT_NE(Find_FIPanel(FIPanelIndex(fi)), nullptr) << fi;
}

// The two lists together hold the same 19 FIs as the panel check above, 8 broadcast and 11
// addressed. The message type and FIBroadcast must agree, so a new FI has to be placed in both
// functions.
TEST(EditorFrame, MessageCodeByFI) {
    for (Integer fi : {19, 21, 22, 24, 26, 27, 29, 31}) {
        EXPECT_EQ(BinaryFI_MsgType(fi), MsgType::Msg8FI) << fi;
        EXPECT_TRUE(FIBroadcast(fi));
    }
    for (Integer fi : {2, 3, 4, 16, 18, 20, 23, 25, 28, 30, 32}) {
        EXPECT_EQ(BinaryFI_MsgType(fi), MsgType::Msg6FI) << fi;
        EXPECT_FALSE(FIBroadcast(fi));
    }
}

TEST_F(EditorTest, TheDestinationIsCheckedThenRoundedToEven) {
    BinaryMessageEditor e(g, 2, 16, "Number of persons on board");
    EXPECT_EQ(e.DestinationText(), "366000001");
    // The half lies between 123456789 and 123456790 and goes to the even one.
    EXPECT_EQ(e.txtMMSI_Target_LostFocus("123456789.5"), "123456790");
    EXPECT_EQ(g.ApplicationMMSI, 123456790);
    EXPECT_TRUE(host.boxes.empty());
    // 999999999.4 would round down to a legal number, yet it is refused because the range is
    // tested on the typed value. A refusal returns nullopt, shows one box and leaves the number
    // stored earlier in place.
    for (const char* refused : {"-1", "999999999.4", "1000000000"}) {
        host.boxes.clear();
        EXPECT_EQ(e.txtMMSI_Target_LostFocus(refused), std::nullopt) << refused;
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].text, "Illegal MMSI no. Has to be within range 0-999999999");
        EXPECT_EQ(host.boxes[0].style, vbCritical);
        EXPECT_EQ(g.ApplicationMMSI, 123456790);
    }
    EXPECT_EQ(e.SenderMMSIText(), "257123450");
    EXPECT_EQ(e.SenderName(), "KELP ONE");
}

// cmbDAC_Change returns true only for a refused value, after it has put the record back to DAC 1;
// a stored value and a text with no number in it both return false.
TEST_F(EditorTest, TypedDACsAreStoredOrRefusedBackToInternational) {
    BinaryMessageEditor e(g, 2, 3, "Capability interrogation");
    // Starting from 2 makes the store of 0 visible: zero is a legal DAC and must not be mistaken
    // for an empty entry.
    g.AISObjects[2].DAC = 2;
    EXPECT_FALSE(e.cmbDAC_Change("0"));
    EXPECT_EQ(g.AISObjects[2].DAC, 0);
    EXPECT_FALSE(e.cmbDAC_Change("235"));
    EXPECT_EQ(g.AISObjects[2].DAC, 235);
    // Nothing to read yet: left alone.
    for (const char* partial : {"", "-", "abc"}) EXPECT_FALSE(e.cmbDAC_Change(partial)) << partial;
    EXPECT_EQ(g.AISObjects[2].DAC, 235);
    EXPECT_TRUE(host.boxes.empty());
    for (const char* refused : {"1001", "-1", "99999"}) {
        // Set to 7 on each pass, so that the 1 found afterwards was written by this refusal and is
        // not left over from the one before.
        g.AISObjects[2].DAC = 7;
        host.boxes.clear();
        EXPECT_TRUE(e.cmbDAC_Change(refused)) << refused;
        EXPECT_EQ(g.AISObjects[2].DAC, 1);
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].text, "Invalid DAC value, must be in the interval 0-1000)");
        EXPECT_EQ(host.boxes[0].style, 1);
        EXPECT_TRUE(host.boxes[0].own);
    }
    e.cmbDAC_Click(2);
    EXPECT_EQ(g.AISObjects[2].DAC, 2);

    // The interrogation list follows the same range and fallback rule but writes RequestedDAC,
    // leaving the sender's own DAC alone.
    EXPECT_FALSE(e.cmbDAC_Interrogation_Change("0"));
    EXPECT_EQ(g.AISObjects[2].RequestedDAC, 0);
    EXPECT_TRUE(e.cmbDAC_Interrogation_Change("1001"));
    EXPECT_EQ(g.AISObjects[2].RequestedDAC, 1);
    e.cmbFI_Interrogation_Click(63);
    EXPECT_EQ(g.AISObjects[2].RequestedFI, 63);
}

TEST_F(EditorTest, PersonsOnBoardAreCheckedBeforeRounding) {
    BinaryMessageEditor e(g, 2, 16, "Number of persons on board");
    struct Case {
        const char* typed;
        std::optional<std::string> shown;
        // The value in the record after the case. A refused entry changes nothing, so its row
        // repeats the value of the row before it.
        Integer stored;
    };
    // The rows share one record and depend on their order. 8191.4 and -0.4 are refused although
    // they would round to 8191 and 0; 2.5 and 3.5 go to the even neighbours 2 and 4; a text
    // without a number reads as 0. Accepted numbers are shown with a leading blank.
    const Case cases[] = {{"8191", " 8191", 8191}, {"8191.4", std::nullopt, 8191}, {"2.5", " 2", 2},
                          {"3.5", " 4", 4},        {"-0.4", std::nullopt, 4},      {"abc", " 0", 0}};
    for (const Case& c : cases) {
        host.boxes.clear();
        EXPECT_EQ(e.txtPAX_LostFocus(c.typed), c.shown) << c.typed;
        EXPECT_EQ(g.AISObjects[2].PersonsOnBoard, c.stored) << c.typed;
        EXPECT_EQ(host.boxes.size(), c.shown ? 0u : 1u);
        if (!c.shown) {
            EXPECT_EQ(host.boxes[0].text, "Illegal passenger no. Has to be within range 0-8191");
        }
    }
    // Not available (set by the extended ship data): shown and left as "n/a".
    g.AISObjects[2].PersonsOnBoard = -9999;
    EXPECT_EQ(e.PAXText(), "n/a");
    // Leaving the box untouched must not turn "n/a" into a number: read like "abc" it would store
    // 0 persons and lose the mark for not available.
    EXPECT_EQ(e.txtPAX_LostFocus("n/a"), "n/a");
    EXPECT_EQ(g.AISObjects[2].PersonsOnBoard, -9999);
}

// The editor keeps the header choices to itself until SEND, so closing it without sending leaves
// the record and the current FI as they were.
TEST_F(EditorTest, OpeningStoresNothingSendStoresTheShownDefaults) {
    AISObject& a = g.AISObjects[2];
    a.DAC = 0;
    a.RequestedDAC = 5;
    a.RequestedFI = 40;
    a.FI = 21;
    // A copy, whereas a is a reference to the live record; comparing the two catches a change to
    // any field the record's equality covers.
    const AISObject before = a;
    { BinaryMessageEditor cancelled(g, 2, 2, "Interrogation for a specific IFM"); }
    EXPECT_EQ(a, before);
    EXPECT_EQ(g.CurrentFI, 0);

    BinaryMessageEditor e(g, 2, 2, "Interrogation for a specific IFM");
    // SEND stores what the header shows, not what the record held: DAC goes from 0 to 1,
    // RequestedDAC from 5 to 1 and RequestedFI from 40 to 0.
    EXPECT_EQ(e.cmdSend_Click(0), BinaryMessageEditor::SendOutcome::Sent);
    EXPECT_EQ(a.DAC, 1);
    EXPECT_EQ(a.RequestedDAC, 1);
    EXPECT_EQ(a.RequestedFI, 0);
    EXPECT_EQ(a.FI, 2);
    EXPECT_EQ(g.CurrentFI, 2);
    EXPECT_EQ(g.CurrentFIName, "Interrogation for a specific IFM");

    // A choice made before SEND is kept.
    BinaryMessageEditor chosen(g, 2, 2, "Interrogation for a specific IFM");
    chosen.cmbDAC_Click(2);
    chosen.cmbFI_Interrogation_Click(24);
    chosen.cmdSend_Click(1);
    EXPECT_EQ(a.DAC, 2);
    EXPECT_EQ(a.RequestedDAC, 1);
    EXPECT_EQ(a.RequestedFI, 24);
}

TEST_F(EditorTest, SendWritesMessage6And8ThatGpsdecodeReads) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    BinaryMessageEditor fi3(g, 2, 3, "Capability interrogation");
    // A DAC other than the default 1, so the decoded "2" further down can only come from this
    // pick.
    fi3.cmbDAC_Click(2);
    EXPECT_EQ(fi3.cmdSend_Click(0), BinaryMessageEditor::SendOutcome::Sent);
    EXPECT_EQ(Status(), "11:00:00 - Addressed binary message 6 sent from KELP ONE to MMSI 366000001");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Binary message sent!");
    EXPECT_EQ(host.boxes[0].style, vbInformation);

    g.PopupMsgDisabled = true;
    g.AISObjects[2].Weather.RelHumidity = 55;
    BinaryMessageEditor fi21(g, 2, 21, "Weather observation report from ship");
    // The argument of cmdSend_Click selects the channel: 0 gave the sentence on A, 1 gives the one
    // on B.
    EXPECT_EQ(fi21.cmdSend_Click(1), BinaryMessageEditor::SendOutcome::Sent);
    EXPECT_EQ(Status(), "11:00:00 - Broadcast binary message 8 sent from KELP ONE");
    EXPECT_EQ(host.boxes.size(), 1u);  // no second pop-up

    const auto s = Sentences();
    ASSERT_EQ(s.size(), 2u);
    // The fifteenth character is the first of the payload. In AIS six-bit coding it carries the
    // message type, so it reads 6 or 8 directly.
    EXPECT_EQ(s[0].substr(0, 15), "!AIVDM,1,1,,A,6");
    EXPECT_EQ(s[1].substr(0, 15), "!AIVDM,1,1,,B,8");
    // An independent decoder reads the sentences back, so an error shared by the encoder and its
    // own helpers would still show here.
    const auto decoded = test::GpsDecode(s);
    ASSERT_EQ(decoded.size(), 2u);
    EXPECT_EQ(decoded[0].at("type"), "6");
    EXPECT_EQ(decoded[0].at("mmsi"), "257123450");
    EXPECT_EQ(decoded[0].at("dest_mmsi"), "366000001");
    EXPECT_EQ(decoded[0].at("dac"), "2");
    EXPECT_EQ(decoded[0].at("fid"), "3");
    EXPECT_EQ(decoded[1].at("type"), "8");
    EXPECT_EQ(decoded[1].at("mmsi"), "257123450");
    EXPECT_EQ(decoded[1].at("dac"), "1");
    EXPECT_EQ(decoded[1].at("fid"), "21");
}

TEST_F(EditorTest, AThreeSentenceMessageStepsTheGroupOnceAndSplitsTheBlock) {
    g.CommentBlockOn = true;
    g.TagCounterOn = true;
    // One message takes one group number however many sentences it needs: 41 becomes 42, and all
    // three sentences carry 42.
    g.TagGroupCounter = 41;
    g.PopupMsgDisabled = true;
    // At six bits a character the 998 bits need 167 payload characters, which spread over three
    // sentences.
    g.AISObjects[2].TextDescription = std::string(150, 'K');  // FI 30: 98 + 900 bits
    BinaryMessageEditor e(g, 2, 30, "Text description - addressed");
    e.cmdSend_Click(0);
    const auto s = Sentences();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(g.TagGroupCounter, 42);
    // The record keeps the block without the group part; that part differs by sentence and is put
    // in front as each one is written.
    EXPECT_EQ(g.AISObjects[2].CommentBlock.substr(0, 6), "\\x: 1*");
    for (int i = 0; i < 3; ++i) {
        // The comparison stops at the asterisk because the checksum after it changes with the
        // sentence number in the block.
        const std::string head = "\\" + std::to_string(i + 1) + "G3: 42,x: 1*";
        EXPECT_EQ(s[static_cast<std::size_t>(i)].substr(0, head.size()), head)
            << s[static_cast<std::size_t>(i)];
        EXPECT_NE(s[static_cast<std::size_t>(i)].find("\\!AIVDM,3," + std::to_string(i + 1) + ","),
                  std::string::npos);
    }
}

// A sentence with a comment block starts with a backslash and a bare one with an exclamation mark,
// so the first character tells them apart. Of the three senders only record 11 gets a block.
TEST_F(EditorTest, CommentBlocksForBaseStationsOnly) {
    g.CommentBlockOn = true;
    g.CommentBlockBSOnly = true;
    g.TagCounterOn = true;
    g.PopupMsgDisabled = true;
    BinaryMessageEditor vessel(g, 2, 16, "Number of persons on board");
    vessel.cmdSend_Click(0);
    BinaryMessageEditor base(g, 11, 16, "Number of persons on board");
    base.cmdSend_Click(0);
    BinaryMessageEditor vts(g, 100, 16, "Number of persons on board");
    vts.cmdSend_Click(0);
    const auto s = Sentences();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0][0], '!');
    EXPECT_EQ(s[1][0], '\\');
    EXPECT_EQ(s[2][0], '!');  // record 100 is never a base station
    EXPECT_EQ(g.AISObjects[2].CommentBlock, "");
}

TEST_F(EditorTest, WithoutAChannelNothingIsSentAndTheRecordStays) {
    g.CommType = CommKind::None;
    g.CommentBlockOn = true;
    g.PopupMsgDisabled = true;  // the no-channel box shows all the same
    AISObject& a = g.AISObjects[2];
    // Unlike the FI 16 of the editor below, so a SEND that stored its header before finding no
    // channel would show up in the comparison.
    a.FI = 21;
    const AISObject before = a;
    BinaryMessageEditor e(g, 2, 16, "Number of persons on board");
    EXPECT_EQ(e.cmdSend_Click(0), BinaryMessageEditor::SendOutcome::NotSent);
    EXPECT_EQ(a, before);
    EXPECT_TRUE(host.written.empty());
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Comport has to be opened to send message !");
    EXPECT_EQ(host.boxes[0].style, vbInformation);
    EXPECT_EQ(Status(), "11:00:00 - No channel open: binary message not sent from KELP ONE");
    EXPECT_EQ(g.CurrentFI, 0);

    // A channel that takes nothing is not reported as sent.
    g.CommType = CommKind::TCPServer;
    // The second way to fail: a channel type is set but the host refuses the write. The outcome is
    // again NotSent, with its own status text and, pop-ups being disabled, no box. The same editor
    // is used again after the first failure.
    host.channelOpen = false;
    host.boxes.clear();
    EXPECT_EQ(e.cmdSend_Click(0), BinaryMessageEditor::SendOutcome::NotSent);
    EXPECT_EQ(Status(), "11:00:00 - Binary message not sent from KELP ONE: the channel did not take it");
    EXPECT_TRUE(host.boxes.empty());
}

// While a station's six-minute message waits to be set up, SEND records the FI, starts the timer
// and clears the pending flag instead of writing a sentence.
TEST_F(EditorTest, ABaseStationsFirstSendArmsItsSixMinuteMessage) {
    g.BSASMActive[11] = true;
    g.BSASMSetupPending = true;
    // Differs from the FI 26 being armed, which shows that arming keeps its FI in BSASMFI and
    // leaves the record's own FI at 4.
    g.AISObjects[11].FI = 4;
    BinaryMessageEditor e(g, 11, 26, "Environmental");
    EXPECT_EQ(e.cmdSend_Click(0), BinaryMessageEditor::SendOutcome::Armed);
    EXPECT_TRUE(host.written.empty());
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(g.BSASMFI[11], 26);
    EXPECT_FALSE(g.BSASMSetupPending);
    EXPECT_TRUE(g.VesselForm[11].timerASM->Enabled());
    EXPECT_EQ(g.VesselForm[11].chkBaseStnASMCaption, "ASM Fi 26 with 6 min msg activated");
    EXPECT_EQ(g.AISObjects[11].FI, 4);
    EXPECT_EQ(g.AISObjects[11].DAC, 1);  // the shown default, for the repetition

    // Armed once: the next SEND sends.
    BinaryMessageEditor next(g, 11, 16, "Number of persons on board");
    EXPECT_EQ(next.cmdSend_Click(1), BinaryMessageEditor::SendOutcome::Sent);
    // The single write belongs to this second SEND, since the arming one wrote nothing.
    EXPECT_EQ(host.written.size(), 1u);
}

}  // namespace
}  // namespace kw
