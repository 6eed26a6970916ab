// The main window's setting commands: prompts, their refusals and boxes.
#include "core/menu_rules.h"

#include <gtest/gtest.h>

#include "core/global_module.h"
#include "support/recording_host.h"

namespace kw {
namespace {

// Records the default text each prompt offered.
struct PromptHost : test::RecordingHost {
    // Keeps the offered default before RecordingHost answers the prompt, so defaults lists them in
    // the order asked, one entry a prompt.
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& def) override {
        defaults.push_back(def);
        return RecordingHost::InputBox(prompt, title, def);
    }
    std::vector<std::string> defaults;
};

class MenuRulesTest : public ::testing::Test {
  protected:
    MenuRulesTest() {
        g.host = &host;
        g.TalkerID = "AI";
    }
    // Answers join the end of the queue, so one call supplies every round of a prompt that asks
    // again.
    void Answer(std::initializer_list<const char*> answers) {
        for (const char* a : answers) host.inputAnswers.push_back(a);
    }
    // Prompts are recorded among the boxes as well, so the list shows questions and refusals
    // interleaved in the order they appeared.
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const auto& b : host.boxes) t.push_back(b.text);
        return t;
    }
    Global_Module g;
    PromptHost host;
};

constexpr const char* kTalkerPrompt = "Enter new talker. Has to be two capital letters.";

// Three answers take three rounds: "ab" fails on its small letters, "A" on its length, and "ABC"
// is cut to "AB" and accepted without asking again.
TEST_F(MenuRulesTest, UserTalkerIsAskedUntilTwoCapitalsOrNothing) {
    Answer({"ab", "A", "ABC"});
    EXPECT_TRUE(Ask_UserTalker(g));
    EXPECT_EQ(g.TalkerID, "AB");
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           kTalkerPrompt, "Only capital letters allowed! Try again!", kTalkerPrompt,
                           "A talker has to be 2 characters. Try again !", kTalkerPrompt,
                           "A talker is maximum 2 characters. Your input is cutted to AB"}));
    EXPECT_EQ(host.boxes[0].title, "Talker ID selection");
    EXPECT_EQ(host.boxes[1].style, vbCritical);
    EXPECT_EQ(host.boxes[3].style, vbInformation);
    EXPECT_EQ(host.boxes[5].style, vbInformation);
    // A refused answer is offered again.
    EXPECT_EQ(host.defaults, (std::vector<std::string>{"AI", "ab", "A"}));
    // The new talker reaches the own ship's GGA settings too, not only TalkerID.
    EXPECT_EQ(g.OwnGGA.Talker, "AB");

    host.boxes.clear();
    // "a1" is refused and the empty answer then ends the asking: the result is false and the
    // talker stays "AB".
    Answer({"a1", ""});
    EXPECT_FALSE(Ask_UserTalker(g));
    EXPECT_EQ(g.TalkerID, "AB");

    // The result tells whether the talker changed, so choosing "BS" a second time gives false.
    EXPECT_TRUE(Select_Talker(g, "BS"));
    EXPECT_FALSE(Select_Talker(g, "BS"));
    EXPECT_EQ(g.TalkerID, "BS");
}

TEST_F(MenuRulesTest, ApplicationMMSIOfNineDigitsAtMost) {
    g.ApplicationMMSI = 2570123;
    // Two refusals and one accepted answer make five boxes: prompts at 0, 2 and 4, refusals at 1
    // and 3. The blanks around 5 do no harm.
    Answer({"1000000000", "-5", " 5 "});
    EXPECT_TRUE(Ask_ApplicationMMSI(g));
    EXPECT_EQ(g.ApplicationMMSI, 5);
    ASSERT_EQ(host.boxes.size(), 5u);
    EXPECT_EQ(host.boxes[0].title, "Kelpwind");
    EXPECT_EQ(host.boxes[1].text, "MMSI number is max 9 digits. Try again!");
    EXPECT_EQ(host.boxes[1].style, vbOKCancel | vbCritical);
    EXPECT_EQ(host.boxes[3].text, "MMSI number has to be in the range 0-999999999. Try again!");
    EXPECT_EQ(host.defaults.front(), "2570123");

    // These answers end the asking at once and leave the number as it was. 1000000000 above is
    // asked again, but 3000000000 exceeds 2147483647, the largest signed 32-bit number, and ends
    // it.
    for (const char* ends : {"abc", "", "12abc", "3000000000"}) {
        Answer({ends});
        EXPECT_FALSE(Ask_ApplicationMMSI(g)) << ends;
        EXPECT_EQ(g.ApplicationMMSI, 5);
    }
    Answer({"999999999"});
    EXPECT_TRUE(Ask_ApplicationMMSI(g));
    EXPECT_EQ(g.ApplicationMMSI, 999999999);
    // A fraction is not refused but dropped: 12.5 is stored as 12.
    Answer({"12.5"});
    EXPECT_TRUE(Ask_ApplicationMMSI(g));
    EXPECT_EQ(g.ApplicationMMSI, 12);
}

TEST_F(MenuRulesTest, NumberText) {
    const struct {
        const char* text;
        // Empty when the text as a whole is no number, which keeps "" apart from a typed 0. Unlike
        // ValDecimal, which reads "7 kn" as 7, "5a" gives nothing here.
        std::optional<double> value;
    } cases[] = {{"5", 5},    {" -5 ", -5}, {"1,5", 1.5},  {"1.5e3", 1500}, {"+7", 7},  {"", {}},
                 {"abc", {}}, {"5a", {}},   {"1.2.3", {}}, {"e5", {}},      {"1e", {}}, {"-", {}}};
    for (const auto& c : cases) EXPECT_EQ(NumberText(c.text), c.value) << c.text;
}

// With true the user is asked for the offset and UTCAuto becomes 0; with false the system's offset
// is taken and UTCAuto becomes -1.
TEST_F(MenuRulesTest, UTCOffsetByHand) {
    g.UTCOffset = -60;
    Answer({"60"});
    Set_UTCAdjusted(g, true);
    EXPECT_TRUE(g.UseLocalComputerTime);
    EXPECT_EQ(g.UTCOffset, 60);
    EXPECT_EQ(g.UTCAuto, 0);
    EXPECT_EQ(host.defaults.back(), "-60");
    EXPECT_EQ(host.boxes.back().title, "UTC Offset selection");
    EXPECT_EQ(UTCAdjustedMenuCaption(g), "Use computer time manually adjusted to UTC. Offset =  60 min");

    // An empty answer sets the offset to 0; it does not keep the 60 entered before.
    Answer({""});
    Set_UTCAdjusted(g, true);
    EXPECT_EQ(g.UTCOffset, 0);
    // Too large an answer is limited to 32767, the highest signed 16-bit value, and does not
    // overflow.
    Answer({"99999"});
    Set_UTCAdjusted(g, true);
    EXPECT_EQ(g.UTCOffset, 32767);

    host.systemUTCOffset = -120;
    Set_UTCAdjusted(g, false);
    EXPECT_FALSE(g.UseLocalComputerTime);
    EXPECT_EQ(g.UTCOffset, -120);
    EXPECT_EQ(g.UTCAuto, -1);
    EXPECT_EQ(UTCAdjustedMenuCaption(g), "Use computer time manually adjusted to UTC (Default automatic)");
}

TEST_F(MenuRulesTest, AcknowledgementModesAreToldInTheProgramsBox) {
    const char* texts[] = {"Acknowledgement disabled", "Acknowledgement Not Transmit mode enabled",
                           "Acknowledgement Transmit mode enabled",
                           "Acknowledgement Transmit and Receive mode enabled"};
    // The mode is also the index of its text. Boxes pile up over the rounds, so the last one is
    // looked at.
    for (int i = 3; i >= 0; --i) {
        Set_AcknowledgementMode(g, i);
        EXPECT_EQ(g.AcknowledgementMode, i);
        ASSERT_FALSE(host.boxes.empty());
        EXPECT_EQ(host.boxes.back().text, texts[i]);
        EXPECT_TRUE(host.boxes.back().own);
        EXPECT_EQ(host.boxes.back().style, vbInformation);
    }
}

TEST_F(MenuRulesTest, FaultOptionsAreToldWhenSwitchedOn) {
    const char* notices[] = {
        "Checksum disabled. All simulated AIS messages will be without checksum",
        "Faulty checksum enabled. All simulated AIS messages will be simulated with faulty checksum",
        "Merged messages will be simulated. All simulated AIS messages will be without Carriage return/Line "
        "Feed",
        "Cutted messages will be simulated. All simulated AIS messages will be cutted at a random character"};
    // The boxes are cleared for each option, so a count still at one after switching off shows
    // that only switching on is announced.
    for (int f = 0; f < 4; ++f) {
        host.boxes.clear();
        Set_FaultOption(g, f, true);
        EXPECT_TRUE(FaultOption(g, f));
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].text, notices[f]);
        EXPECT_EQ(host.boxes[0].style, vbInformation);
        Set_FaultOption(g, f, false);
        EXPECT_FALSE(FaultOption(g, f));
        EXPECT_EQ(host.boxes.size(), 1u);
    }
    EXPECT_FALSE(g.ChecksumDisabled || g.FaultyChecksum || g.MergedMsgs || g.CuttedMsgs);
}

// Slot 20 is shown but gets no place, though only two windows come before it. The offset grows by
// 500 for each window placed, not by slot number: slot 5 is second and gets 1000. The monitor
// comes last as slot 0, and only when the second argument is true.
TEST_F(MenuRulesTest, CascadeMovesTheFirstFourteenShownWindowsThenTheMonitor) {
    g.VesselFormShown[2] = g.VesselFormShown[5] = g.VesselFormShown[20] = true;
    const auto p = Cascade_Placements(g, true);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].Slot, 2);
    EXPECT_EQ(p[0].Twips, 500);
    EXPECT_EQ(p[1].Slot, 5);
    EXPECT_EQ(p[1].Twips, 1000);
    EXPECT_EQ(p[2].Slot, 0);
    EXPECT_EQ(p[2].Twips, 1500);
    EXPECT_EQ(Cascade_Placements(g, false).size(), 2u);
}

}  // namespace
}  // namespace kw
