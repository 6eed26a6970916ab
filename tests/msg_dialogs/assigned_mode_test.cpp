// The assigned mode command: who can be addressed, the lists and offsets,
// the intervals a destination is given, and SEND with its refusals, the
// message read by gpsdecode and the destinations' assigned mode.
#include "msg_dialogs/assigned_mode.h"

#include "core/vb.h"
#include "msg_dialogs/dialog_test_fixture.h"
#include "object_window/vessel_form.h"
#include "support/gpsdecode.h"

namespace kw {
namespace {

constexpr int kSender = 11;

class AssignedModeTest : public test::DialogTest {
  protected:
    AISObject& Sender() { return g.AISObjects[kSender]; }
    AISObject& Obj(int slot) { return g.AISObjects[slot]; }
};

TEST_F(AssignedModeTest, OnlyActiveMobileStationsAndAidsCanBeAddressed) {
    g.NoOfVessels = 2;
    g.NoOfSAR = 1;
    g.NoOfClassB = 3;
    g.NoOfAtoN = 0;
    AssignedModeDialog d(g, kSender);
    const std::vector<std::string>& list = d.RowOf(0).Destinations;
    ASSERT_EQ(list.size(), 24u);
    for (int slot = 1; slot <= 24; ++slot) {
        const bool addressable = slot <= 2 || slot == 16 || (slot >= 19 && slot <= 21);
        EXPECT_EQ(list[static_cast<std::size_t>(slot - 1)],
                  addressable ? std::to_string(211000000 + slot) : "n/a")
            << slot;
    }
    EXPECT_EQ(d.RowOf(1).Destinations, list);
    EXPECT_FALSE(Msg16Addressable(g, 25));  // AIS-SART
    EXPECT_FALSE(Msg16Addressable(g, 28));  // long range
}

TEST_F(AssignedModeTest, IntervalsFollowTheIncrementOrTheReportsPer10Minutes) {
    const struct {
        Integer code, offset;
        Single seconds;
    } cases[] = {
        {1, 0, 30},  {2, 0, 10},   {3, 0, 6},    {4, 0, 125.0f / 2250.0f * 60.0f},
        {5, 0, 2},   {6, 0, 1.2f}, {0, 600, 1},  {0, 20, 30},
        {0, 30, 15}, {0, 1, 30},   {0, 4095, 1}, {7, 600, 0},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Msg16AssignedInterval(g.Tables, c.code, c.offset), c.seconds)
            << c.code << " " << c.offset;
    }
    const struct {
        Integer offset;
        int index;
    } entries[] = {{20, 0}, {30, 0}, {50, 2}, {600, 29}, {609, 29}, {610, -1}, {9, -1}, {4095, -1}};
    for (const auto& e : entries) EXPECT_EQ(Msg16OffsetIndex(e.offset), e.index) << e.offset;
}

TEST_F(AssignedModeTest, ANewSenderOpensOn600ReportsAndReportingRate) {
    AssignedModeDialog d(g, kSender);
    const std::vector<std::string> inc = d.IncrementItems();
    ASSERT_EQ(inc.size(), 8u);
    EXPECT_EQ(inc[0], "0=Reporting rate");
    EXPECT_EQ(inc[1], " 1= 1125 slots(30.00sec)");
    EXPECT_EQ(inc[4], " 4= 125 slots(3.33sec)");
    EXPECT_EQ(inc[6], " 6= 45 slots(1.20sec)");
    EXPECT_EQ(inc[7], "7=undefined");
    const std::vector<std::string> off = d.OffsetItems();
    ASSERT_EQ(off.size(), 30u);
    EXPECT_EQ(off[0], " 20 reports/10 min (30.00 sec)");
    EXPECT_EQ(off[29], " 600 reports/10 min (1.00 sec)");

    EXPECT_EQ(Sender().Msg16OffsetA, 600);
    EXPECT_EQ(Sender().Msg16OffsetB, 600);
    EXPECT_EQ(Sender().DestMMSI1, 211000001);  // entry 0 when nothing matches
    for (int r = 0; r <= 1; ++r) {
        EXPECT_EQ(d.RowOf(r).Increment, 0);
        EXPECT_EQ(d.RowOf(r).Offset, 29);
        EXPECT_EQ(d.RowOf(r).OffsetText, off[29]);
    }
    EXPECT_TRUE(d.RowOf(0).Enabled && d.RowOf(0).OffsetEnabled);
    EXPECT_FALSE(d.RowOf(1).Enabled || d.RowOf(1).OffsetEnabled || d.chkTwoMMSI);
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(AssignedModeTest, StoredDestinationsAndOffsetsAreShownAgain) {
    Sender().DestMMSI1 = 211000003;
    Sender().DestMMSI2 = 211000020;
    Sender().Msg16OffsetA = 30;  // typed earlier: the entry for 20 is chosen
    Sender().Msg16OffsetB = 5;   // no entry: shown as it stands and kept
    Sender().Msg16IncrementA = 3;
    AssignedModeDialog d(g, kSender);
    EXPECT_EQ(d.RowOf(0).Destination, 2);
    EXPECT_EQ(d.RowOf(1).Destination, 19);
    EXPECT_EQ(Sender().Msg16OffsetA, 20);
    EXPECT_EQ(d.RowOf(0).OffsetText, "n/a");  // increment 3
    EXPECT_FALSE(d.RowOf(0).OffsetEnabled);
    EXPECT_EQ(Sender().Msg16OffsetB, 5);
    EXPECT_EQ(d.RowOf(1).Offset, -1);
    EXPECT_EQ(d.RowOf(1).OffsetText, " 5 reports/10min");

    // Increment 0 again: the box is free and shows the stored offset.
    d.cmbIncrement_Click(0, 0);
    EXPECT_TRUE(d.RowOf(0).OffsetEnabled);
    EXPECT_EQ(d.RowOf(0).Offset, 0);
    // Row B's offset stays locked after an increment is chosen, until the
    // receiver box is ticked again.
    d.chkTwoMMSI_Click(true);
    EXPECT_TRUE(d.RowOf(1).OffsetEnabled);
    d.cmbIncrement_Click(1, 0);
    EXPECT_FALSE(d.RowOf(1).OffsetEnabled);
    EXPECT_EQ(Sender().Msg16OffsetB, 5);
}

TEST_F(AssignedModeTest, TypedOffsetsAreClampedAndExplained) {
    const std::string multiple =
        "NB!If a mobile station received a value which is not a multiple of 20 but below 600, it should use "
        "the "
        "next higher multiple of 20";
    const std::string above600 = "NB!If a mobile station receives a value grater than 600 it should use 600.";
    const struct {
        const char* typed;
        Integer stored;
        std::vector<std::string> boxes;
    } cases[] = {
        {"30", 30, {multiple}},
        {"0", 1, {"Value <1 is not accepted", multiple}},
        {"abc", 1, {"Value <1 is not accepted", multiple}},
        {"5000", 4095, {"Max value is 4095", above600}},
        {"620", 620, {above600}},
        {" 40 reports/10 min (15.00 sec)", 40, {}},
        {"60,5", 60, {}},
    };
    AssignedModeDialog d(g, kSender);
    for (const auto& c : cases) {
        host.boxes.clear();
        d.cmbOffset_LostFocus(0, c.typed);
        EXPECT_EQ(Sender().Msg16OffsetA, c.stored) << c.typed;
        EXPECT_EQ(d.RowOf(0).OffsetText, Str(c.stored) + " reports/10min") << c.typed;
        EXPECT_EQ(BoxTexts(), c.boxes) << c.typed;
    }
}

TEST_F(AssignedModeTest, ShortIntervalsForAClassBAreExplainedAndStored) {
    Sender().DestMMSI1 = 211000019;
    AssignedModeDialog d(g, kSender);
    // Opening on 600 reports tells it too: as the offset is shown and as
    // increment 0 shows it again.
    EXPECT_EQ(host.boxes.size(), 2u);
    host.boxes.clear();
    d.cmbOffset_Click(0, 14);  // 300 reports: 2 s
    EXPECT_TRUE(host.boxes.empty());
    d.cmbOffset_Click(0, 15);
    d.cmbIncrement_Click(0, 6);
    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>(
                  2,
                  "Class B mobile AIS stations should not be assigned a reporting interval of less "
                  "than 2 seconds"));
    EXPECT_EQ(Sender().Msg16OffsetA, 320);
    EXPECT_EQ(Sender().Msg16IncrementA, 6);
}

TEST_F(AssignedModeTest, SendCommandsOneDestinationAndAssignsIt) {
    Sender().DestMMSI1 = 211000003;
    Sender().DestMMSI2 = 211000004;
    AssignedModeDialog d(g, kSender);
    d.cmbOffset_LostFocus(0, "30");
    ASSERT_TRUE(d.cmdSend_Click("B"));
    EXPECT_EQ(Sender().DestMMSI2, 0);  // without "Additional receiver": A only
    const std::vector<std::string> sent = Written();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].substr(0, 14), "!AIVDM,1,1,,B,");
    EXPECT_EQ(sent[0].find(',', 14), 30u);  // 96 bits: the one-destination form
    if (test::GpsDecodeAvailable()) {
        const auto msgs = test::GpsDecode(sent);
        ASSERT_EQ(msgs.size(), 1u);
        EXPECT_EQ(msgs[0].at("type"), "16");
        EXPECT_EQ(msgs[0].at("mmsi"), "211000011");
        EXPECT_EQ(msgs[0].at("mmsi1"), "211000003");
        EXPECT_EQ(msgs[0].at("offset1"), "30");
        EXPECT_EQ(msgs[0].at("increment1"), "0");
        EXPECT_EQ(msgs[0].at("mmsi2"), "0");
    }
    const AISObject& v = Obj(3);
    EXPECT_TRUE(v.AssignedMode);
    EXPECT_FLOAT_EQ(v.AssignedInterval, 15);  // 30 is taken as 40 reports
    EXPECT_GE(v.AssignedModeMinutes, 4);
    EXPECT_LE(v.AssignedModeMinutes, 8);
    EXPECT_TRUE(g.VesselForm[3].lblAssignedMode.Visible);
    EXPECT_TRUE(g.VesselForm[3].lblAssignedMode2.Visible);
    EXPECT_TRUE(g.VesselForm[3].timerAssignedMode->Enabled());
    EXPECT_FALSE(Obj(4).AssignedMode);
}

TEST_F(AssignedModeTest, SendCommandsTwoDestinationsAndIncrement7EndsAnAssignment) {
    Sender().DestMMSI1 = 211000016;  // SAR aircraft
    Sender().DestMMSI2 = 211000022;  // aid to navigation
    AssignedModeDialog d(g, kSender);
    d.chkTwoMMSI_Click(true);
    d.cmbIncrement_Click(0, 2);
    d.cmbIncrement_Click(1, 5);
    ASSERT_TRUE(d.cmdSend_Click("A"));
    if (test::GpsDecodeAvailable()) {
        const auto msgs = test::GpsDecode(Written());
        ASSERT_EQ(msgs.size(), 2u);  // and the aid's message 21 as its mode changes
        EXPECT_EQ(msgs[0].at("type"), "16");
        EXPECT_EQ(msgs[0].at("mmsi1"), "211000016");
        EXPECT_EQ(msgs[0].at("increment1"), "2");
        EXPECT_EQ(msgs[0].at("mmsi2"), "211000022");
        EXPECT_EQ(msgs[0].at("increment2"), "5");
    }
    EXPECT_FLOAT_EQ(Obj(16).AssignedInterval, 10);
    EXPECT_FLOAT_EQ(Obj(22).AssignedInterval, 2);
    EXPECT_EQ(Obj(16).AssignedModeFlag, 1);
    EXPECT_EQ(Obj(22).AssignedModeFlag, 1);
    EXPECT_FALSE(g.VesselForm[16].lblAssignedMode2.Visible);  // message 2 is for Class A only

    AssignedModeDialog end(g, kSender);
    end.cmbIncrement_Click(0, 7);
    ASSERT_TRUE(end.cmdSend_Click("A"));
    EXPECT_FALSE(Obj(16).AssignedMode);
    EXPECT_EQ(Obj(16).AssignedModeFlag, 0);
    EXPECT_FALSE(g.VesselForm[16].lblAssignedMode.Visible);
    EXPECT_TRUE(Obj(22).AssignedMode);  // B was not ticked this time
}

TEST_F(AssignedModeTest, SendRefusesADestinationWithoutMMSI) {
    g.NoOfVessels = 0;  // entry 0 (slot 1) reads n/a
    AssignedModeDialog d(g, kSender);
    const std::string refusal = "A valid MMSI No has to be selected. No Action!";
    EXPECT_FALSE(d.cmdSend_Click("A"));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, refusal);
    EXPECT_EQ(host.boxes[0].style, vbCritical);

    d.cmbMMSi_RX_Click(0, 15);  // slot 16
    d.chkTwoMMSI_Click(true);   // B still on n/a
    host.boxes.clear();
    EXPECT_FALSE(d.cmdSend_Click("A"));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{refusal});
    EXPECT_TRUE(host.written.empty());
    EXPECT_FALSE(Obj(16).AssignedMode);
}

}  // namespace
}  // namespace kw
