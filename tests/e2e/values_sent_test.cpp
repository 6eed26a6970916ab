// The running program sends what a configuration file holds as the user
// means it: an aid to navigation named "AtoN 1" goes out in message 21 as
// "ATON 1" (gpsdecode), and a wind gust of -1 knots in FI 11, which a
// station on the channel asks a vessel for, as 0, not as 127 (not
// available). gpsdecode reads the message 6 and its DAC and FI; neither it
// nor libais reads FI 11's fields in message 6, so they are read from the
// bits with the encoder's layout.
#include <gtest/gtest.h>

#include <optional>

#include "core/global_module.h"
#include "core/settings.h"
#include "e2e/e2e_support.h"
#include "encode/ais_message.h"
#include "encode/app_data.h"
#include "encode/encode_test_util.h"
#include "encode/message_test_util.h"
#include "encode/fi_imo236.h"

namespace kw::e2e {
namespace {

TEST(ProgramValuesSent, ALowerCaseNameAndANegativeWindGustFromTheFile) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    EnsureApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Scenario s;
    const quint16 port = FreeTcpPort();
    s.g().CommType = CommKind::TCPServer;
    s.g().TCPPort = port;
    s.g().PopupMsgDisabled = true;
    ASSERT_GE(s.g().NoOfAtoN, 1);
    ASSERT_GE(s.g().NoOfVessels, 2);
    AISObject& aton = s.g().AISObjects[UserSlots::FirstAtoN];
    aton.Name = "AtoN 1";
    const long atonMMSI = aton.MMSI;
    AISObject& vessel = s.g().AISObjects[2];
    vessel.Met.WindGust = -1;
    vessel.Met.AvgWindSpeed = 12;
    const long vesselMMSI = vessel.MMSI;
    ASSERT_TRUE(s.Write(dir.path()));

    ProgramRun run(dir.path());
    LineClient client;
    ASSERT_TRUE(client.Connect(port, kStartMs)) << run.Output();

    // A station on the channel asks the vessel for FI 11 (DAC 1 FI 2).
    ASSERT_TRUE(client.Send(FIRequestTo(vesselMMSI, 11)));

    // The aid to navigation's message 21 and the vessel's FI 11, whole.
    std::optional<test::GpsdObject> msg21;
    std::vector<std::string> fi11;
    std::size_t read = 0;
    EXPECT_TRUE(WaitUntil(
        [&] {
            const auto messages = CompleteMessages(client.Sentences());
            for (; read < messages.size(); ++read) {
                const auto decoded = test::GpsDecode(messages[read]);
                if (decoded.size() != 1) continue;
                const test::GpsdObject& d = decoded[0];
                if (d.at("type") == "21" && Num(d, "mmsi") == atonMMSI) msg21 = d;
                if (d.at("type") == "6" && Num(d, "mmsi") == vesselMMSI && d.count("fid") && d.at("fid") == "11")
                    fi11 = messages[read];
            }
            return (msg21 && !fi11.empty()) || !run.Running();
        },
        kReportsMs))
        << client.Lines().size() << " lines, not both messages";
    ASSERT_TRUE(run.Running()) << run.Output();
    ASSERT_TRUE(msg21.has_value());
    EXPECT_EQ(msg21->at("name"), "ATON 1");
    ASSERT_FALSE(fi11.empty());
    std::string payload;
    for (const std::string& sentence : fi11) payload += test::SentenceField(sentence, 5);
    const std::string bits = test::PayloadBits(payload);
    constexpr int kData = 89;  // message 6's first data bit
    EXPECT_EQ(test::FieldValue(bits, At(FI11Layout::WindGust, kData)), 0);
    EXPECT_EQ(test::FieldValue(bits, At(FI11Layout::AvgWindSpeed, kData)), 12);
    ExpectSoundLines(client.Lines());
}

}  // namespace
}  // namespace kw::e2e
