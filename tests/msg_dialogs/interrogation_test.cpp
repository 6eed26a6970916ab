// The interrogation dialog: its station lists, the station and slot offset
// boxes, the relevance of the requested types, and SEND with the answers of
// the interrogated stations, read by gpsdecode.
#include "msg_dialogs/interrogation.h"

#include "core/vb.h"
#include "msg_dialogs/dialog_test_fixture.h"
#include "support/gpsdecode.h"

namespace kw {
namespace {

constexpr int kSender = 1;

class InterrogationTest : public test::DialogTest {
  protected:
    AISObject& Sender() { return g.AISObjects[kSender]; }
    // What gpsdecode reads of everything written.
    std::vector<test::GpsdObject> Decoded() { return test::GpsDecode(Written(), false, true); }
};

TEST_F(InterrogationTest, OpensOnTheStoredStationsWithTypes3And5And3) {
    g.NoOfVessels = 3;
    Sender().DestMMSI1 = 211000017;
    Sender().DestMMSI2 = 999;  // not listed: the first entry
    Sender().Msg15SlotOffset12 = 77;
    InterrogationDialog d(g, kSender);
    ASSERT_EQ(d.Stations.size(), 24u);
    EXPECT_EQ(d.Stations[2], "211000003");
    EXPECT_EQ(d.Stations[3], "n/a");
    EXPECT_EQ(d.Stations[10], "n/a");  // base stations cannot be interrogated
    EXPECT_EQ(d.Stations[15], "211000016");
    EXPECT_EQ(d.cmbMMSI_RX[0].ListIndex, 16);
    EXPECT_EQ(d.cmbMMSI_RX[1].Text, "211000001");
    EXPECT_EQ(Sender().DestMMSI2, 211000001);
    EXPECT_EQ(Sender().Msg15MsgId11, 3);
    EXPECT_EQ(Sender().Msg15MsgId12, 5);
    EXPECT_EQ(Sender().Msg15MsgId21, 3);
    EXPECT_EQ(d.txtSlotOffset[1], " 77");
    EXPECT_EQ(InterrogationDialog::MsgTypeItems()[4], "18 - Class B Position report");
}

TEST_F(InterrogationTest, StationAndSlotOffsetBoxes) {
    g.NoOfVessels = 3;
    InterrogationDialog d(g, kSender);
    // Left on "n/a", on 0 or on a text: refused, nothing stored.
    d.cmbMMSI_RX_Click(0, 3);
    for (const char* text : {"n/a", "0", "abc", "1000000000"}) EXPECT_FALSE(d.cmbMMSI_RX_LostFocus(0, text));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>(4, "Illegal MMSI no. Has to be within range 0-999999999"));
    EXPECT_EQ(host.boxes[0].style, vbCritical);
    EXPECT_EQ(Sender().DestMMSI1, 211000001);

    ASSERT_TRUE(d.cmbMMSI_RX_LostFocus(1, "12345,4"));
    EXPECT_EQ(d.cmbMMSI_RX[1].Text, "000012345");
    EXPECT_EQ(d.cmbMMSI_RX[1].ListIndex, -1);
    EXPECT_EQ(Sender().DestMMSI2, 12345);
    // A typed MMSI of a listed station stands for its entry.
    ASSERT_TRUE(d.cmbMMSI_RX_LostFocus(1, "211000019"));
    EXPECT_EQ(d.cmbMMSI_RX[1].ListIndex, 18);

    const struct {
        const char* text;
        Integer stored;
    } offsets[] = {{"5000", 4095}, {"-3", 0}, {"abc", 0}, {"0.6", 0}, {"12a", 12}, {"4094.5", 4094}};
    for (const auto& o : offsets) {
        d.txtSlotOffset_LostFocus(2, o.text);
        EXPECT_EQ(Sender().Msg15SlotOffset21, o.stored) << o.text;
        EXPECT_EQ(d.txtSlotOffset[2], Str(o.stored));
    }
}

TEST_F(InterrogationTest, EachKindAcceptsItsOwnTypes) {
    const std::vector<Integer> types = {3, 4, 5, 9, 18, 21, 24};
    const struct {
        int slot;
        std::vector<Integer> accepted;
        const char* refusal;
    } kinds[] = {
        {1, {3, 5, 24}, " is not relevant for a Class A vessel. No Action!"},
        {12, {4, 24}, " is not relevant for a Base station. No Action!"},
        {16, {5, 9, 24}, " is not relevant for a SAR Aircraft. No Action!"},
        {21, {18, 24}, " is not relevant for a Class B vessel. No Action!"},
        {22, {21, 24}, " is not relevant for a AtoN station. No Action!"},
    };
    for (const auto& k : kinds) {
        for (Integer t : types) {
            const bool ok = std::ranges::find(k.accepted, t) != k.accepted.end();
            EXPECT_EQ(Msg15Refusal(k.slot, t), ok ? "" : k.refusal) << k.slot << " " << t;
        }
    }
    EXPECT_EQ(Msg15Refusal(0, 9), "");  // a typed MMSI: no check
}

TEST_F(InterrogationTest, RefusalsSendNothing) {
    g.NoOfVessels = 3;
    InterrogationDialog d(g, kSender);
    d.cmbMMSI_RX_Click(0, 3);
    EXPECT_FALSE(d.cmdSend_Click(0));
    d.cmbMMSI_RX_Click(0, 1);
    d.cmbMsgType_Click(0, 3);  // 9 of a Class A vessel
    EXPECT_FALSE(d.cmdSend_Click(0));
    d.cmbMsgType_Click(0, 0);
    d.chkTwoMMSI_Click(true);
    d.cmbMMSI_RX_Click(1, 15);  // type 3 of a SAR aircraft
    EXPECT_FALSE(d.cmdSend_Click(1));
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                              "A valid MMSI No has to be selected. No Action!",
                              "Msg type  9 is not relevant for a Class A vessel. No Action!",
                              "Msg type  3 is not relevant for a SAR Aircraft. No Action!",
                          }));
    EXPECT_TRUE(host.written.empty());
    EXPECT_EQ(Sender().Msg15MsgId12, 5);  // a refusal stores nothing

    // Unticked, station 2 is neither checked nor interrogated.
    d.chkTwoMMSI_Click(false);
    EXPECT_TRUE(d.cmdSend_Click(1));
    EXPECT_EQ(Sender().DestMMSI2, 0);
    EXPECT_EQ(Sender().Msg15MsgId12, 0);
}

TEST_F(InterrogationTest, SendInterrogatesAndTheStationsAnswer) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    InterrogationDialog d(g, kSender);
    d.cmbMMSI_RX_Click(0, 15);  // SAR aircraft 16: 9 and 5
    d.cmbMsgType_Click(0, 3);
    d.txtSlotOffset_LostFocus(0, "10");
    d.chkTwoMsgType_Click(true);
    d.txtSlotOffset_LostFocus(1, "20");
    d.chkTwoMMSI_Click(true);
    d.cmbMMSI_RX_Click(1, 19);  // Class B vessel 20: 24, part B only
    d.cmbMsgType_Click(2, 6);
    d.txtSlotOffset_LostFocus(2, "30");
    ASSERT_TRUE(d.cmdSend_Click(1));
    EXPECT_TRUE(host.boxes.empty());

    const auto m = Decoded();
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[0].at("type"), "15");
    EXPECT_EQ(m[0].at("mmsi"), "211000001");
    EXPECT_EQ(m[0].at("mmsi1"), "211000016");
    EXPECT_EQ(m[0].at("type1_1"), "9");
    EXPECT_EQ(m[0].at("offset1_1"), "10");
    EXPECT_EQ(m[0].at("type1_2"), "5");
    EXPECT_EQ(m[0].at("offset1_2"), "20");
    EXPECT_EQ(m[0].at("mmsi2"), "211000020");
    EXPECT_EQ(m[0].at("type2_1"), "24");
    EXPECT_EQ(m[0].at("offset2_1"), "30");
    EXPECT_EQ(m[1].at("type"), "9");
    EXPECT_EQ(m[1].at("mmsi"), "211000016");
    EXPECT_EQ(m[2].at("type"), "5");
    EXPECT_EQ(m[2].at("mmsi"), "211000016");
    EXPECT_EQ(m[3].at("type"), "24");
    EXPECT_EQ(m[3].at("part"), "B");
    EXPECT_EQ(m[3].at("mmsi"), "211000020");
    for (const std::string& s : Written()) EXPECT_NE(s.find(",B,"), std::string::npos) << s;
}

TEST_F(InterrogationTest, OnlyAnActiveStationAnswers) {
    g.NoOfClassB = 1;
    g.AISObjects[20].MMSI = 211000007;  // inactive twin of vessel 7
    g.AISObjects[7].MMSI = 211000099;
    InterrogationDialog d(g, kSender);
    ASSERT_TRUE(d.cmbMMSI_RX_LostFocus(0, "211000007"));
    ASSERT_TRUE(d.cmdSend_Click(0));
    EXPECT_EQ(Written().size(), 1u);  // the interrogation alone
}

}  // namespace
}  // namespace kw
