#include "decode/handle_vdm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global_module.h"
#include "core/settings.h"
#include "decode/input_dispatch.h"
#include "decode/replies.h"
#include "decode/reply_fixture.h"
#include "decode/vdm_reception.h"
#include "encode/addressed_broadcast.h"
#include "encode/ais_message.h"
#include "encode/other_sentences.h"
#include "support/gpsdecode.h"
#include "support/recording_host.h"

namespace kw {
namespace {

using namespace UserSlots;

constexpr Long kPeer = 366000001;  // the station on the channel that asks

class HandleVDMTest : public test::ReplyTest {
  protected:
    // The sentences of message code of a peer station, as received lines.
    std::vector<std::string> Compose(AISObject& peer, Integer code, Long dest,
                                     const std::string& channel = "B") {
        AISMessageArray msg;
        Integer n = 0;
        Build_AISMessage(g, "AI", channel, peer, code, dest, {}, 0, msg, n, false);
        std::vector<std::string> out;
        for (int i = 1; i <= n; ++i) out.push_back(msg[i] + "\r\n");
        return out;
    }
    AISObject Peer() {
        AISObject p;
        p.MMSI = kPeer;
        return p;
    }
    std::vector<std::string> Inquiry(Long dest) {
        AISObject p = Peer();
        p.DestMMSI1 = dest;
        return Compose(p, 10, 0);
    }
    std::vector<std::string> BinaryRequest(Long dest, Integer FI, Integer reqDAC = 0, Integer reqFI = 0) {
        AISObject p = Peer();
        p.DAC = 1;
        p.FI = FI;
        p.RequestedDAC = reqDAC;
        p.RequestedFI = reqFI;
        return Compose(p, MsgType::Msg6FI, dest);
    }
    // An addressed text (message 6, DAC 1 FI 0, or message 12) with sequence number 2.
    std::vector<std::string> Addressed(Integer code, Long dest) {
        AISObject p = Peer();
        p.DAC = 1;
        p.FI = 0;
        p.SeqMsgId = 2;
        p.SeqIdFixed = true;
        p.Text = "TEST";
        return Compose(p, code, dest);
    }
};

// The acknowledged sequence number of a message 7 or 13 sentence.
int AckSeqNo(const std::string& sentence) {
    VDMRecord f;
    EXPECT_TRUE(Split_VDMFields(sentence, f));
    BitArray bits(kRxBits);
    Dearmour_Payload(f.Payload, bits);
    return static_cast<int>(Bits_To_Value(bits, Msg7Layout::SeqNo1));
}

TEST_F(HandleVDMTest, InquiryIsAnsweredByTheAddressedStationWithMessage11) {
    Receive(Inquiry(258000102));
    const auto sent = Written();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].substr(0, 15), "!AIVDM,1,1,,B,;");  // on the inquiry's channel
    const auto decoded = test::GpsDecode(sent);
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(decoded[0].at("type"), "11");
    EXPECT_EQ(decoded[0].at("mmsi"), "258000102");
    EXPECT_EQ(LastStatus(),
              "12:00:00 - Message 10, UTC and Date requiry received by 258000102. "
              "Message 11,UTC and Date response, sent");
    // Through the station's own transmitter, which reported the send first.
    ASSERT_GE(host.statusTexts.size(), 2u);
    EXPECT_NE(host.statusTexts[host.statusTexts.size() - 2].second.find("sent from OBJECT 2"),
              std::string::npos);
}

TEST_F(HandleVDMTest, InquiryToNoActiveStationIsDroppedSilently) {
    for (const Long dest :
         {Long{258000104} /* Class A 4, not active */, Long{258000128} /* long range */, Long{123456789}}) {
        Receive(Inquiry(dest));
        EXPECT_TRUE(host.written.empty()) << dest;
        EXPECT_TRUE(host.statusTexts.empty()) << dest;
    }
}

// Which station answers an MMSI that several objects share, and which
// acknowledges.
TEST_F(HandleVDMTest, StationSearches) {
    const Long shared = 244000000;
    const struct {
        std::vector<int> slots;  // the objects given the shared MMSI
        int replies, acknowledges;
    } cases[] = {
        {{3, FirstBaseStation}, 3, 3},
        {{FirstBaseStation, FirstSAR, FirstAtoN}, FirstAtoN, FirstBaseStation},
        {{FirstClassB, FirstSART}, FirstSART, FirstClassB},
        {{FirstSART}, FirstSART, 0},       // AIS-SART objects do not acknowledge
        {{FirstLongRange}, 0, 0},          // long-range objects do neither
        {{4, FirstBaseStation + 1}, 0, 0}  // inactive slots
    };
    for (const auto& c : cases) {
        for (int slot : c.slots) g.AISObjects[slot].MMSI = shared;
        EXPECT_EQ(Find_ReplyStation(g, shared), c.replies) << c.slots[0];
        EXPECT_EQ(Find_ObjectByMMSI(g, shared), c.acknowledges) << c.slots[0];
        for (int slot : c.slots) g.AISObjects[slot].MMSI = 258000100 + slot;
    }
}

// FI 40 and FI 19 stand for persons on board and air draught when addressed
// (the numbering in which they replace FI 16 and FI 15): the station answers
// with its own value, which gpsdecode gives as the raw data after the FI.
TEST_F(HandleVDMTest, FunctionRequestIsAnsweredOnChannelAWithTheRequestedFI) {
    AISObject& station = g.AISObjects[FirstBaseStation];
    station.PersonsOnBoard = 25;
    station.AirDraught = 12.3f;
    const struct {
        Integer fi;
        const char* data;  // nullptr: gpsdecode reads the content field by field
    } cases[] = {
        {4, nullptr},
        {40, "16:00c8"},  // 25 in 13 bits, 3 spare bits
        {19, "16:0f60"},  // 123 decimetres in 11 bits, 5 spare bits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fi);
        host.written.clear();
        Receive(BinaryRequest(258000111, 2, 1, c.fi));
        EXPECT_EQ(station.DAC, 1);
        EXPECT_EQ(station.FI, c.fi);  // and stays so
        const auto sent = Written();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].substr(0, 14), "!AIVDM,1,1,,A,");
        const auto decoded = test::GpsDecode(sent);
        ASSERT_EQ(decoded.size(), 1u);
        EXPECT_EQ(decoded[0].at("type"), "6");
        EXPECT_EQ(decoded[0].at("mmsi"), "258000111");
        EXPECT_EQ(decoded[0].at("dest_mmsi"), "366000001");
        EXPECT_EQ(decoded[0].at("dac"), "1");
        EXPECT_EQ(decoded[0].at("fid"), std::to_string(c.fi));
        if (c.data) {
            EXPECT_EQ(decoded[0].count("data") ? decoded[0].at("data") : "", c.data);
        }
        EXPECT_EQ(LastStatus(),
                  "12:00:00 - Binary Message FI=2, FI Interrogation received by 258000111 from 366000001. "
                  "Reply with DAC 1 FI " +
                      std::to_string(c.fi) + " (if relevant) sent");
    }

    // Nobody has the MMSI: nothing is sent, the report is written all the same.
    host.written.clear();
    Receive(BinaryRequest(123456789, 2, 1, 16));
    EXPECT_TRUE(host.written.empty());
    EXPECT_EQ(LastStatus(),
              "12:00:00 - Binary Message FI=2, FI Interrogation received by 123456789 from 366000001. "
              "Reply with DAC 1 FI 16 (if relevant) sent");
}

TEST_F(HandleVDMTest, CapabilityRequestToAnAISSARTIsAnsweredButOtherBinaryIsNotAcknowledged) {
    Receive(BinaryRequest(970000001, 3, 1));
    auto decoded = test::GpsDecode(Written());
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(decoded[0].at("mmsi"), "970000001");
    EXPECT_EQ(decoded[0].at("dac"), "1");
    EXPECT_EQ(decoded[0].at("fid"), "4");
    EXPECT_EQ(
        LastStatus(),
        "12:00:00 - Binary Message FI=3, Capability Interrogation received by 970000001 from 366000001. "
        "Capatibility Reply (FI=4) sent");

    host.written.clear();
    Receive(BinaryRequest(970000001, 1));
    EXPECT_TRUE(host.written.empty());
}

// An addressed message 6 or 12 to base station 11 in every acknowledgement
// mode, with and without an own ship (Class A 1).
TEST_F(HandleVDMTest, AcknowledgementModeMatrix) {
    const Long bs = 258000111;
    for (const Integer code : {Integer{6}, Integer{12}}) {
        const Integer ackType = code == 6 ? 7 : 13;
        const std::vector<std::string> received = Addressed(code, bs);
        ASSERT_EQ(received.size(), 1u);
        for (const int ownShip : {0, 1}) {
            for (const Integer mode :
                 {AckMode::None, AckMode::NoTransmit, AckMode::Transmit, AckMode::TransmitAndReceive}) {
                SCOPED_TRACE("message " + std::to_string(code) + ", own ship " + std::to_string(ownShip) +
                             ", mode " + std::to_string(mode));
                g.OwnShipObjectNo = static_cast<Integer>(ownShip);
                g.AcknowledgementMode = mode;
                host.written.clear();
                Receive(received);
                const auto sent = Written();

                std::vector<std::string> acks;  // what must be acknowledged, by whom
                std::size_t relayed = 0;
                if (ownShip == 0) {
                    acks.push_back(std::to_string(bs));
                } else if (mode >= AckMode::Transmit) {
                    relayed = 1;
                    if (mode == AckMode::TransmitAndReceive) acks.push_back(std::to_string(bs));
                }
                ASSERT_EQ(sent.size(), relayed + acks.size());
                if (relayed) {
                    EXPECT_EQ(sent[0], VDM_To_VDO("AI", received[0]));
                    EXPECT_EQ(sent[0].substr(0, 7), "!AIVDO,");
                }
                if (acks.empty()) continue;
                const std::string& ack = sent.back();
                EXPECT_EQ(ack.substr(0, 14), "!AIVDM,1,1,,B,");  // the received channel
                const auto decoded = test::GpsDecode({ack});
                ASSERT_EQ(decoded.size(), 1u);
                EXPECT_EQ(decoded[0].at("type"), std::to_string(ackType));
                EXPECT_EQ(decoded[0].at("mmsi"), acks[0]);
                EXPECT_EQ(decoded[0].at("mmsi1"), "366000001");
                EXPECT_EQ(AckSeqNo(ack), 2);
            }
        }
    }
}

TEST_F(HandleVDMTest, OwnShipAcknowledgesWhateverTheDestination) {
    g.OwnShipObjectNo = 1;
    g.AcknowledgementMode = AckMode::TransmitAndReceive;
    Receive(Addressed(12, 211999999));
    const auto sent = Written();
    ASSERT_EQ(sent.size(), 2u);
    const auto decoded = test::GpsDecode({sent[1]});
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(decoded[0].at("type"), "13");
    EXPECT_EQ(decoded[0].at("mmsi"), "211999999");
}

TEST_F(HandleVDMTest, OwnShipPassesOnAWholeTwoSentenceMessageOnly) {
    g.OwnShipObjectNo = 1;
    g.AcknowledgementMode = AckMode::Transmit;
    AISObject p = Peer();
    p.Name = "PEER";
    p.Destination = "SOMEWHERE";
    p.SeqMsgId = 4;  // stepped to 5 by the framing
    const auto received = Compose(p, 5, 0, "A");
    ASSERT_EQ(received.size(), 2u);

    Receive({received[0]});
    EXPECT_TRUE(host.written.empty());
    EXPECT_EQ(g.AISObjects[1].SeqMsgId, 5);  // the own ship continues from the received identifier
    Receive({received[1]});
    const auto sent = Written();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], VDM_To_VDO("AI", received[0]));
    EXPECT_EQ(sent[1], VDM_To_VDO("AI", received[1]));
    const auto decoded = test::GpsDecode(sent);
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(decoded[0].at("type"), "5");
    EXPECT_EQ(decoded[0].at("mmsi"), "366000001");

    // Its first sentence lost: the second alone is not passed on, and no
    // earlier sentence with it.
    host.written.clear();
    Receive({received[1]});
    EXPECT_TRUE(host.written.empty());
}

// A sender's message under way is not lost while many other senders start
// theirs: its first sentence from source 1, the first sentences of the same
// message from sources 2 to 61, then source 1's second sentence.
TEST_F(HandleVDMTest, AMessageUnderWayOutlastsSixtyOtherSenders) {
    AISObject p = Peer();
    p.SeqMsgId = 2;
    p.SeqIdFixed = true;
    p.Text = "SECURITE SECURITE SECURITE DRIFTING CONTAINER REPORTED NEAR THE FAIRWAY BUOY";
    const std::vector<std::string> parts = Compose(p, 12, 258000102);
    ASSERT_EQ(parts.size(), 2u);
    const auto from = [&](int source, std::string line) { Handle_InputSentence(g, line, source); };
    from(1, parts[0]);
    for (int source = 2; source <= 61; ++source) {
        g.hub.Advance(5);
        from(source, parts[0]);
    }
    EXPECT_TRUE(host.written.empty());
    g.hub.Advance(5);
    from(1, parts[1]);
    const auto sent = Written();
    ASSERT_EQ(sent.size(), 1u);
    const auto decoded = test::GpsDecode({sent[0]});
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(decoded[0].at("type"), "13");
    EXPECT_EQ(decoded[0].at("mmsi"), "258000102");
    EXPECT_EQ(decoded[0].at("mmsi1"), "366000001");
    EXPECT_EQ(AckSeqNo(sent[0]), 2);
    EXPECT_EQ(g.Rx.DroppedPartialMessages, 0);
}

TEST_F(HandleVDMTest, OwnShipRelaysNoVDOAndNothingUnprintable) {
    g.OwnShipObjectNo = 1;
    g.AcknowledgementMode = AckMode::TransmitAndReceive;
    // Its own output come back: neither passed on nor acknowledged.
    Receive({VDM_To_VDO("AI", Addressed(6, 258000111)[0]) + "\r\n"});
    EXPECT_TRUE(host.written.empty());

    // Nor is a message whose first sentence was a VDO.
    AISObject p = Peer();
    const auto two = Compose(p, 5, 0, "A");
    ASSERT_EQ(two.size(), 2u);
    Receive({VDM_To_VDO("AI", two[0]) + "\r\n", two[1]});
    EXPECT_TRUE(host.written.empty());

    // A control character inside a sentence would reach the channel as a line
    // of its own; such a sentence is not passed on.
    Receive({"!AIVDM,1,1,,A,13u?etPv2;\r$GPZDA,0\r\n"});
    EXPECT_TRUE(host.written.empty());

    // A sequential identifier of more than one digit is no identifier.
    g.AISObjects[1].SeqMsgId = 3;
    Receive({"!AIVDM,2,1,12,A,13u?etPv2;,0\r\n"});
    EXPECT_EQ(g.AISObjects[1].SeqMsgId, 3);
}

TEST_F(HandleVDMTest, EmptyChannelFieldGivesAnEmptyChannelInTheReply) {
    Receive({"!AIVDM,1,1,,,:5MlU41GMK6@,0\r\n"});  // a real inquiry to 366832740
    EXPECT_TRUE(host.written.empty());
    g.AISObjects[2].MMSI = 366832740;
    Receive({"!AIVDM,1,1,,,:5MlU41GMK6@,0\r\n"});
    const auto sent = Written();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].substr(0, 13), "!AIVDM,1,1,,,");
}

}  // namespace
}  // namespace kw
