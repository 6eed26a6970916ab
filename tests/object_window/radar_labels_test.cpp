// Radar target labels every ten seconds, in virtual time.
#include <gtest/gtest.h>

#include "object_window/form_run.h"
#include "sim/pause_freeze.h"

namespace kw {
namespace {

using test::TimedLine;

class RadarLabelsTest : public test::FormRun {};

TEST_F(RadarLabelsTest, ALabelEveryTenSecondsFromTheTickWithTheChecksumAlways) {
    Form(3).Load();
    RunTo(1000);
    g.ChecksumDisabled = true;
    Form(3).chkTTD_TLB_Click(true);
    EXPECT_TRUE(Obj(3).TLBOutput);
    // PAUSE ALL silences the reports, not the labels.
    cmdPause_Click(g, PauseButton::PauseAll);
    RunTo(31000);
    const std::string label = "$AITLB,03,MMSI=258000103*4B";
    EXPECT_EQ(host.Of({"TLB"}), (std::vector<TimedLine>{{11000, label}, {21000, label}, {31000, label}}));

    // The label carries the MMSI of the moment, and the talker taken when the box was ticked.
    g.TalkerID = "RA";
    Obj(3).MMSI = 9000001;
    RunTo(41000);
    const std::string last = host.Of({"TLB"}).back().text;
    EXPECT_EQ(last.substr(0, last.find('*')), "$AITLB,03,MMSI=9000001");

    Form(3).chkTTD_TLB_Click(false);
    EXPECT_FALSE(Obj(3).TLBOutput);
    RunTo(80000);
    EXPECT_EQ(host.Of({"TLB"}).size(), 4u);
}

TEST_F(RadarLabelsTest, AStoredOptionLabelsFromTheLoad) {
    Obj(10).TLBOutput = true;
    Form(10).Load();
    RunTo(10000);
    ASSERT_EQ(host.Of({"TLB"}).size(), 1u);
    EXPECT_EQ(host.Of({"TLB"})[0].text.substr(0, 25), "$AITLB,10,MMSI=258000110*");
    // Unloaded: no more labels.
    Form(10).Unload();
    RunTo(40000);
    EXPECT_EQ(host.Of({"TLB"}).size(), 1u);
}

}  // namespace
}  // namespace kw
