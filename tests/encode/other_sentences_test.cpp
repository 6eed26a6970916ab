#include "encode/other_sentences.h"

#include <gtest/gtest.h>

#include "core/global_module.h"
#include "core/vb.h"
#include "support/recording_host.h"

namespace kw {
namespace {

TEST(ABK, KnownSentences) {
    struct Case {
        ABKRecord abk;
        bool checksumDisabled;
        const char* expected;
    };
    const Case cases[] = {
        {{"AI", 2570001, "A", 6, 1, 0}, false, "$AIABK,002570001,A,6,1,0*2B"},
        // -9999 and the text "-9999" leave their fields empty.
        {{"AI", 2570001, "-9999", 6, 1, -9999}, false, "$AIABK,002570001,,6,1,*5A"},
        {{"AI", 2570001, "A", 6, 1, 0}, true, "$AIABK,002570001,A,6,1,0"},
        {{"AI", -9999, "B", -9999, -9999, 3}, true, "$AIABK,,B,,,3"},
    };
    for (const Case& c : cases) EXPECT_EQ(Make_ABK(c.abk, c.checksumDisabled), c.expected);
}

TEST(ALR, TakesTheLocalClockWithoutUTCOffset) {
    Global_Module g;
    test::RecordingHost host(nullptr, DateSerial(2026, 3, 1) + TimeSerial(14, 5, 9));
    g.host = &host;
    g.UTCOffset = -120;
    ALRRecord alr{"AI", "14:05:09", 7, "A", "V", "AIS: DGNSS input failed"};
    EXPECT_EQ(GenerateALR(g, alr, false), "$AIALR,140509,007,A,V,AIS: DGNSS input failed*2B");
    EXPECT_EQ(GenerateALR(g, alr, true), "$AIALR,140509,007,A,V,AIS: DGNSS input failed");

    // A description cannot break the sentence: delimiters become blanks.
    host.SetClock(DateSerial(2026, 12, 31) + TimeSerial(23, 59, 59));
    alr = {"GP", "", 40, "V", "A", "WIND,SPEED*HIGH\r\n"};
    EXPECT_EQ(GenerateALR(g, alr, true), "$GPALR,235959,040,V,A,WIND SPEED HIGH  ");
}

TEST(TLB, KnownSentences) {
    // Built with its talker rather than assigned one: GCC 12 at -O2 and above
    // warns falsely of an uninitialised read in the short-string assignment.
    TLBRecord tlb{"AI", {}, {}};
    tlb.TargetNo[1] = 3;
    tlb.Label[1] = "MMSI=258000103";
    // The label timer always asks for the checksum.
    EXPECT_EQ(GenerateTLB(tlb, 1, false), "$AITLB,03,MMSI=258000103*4B");
    tlb.TargetNo[1] = 1;
    tlb.Label[1] = "A";
    tlb.TargetNo[2] = 10;
    tlb.Label[2] = "B";
    EXPECT_EQ(GenerateTLB(tlb, 2, false), "$AITLB,01,A,10,B*51");
    EXPECT_EQ(GenerateTLB(tlb, 2, true), "$AITLB,01,A,10,B");
    // More labels than the record holds are not read.
    EXPECT_EQ(GenerateTLB(tlb, 11, true).size(), std::string("$AITLB,01,A,10,B").size() + 8 * 4);
}

TEST(SSD, KnownSentences) {
    SSDRecord ssd{"ABCD", "NORTH STAR", 100, 20, 5, 10, 0, "AI"};
    EXPECT_EQ(GenerateSSD(ssd, "AI", false), "$AISSD,ABCD,NORTH STAR,100,20,5,10,0,AI*0C");
    EXPECT_EQ(GenerateSSD(ssd, "AI", true), "$AISSD,ABCD,NORTH STAR,100,20,5,10,0,AI");
    ssd = {"", "", 0, 0, 0, 0, 1, ""};
    EXPECT_EQ(GenerateSSD(ssd, "GP", true), "$GPSSD,,,0,0,0,0,1,");
    // Reserved characters in the user's texts become blanks.
    ssd = {"AB,C", "$TAR!~^\\", 1, 2, 3, 4, 0, "A*"};
    EXPECT_EQ(GenerateSSD(ssd, "AI", true), "$AISSD,AB C, TAR    ,1,2,3,4,0,A ");
}

TEST(VDMToVDO, RelaysWithNewTalkerAndChecksum) {
    const std::pair<const char*, const char*> cases[] = {
        {"!BSVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A",
         "!AIVDO,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*48"},
        // No checksum: one is appended; the received line end does not end up inside.
        {"!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0\r\n",
         "!AIVDO,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*48"},
        {"!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A\r\n",
         "!AIVDO,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*48"},
        // Anything else comes back unchanged.
        {"!AIVDO,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*48",
         "!AIVDO,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*48"},
        {"$GPGGA,1,2*00\r\n", "$GPGGA,1,2*00\r\n"},
        {"\\s:X*00\\!AIVDM,1,1,,A,0,0*00", "\\s:X*00\\!AIVDM,1,1,,A,0,0*00"},
        {"!AI", "!AI"},
        {"", ""},
    };
    for (auto [in, out] : cases) EXPECT_EQ(VDM_To_VDO("AI", in), out) << in;
}

}  // namespace
}  // namespace kw
