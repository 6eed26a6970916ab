// The running program sends what a configuration file holds as the user
// means it: an aid to navigation named "AtoN 1" goes out in message 21 as
// "ATON 1" (gpsdecode), and a wind gust of -1 knots in FI 11, which a
// station on the channel asks a vessel for, as 0, not as 127 (not
// available), a route's sender classification 5 in FI 28 as 5, not 1, and a
// tidal window's month and hour "not available" in FI 14 as month 0 and
// hour 24, and an area notice's description "not available" in FI 23 as 127.
// gpsdecode reads the message 6 and its DAC and FI; neither it
// nor libais reads FI 11's fields in message 6, so they are read from the
// bits with the encoder's layout.
#include <gtest/gtest.h>

#include <QFile>
#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/global_module.h"
#include "core/settings.h"
#include "e2e/e2e_support.h"
#include "encode/ais_message.h"
#include "encode/app_data.h"
#include "encode/encode_test_util.h"
#include "encode/fi_area_notice.h"
#include "encode/fi_imo236.h"
#include "encode/message_test_util.h"

namespace kw::e2e {
namespace {

// The default scenario on a TCP server at a free port, to be edited and
// written by each test; what the program sends is read with gpsdecode.
class ProgramValuesSent : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
        EnsureApp();
        ASSERT_TRUE(dir.isValid());
    }
    // Hands every whole message that gpsdecode reads among what the client
    // received (its sentences and the reading) to look, once, until done
    // holds or the program ends; false when the time ran out first.
    static bool ReadMessages(
        const LineClient& client, const ProgramRun& run,
        const std::function<void(const std::vector<std::string>&, const test::GpsdObject&)>& look,
        const std::function<bool()>& done) {
        std::size_t read = 0;
        return WaitUntil(
            [&] {
                const auto messages = CompleteMessages(client.Sentences());
                for (; read < messages.size(); ++read) {
                    const auto decoded = test::GpsDecode(messages[read]);
                    if (decoded.size() == 1) look(messages[read], decoded[0]);
                }
                return done() || !run.Running();
            },
            kReportsMs);
    }

    // Writes the scenario as Kelpwind10.ini, changed by edit as a user's
    // editor would change it.
    void WriteEdited(const std::function<QByteArray(const QByteArray&)>& edit) {
        ASSERT_TRUE(s.Write(dir.path()));
        QFile f(dir.filePath("Kelpwind10.ini"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray text = edit(f.readAll());
        f.close();
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(text), text.size());
    }
    // Waits for a message 5 of mmsi (gpsdecode), then closes the program
    // with its exit save; the state the saved file holds, and the boxes its
    // read shows in host.
    std::unique_ptr<Global_Module> SendsMessage5ThenSaves(long mmsi, test::RecordingHost& host) {
        ProgramRun run(dir.path());
        LineClient client;
        EXPECT_TRUE(client.Connect(port, run)) << "no channel: " << run.Output();
        std::optional<test::GpsdObject> msg5;
        EXPECT_TRUE(ReadMessages(
            client, run,
            [&](const std::vector<std::string>&, const test::GpsdObject& d) {
                if (d.at("type") == "5" && Num(d, "mmsi") == mmsi) msg5 = d;
            },
            [&] { return msg5.has_value(); }))
            << client.Lines().size() << " lines, no message 5 of MMSI " << mmsi;
        EXPECT_TRUE(run.Running()) << run.Output();
        EXPECT_TRUE(msg5.has_value());
        EXPECT_TRUE(WaitUntil([&] { return run.Catches(SIGTERM) || !run.Running(); }, kUntilTheRunEnds))
            << run.Output();
        run.Signal(SIGTERM);
        EXPECT_TRUE(run.WaitForEnd(kUntilTheRunEnds)) << run.Output();
        return ReadBack(dir.filePath("Kelpwind10.ini"), host);
    }

    // The scenario written, the program started: a station on the channel
    // asks the vessel mmsi for FI fi (DAC 1 FI 2), and the reply's sentences
    // and gpsdecode's reading are given to check (nothing when none came).
    void AskForFI(
        long mmsi, int fi,
        const std::function<void(const std::vector<std::string>&, const test::GpsdObject&)>& check) {
        ASSERT_TRUE(s.Write(dir.path()));
        ProgramRun run(dir.path());
        LineClient client;
        ASSERT_TRUE(client.Connect(port, run)) << run.Output();
        ASSERT_TRUE(client.Send(FIRequestTo(mmsi, fi)));
        std::vector<std::string> sentences;
        std::optional<test::GpsdObject> reply;
        EXPECT_TRUE(ReadMessages(
            client, run,
            [&](const std::vector<std::string>& m, const test::GpsdObject& d) {
                if (d.at("type") == "6" && Num(d, "mmsi") == mmsi && d.count("fid") &&
                    d.at("fid") == std::to_string(fi)) {
                    sentences = m;
                    reply = d;
                }
            },
            [&] { return reply.has_value(); }))
            << client.Lines().size() << " lines, no FI " << fi << " of the vessel";
        ASSERT_TRUE(run.Running()) << run.Output();
        ASSERT_TRUE(reply.has_value());
        check(sentences, *reply);
        ExpectSoundLines(client.Lines());
    }

    QTemporaryDir dir;
    Scenario s;
    const quint16 port = s.ServeTcp();
};

TEST_F(ProgramValuesSent, ALowerCaseNameAndANegativeWindGustFromTheFile) {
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
    ASSERT_TRUE(client.Connect(port, run)) << run.Output();

    // A station on the channel asks the vessel for FI 11 (DAC 1 FI 2).
    ASSERT_TRUE(client.Send(FIRequestTo(vesselMMSI, 11)));

    // The aid to navigation's message 21 and the vessel's FI 11, whole.
    std::optional<test::GpsdObject> msg21;
    std::vector<std::string> fi11;
    EXPECT_TRUE(ReadMessages(
        client, run,
        [&](const std::vector<std::string>& sentences, const test::GpsdObject& d) {
            if (d.at("type") == "21" && Num(d, "mmsi") == atonMMSI) msg21 = d;
            if (d.at("type") == "6" && Num(d, "mmsi") == vesselMMSI && d.count("fid") && d.at("fid") == "11")
                fi11 = sentences;
        },
        [&] { return msg21 && !fi11.empty(); }))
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

// A route whose sender classification in the file is 5, a row the editor's
// list offers (" 5 not used"), asked of the vessel in FI 28 by a station on
// the channel: the reply carries 5 (gpsdecode), not 1 ("authority").
TEST_F(ProgramValuesSent, AnFI28SenderClassificationFromTheFileGoesOutAsItsRow) {
    s.g().PopupMsgDisabled = true;
    AISObject& vessel = s.g().AISObjects[2];
    vessel.Route.SenderClass = 5;
    AskForFI(vessel.MMSI, 28, [](const std::vector<std::string>&, const test::GpsdObject& fi28) {
        EXPECT_EQ(fi28.count("sender") ? fi28.at("sender") : "(none)", "5");
    });
}

// A tidal window whose month and first from-hour the file holds as -9999,
// which the editor shows as "n/a", asked of the vessel in FI 14 by a station
// on the channel with an FI 2 interrogation: the reply carries month 0 and
// hour 24, "not available" (gpsdecode), not January and midnight; the day
// and minute beside them go out as they are.
TEST_F(ProgramValuesSent, AnFI14MonthAndHourNotAvailableInTheFileGoOutAsNotAvailable) {
    s.g().PopupMsgDisabled = true;
    AISObject& vessel = s.g().AISObjects[2];
    TidalWindowData& t = vessel.TidalWindow;
    t.Month = BlockNA::Value;
    t.Day = 15;
    t.FromHour[1] = BlockNA::Value;
    t.FromMinute[1] = 30;
    AskForFI(vessel.MMSI, 14, [](const std::vector<std::string>&, const test::GpsdObject& fi14) {
        const auto field = [&](const char* key) { return fi14.count(key) ? fi14.at(key) : "(none)"; };
        EXPECT_EQ(field("month"), "0");
        EXPECT_EQ(field("day"), "15");
        const auto tidals = test::ParseJsonObjects(field("tidals"));
        ASSERT_TRUE(tidals && !tidals->empty()) << field("tidals");
        const test::GpsdObject& first = tidals->front();
        EXPECT_EQ(first.count("from_hour") ? first.at("from_hour") : "(none)", "24");
        EXPECT_EQ(first.count("from_min") ? first.at("from_min") : "(none)", "30");
    });
}

// An area notice whose notice description the file holds as -9999, which
// the editor shows as "n/a (default)", asked of the vessel in FI 23 by a
// station on the channel: the reply carries 127, "not available", not 0
// ("Caution Area: Marine mammals habitat"). gpsdecode reads the message 6
// and its DAC and FI; neither it nor libais reads FI 23's fields, so the
// notice is read from the bits with the encoder's layout.
TEST_F(ProgramValuesSent, AnFI23NoticeNotAvailableInTheFileGoesOutAsNotAvailable) {
    s.g().PopupMsgDisabled = true;
    AISObject& vessel = s.g().AISObjects[2];
    vessel.AreaNotice.NoticeType = BlockNA::Value;
    AskForFI(vessel.MMSI, 23, [](const std::vector<std::string>& fi23, const test::GpsdObject&) {
        std::string payload;
        for (const std::string& sentence : fi23) payload += test::SentenceField(sentence, 5);
        constexpr int kData = 89;  // message 6's first data bit
        EXPECT_EQ(test::FieldValue(test::PayloadBits(payload), At(FI22Layout::NoticeType, kData)), 127);
    });
}

// A Class A vessel named "Caf\xE9" in the file: the start sends without
// anyone answering a box (the character is reported in one that does not
// wait), the name goes out as "CAF*" (gpsdecode), not cut to "CAF" by the
// "@" that ends a text, and the file saved at exit holds "Caf*" (lower
// case goes out as capitals).
TEST_F(ProgramValuesSent, ANameWithACharacterSixBitCannotCarry) {
    AISObject& vessel = s.g().AISObjects[1];
    vessel.Name = "Caf\xE9";
    const long mmsi = vessel.MMSI;
    ASSERT_TRUE(s.Write(dir.path()));

    ProgramRun run(dir.path());
    LineClient client;
    ASSERT_TRUE(client.Connect(port, run)) << run.Output();
    std::optional<test::GpsdObject> msg5;
    EXPECT_TRUE(ReadMessages(
        client, run,
        [&](const std::vector<std::string>&, const test::GpsdObject& d) {
            if (d.at("type") == "5" && Num(d, "mmsi") == mmsi) msg5 = d;
        },
        [&] { return msg5.has_value(); }))
        << client.Lines().size() << " lines, no message 5 of the vessel";
    ASSERT_TRUE(run.Running()) << run.Output();
    ASSERT_TRUE(msg5.has_value());
    EXPECT_EQ(msg5->at("shipname"), "CAF*");

    ASSERT_TRUE(WaitUntil([&] { return run.Catches(SIGTERM) || !run.Running(); }, kUntilTheRunEnds))
        << run.Output();
    run.Signal(SIGTERM);
    ASSERT_TRUE(run.WaitForEnd(kUntilTheRunEnds)) << run.Output();
    test::RecordingHost host;
    const auto saved = ReadBack(dir.filePath("Kelpwind10.ini"), host);
    EXPECT_EQ(saved->AISObjects[1].Name, "Caf*");
    EXPECT_TRUE(host.boxes.empty()) << "the file saved at exit holds what went on air";
}

// The default file saved by an editor as "UTF-8 with BOM": the mark is
// skipped, so the objects are read; vessel 1's message 5 goes out, nothing
// for MMSI 0, and the file saved at exit holds every object.
TEST_F(ProgramValuesSent, AFileWithAByteOrderMarkKeepsItsObjects) {
    const long mmsi = s.g().AISObjects[1].MMSI;
    ASSERT_NE(mmsi, 0);
    ASSERT_NO_FATAL_FAILURE(WriteEdited([](const QByteArray& t) { return "\xEF\xBB\xBF" + t; }));
    const QString ini = dir.filePath("Kelpwind10.ini");

    ProgramRun run(dir.path());
    LineClient client;
    ASSERT_TRUE(client.Connect(port, run)) << run.Output();
    std::optional<test::GpsdObject> msg5;
    int fromZero = 0;
    EXPECT_TRUE(ReadMessages(
        client, run,
        [&](const std::vector<std::string>&, const test::GpsdObject& d) {
            if (Num(d, "mmsi") == 0) ++fromZero;
            if (d.at("type") == "5" && Num(d, "mmsi") == mmsi) msg5 = d;
        },
        [&] { return msg5.has_value(); }))
        << client.Lines().size() << " lines, no message 5 of vessel 1";
    ASSERT_TRUE(run.Running()) << run.Output();
    EXPECT_EQ(fromZero, 0) << "messages of MMSI 0";

    ASSERT_TRUE(WaitUntil([&] { return run.Catches(SIGTERM) || !run.Running(); }, kUntilTheRunEnds))
        << run.Output();
    run.Signal(SIGTERM);
    ASSERT_TRUE(run.WaitForEnd(kUntilTheRunEnds)) << run.Output();
    test::RecordingHost host;
    const auto saved = ReadBack(ini, host);
    EXPECT_TRUE(host.boxes.empty()) << host.boxes.front().text;
    for (int slot = 1; slot <= UserSlots::Count; ++slot) {
        EXPECT_EQ(saved->AISObjects[slot].MMSI, s.g().AISObjects[slot].MMSI) << "object " << slot;
        EXPECT_EQ(saved->AISObjects[slot].Name, s.g().AISObjects[slot].Name) << "object " << slot;
        EXPECT_EQ(saved->AISObjects[slot].CallSign, s.g().AISObjects[slot].CallSign) << "object " << slot;
    }
}

// The default file with the reference position's last value deleted in an
// editor, its line ending in ",": the empty item reads as 0 and nothing
// after it shifts, so the channel opens and vessel 1 sends its message 5;
// the file saved at exit reads back whole.
TEST_F(ProgramValuesSent, AReferencePositionLineEndingInACommaKeepsTheRestOfTheFile) {
    const long mmsi = s.g().AISObjects[1].MMSI;
    ASSERT_NE(mmsi, 0);
    ASSERT_NE(s.g().RefLon, 0);
    ASSERT_NO_FATAL_FAILURE(WriteEdited([](const QByteArray& t) {
        const QByteArray header = "\"REM Reference position\"\r\n";
        const qsizetype line = t.indexOf(header) + header.size();
        const qsizetype comma = t.indexOf(',', line);
        return t.left(comma + 1) + t.mid(t.indexOf("\r\n", line));
    }));
    test::RecordingHost host;
    const auto saved = SendsMessage5ThenSaves(mmsi, host);
    EXPECT_TRUE(host.boxes.empty()) << host.boxes.front().text;
    EXPECT_EQ(saved->RefLat, s.g().RefLat);
    EXPECT_EQ(saved->RefLon, 0);
    EXPECT_EQ(saved->AISObjects[30].MMSI, s.g().AISObjects[30].MMSI);
}

// The default file with the heartbeat's only value deleted in an editor,
// its line left empty: the empty line is the heartbeat's empty item, read as
// 0 (off), not a line to skip, so the next header is not taken for the
// value; the TCP port after it is read, the channel opens and vessel 1 sends
// its message 5; the file saved at exit reads back whole.
TEST_F(ProgramValuesSent, AnEmptiedHeartbeatLineKeepsTheRestOfTheFile) {
    const long mmsi = s.g().AISObjects[1].MMSI;
    ASSERT_NE(mmsi, 0);
    ASSERT_NO_FATAL_FAILURE(WriteEdited([](const QByteArray& t) {
        const QByteArray header = "\"REM Heartbeat\"\r\n";
        const qsizetype line = t.indexOf(header) + header.size();
        return t.left(line) + t.mid(t.indexOf("\r\n", line));
    }));
    test::RecordingHost host;
    const auto saved = SendsMessage5ThenSaves(mmsi, host);
    EXPECT_TRUE(host.boxes.empty()) << host.boxes.front().text;
    EXPECT_EQ(saved->HeartbeatInterval, 0);
    EXPECT_EQ(saved->TCPPort, port);
    EXPECT_EQ(saved->EPIRBHexId, s.g().EPIRBHexId);
    EXPECT_EQ(saved->AISObjects[30].MMSI, s.g().AISObjects[30].MMSI);
}

// An EPIRB hex id of letters beyond "F": the start goes on without anyone
// answering a box (the characters are told in one that does not wait), and
// the file saved at exit holds the id with "0" in their place.
TEST_F(ProgramValuesSent, AnEPIRBHexIdOfOtherCharactersDoesNotHoldTheStart) {
    ASSERT_GE(s.g().NoOfSART, 1);
    s.g().EPIRBHexId = "GHIJKLMNOPQRSTU";
    ASSERT_TRUE(s.Write(dir.path()));
    test::RecordingHost host;
    const auto saved = SendsMessage5ThenSaves(s.g().AISObjects[1].MMSI, host);
    EXPECT_EQ(saved->EPIRBHexId, "000000000000000");
    EXPECT_TRUE(host.boxes.empty()) << host.boxes.front().text;
}

}  // namespace
}  // namespace kw::e2e
