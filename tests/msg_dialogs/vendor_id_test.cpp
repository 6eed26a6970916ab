// The vendor identification dialog's rules: the default, the manufacturer
// and serial boxes, Esc, what SEND and the frame's close leave for the
// object window's button, and the message 24 pair that follows, read by
// gpsdecode.
#include "msg_dialogs/vendor_id.h"

#include "msg_dialogs/dialog_test_fixture.h"
#include "object_window/vessel_form.h"
#include "support/gpsdecode.h"

namespace kw {
namespace {

constexpr int kSlot = 19;  // a Class B vessel

class VendorIdTest : public test::DialogTest {
  protected:
    AISObject& Obj() { return g.AISObjects[kSlot]; }
};

TEST_F(VendorIdTest, OpensOnTheDefaultUnlessAnIdWasSet) {
    Obj().UnitModelCode = 5;  // left from an earlier id: a ticked default does not send it
    Obj().SerialNumber = 77;
    VendorIdDialog d(g, kSlot);
    EXPECT_TRUE(d.chkDefault);
    EXPECT_FALSE(d.FieldsEnabled);
    EXPECT_EQ(d.txtManufacturerID, "@@@");
    EXPECT_EQ(d.cmbModelCode, -1);
    EXPECT_EQ(d.txtSerialNo, "0");
    EXPECT_EQ(Obj().VendorIdText, "@@@@@@@");

    Obj() = {};
    Obj().VendorIdText = "n/a";
    Obj().ManufacturerId = "KWS";
    Obj().UnitModelCode = 5;
    Obj().SerialNumber = 1234;
    VendorIdDialog set(g, kSlot);
    EXPECT_FALSE(set.chkDefault);
    EXPECT_TRUE(set.FieldsEnabled);
    EXPECT_EQ(set.txtManufacturerID, "KWS");
    EXPECT_EQ(set.cmbModelCode, 4);
    EXPECT_EQ(set.txtSerialNo, " 1234");
    EXPECT_EQ(VendorIdDialog::ModelCodeItems().size(), 15u);
}

TEST_F(VendorIdTest, BoxesAreCorrectedInPlace) {
    VendorIdDialog d(g, kSlot);
    d.chkDefault_Click(false);
    EXPECT_EQ(Obj().VendorIdText, "n/a");
    EXPECT_EQ(d.cmbModelCode, 0);
    EXPECT_TRUE(d.FieldsEnabled);

    d.txtManufacturerID_Change("abcd");
    EXPECT_EQ(d.txtManufacturerID, "ABC");
    d.txtManufacturerID_Change("a\x01");
    EXPECT_EQ(d.txtManufacturerID, "A*");
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{"Max 3 characters allowed!",
                                        "Character '\x01' is not allowed! Will be replaced by a '*'"}));
    host.boxes.clear();

    d.txtSerialNo_Change("2000000");
    EXPECT_EQ(d.txtSerialNo, "1048575");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Max value 1048575 allowed!"}));
    d.txtSerialNo_Change("12a-3");  // only digits are taken
    EXPECT_EQ(d.txtSerialNo, "123");
    d.txtSerialNo_Change("");
    d.cmdSendMsg24_Click(0);
    EXPECT_EQ(Obj().SerialNumber, 0);
}

TEST_F(VendorIdTest, EscRestoresTheTextAndAChangedManufacturerBecomesTheShownId) {
    VendorIdDialog d(g, kSlot);
    d.chkDefault_Click(false);
    d.GotFocus(d.txtManufacturerID);
    d.txtManufacturerID_Change("XYZ");
    d.Escape();
    d.txtManufacturerID_LostFocus();
    EXPECT_EQ(d.txtManufacturerID, "@@@");
    EXPECT_EQ(Obj().VendorIdText, "n/a");

    d.GotFocus(d.txtSerialNo);
    d.txtSerialNo_Change("99");
    d.Escape();
    d.txtSerialNo_LostFocus();
    EXPECT_EQ(d.txtSerialNo, "0");

    d.GotFocus(d.txtManufacturerID);
    d.txtManufacturerID_Change("KWS");
    d.txtManufacturerID_LostFocus();
    EXPECT_EQ(Obj().VendorIdText, "KWS");
}

TEST_F(VendorIdTest, SendStoresTheFieldsAndTheChannelAndTheFrameCloseStoresX) {
    VendorIdDialog d(g, kSlot);
    d.chkDefault_Click(false);
    d.txtManufacturerID_Change("KWS");
    d.cmbModelCode = 6;
    d.txtSerialNo_Change("4711");
    d.chkDefault_Click(true);  // back to the default: its fields go
    d.cmdSendMsg24_Click(1);
    EXPECT_EQ(Obj().ManufacturerId, "@@@");
    EXPECT_EQ(Obj().UnitModelCode, 0);
    EXPECT_EQ(Obj().SerialNumber, 0);
    EXPECT_EQ(Obj().VendorIdText, "@@@@@@@");
    EXPECT_EQ(g.Msg24Channel, "B");

    VendorIdDialog closed(g, kSlot);
    closed.QueryUnload();
    EXPECT_EQ(g.Msg24Channel, "X");
}

// The object window's button with the dialog: part A at once, part B 10 s
// later on the chosen channel, the vendor id as gpsdecode reads it.
TEST_F(VendorIdTest, TheChosenIdGoesOutInPartBOnTheChosenChannel) {
    if (!test::GpsDecodeAvailable()) GTEST_SKIP() << "gpsdecode not installed";
    g.VesselForm[kSlot].cmdMsg24_Click([&] {
        VendorIdDialog d(g, g.CurrentObjectNo);
        d.chkDefault_Click(false);
        d.txtManufacturerID_Change("kws");
        d.cmbModelCode = 6;
        d.txtSerialNo_Change("4711");
        d.cmdSendMsg24_Click(1);
    });
    g.hub.Advance(10000);
    const std::vector<std::string> sent = Written();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].substr(0, 14), "!AIVDM,1,1,,B,");
    // gpsdecode reports the pair once part B has come, and reads the whole
    // 42-bit vendor field as seven characters.
    const auto msgs = test::GpsDecode(sent);
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].at("mmsi"), "211000019");
    EXPECT_EQ(msgs[0].at("vendorid").substr(0, 3), "KWS");
    EXPECT_EQ(msgs[0].at("model"), "7");
    EXPECT_EQ(msgs[0].at("serial"), "4711");
}

}  // namespace
}  // namespace kw
