#include "encode/sentences.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(NMEAChecksum, KnownAnswersAndFailures) {
    const std::pair<const char*, const char*> cases[] = {
        // Real sentences (gpsd sample data): the checksum covers "!" exclusive to "*" exclusive.
        {"!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A", "4A"},
        {"!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0", "4A"},  // no "*": to the end
        {"!AIVDM,2,2,1,A,88888888880,2*25", "25"},
        {"!AIVDO,1,1,4,B,8>jR06@0Bk3:vOli;L`nwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwt1,2*0E", "0E"},
        {"$AB", "03"},    // below 16: leading zero
        {"$A*FF", "41"},  // only the characters before the first "*"
        {"$AA", "00"},
        {"$\xe9", "E9"},  // Windows-1252 bytes count as their codes
        {"", "XX"},
        {"!", "XX"},    // nothing covered
        {"!*", "XX"},   // "*" in second place
        {"*AB", "XX"},  // "*" in first place
    };
    for (auto [text, sum] : cases) EXPECT_EQ(NMEA_Checksum(text), sum) << text;
}

struct SentenceCase {
    int total, number, seqId;
    const char* channel;
    const char* payload;
    int fill;
    bool checksumDisabled, ownShip, forceVDM;
    const char* expected;
};

TEST(VDMSentence, KnownSentences) {
    const SentenceCase cases[] = {
        // Real sentences from gpsd's sample data.
        {2, 1, 1, "A", "55?MbV02;H;s<HtKR20EHE:0@T4@Dn2222222216L961O5Gf0NSQEp6ClRp8", 0, false, false, false,
         "!AIVDM,2,1,1,A,55?MbV02;H;s<HtKR20EHE:0@T4@Dn2222222216L961O5Gf0NSQEp6ClRp8,0*1C"},
        {2, 2, 1, "A", "88888888880", 2, false, false, false, "!AIVDM,2,2,1,A,88888888880,2*25"},
        {1, 1, -1, "A", "15RTgt0PAso;90TKcjM8h6g208CQ", 0, false, false, false,
         "!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A"},
        {1, 1, 4, "B", "8>jR06@0Bk3:vOli;L`nwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwt1", 2, false, true, false,
         "!AIVDO,1,1,4,B,8>jR06@0Bk3:vOli;L`nwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwt1,2*0E"},
        // The own ship sends VDM while ForceVDM is set.
        {1, 1, -1, "A", "15RTgt0PAso;90TKcjM8h6g208CQ", 0, false, true, true,
         "!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A"},
        // Checksum disabled: the sentence ends with its fill-bits digit.
        {1, 1, -1, "B", "15RTgt0PAso;90TKcjM8h6g208CQ", 0, true, false, false,
         "!AIVDM,1,1,,B,15RTgt0PAso;90TKcjM8h6g208CQ,0"},
        {3, 3, 0, "B", "", 5, true, true, false, "!AIVDO,3,3,0,B,,5"},
    };
    for (const SentenceCase& c : cases) {
        EXPECT_EQ(Make_VDMSentence("AI", c.total, c.number, c.seqId, c.channel, c.payload, c.fill,
                                   c.checksumDisabled, c.ownShip, c.forceVDM),
                  c.expected);
    }
    EXPECT_EQ(Make_VDMSentence("SA", 1, 1, -1, "A", "0", 0, false, false, false), "!SAVDM,1,1,,A,0,0*0C");
}

}  // namespace
}  // namespace kw
