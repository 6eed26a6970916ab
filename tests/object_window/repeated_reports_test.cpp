// The repeated-report test of a Class A vessel, in virtual time; the copies
// are read back by gpsdecode.
#include <gtest/gtest.h>

#include "object_window/form_run.h"
#include "support/gpsdecode.h"

namespace kw {
namespace {

using test::TimedLine;

class RepeatedReportsTest : public test::FormRun {
  protected:
    // Slot 3 (position reports at 12 s, then every 10 s) with the lists set
    // by their entries: latency 5 s, rate 2 s, and the number of repeats.
    AISVesselForm& Armed(int repeatsEntry) {
        AISVesselForm& f = Form(3);
        f.Load();
        f.cmbRepeatLatency_Click(1);
        f.cmbRepeatInterval_Click(2);
        f.cmbRepeatNo_Click(repeatsEntry);
        f.cmdRepeat_Click();
        return f;
    }
    // The position reports and their copies (payloads of message 1).
    std::vector<TimedLine> Reports() {
        std::vector<TimedLine> out;
        for (const TimedLine& l : host.Of({"VDM"})) {
            if (l.text.compare(0, 15, "!AIVDM,1,1,,B,1") == 0 ||
                l.text.compare(0, 15, "!AIVDM,1,1,,A,1") == 0)
                out.push_back(l);
        }
        return out;
    }
    // The repeat indicator and position of a message 1 sentence, by gpsdecode.
    static std::vector<std::string> Decoded(const std::string& sentence) {
        const auto m = test::GpsDecode({sentence});
        if (m.size() != 1) return {};
        return {m[0].at("type"), m[0].at("repeat"), m[0].at("lat"), m[0].at("lon"), m[0].at("second")};
    }
};

TEST_F(RepeatedReportsTest, ThreeCopiesAtLatencyThenRateWithRisingRepeatIndicators) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    AISVesselForm& f = Armed(3);
    EXPECT_TRUE(Obj(3).RepeatArmed);
    EXPECT_FALSE(f.Repeat.cmdRepeatEnabled);
    EXPECT_FALSE(f.Repeat.ListsEnabled);
    EXPECT_TRUE(f.Repeat.lblRepeatOngoingVisible);
    RunTo(21500);
    const std::vector<TimedLine> lines = Reports();
    ASSERT_EQ(lines.size(), 4u);  // the report at 12 s and three copies
    const std::vector<std::int64_t> at = {lines[0].ms, lines[1].ms, lines[2].ms, lines[3].ms};
    EXPECT_EQ(at, (std::vector<std::int64_t>{12000, 17000, 19000, 21000}));
    const std::vector<std::string> report = Decoded(lines[0].text);
    ASSERT_EQ(report.size(), 5u);
    EXPECT_EQ(report[1], "0");
    for (int k = 1; k <= 3; ++k) {
        std::vector<std::string> copy = Decoded(lines[static_cast<std::size_t>(k)].text);
        ASSERT_EQ(copy.size(), 5u) << k;
        EXPECT_EQ(copy[1], std::to_string(k));
        copy[1] = "0";
        EXPECT_EQ(copy, report) << "copy " << k << " is the report itself";
        EXPECT_TRUE(f.Repeat.lblRepeated[k].Visible);
    }
    // 12:00:21 local time at the third copy.
    EXPECT_EQ(f.Repeat.lblRepeated[3].Caption, "3 00:21");
    // Idle again by itself, the object's reports at repeat indicator 0.
    EXPECT_FALSE(f.timerRepeat->Enabled());
    EXPECT_EQ(f.RepeatCopyNo, 0);
    EXPECT_TRUE(f.Repeat.cmdRepeatEnabled);
    EXPECT_TRUE(f.Repeat.ListsEnabled);
    EXPECT_FALSE(f.Repeat.lblRepeatOngoingVisible);
    RunTo(40000);
    EXPECT_EQ(Reports().size(), 6u);
}

TEST_F(RepeatedReportsTest, OneCopyThenIdle) {
    Armed(1);
    RunTo(40000);
    std::vector<std::int64_t> at;
    for (const TimedLine& l : Reports()) at.push_back(l.ms);
    EXPECT_EQ(at, (std::vector<std::int64_t>{12000, 17000, 22000, 32000}));
}

TEST_F(RepeatedReportsTest, AContinuousRunSendsTheChosenCopyUntilStopped) {
    AISVesselForm& f = Armed(4);
    EXPECT_EQ(Obj(3).RepeatCount, 999);
    EXPECT_EQ(f.Repeat.cmdRepeatCaption, "off");
    EXPECT_TRUE(f.Repeat.cmbRepeatIndicatorEnabled);
    // The fixed indicator is 1 from the choice on, in the reports too.
    EXPECT_EQ(Obj(3).RepeatIndicator, 1);
    // "n/a" has no copy: refused.
    f.cmbRepeatIndicator_Click(0);
    EXPECT_EQ(f.Repeat.cmbRepeatIndicator, 1);
    EXPECT_TRUE(Obj(3).RepeatArmed);

    RunTo(20000);  // report at 12 s, copies at 17 and 19 s
    f.lblRepeated_Click(2);
    RunTo(23500);  // copy 2 at 21 and 23 s
    std::vector<std::string> indicators;
    for (const TimedLine& l : Reports()) indicators.push_back(Decoded(l.text).at(1));
    // The reports carry the object's indicator of the moment: 1 at 12 s, 2 at 22 s.
    EXPECT_EQ(indicators, (std::vector<std::string>{"1", "1", "1", "2", "2", "2"}));

    f.cmdRepeat_Click();
    EXPECT_EQ(f.Repeat.cmdRepeatCaption, "ON");
    EXPECT_FALSE(f.timerRepeat->Enabled());
    EXPECT_EQ(Obj(3).RepeatIndicator, 0);
    EXPECT_EQ(Obj(3).RepeatCount, 1);
    EXPECT_EQ(f.Repeat.cmbRepeatNo, 1);
    EXPECT_EQ(f.Repeat.cmbRepeatIndicator, -1);  // a count of one shows no fixed indicator
    EXPECT_FALSE(f.Repeat.cmbRepeatIndicatorEnabled);
    RunTo(40000);
    EXPECT_EQ(Reports().size(), 7u);  // the report at 32 s only
}

TEST_F(RepeatedReportsTest, MissingChoicesAreRefused) {
    AISVesselForm& f = Form(3);
    f.Load();
    f.cmbRepeatNo_Click(4);  // "cont" before latency and rate
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Latency and Rate has to be selected before no of repeats can be set");
    EXPECT_EQ(host.boxes[0].title, "Repeat Msg 1");
    EXPECT_EQ(f.Repeat.cmbRepeatNo, 0);
    EXPECT_EQ(Obj(3).RepeatCount, 0);
    f.cmdRepeat_Click();
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(g.MsgBoxText, "Latency, Rate and No of repeats has to be set first");
    EXPECT_FALSE(Obj(3).RepeatArmed);
    EXPECT_EQ(f.Repeat.cmdRepeatCaption, "ON");
}

}  // namespace
}  // namespace kw
