// The VTS target messages (codes 616 and 816) through the encoder entry:
// lengths, sentences and fill bits, the header rules and the target fields.
#include "encode/vts_targets.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/global_module.h"
#include "encode/ais_message.h"
#include "encode_test_util.h"
#include "message_test_util.h"
#include "support/recording_host.h"

namespace kw {
namespace {

using test::FieldValue;

// 2026-12-14 12:34:20 local.
constexpr double kClock = 46370.0 + (12 * 3600 + 34 * 60 + 20.0) / 86400.0;

struct Built {
    AISMessageArray msg;
    Integer n = 0;
    std::string payload;             // the sentences' payloads joined
    std::vector<std::size_t> parts;  // payload characters per sentence
    int fillBits = -1;               // of the last sentence
};

// Sends one message and takes its sentences apart again. The targets are a span over the caller's
// array, so the time stamps written while encoding can be seen there afterwards, as can the
// stepped SeqMsgId in v.
Built Build(Global_Module& g, AISObject& v, Integer code, std::span<VTSTarget> targets, Integer count) {
    Built b;
    Build_AISMessage(g, "AI", "B", v, code, 211000009, targets, count, b.msg, b.n, false);
    // Sentences are stored from index 1. A first sentence of 60 characters holds 360 whole bits,
    // so the joined payloads form one unbroken bit string. fillBits ends up with the last
    // sentence's value and stays -1 when n is 0.
    for (int i = 1; i <= b.n; ++i) {
        const std::string part = test::SentenceField(b.msg[i], 5);
        b.payload += part;
        b.parts.push_back(part.size());
        // std::stoi stops at the first character that is not a digit, so a "*" and checksum behind
        // the fill digit would not disturb the result.
        b.fillBits = std::stoi(test::SentenceField(b.msg[i], 6));
    }
    return b;
}

// Returns eight targets, one more than a message takes, that differ only in their MMSI. Seconds
// end at 59, so a target that still holds 99 was not stamped from the clock.
std::array<VTSTarget, 8> SomeTargets() {
    std::array<VTSTarget, 8> t;
    for (std::size_t i = 0; i < t.size(); ++i) {
        t[i].IdType = 0;
        t[i].MMSI = static_cast<Long>(244000001 + i);
        t[i].Lat = 52.5;
        t[i].Lon = 4.25;
        t[i].COG = 123.7f;
        t[i].SOG = 12.9f;
        t[i].TimeStamp = 99;
    }
    return t;
}

TEST(VTSTargetMessages, LengthsSentencesAndFillBits) {
    struct Case {
        Integer code;
        int targets, chars, sentences, fillBits;
    };
    // The length is the header plus 120 bits per target, rounded up to six-bit characters. Code
    // 816 has a 56-bit header: one target gives 176 bits, 30 characters and 4 fill bits. Code 616
    // has 88: 208 bits, 35 characters and 2. As 120 is a multiple of 6, a further target adds 20
    // characters and leaves the fill bits alone.
    const Case cases[] = {
        {816, 1, 30, 1, 4}, {816, 2, 50, 1, 4}, {816, 3, 70, 2, 4}, {816, 4, 90, 2, 4},
        {616, 1, 35, 1, 2}, {616, 2, 55, 1, 2}, {616, 3, 75, 2, 2}, {616, 4, 95, 2, 2},
    };
    for (const Case& c : cases) {
        Global_Module g;
        test::RecordingHost host(nullptr, kClock);
        g.host = &host;
        AISObject v;
        v.FI = 17;
        auto t = SomeTargets();
        const Built b = Build(g, v, c.code, t, static_cast<Integer>(c.targets));
        EXPECT_EQ(b.payload.size(), static_cast<std::size_t>(c.chars)) << c.code << " x" << c.targets;
        EXPECT_EQ(b.n, c.sentences) << c.code << " x" << c.targets;
        EXPECT_EQ(b.fillBits, c.fillBits) << c.code << " x" << c.targets;
        if (c.sentences == 2) {
            EXPECT_EQ(b.parts[0], 60u) << c.code << " x" << c.targets;
        }
    }
}

TEST(VTSTargetMessages, HeadersCarryDac1AndTheSequenceNumberBeforeTheStep) {
    Global_Module g;
    test::RecordingHost host(nullptr, kClock);
    g.host = &host;
    AISObject v;
    v.MMSI = 2320001;
    v.RepeatIndicator = 1;
    v.DAC = 0;  // a base station that has sent no other binary message yet
    v.FI = 17;
    v.SeqMsgId = 1;
    auto t = SomeTargets();

    // One target fits into one sentence and leaves SeqMsgId at 1, which the checks of the next
    // message rely on.
    Built b = Build(g, v, 816, t, 1);
    std::string bits = test::PayloadBits(b.payload);
    EXPECT_EQ(FieldValue(bits, {1, 6}), 8);
    EXPECT_EQ(FieldValue(bits, {7, 8}), 1);
    EXPECT_EQ(FieldValue(bits, {9, 38}), 2320001);
    EXPECT_EQ(FieldValue(bits, {41, 50}), 1);
    EXPECT_EQ(FieldValue(bits, {51, 56}), 17);

    // Three targets take two sentences: the header has the identifier before
    // the step, the sentences after it.
    b = Build(g, v, 616, t, 3);
    bits = test::PayloadBits(b.payload);
    EXPECT_EQ(FieldValue(bits, {1, 6}), 6);
    EXPECT_EQ(FieldValue(bits, {39, 40}), 1);
    EXPECT_EQ(FieldValue(bits, {41, 70}), 211000009);
    EXPECT_EQ(FieldValue(bits, {73, 82}), 1);
    EXPECT_EQ(FieldValue(bits, {83, 88}), 17);
    EXPECT_EQ(b.msg[1].substr(0, 15), "!AIVDM,2,1,2,B,");
    EXPECT_EQ(v.SeqMsgId, 2);

    // 7 needs three bits but the header field has two; it reads 3, the low two bits of 7.
    v.SeqMsgId = 7;
    b = Build(g, v, 616, t, 1);
    EXPECT_EQ(FieldValue(test::PayloadBits(b.payload), {39, 40}), 3);
}

TEST(VTSTargetMessages, TargetFields) {
    Global_Module g;
    test::RecordingHost host(nullptr, kClock);
    g.host = &host;
    AISObject v;
    v.FI = 17;
    auto t = SomeTargets();
    t[0].IdType = 2;
    t[0].CallSign = "ABC";
    t[1].IdType = 1;
    t[1].IMO = 9123456;
    t[2].Lat = VTSTarget::LatNotAvailable;
    t[2].Lon = VTSTarget::LonNotAvailable;
    t[2].COG = VTSTarget::COGNotAvailable;
    t[2].SOG = VTSTarget::SOGNotAvailable;
    t[3].IdType = 3;
    t[3].OtherId = "TGT0007";
    t[3].Lat = -33.75;
    t[3].Lon = -70.5;

    const Built b = Build(g, v, 816, t, 4);
    const std::string bits = test::PayloadBits(b.payload);
    // Turns bit numbers within target i, counted from 1, into payload bits: target 1 starts at 57
    // + 120 = 177.
    auto at = [](int i, int first, int last) {
        return BitField{57 + 120 * i + first - 1, 57 + 120 * i + last - 1};
    };
    // A call sign of three characters: those and four "@".
    EXPECT_EQ(FieldValue(bits, at(0, 1, 2)), 2);
    // A, B and C have the codes 1, 2 and 3; the shift by 24 leaves room for the four zero
    // characters.
    EXPECT_EQ(FieldValue(bits, at(0, 3, 44)), ((std::int64_t{1} << 12 | 2 << 6 | 3) << 24));
    // Degrees times 60000, that is thousandths of a minute: 52.5 gives 3150000. The third argument
    // reads the field as signed, which target 3 needs for its southern and western position.
    EXPECT_EQ(FieldValue(bits, at(0, 49, 72), true), 3150000);
    EXPECT_EQ(FieldValue(bits, at(0, 73, 97), true), 255000);
    // Course and speed lose their fraction and are not rounded: 123.7 gives 123 and 12.9 gives 12.
    EXPECT_EQ(FieldValue(bits, at(0, 98, 106)), 123);
    EXPECT_EQ(FieldValue(bits, at(0, 113, 120)), 12);
    EXPECT_EQ(FieldValue(bits, at(1, 1, 2)), 1);
    EXPECT_EQ(FieldValue(bits, at(1, 3, 44)), 9123456);
    // These are 91 and 181 degrees times 60000. Both lie below the sign bit of their field (2^23
    // and 2^24), so an unsigned read gives the same number.
    EXPECT_EQ(FieldValue(bits, at(2, 49, 72)), 5460000);
    EXPECT_EQ(FieldValue(bits, at(2, 73, 97)), 10860000);
    EXPECT_EQ(FieldValue(bits, at(2, 98, 106)), 360);
    EXPECT_EQ(FieldValue(bits, at(2, 113, 120)), 255);
    EXPECT_EQ(FieldValue(bits, at(3, 73, 97), true), -4230000);
    EXPECT_EQ(FieldValue(bits, at(3, 49, 72), true), -2025000);
    // "TGT0007" fills the 42 bits exactly.
    std::string id;
    for (int k = 0; k < 7; ++k) {
        const auto c = FieldValue(bits, at(3, 3 + 6 * k, 8 + 6 * k));
        // Codes below 32 are letters moved down by 64 (T is 84 - 64 = 20), while digits keep their
        // ASCII codes from 48 on.
        id += static_cast<char>(c < 32 ? c + 64 : c);
    }
    EXPECT_EQ(id, "TGT0007");
    // Every encoded target gets the current second, whatever it held.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(FieldValue(bits, at(i, 107, 112)), 20) << i;
        EXPECT_EQ(t[static_cast<std::size_t>(i)].TimeStamp, 20) << i;
    }
}

TEST(VTSTargetMessages, AtMostSevenTargetsAreSent) {
    Global_Module g;
    test::RecordingHost host(nullptr, kClock);
    g.host = &host;
    AISObject v;
    v.FI = 17;
    auto t = SomeTargets();
    const Built b = Build(g, v, 616, t, 8);
    // 88 header bits and 7 x 120 make 928; adding 5 before the division rounds up, to 155
    // characters.
    EXPECT_EQ(b.payload.size(), (88u + 7 * 120 + 5) / 6);
    EXPECT_EQ(t[6].TimeStamp, 20);
    EXPECT_EQ(t[7].TimeStamp, 99);  // not encoded, not touched
}

}  // namespace
}  // namespace kw
