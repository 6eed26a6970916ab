#include "decode/handle_abm_bbm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decode/reply_fixture.h"

namespace kw {
namespace {

// Data of the application's messages, armoured by hand:
constexpr const char* kTest = "D5CD";        // six-bit text "TEST", 0 fill bits
constexpr const char* kFI0Hi = "04000PT";    // DAC 1 FI 0, no ack, sequence 0, "HI"; 2 fill bits
constexpr const char* kFI2For16 = "0480D0";  // DAC 1 FI 2 asking for DAC 1 FI 16; 4 fill bits
constexpr const char* kFI25 = "05T0";        // DAC 1 FI 25 and nothing more
constexpr const char* kFI2For40 = "0480J0";  // DAC 1 FI 2 asking for DAC 1 FI 40; 4 fill bits
constexpr const char* kFI2For19 = "0480Dh";  // DAC 1 FI 2 asking for DAC 1 FI 19; 4 fill bits
constexpr const char* kFI40 = "06P0j0";      // DAC 1 FI 40, 25 persons on board; 4 fill bits

// The own ship is Class A 1 (258000101); messages go to base station 11 (258000111).
class HandleABMBBMTest : public test::ReplyTest {
  protected:
    HandleABMBBMTest() { SetOwnShip(1); }
    void SetOwnShip(int slot) {
        g.AISObjects[1].OwnShip = slot == 1;
        g.OwnShipObjectNo = static_cast<Integer>(slot);
    }
    static std::string ABM(const char* channel, int msg, const char* data, int fill,
                           const char* parts = "1,1") {
        return std::string("!AIABM,") + parts + ",1,258000111," + channel + "," + std::to_string(msg) + "," +
               data + "," + std::to_string(fill) + "\r\n";
    }
    static std::string BBM(const char* channel, int msg, const char* data, int fill) {
        return std::string("!AIBBM,1,1,1,") + channel + "," + std::to_string(msg) + "," + data + "," +
               std::to_string(fill) + "\r\n";
    }
};

// Acknowledgement mode x formatter x channel field; sequential identifier 1
// unless the row says otherwise. Every VDO carries the sentence's identifier.
TEST_F(HandleABMBBMTest, AcknowledgementModesFormattersAndChannels) {
    const struct {
        const char* what;
        Integer mode;
        std::string sentence;
        std::vector<std::string> out;
        std::string seqId = "1";
    } cases[] = {
        {"ABM 12, Transmit, channel 0",
         AckMode::Transmit,
         ABM("0", 12, kTest, 0),
         {"VDO 12 from 258000101 to 258000111 on A", "$AIABK,258000111,,12,1,1*51"}},
        {"ABM 12, Transmit and Receive: the addressed station acknowledges to the own ship",
         AckMode::TransmitAndReceive,
         ABM("0", 12, kTest, 0),
         {"VDO 12 from 258000101 to 258000111 on A", "VDM 13 from 258000111 to 258000101 on A",
          "$AIABK,258000111,A,12,1,0*11"}},
        {"channel 2 is B",
         AckMode::TransmitAndReceive,
         ABM("2", 12, kTest, 0),
         {"VDO 12 from 258000101 to 258000111 on B", "VDM 13 from 258000111 to 258000101 on B",
          "$AIABK,258000111,B,12,1,0*12"}},
        {"channel 3: A then B, and an ABK for each",
         AckMode::TransmitAndReceive,
         ABM("3", 6, kFI0Hi, 2),
         {"VDO 6 from 258000101 to 258000111 on A", "VDO 6 from 258000101 to 258000111 on B",
          "VDM 7 from 258000111 to 258000101 on A", "VDM 7 from 258000111 to 258000101 on B",
          "$AIABK,258000111,A,6,1,0*24", "$AIABK,258000111,B,6,1,0*27"}},
        {"channel 3 in Transmit",
         AckMode::Transmit,
         ABM("3", 12, kTest, 0),
         {"VDO 12 from 258000101 to 258000111 on A", "VDO 12 from 258000101 to 258000111 on B",
          "$AIABK,258000111,,12,1,1*51", "$AIABK,258000111,B,12,1,1*13"}},
        {"BBM 8, channel 3: two messages, one ABK",
         AckMode::Transmit,
         BBM("3", 8, kFI0Hi, 2),
         {"VDO 8 from 258000101 on A", "VDO 8 from 258000101 on B", "$AIABK,,,8,1,3*56"}},
        {"BBM 14, Transmit and Receive: no acknowledgement message",
         AckMode::TransmitAndReceive,
         BBM("1", 14, kTest, 0),
         {"VDO 14 from 258000101 on A", "$AIABK,,,14,1,3*6B"}},
        {"No Transmit, ABM", AckMode::NoTransmit, ABM("2", 12, kTest, 0), {"$AIABK,258000111,,12,1,2*52"}},
        {"No Transmit, BBM", AckMode::NoTransmit, BBM("2", 14, kTest, 0), {"$AIABK,,,14,1,2*6A"}},
        {"None", AckMode::None, ABM("0", 6, kFI0Hi, 2), {}},
        {"a content the own ship cannot send is not broadcast",
         AckMode::TransmitAndReceive,
         ABM("0", 6, kFI25, 0),
         {"$AIABK,258000111,,6,1,2*67"}},
        {"message 25 is not handled", AckMode::TransmitAndReceive, ABM("0", 25, kTest, 0), {}},
        {"identifier 9, the highest, stays the message's",
         AckMode::Transmit,
         "!AIBBM,1,1,9,1,14,D5CD,0\r\n",
         {"VDO 14 from 258000101 on A", "$AIABK,,,14,9,3*63"},
         "9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g.AcknowledgementMode = c.mode;
        host.written.clear();
        Receive({c.sentence});
        EXPECT_EQ(Outputs(), c.out);
        for (const std::string& w : Written()) {
            if (w.rfind("!AIVDO,", 0) == 0) {
                EXPECT_EQ(w.substr(0, 13), "!AIVDO,1,1," + c.seqId + ",") << w;
            }
        }
    }
}

TEST_F(HandleABMBBMTest, OwnShipSendsTheTextWithTheApplicationsIdentifier) {
    g.AcknowledgementMode = AckMode::Transmit;
    g.AISObjects[1].SeqMsgId = 7;
    Receive({ABM("0", 12, kTest, 0)});
    const auto sent = Written();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].substr(0, 15), "!AIVDO,1,1,1,A,");
    const auto decoded = test::GpsDecode({sent[0]});
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(decoded[0].at("text"), "TEST");
    EXPECT_EQ(decoded[0].at("seqno"), "1");
    EXPECT_EQ(g.AISObjects[1].Text, "TEST");
    EXPECT_FALSE(g.AISObjects[1].SeqIdFixed);

    // Message 6 with FI 0 takes the application's DAC, FI and text.
    host.written.clear();
    Receive({ABM("0", 6, kFI0Hi, 2)});
    EXPECT_EQ(g.AISObjects[1].DAC, 1);
    EXPECT_EQ(g.AISObjects[1].FI, 0);
    EXPECT_EQ(g.AISObjects[1].Text, "HI");

    // An empty identifier: the own ship's own goes into the message.
    host.written.clear();
    Receive({"!AIABM,1,1,,258000111,0,12,D5CD,\r\n"});
    const auto unnumbered = Written();
    ASSERT_EQ(unnumbered.size(), 2u);
    EXPECT_EQ(unnumbered[0].substr(0, 14), "!AIVDO,1,1,,A,");
    EXPECT_EQ(unnumbered[1], "$AIABK,258000111,,12,,1*60");
}

TEST_F(HandleABMBBMTest, ReportAndPopupWithOrWithoutOwnShip) {
    SetOwnShip(0);
    g.AcknowledgementMode = AckMode::TransmitAndReceive;
    Receive({BBM("1", 14, kTest, 0)});
    EXPECT_TRUE(host.written.empty());
    EXPECT_EQ(LastStatus(), "12:00:00 - Broadcast Safety text message from application received");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Broadcast Safety text message from application received 12:00:00 - TEST");
    EXPECT_EQ(host.boxes[0].style, 64);
    EXPECT_TRUE(host.boxes[0].own);

    Receive({ABM("0", 25, kTest, 0)});
    EXPECT_EQ(LastStatus(), "12:00:00 - ");
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[1].text, " 12:00:00 - ");

    g.PopupMsgDisabled = true;
    Receive({ABM("0", 6, kFI0Hi, 2)});
    EXPECT_EQ(LastStatus(), "12:00:00 - Text message from application to MMSI 258000111 received");
    EXPECT_EQ(host.boxes.size(), 2u);
}

TEST_F(HandleABMBBMTest, FunctionInterrogationGoesOutAndIsAnsweredInModeNone) {
    g.AcknowledgementMode = AckMode::None;
    Receive({ABM("2", 6, kFI2For16, 4)});
    EXPECT_EQ(Outputs(), (std::vector<std::string>{"VDO 6 from 258000101 to 258000111 on B",
                                                   "VDM 6 from 258000111 to 258000101 on A"}));
    const auto decoded = test::GpsDecode(Written());
    ASSERT_EQ(decoded.size(), 2u);
    EXPECT_EQ(decoded[1].at("fid"), "16");
    EXPECT_EQ(g.AISObjects[1].DAC, 1);
    EXPECT_EQ(g.AISObjects[1].FI, 2);
    EXPECT_EQ(g.AISObjects[1].RequestedFI, 16);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(
        host.boxes[0].text,
        "Text message from application to MMSI 258000111 received 12:00:00 - FI Interrogation, DAC 1 FI 16");
}

// FI 40 and FI 19 stand for persons on board and air draught when addressed:
// asked for them, the station answers with its own value (gpsdecode gives
// the raw data after the FI).
TEST_F(HandleABMBBMTest, InterrogationForPersonsOnBoardOrAirDraughtIsAnswered) {
    g.AcknowledgementMode = AckMode::None;
    g.PopupMsgDisabled = true;
    AISObject& station = g.AISObjects[UserSlots::FirstBaseStation];
    station.PersonsOnBoard = 25;
    station.AirDraught = 12.3f;
    const struct {
        const char* data;
        Integer fi;
        const char* reply;
    } cases[] = {
        {kFI2For40, 40, "16:00c8"},  // 25 in 13 bits, 3 spare bits
        {kFI2For19, 19, "16:0f60"},  // 123 decimetres in 11 bits, 5 spare bits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fi);
        host.written.clear();
        Receive({ABM("0", 6, c.data, 4)});
        EXPECT_EQ(Outputs(), (std::vector<std::string>{"VDO 6 from 258000101 to 258000111 on A",
                                                       "VDM 6 from 258000111 to 258000101 on A"}));
        const auto decoded = test::GpsDecode(Written());
        ASSERT_EQ(decoded.size(), 2u);
        EXPECT_EQ(decoded[0].at("fid"), "2");
        EXPECT_EQ(decoded[1].at("fid"), std::to_string(c.fi));
        EXPECT_EQ(decoded[1].count("data") ? decoded[1].at("data") : "", c.reply);
    }

    // The application's own message of FI 40: the own ship sends its persons on board.
    g.AcknowledgementMode = AckMode::Transmit;
    g.AISObjects[1].PersonsOnBoard = 7;
    host.written.clear();
    Receive({ABM("0", 6, kFI40, 4)});
    EXPECT_EQ(Outputs(), (std::vector<std::string>{"VDO 6 from 258000101 to 258000111 on A",
                                                   "$AIABK,258000111,,6,1,1*64"}));
    const auto own = test::GpsDecode(Written());
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].at("fid"), "40");
    EXPECT_EQ(own[0].count("data") ? own[0].at("data") : "", "16:0038");  // 7 in 13 bits
}

TEST_F(HandleABMBBMTest, PartsAreGatheredPerTypeAndIdentifier) {
    g.AcknowledgementMode = AckMode::Transmit;
    g.PopupMsgDisabled = true;
    // A BBM between the parts of an ABM belongs to another message.
    Receive({ABM("0", 12, kTest, 0, "2,1")});
    Receive({BBM("0", 14, kTest, 0)});
    host.written.clear();
    Receive({ABM("0", 12, kTest, 0, "2,2")});
    EXPECT_EQ(g.AISObjects[1].Text, "TESTTEST");
    EXPECT_EQ(Outputs().size(), 2u);

    // A part that does not follow on drops the message.
    host.written.clear();
    Receive({ABM("0", 12, kTest, 0, "3,1"), ABM("0", 12, kTest, 0, "3,3")});
    EXPECT_TRUE(host.written.empty());
    EXPECT_EQ(g.Rx.DroppedPartialMessages, 1);
    Receive({ABM("0", 12, kTest, 0, "3,2")});
    EXPECT_TRUE(host.written.empty());
}

// An application's message runs to nine sentences: cut into 4 or 9 it is
// joined and sent once, into 10 it belongs to nothing.
TEST_F(HandleABMBBMTest, UpToNineSentencesMakeOneMessage) {
    g.AcknowledgementMode = AckMode::Transmit;
    g.PopupMsgDisabled = true;
    const std::string data = "04000PDhht";  // DAC 1 FI 0, no ack, sequence 0, "HELLO"; 2 fill bits
    for (const int total : {4, 9, 10}) {
        SCOPED_TRACE(total);
        host.written.clear();
        g.AISObjects[1].Text.clear();
        const long dropped = g.Rx.DroppedSentences;
        // One character a sentence, the rest in the last; to Class A 2.
        for (int n = 1; n <= total; ++n) {
            const std::string part = n < total ? data.substr(static_cast<std::size_t>(n - 1), 1)
                                               : data.substr(static_cast<std::size_t>(n - 1));
            Receive({"!AIABM," + std::to_string(total) + "," + std::to_string(n) + ",1,258000102,0,6," +
                     part + "," + (n < total ? "0" : "2") + "\r\n"});
        }
        if (total <= 9) {
            EXPECT_EQ(Outputs(), (std::vector<std::string>{"VDO 6 from 258000101 to 258000102 on A",
                                                           "$AIABK,258000102,,6,1,1*66"}));
            EXPECT_EQ(g.AISObjects[1].Text, "HELLO");
            EXPECT_EQ(g.Rx.DroppedSentences, dropped);
        } else {
            EXPECT_TRUE(host.written.empty());
            EXPECT_EQ(g.Rx.DroppedSentences, dropped + total);
        }
    }
}

}  // namespace
}  // namespace kw
