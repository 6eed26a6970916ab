#include "sim/comment_block.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/config_file.h"
#include "core/global_module.h"
#include "encode/sentences.h"
#include "support/recording_host.h"

namespace kw {
namespace {

class CommentBlockTest : public ::testing::Test {
  protected:
    CommentBlockTest() : host(&g.hub) {
        g.host = &host;
        g.AISObjects[15].MMSI = 258005;
    }
    Global_Module g;
    test::RecordingHost host;
};

TEST_F(CommentBlockTest, SourceAndCounterGiveTheKnownBlocks) {
    g.TagSourceOn = true;
    g.TagCounterOn = true;
    const std::string block = GenerateCommentBlock(g);
    EXPECT_EQ(block, "\\s:Kelpwind 258005,x: 1*3A\\");

    g.TagGroupCounter = 7;
    EXPECT_EQ(CommentBlockSplit(g, block, 1, 2), "\\1G2: 7,s:Kelpwind 258005,x: 1*7F\\");
    EXPECT_EQ(CommentBlockSplit(g, block, 2, 2), "\\2G2: 7,s:Kelpwind 258005,x: 1*7C\\");
    // Splitting changes no counter.
    EXPECT_EQ(g.TagGroupCounter, 7);
    EXPECT_EQ(g.TagCounter, 1);
}

TEST_F(CommentBlockTest, NoFieldOnGivesAnEmptyBlock) {
    EXPECT_EQ(GenerateCommentBlock(g), "\\*XX\\");
    g.TagGroupCounter = 3;
    const std::string split = CommentBlockSplit(g, "\\*XX\\", 2, 3);
    EXPECT_EQ(split, "\\2G3: 3*" + NMEA_Checksum("\\2G3: 3") + "\\");
    // A single sentence goes out without the empty block, which receivers drop.
    AISMessageArray m;
    m[1] = "!AIVDM,1,1,,A,15M67FC000G?ufbE`FepT@3n00Sa,0*5C";
    Put_CommentBlock(g, GenerateCommentBlock(g), m, 1);
    EXPECT_EQ(m[1], "!AIVDM,1,1,,A,15M67FC000G?ufbE`FepT@3n00Sa,0*5C");
    // The counter steps only while its field is on.
    EXPECT_EQ(g.TagCounter, 0);
}

TEST_F(CommentBlockTest, FieldsInFixedOrderWithUTCTimeAndCounterSteps) {
    g.TagTimeOn = true;
    g.TagCounterOn = true;
    g.TagInfoOn = true;
    g.TagDestinationOn = true;
    g.TagSourceOn = true;
    g.TagDestinationText = "ECDIS1";
    g.TagInfoText = "Test run";
    g.AISObjects[3].MMSI = 211000003;  // only slot 15 names the source
    // Local 2026-12-14 12:00:00; UTC one hour earlier: 1797249600 - 3600 s.
    g.UTCOffset = -60;
    const std::string fields = "s:Kelpwind 258005,d:ECDIS1,i:Test run,c: 1797246000,x: 1";
    EXPECT_EQ(GenerateCommentBlock(g), "\\" + fields + "*" + NMEA_Checksum("\\" + fields) + "\\");

    // Every block made with x: on carries the next number.
    g.TagSourceOn = g.TagDestinationOn = g.TagInfoOn = g.TagTimeOn = false;
    EXPECT_EQ(GenerateCommentBlock(g), "\\x: 2*" + NMEA_Checksum("\\x: 2") + "\\");
    EXPECT_EQ(g.TagCounter, 2);
}

TEST_F(CommentBlockTest, ReservedCharactersInTheStoredTextsCannotBreakTheBlock) {
    EXPECT_EQ(Remove_TagReservedChars("A\\B*C!D$E,F^G~H\r\nI"), "ABCDEFGHI");

    const auto file = std::filesystem::path(::testing::TempDir()) / "comment_block.ini";
    {
        std::ofstream f(file, std::ios::binary);
        f << "\"REM Comment Block\"\r\n#FALSE#,#TRUE#,#TRUE#,#FALSE#,#FALSE#\r\n"
             "\"X*Y\\!AIVDM,1,1\",\"ok\"\r\n";
    }
    Read_SetupFile(g, file.string());
    std::filesystem::remove(file);
    EXPECT_EQ(g.TagDestinationText, "XYAIVDM11");
    EXPECT_EQ(g.TagInfoText, "ok");
    // The reader says what it changed.
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_NE(host.boxes[0].text.find("TagDestinationText: reserved characters removed"), std::string::npos);
    EXPECT_EQ(host.boxes[0].text.find("TagInfoText"), std::string::npos);
    EXPECT_EQ(GenerateCommentBlock(g), "\\d:XYAIVDM11,i:ok*" + NMEA_Checksum("\\d:XYAIVDM11,i:ok") + "\\");
}

TEST_F(CommentBlockTest, PutInFrontOfOneOrSeveralSentences) {
    g.TagSourceOn = true;
    g.TagCounterOn = true;
    const std::string block = GenerateCommentBlock(g);

    AISMessageArray one;
    one[1] = "!AIVDM,1,1,,A,x,0*00";
    Put_CommentBlock(g, block, one, 1);
    EXPECT_EQ(one[1], block + "!AIVDM,1,1,,A,x,0*00");
    EXPECT_EQ(g.TagGroupCounter, 0);

    // Each message of several sentences gets the next group number, shared by its parts.
    for (Long group = 1; group <= 2; ++group) {
        AISMessageArray three;
        for (int i = 1; i <= 3; ++i) three[i] = "!AIVDM,3," + std::to_string(i) + ",1,A,x,0*00";
        Put_CommentBlock(g, block, three, 3);
        EXPECT_EQ(g.TagGroupCounter, group);
        for (int i = 1; i <= 3; ++i) {
            const std::string head =
                std::to_string(i) + "G3: " + std::to_string(group) + ",s:Kelpwind 258005,x: 1";
            EXPECT_EQ(three[i], "\\" + head + "*" + NMEA_Checksum("\\" + head) + "\\!AIVDM,3," +
                                    std::to_string(i) + ",1,A,x,0*00");
        }
    }

    // No block: nothing changes.
    AISMessageArray two;
    two[1] = "a";
    two[2] = "b";
    Put_CommentBlock(g, "", two, 2);
    EXPECT_EQ(two[1], "a");
    EXPECT_EQ(two[2], "b");
    EXPECT_EQ(g.TagGroupCounter, 2);
}

}  // namespace
}  // namespace kw
