/*
 * Drives the encoders of messages 4, 11 and 21 with records filled by hand and reads the armoured
 * payload back as bits, to compare fields, lengths and one whole sentence. The fixture's globals
 * point at a recording host, and the clock set on that host decides the date, time and time stamp
 * that go out. The encoders also write what they sent into the record, so several tests look at
 * the record after the call as well as at the payload.
 */
#include "encode/base_station_reports.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/global_module.h"
#include "core/vb.h"
#include "encode/position_reports.h"
#include "encode_test_util.h"
#include "message_test_util.h"
#include "support/recording_host.h"

namespace kw {
namespace {

using test::FieldValue;
using test::PayloadBits;

class BaseStationReports : public ::testing::Test {
  protected:
    // The body runs after both members are constructed, so the stored address stays good for the
    // whole test. The encoders read the clock through it.
    BaseStationReports() { g.host = &host; }
    Global_Module g;
    test::RecordingHost host;
};

TEST_F(BaseStationReports, RebuildRealAidToNavigationPayload) {
    const auto fixture = test::LoadLabelledSentences("static_and_addressed_messages.aivdm");
    // Message 21 takes only the second from this clock: 50 must appear in the payload and in
    // v.TimeStamp afterwards.
    host.SetClock(DateSerial(2026, 6, 1) + TimeSerial(10, 20, 50));
    AISObject v;
    v.MMSI = 123456789;
    v.AtoNType = 20;
    v.Name = "CHINA ROSE MURPHY EX";
    v.NameExtension = "PRESS ALERT";
    // The position starts from the transmitted integer code, so the encoder has to arrive back at
    // exactly that integer for the payload to match.
    v.Lon = test::DegreesOfCode(-73619155, 10000);
    v.Lat = test::DegreesOfCode(28752371, 10000);
    v.DimA = v.DimB = v.DimC = v.DimD = 5;
    v.EPFDType = 1;
    v.AtoNStatusPage = 5;
    v.AtoNMovement = 2;
    v.AtoNMonitored = 1;
    // A message that fits one sentence leaves the sequence field empty, so this 4 must not show up
    // in the expected text.
    v.SeqMsgId = 4;
    // The real transmitter split its payload in two sentences and ended the
    // message at 346 bits; ours is the same payload ended at a whole byte (344
    // bits), which fits one sentence.
    const auto& real = fixture.at("type21");
    // Field 5, counted from zero, is the payload. 344 and 346 bits both need 58 characters, so the
    // joined text can be compared unchanged and only the fill count differs: 348 - 344 = 4.
    const std::string realPayload = test::SentenceField(real[0], 5) + test::SentenceField(real[1], 5);
    EXPECT_EQ(test::BuildSentences(g, v, 21, "B"),
              std::vector<std::string>{"!AIVDM,1,1,,B," + realPayload + ",4*50"});
    EXPECT_EQ(v.TimeStamp, 50);
}

// Messages 4 and 11 take the UTC date and time from the local clock plus
// UTCOffset; only a stored 60 sends it as not available, and a stored 61-63
// stays in the record.
TEST_F(BaseStationReports, UTCDateAndTime) {
    namespace L = Msg4Layout;
    // The stored time stamp is the record's value before the call, the kept one its value
    // afterwards. The offset is in minutes.
    struct Case {
        const char* what;
        VBDate local;
        Integer utcOffset;
        Integer storedTimeStamp;
        int year, month, day, hour, minute, second;
        Integer keptTimeStamp;
    };
    // The offset has to carry through day, month and year: 1 March 2028 00:10:01 with -20 becomes
    // 29 February 23:50:01. Not available goes out as 0 for year, month and day, 24 for the hour
    // and 60 for minute and second.
    const Case cases[] = {
        {"same day", DateSerial(2026, 5, 14) + TimeSerial(19, 57, 39), 0, 0, 2026, 5, 14, 19, 57, 39, 39},
        {"back over the year", DateSerial(2026, 1, 1) + TimeSerial(0, 30, 0), -60, 12, 2025, 12, 31, 23, 30,
         0, 0},
        {"forward over the year", DateSerial(2026, 12, 31) + TimeSerial(23, 45, 7), 30, 59, 2027, 1, 1, 0, 15,
         7, 7},
        {"back to a leap day", DateSerial(2028, 3, 1) + TimeSerial(0, 10, 1), -20, 0, 2028, 2, 29, 23, 50, 1,
         1},
        {"forward over midnight", DateSerial(2026, 7, 31) + TimeSerial(22, 0, 30), 150, 0, 2026, 8, 1, 0, 30,
         30, 30},
        {"time stamp 60: not available", DateSerial(2026, 5, 14) + TimeSerial(19, 57, 39), 0, 60, 0, 0, 0, 24,
         60, 60, 60},
        {"time stamp 62 kept", DateSerial(2026, 5, 14) + TimeSerial(19, 57, 39), -120, 62, 2026, 5, 14, 17,
         57, 39, 62},
        {"time stamp 61 kept", DateSerial(2026, 5, 14) + TimeSerial(0, 0, 0), 0, 61, 2026, 5, 14, 0, 0, 0,
         61},
    };
    // Both messages share one layout, so the same rows serve for both and only the message ID
    // differs.
    for (Integer code : {4, 11}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", message " + std::to_string(code));
            host.SetClock(c.local);
            g.UTCOffset = c.utcOffset;
            // A new record for each row, because the encoder writes the date and time into it and
            // an old time stamp would steer the next row.
            AISObject v;
            v.TimeStamp = c.storedTimeStamp;
            const std::string bits =
                PayloadBits((code == 4 ? Encode_Msg4(g, v) : Encode_Msg11(g, v)).Payload);
            EXPECT_EQ(FieldValue(bits, L::MessageID), code);
            EXPECT_EQ(FieldValue(bits, L::UTCYear), c.year);
            EXPECT_EQ(FieldValue(bits, L::UTCMonth), c.month);
            EXPECT_EQ(FieldValue(bits, L::UTCDay), c.day);
            EXPECT_EQ(FieldValue(bits, L::UTCHour), c.hour);
            EXPECT_EQ(FieldValue(bits, L::UTCMinute), c.minute);
            EXPECT_EQ(FieldValue(bits, L::UTCSecond), c.second);
            // What was sent is kept in the record.
            EXPECT_EQ(v.UTCYear, c.year);
            EXPECT_EQ(v.UTCMonth, c.month);
            EXPECT_EQ(v.UTCDay, c.day);
            EXPECT_EQ(v.UTCHour, c.hour);
            EXPECT_EQ(v.UTCMinute, c.minute);
            EXPECT_EQ(v.TimeStamp, c.keptTimeStamp);
        }
    }
}

TEST_F(BaseStationReports, Msg4FieldsAndCommunicationState) {
    namespace L = Msg4Layout;
    AISObject v;
    v.MMSI = 3669702;
    v.PosAccuracy = 1;
    v.Lon = test::DegreesOfCode(-45811417, 10000);
    v.Lat = test::DegreesOfCode(22130260, 10000);
    v.EPFDType = 7;
    v.TxControl = 1;
    v.RAIM = 1;
    v.SlotTimeout = 3;
    v.KindText = "AIS-SART";  // the AIS-SART rule of Class A reports does not apply
    // With slot time-out 3 the SOTDMA sub-message carries the number of received stations; five
    // objects are expected to give 4, in the payload and in the record.
    g.NoOfObjects = 5;
    const AISPayload p = Encode_Msg4(g, v);
    // 168 bits are both whole bytes and whole characters (28 * 6), so nothing is padded.
    EXPECT_EQ(p.Payload.size(), 28u);
    EXPECT_EQ(p.FillBits, 0);
    const std::string bits = PayloadBits(p.Payload);
    EXPECT_EQ(FieldValue(bits, L::UserID), 3669702);
    EXPECT_EQ(FieldValue(bits, L::PosAccuracy), 1);
    // The last argument reads the field as two's complement; a western longitude would otherwise
    // come back as a large positive number.
    EXPECT_EQ(FieldValue(bits, L::Lon, true), -45811417);
    EXPECT_EQ(FieldValue(bits, L::Lat, true), 22130260);
    EXPECT_EQ(FieldValue(bits, L::EPFDType), 7);
    EXPECT_EQ(FieldValue(bits, L::TxControl), 1);
    EXPECT_EQ(FieldValue(bits, L::Spare), 0);
    EXPECT_EQ(FieldValue(bits, L::RAIM), 1);
    EXPECT_EQ(FieldValue(bits, SOTDMALayout::SlotTimeout), 3);
    EXPECT_EQ(FieldValue(bits, SOTDMALayout::SubMessage), 4);
    EXPECT_EQ(v.SubMessage, 4);
}

TEST_F(BaseStationReports, AidToNavigationLengths) {
    struct Case {
        std::string extension;
        std::size_t chars;
        Integer fill;
    };
    // The fixed part is 272 bits and each extension character adds 6. With no extension, 46
    // characters hold 276 bits, which leaves 4 fill bits.
    const Case cases[] = {
        {"", 46, 4},
        {"A", 47, 2},                     // 278 bits, padded to 280
        {"ABCD", 50, 4},                  // 296 bits
        {"ABCDEFGHIJKLMN", 60, 0},        // 356 bits, padded to 360: one sentence
        {"ABCDEFGHIJKLMNOPQRST", 60, 0},  // cut at 14 characters, the array's end
    };
    for (const Case& c : cases) {
        AISObject v;
        v.Name = "ABCDEFGHIJKLMNOPQRST";
        v.NameExtension = c.extension;
        const AISPayload p = Encode_Msg21(g, v);
        EXPECT_EQ(p.Payload.size(), c.chars) << c.extension;
        EXPECT_EQ(p.FillBits, c.fill) << c.extension;
        // Bits after the extension are zero up to the end.
        const std::string bits = PayloadBits(p.Payload);
        // Position 272 counted from zero is the first bit after the fixed part. The cap of 14
        // characters puts the last possible end at 272 + 84 = 356.
        const std::size_t end = 272 + 6 * std::min<std::size_t>(c.extension.size(), 14);
        EXPECT_EQ(bits.find('1', end), std::string::npos) << c.extension;
    }
}

TEST_F(BaseStationReports, AidToNavigationStatusAndTimeStamp) {
    namespace L = Msg21Layout;
    struct Case {
        Integer page;
        std::int64_t status;  // bits 261-268
    };
    // The top three bits are the page and the page decides how the other five are split: page 7
    // gives 111 11 01 1, page 5 gives 101 0101 1.
    const Case cases[] = {
        {7, 0b11111011},  // page 7, RACON 3, light 1, health 1
        {5, 0b10101011},  // page 5, movement 5, monitored 1
        {2, 0b01000000},  // other pages: the page number and zeros
        {0, 0},
    };
    for (const Case& c : cases) {
        AISObject v;
        // The fields of both pages are filled in every row, so a value leaking into the wrong page
        // would change the status.
        v.AtoNStatusPage = c.page;
        v.AtoNRaconStatus = 3;
        v.AtoNLightStatus = 1;
        v.AtoNHealthAlarm = 1;
        v.AtoNMovement = 5;
        v.AtoNMonitored = 1;
        EXPECT_EQ(FieldValue(PayloadBits(Encode_Msg21(g, v).Payload), L::AtoNStatus), c.status) << c.page;
    }

    // The time stamp rule of the position reports: below 60 the clock's second, 60-63 as stored.
    host.SetClock(DateSerial(2026, 6, 1) + TimeSerial(10, 20, 33));
    // The first element names the pair type for the bare braces after it. 59 and 60 are the two
    // sides of the limit.
    for (auto [stored, sent] : {std::pair{0, 33}, {59, 33}, {60, 60}, {62, 62}}) {
        AISObject v;
        v.TimeStamp = static_cast<Integer>(stored);
        EXPECT_EQ(FieldValue(PayloadBits(Encode_Msg21(g, v).Payload), L::TimeStamp), sent) << stored;
        EXPECT_EQ(v.TimeStamp, sent);
    }
}

}  // namespace
}  // namespace kw
