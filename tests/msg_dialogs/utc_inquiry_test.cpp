// The UTC and date inquiry: the list by kind, the destination box, and SEND
// with the inquired station's answer, read by gpsdecode.
#include "msg_dialogs/utc_inquiry.h"

#include "msg_dialogs/dialog_test_fixture.h"
#include "support/gpsdecode.h"

namespace kw {
namespace {

constexpr int kSender = 2;

class UTCInquiryTest : public test::DialogTest {
  protected:
    void OnlyActive(Integer vessels, Integer bases, Integer sar, Integer classB, Integer aton) {
        g.NoOfVessels = vessels;
        g.NoOfBaseStations = bases;
        g.NoOfSAR = sar;
        g.NoOfClassB = classB;
        g.NoOfAtoN = aton;
    }
};

TEST_F(UTCInquiryTest, ListHasAGroupPerKindWithAnActiveObject) {
    const auto na = [](int n) { return std::vector<std::string>(static_cast<std::size_t>(n), "n/a"); };
    const auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    OnlyActive(3, 0, 0, 0, 0);
    UTCInquiryDialog a(g, kSender);
    EXPECT_EQ(a.Items, join({"211000001", "211000002", "211000003"}, na(7)));
    EXPECT_EQ(a.ListIndex, 0);
    EXPECT_EQ(g.ApplicationMMSI, 211000001);  // chosen as the dialog opens

    OnlyActive(0, 1, 0, 3, 1);
    UTCInquiryDialog b(g, kSender);
    EXPECT_EQ(b.Items, join(join(join({"211000011"}, na(4)), {"211000019", "211000020", "211000021"}),
                            join({"211000022"}, na(2))));

    OnlyActive(0, 0, 0, 0, 0);
    g.ApplicationMMSI = 7;
    UTCInquiryDialog none(g, kSender);
    EXPECT_TRUE(none.Items.empty());
    EXPECT_EQ(none.ListIndex, -1);
    EXPECT_EQ(g.ApplicationMMSI, 7);
}

TEST_F(UTCInquiryTest, DestinationBoxAndRefusals) {
    OnlyActive(3, 0, 0, 0, 0);
    UTCInquiryDialog d(g, kSender);
    d.cmbMMSI_RX_Click(4);
    EXPECT_EQ(g.ApplicationMMSI, 211000001);  // "n/a" changes nothing
    EXPECT_FALSE(d.cmbMMSI_RX_LostFocus("n/a"));
    EXPECT_FALSE(d.cmdSend_Click(0));
    EXPECT_FALSE(d.cmbMMSI_RX_LostFocus("0"));
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Illegal MMSI no. Has to be within range 0-999999999",
                                                    "A valid MMSI No has to be selected. No Action!",
                                                    "Illegal MMSI no. Has to be within range 0-999999999"}));
    EXPECT_TRUE(host.written.empty());
    ASSERT_TRUE(d.cmbMMSI_RX_LostFocus("12345"));
    EXPECT_EQ(d.Text, "000012345");
    EXPECT_EQ(g.ApplicationMMSI, 12345);
}

TEST_F(UTCInquiryTest, SendInquiresAndTheStationAnswers) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    g.AISObjects[kSender].DestMMSI1 = 211000005;  // an interrogation's station, kept
    UTCInquiryDialog d(g, kSender);
    d.cmbMMSI_RX_Click(11);  // base station 12
    ASSERT_TRUE(d.cmdSend_Click(1));
    auto m = test::GpsDecode(Written());
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].at("type"), "10");
    EXPECT_EQ(m[0].at("mmsi"), "211000002");
    EXPECT_EQ(m[0].at("dest_mmsi"), "211000012");
    EXPECT_EQ(m[1].at("type"), "11");
    EXPECT_EQ(m[1].at("mmsi"), "211000012");
    for (const std::string& s : Written()) EXPECT_EQ(s.substr(0, 14), "!AIVDM,1,1,,B,") << s;
    EXPECT_EQ(g.AISObjects[kSender].DestMMSI1, 211000005);
    EXPECT_EQ(g.ApplicationMMSI, 211000012);

    // A station no active object has is inquired all the same; none answers.
    host.written.clear();
    g.NoOfBaseStations = 1;
    ASSERT_TRUE(d.cmdSend_Click(0));
    m = test::GpsDecode(Written());
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].at("dest_mmsi"), "211000012");
}

}  // namespace
}  // namespace kw
