#include "table/random_settings.h"

#include <gtest/gtest.h>

#include "core/geodesy.h"
#include "core/global_module.h"
#include "sim/main_window.h"
#include "support/recording_host.h"
#include "table/random_objects.h"

namespace kw {
namespace {

class RandomSettingsTest : public ::testing::Test {
  protected:
    RandomSettingsTest() {
        g.host = &host;
        Fill_DefaultRndMMSI(g);
        g.RefLat = 57.7;
        g.RefLon = 11.9;
        g.MaxRadius = 30;
    }
    // The three timers as on or off.
    std::array<bool, 3> Timers() const {
        const RandomTrafficState& t = g.RndTraffic;
        return {t.timerRndSimulator && t.timerRndSimulator->Enabled(),
                t.timerRndOutput && t.timerRndOutput->Enabled(),
                t.timerRndOutputAIS_SART && t.timerRndOutputAIS_SART->Enabled()};
    }
    Global_Module g;
    test::RecordingHost host;
};

TEST_F(RandomSettingsTest, ARiseCreatesOnlyTheAddedObjectsAndTheTimersFollowTheCounts) {
    cmbRandomObjects_Click(g, ObjectKind::ClassA, 3);
    const AISObject first = g.RndClassA[1];
    cmbRandomObjects_Click(g, ObjectKind::ClassA, 5);
    EXPECT_EQ(g.RndClassA[1], first);
    EXPECT_EQ(g.RndClassA[5].MMSI, 1000005);
    EXPECT_EQ(g.NoOfObjects, 5);
    EXPECT_EQ(Timers(), (std::array<bool, 3>{true, true, false}));

    // Only AIS-SART: no report timer but the bursts', and none counted.
    cmbRandomObjects_Click(g, ObjectKind::ClassA, 0);
    cmbRandomObjects_Click(g, ObjectKind::AIS_SART, 5);
    EXPECT_EQ(Timers(), (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(g.NoOfObjects, 0);

    // "Set all =0" from 10, 0, 0, 0, 0, 0, 3, 0 stops them all.
    cmbRandomObjects_Click(g, ObjectKind::ClassA, 10);
    cmbRandomObjects_Click(g, ObjectKind::AIS_SART, 3);
    cmdRndZero_Click(g);
    for (int kind = 0; kind < ObjectKind::Count; ++kind) EXPECT_EQ(NoOfRnd(g, kind), 0);
    EXPECT_EQ(Timers(), (std::array<bool, 3>{false, false, false}));
}

TEST_F(RandomSettingsTest, TypedCountsAreRoundedOrRefusedWithTheInputErrorBox) {
    struct Case {
        int kind;
        const char* text;
        int index;
    } cases[] = {
        {ObjectKind::ClassA, "250", 250},    {ObjectKind::ClassA, "2.5", 2},
        {ObjectKind::ClassA, "3.5", 4},      {ObjectKind::ClassA, "abc", 0},
        {ObjectKind::ClassA, "12x", 12},     {ObjectKind::ClassA, "10000", 10000},
        {ObjectKind::LongRange, "100", 100},
    };
    for (const Case& c : cases) EXPECT_EQ(cmbRandomObjects_Typed(g, c.kind, c.text), c.index) << c.text;
    EXPECT_TRUE(host.boxes.empty());

    g.NoOfRndBaseStations = 7;
    EXPECT_EQ(cmbRandomObjects_Typed(g, ObjectKind::BaseStation, "1500"), -1);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Number of objects has to be in the range 0- 1000. Please try again!");
    EXPECT_EQ(host.boxes[0].title, "Input error");
    EXPECT_EQ(host.boxes[0].style, vbOKOnly);
    EXPECT_EQ(g.NoOfRndBaseStations, 7);
    EXPECT_EQ(cmbRandomObjects_Typed(g, ObjectKind::ClassA, "-1"), -1);
    EXPECT_EQ(host.boxes[1].text, "Number of objects has to be in the range 0- 10000. Please try again!");
}

TEST_F(RandomSettingsTest, RadiusEntries) {
    struct Case {
        Single radius;
        int index;
    } cases[] = {{30, 5}, {0, 5}, {5, 0}, {100, 19}, {12.5f, 2}, {17.5f, 2}, {105, -1}};
    for (const Case& c : cases) {
        g.MaxRadius = c.radius;
        EXPECT_EQ(MaxRadiusListIndex(g), c.index) << c.radius;
    }
    cmbMaxRadius_Click(g, 0);
    EXPECT_EQ(g.MaxRadius, 5);
}

TEST_F(RandomSettingsTest, TheRadarTestModesRecreateTheClassAObjects) {
    cmbRandomObjects_Click(g, ObjectKind::ClassA, 50);
    const AISObject before = g.RndClassA[1];
    chkECDISTest_Click(g, true);
    EXPECT_EQ(g.RndClassA[1], before);

    optECDISTest_Click(g, 1);
    EXPECT_TRUE(g.ECDISTestAnchor);
    EXPECT_FALSE(g.ECDISTest2Sec);
    for (int n = 1; n <= 50; ++n) {
        EXPECT_EQ(g.RndClassA[n].NavStatus, 1);
        EXPECT_EQ(g.RndClassA[n].SOG, 0);
    }
    optECDISTest_Click(g, 0);
    EXPECT_TRUE(g.ECDISTest2Sec);
    EXPECT_FALSE(g.ECDISTestAnchor);
    for (int n = 1; n <= 50; ++n) EXPECT_GE(g.RndClassA[n].SOG, 24);

    chkECDISTest_Click(g, false);
    EXPECT_FALSE(g.ECDISTest2Sec || g.ECDISTestAnchor);
    bool slow = false;
    for (int n = 1; n <= 50; ++n) slow = slow || g.RndClassA[n].SOG < 24;
    EXPECT_TRUE(slow);
}

TEST_F(RandomSettingsTest, ResetAllPlacesEveryObjectWithinTheNewRadius) {
    cmbRandomObjects_Click(g, ObjectKind::BaseStation, 200);
    cmbMaxRadius_Click(g, 0);
    const AISObject before = g.RndBaseStation[1];
    EXPECT_EQ(g.RndBaseStation[1], before);
    cmdRndReset_Click(g);
    for (int n = 1; n <= 200; ++n) {
        double dist = 0, course = 0;
        const AISObject& o = g.RndBaseStation[n];
        Calc_DistCourse(g.RefLat * kDegToRad, g.RefLon * kDegToRad, o.Lat * kDegToRad, o.Lon * kDegToRad,
                        dist, course);
        EXPECT_LE(dist, 5.05) << n;
    }
}

}  // namespace
}  // namespace kw
