// The checks the end-to-end tests apply to every received line catch what
// they are there to catch.
#include <gtest/gtest.h>

#include "e2e/e2e_support.h"

namespace kw::e2e {
namespace {

// A real message 1 (gpsd's sample data; see tests/data/position_reports.aivdm).
const std::string kGood = "!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A";

TEST(SentenceChecks, EachFaultIsNamed) {
    const struct {
        std::string line;
        std::string fault;  // empty: sound
    } cases[] = {
        {kGood + "\r\n", ""},
        {"$PSHI,010,\r\n", ""},
        {kGood + "\n", "no CR LF at the end"},
        {kGood, "no CR LF at the end"},
        {"!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4B\r\n", "checksum should be 4A"},
        {"!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0\r\n", "no checksum"},
        {"!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4\r\n", "checksum is not two characters at the end"},
        {"!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A\r\r\n", "character 13 inside the sentence"},
        {"AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A\r\n", "does not start with $ or !"},
        {"!AIVDM,1,1,,A," + std::string(62, '0') + ",0*00\r\n", "longer than 82 characters (83)"},
    };
    for (const auto& c : cases) EXPECT_EQ(SentenceFault(c.line), c.fault) << c.line;
}

TEST(SentenceChecks, OnlyWholeMessagesAreCounted) {
    const std::vector<std::string> sentences = {
        "!AIVDM,2,2,3,B,1@0000000000000,2*55",  // second half of a message begun before
        kGood,
        "$PSHI,010,",
        "!AIVDM,2,1,4,A,55?MbV02;H;s<HtKR20EHE:0@T4@Dn2222222216L961O5Gf0NSQEp6ClRp8,0*1C",
        "!AIVDM,2,2,4,A,88888888880,2*25",
        "!AIVDM,3,1,5,A,8000000000000000000000000000000000000000000000000000000000,0*00",  // end cut off
    };
    const auto messages = CompleteMessages(sentences);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], std::vector<std::string>{kGood});
    EXPECT_EQ(messages[1].size(), 2u);
}

}  // namespace
}  // namespace kw::e2e
