// The running program answers what a client sends it over TCP: a UTC and
// date inquiry with message 11 of the addressed Class A vessel, which
// gpsdecode reads with the vessel's MMSI and the current UTC time; an AIR
// interrogation with the requested message of the vessel and an ABK; function
// requests for persons on board (FI 40) and air draught (FI 19), from a
// station on the channel and through the own ship's ABM, with the vessel's
// values.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <memory>

#include "core/global_module.h"
#include "core/settings.h"
#include "e2e/e2e_support.h"
#include "encode/ais_message.h"
#include "encode/sentences.h"

namespace kw::e2e {
namespace {

// Seconds since 1970 of gpsd's "YYYY-MM-DDThh:mm:ssZ"; -1 when malformed.
long long UTCSeconds(const std::string& text) {
    std::tm t{};
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ", &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour,
                    &t.tm_min, &t.tm_sec) != 6)
        return -1;
    t.tm_year -= 1900;
    t.tm_mon -= 1;
    return static_cast<long long>(timegm(&t));
}

// Message 11 sentences: their payload starts with the six-bit code of 11.
bool IsMsg11(const std::string& sentence) { return sentence.rfind("!AIVDM,1,1,,B,;", 0) == 0; }

// One-sentence message 6, VDM or VDO: the payload starts with "6".
bool IsMsg6(const std::string& sentence) {
    if (sentence.rfind("!AIVD", 0) != 0 || sentence.compare(6, 5, ",1,1,") != 0) return false;
    std::size_t at = 0;
    for (int comma = 0; comma < 5 && at != std::string::npos; ++comma) at = sentence.find(',', at + 1);
    return at != std::string::npos && sentence.compare(at + 1, 1, "6") == 0;
}

// The default scenario served over TCP, with what a test changes in it, run
// by the real program with a client connected.
class ProgramReplies : public ::testing::Test {
  protected:
    ProgramReplies() { EnsureApp(); }
    // Writes the scenario, starts the program and connects the client.
    void Start(const QStringList& extraEnv = {}) {
        ASSERT_TRUE(dir.isValid());
        ASSERT_GE(s.g().NoOfVessels, 2);
        ASSERT_TRUE(s.Write(dir.path()));
        run = std::make_unique<ProgramRun>(dir.path(), extraEnv);
        ASSERT_TRUE(client.Connect(port, *run)) << run->Output();
    }
    Long Vessel2() { return s.g().AISObjects[2].MMSI; }
    // A station's UTC inquiry to the vessel in slot 2, on channel B.
    std::string InquiryToVessel2() { return UTCInquiryTo(Vessel2()); }
    // Waits for the first message 11 at or after line `from`; empty when none came.
    std::string AwaitMsg11(std::size_t from = 0) {
        std::string reply;
        WaitUntil(
            [&] {
                const auto sentences = client.Sentences();
                const auto it = std::find_if(
                    sentences.begin() + static_cast<std::ptrdiff_t>(std::min(from, sentences.size())),
                    sentences.end(), IsMsg11);
                if (it != sentences.end()) reply = *it;
                return !reply.empty() || !run->Running();
            },
            10000);
        return reply;
    }

    QTemporaryDir dir;
    Scenario s;
    const quint16 port = s.ServeTcp();
    std::unique_ptr<ProgramRun> run;
    LineClient client;
};

TEST_F(ProgramReplies, UTCInquiryOverTcpIsAnsweredWithMessage11) {
    s.g().UTCOffset = 0;  // with TZ=UTC the local clock is UTC
    const Long vessel2 = Vessel2();
    ASSERT_NO_FATAL_FAILURE(Start({"TZ=UTC"}));

    ASSERT_TRUE(client.Send(InquiryToVessel2()));
    const std::string reply = AwaitMsg11();
    EXPECT_FALSE(reply.empty()) << client.Lines().size() << " lines, none of them message 11";
    ASSERT_TRUE(run->Running()) << run->Output();
    ASSERT_FALSE(reply.empty());
    const long long now = static_cast<long long>(std::time(nullptr));

    const auto decoded = test::GpsDecode({reply});
    ASSERT_EQ(decoded.size(), 1u) << reply;
    EXPECT_EQ(decoded[0].at("type"), "11");
    EXPECT_EQ(Num(decoded[0], "mmsi"), vessel2);
    const long long sent = UTCSeconds(decoded[0].at("timestamp"));
    EXPECT_LE(std::llabs(sent - now), 2) << decoded[0].at("timestamp");
    ExpectSoundLines(client.Lines());
}

TEST_F(ProgramReplies, AIROverTcpIsAnsweredWithTheMessageAndAnABK) {
    s.g().AcknowledgementMode = AckMode::Transmit;
    const Long vessel2 = Vessel2();
    ASSERT_NO_FATAL_FAILURE(Start());

    // Message 3, which a Class A vessel never sends on its own, on channel B.
    ASSERT_TRUE(client.Send("$ECAIR," + std::to_string(vessel2) + ",3,,,,,,,B,,,\r\n"));
    const std::string ack = "$AIABK," + std::to_string(vessel2) + ",,3,,3";
    std::size_t at = 0;
    EXPECT_TRUE(WaitUntil(
        [&] {
            const auto sentences = client.Sentences();
            for (at = 0; at < sentences.size(); ++at)
                if (sentences[at].rfind(ack + "*", 0) == 0) return true;
            return !run->Running();
        },
        10000))
        << client.Lines().size() << " lines, none of them " << ack;
    ASSERT_TRUE(run->Running()) << run->Output();
    const auto sentences = client.Sentences();
    ASSERT_LT(at, sentences.size());
    ASSERT_GE(at, 1u);
    // The reply comes right before its acknowledgement.
    const std::string& reply = sentences[at - 1];
    EXPECT_EQ(reply.substr(0, 14), "!AIVDM,1,1,,B,");
    const auto decoded = test::GpsDecode({reply});
    ASSERT_EQ(decoded.size(), 1u) << reply;
    EXPECT_EQ(decoded[0].at("type"), "3");
    EXPECT_EQ(Num(decoded[0], "mmsi"), vessel2);
    ExpectSoundLines(client.Lines());
}

TEST_F(ProgramReplies, FunctionRequestsForPersonsOnBoardAndAirDraughtAreAnswered) {
    s.g().AcknowledgementMode = AckMode::None;
    s.g().PopupMsgDisabled = true;
    s.g().AISObjects[1].OwnShip = true;
    s.g().AISObjects[2].PersonsOnBoard = 25;
    s.g().AISObjects[2].AirDraught = 12.3f;
    const Long own = s.g().AISObjects[1].MMSI;
    const Long vessel2 = Vessel2();
    ASSERT_NO_FATAL_FAILURE(Start());

    // The application asks vessel 2 for FI 40 through the own ship (DAC 1 FI 2
    // asking for DAC 1 FI 40); a station on the channel asks it for FI 19.
    std::string abm = "!AIABM,1,1,1," + std::to_string(vessel2) + ",0,6,0480J0,4";
    AppendChecksum(abm);
    ASSERT_TRUE(client.Send(abm + "\r\n"));
    ASSERT_TRUE(client.Send(FIRequestTo(vessel2, 19)));

    // Message 6 of the program by its source and FI, as gpsdecode reads it.
    std::map<std::pair<long, std::string>, test::GpsdObject> sent;
    auto seen = [&](long mmsi, const char* fid) { return sent.count({mmsi, fid}) > 0; };
    auto message = [&](long mmsi, const char* fid) { return sent.at({mmsi, fid}); };
    std::size_t read = 0;
    EXPECT_TRUE(WaitUntil(
        [&] {
            const auto sentences = client.Sentences();
            for (; read < sentences.size(); ++read) {
                if (!IsMsg6(sentences[read])) continue;
                const auto decoded = test::GpsDecode({sentences[read]});
                if (decoded.size() == 1 && decoded[0].count("fid"))
                    sent[{Num(decoded[0], "mmsi"), decoded[0].at("fid")}] = decoded[0];
            }
            return (seen(vessel2, "40") && seen(vessel2, "19")) || !run->Running();
        },
        10000))
        << client.Lines().size() << " lines, not both replies";
    ASSERT_TRUE(run->Running()) << run->Output();
    ASSERT_TRUE(seen(own, "2")) << "the own ship's interrogation";
    EXPECT_EQ(Num(message(own, "2"), "dest_mmsi"), vessel2);
    ASSERT_TRUE(seen(vessel2, "40"));
    EXPECT_EQ(Num(message(vessel2, "40"), "dest_mmsi"), own);
    EXPECT_EQ(message(vessel2, "40").at("data"), "16:00c8");  // 25 in 13 bits, 3 spare bits
    ASSERT_TRUE(seen(vessel2, "19"));
    EXPECT_EQ(Num(message(vessel2, "19"), "dest_mmsi"), 366000001);
    EXPECT_EQ(message(vessel2, "19").at("data"), "16:0f60");  // 123 decimetres in 11 bits, 5 spare bits
    ExpectSoundLines(client.Lines());
}

// The program as a user runs it: a received sentence that opens a box does
// not hold up the next one on the same connection.
TEST_F(ProgramReplies, ABoxRaisedByInputDoesNotHoldUpTheNextSentence) {
    s.g().AISObjects[1].OwnShip = true;  // a VSD opens its pop-up
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(client.Send("$ECVSD,70,12.5,25,HAMBURG,143000,17,05,0,0*" +
                            NMEA_Checksum("$ECVSD,70,12.5,25,HAMBURG,143000,17,05,0,0") + "\r\n"));
    ASSERT_TRUE(client.Send("$ECAIR,99999999999999,3,,,,,,,B,,,\r\n"));  // the parser's error box
    // Nobody answers the boxes: input they held up would wait for good, so
    // an answer within the wait, however slow the machine, is the proof.
    ASSERT_TRUE(client.Send(InquiryToVessel2()));
    const std::string reply = AwaitMsg11();
    ASSERT_TRUE(run->Running()) << run->Output();
    ASSERT_FALSE(reply.empty()) << client.Lines().size() << " lines, none of them message 11";
    const auto decoded = test::GpsDecode({reply});
    ASSERT_EQ(decoded.size(), 1u) << reply;
    EXPECT_EQ(Num(decoded[0], "mmsi"), Vessel2());
    // The VSD was taken (its pop-up opens whenever one is): the own ship's
    // message 5 carries the new destination.
    std::vector<std::string> own;
    for (const std::string& line : client.Sentences())
        if (line.rfind("!AIVDO", 0) == 0) own.push_back(line);
    bool hamburg = false;
    for (const auto& m : test::GpsDecode(own))
        hamburg = hamburg || (m.at("type") == "5" && m.at("destination") == "HAMBURG");
    EXPECT_TRUE(hamburg);
}

}  // namespace
}  // namespace kw::e2e
