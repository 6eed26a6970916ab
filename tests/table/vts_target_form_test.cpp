// The VTS target window's engine: the entry rules of the target table, the
// movement tick, the random targets, the send cycle with its period and
// monitor, and the hand-over of a target to the binary message editor.
#include "table/vts_target_form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/coord_text.h"
#include "core/default_setup.h"
#include "core/geodesy.h"
#include "core/global_module.h"
#include "encode/message_test_util.h"
#include "sim/pause_freeze.h"
#include "sim/timer_hub.h"
#include "support/gpsdecode.h"
#include "support/recording_host.h"
#include "table/vts_test_util.h"

namespace kw {
namespace {

// The window's boxes as the engine writes them.
class BoxesView : public VTSTargetView {
  public:
    void BoxChanged(int row, VTSBox::Value box, const std::string& text) override {
        boxes[{row, box}] = text;
    }
    void MonitorChanged(int) override {}
    void RegularMsgChanged() override { ++regularChanged; }
    std::map<std::pair<int, int>, std::string> boxes;
    int regularChanged = 0;
};

VTSTarget Moving(double lat, double lon, Single sog, Single cog) {
    VTSTarget t;
    t.IdType = VTSTarget::IdTypeOther;
    t.Lat = lat;
    t.Lon = lon;
    t.SOG = sog;
    t.COG = cog;
    return t;
}

class VTSTargetFormTest : public ::testing::Test {
  protected:
    VTSTargetFormTest() : host(&g.hub) {
        g.host = &host;
        Load_DefaultSetup(g);
        g.GeoFormat = {"Degrees", 2, 4, 1, " deg", "0.0000"};
        g.TalkerID = "AI";
        g.AISObjects[11].MMSI = 2190047;
        g.AISObjects[11].Name = "BS SKAGEN";
        g.RefLat = 57.7;
        g.RefLon = 11.9;
        g.MaxRadius = 30;
        form().SetView(&view);
    }
    VTSTargetForm& form() { return g.VTSForm; }
    VTSTarget& t(int row) { return g.VTSTargets[row]; }
    // The user types text into a box of a row that showed before, then leaves it.
    std::string Type(int row, VTSBox::Value box, const std::string& before, const std::string& text) {
        form().Edit.GotFocus(before);
        return form().LostFocus(row, box, text);
    }
    // What the view last showed in a box.
    std::string Shown(int row, VTSBox::Value box) { return view.boxes[{row, box}]; }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> out;
        for (const auto& b : host.boxes) out.push_back(b.text);
        return out;
    }
    // The sentences written so far, without line ends.
    std::vector<std::string> Written() const {
        std::vector<std::string> out;
        for (const std::string& s : host.written) out.push_back(s.substr(0, s.size() - 2));
        return out;
    }

    Global_Module g;
    test::RecordingHost host;
    BoxesView view;
};

// ---- Entry rules -------------------------------------------------------------------

TEST_F(VTSTargetFormTest, CommitsStoreClampedValuesAfterTheirBoxes) {
    struct Case {
        VTSBox::Value box;
        Integer idType;
        const char* typed;
        double stored;
        const char* shown;
        const char* message;  // "" none
    };
    const char* const sogMax = "Max SOG is 254 knots! (255 means 'not available')";
    const char* const cogMax = "Max COG is 359 degrees! (360 means 'not available')";
    const Case cases[] = {
        {VTSBox::SOG, 3, "300", 255, "n/a", sogMax},
        {VTSBox::SOG, 3, "1e300", 255, "n/a", sogMax},
        {VTSBox::SOG, 3, "255", 255, "n/a", ""},
        {VTSBox::SOG, 3, "12.5", 12, "12", ""},
        {VTSBox::SOG, 3, "13.5", 14, "14", ""},
        {VTSBox::SOG, 3, "-7", 7, "7", ""},
        {VTSBox::SOG, 3, "abc", 0, "0", ""},
        {VTSBox::COG, 3, "361", 360, "n/a", cogMax},
        {VTSBox::COG, 3, "360", 360, "n/a", ""},
        {VTSBox::COG, 3, "45", 45, "045", ""},
        {VTSBox::COG, 3, "7,5", 8, "008", ""},
        {VTSBox::TargetID, 0, "12ab", 12, "000000012", ""},
        {VTSBox::TargetID, 0, "-2190047.5", 2190048, "002190048", ""},
        {VTSBox::TargetID, 0, "9999999999", 999999999, "999999999", "Max MMMSI no is 999 999 999!"},
        {VTSBox::TargetID, 1, "99999999999999999999", 999999999, "999999999", "Max IMO no is 999 999 999!"},
        {VTSBox::TargetID, 1, "9074729", 9074729, "9074729", ""},
    };
    for (const Case& c : cases) {
        host.boxes.clear();
        t(1).IdType = c.idType;
        EXPECT_EQ(Type(1, c.box, "1", c.typed), c.shown) << c.typed;
        double stored = c.box == VTSBox::SOG ? t(1).SOG : c.box == VTSBox::COG ? t(1).COG : 0;
        if (c.box == VTSBox::TargetID) stored = static_cast<double>(c.idType == 0 ? t(1).MMSI : t(1).IMO);
        EXPECT_EQ(stored, c.stored) << c.typed;
        if (*c.message) {
            ASSERT_EQ(host.boxes.size(), 1u) << c.typed;
            EXPECT_EQ(host.boxes[0].text, c.message);
            EXPECT_EQ(host.boxes[0].style, vbInformation);
        } else {
            EXPECT_TRUE(host.boxes.empty()) << c.typed;
        }
    }
}

TEST_F(VTSTargetFormTest, OnlyTheExactTexts91And181AreNotAvailable) {
    g.VTSRange[1] = 1234;
    EXPECT_EQ(Type(1, VTSBox::Lat, "0", "91"), "n/a");
    EXPECT_EQ(t(1).Lat, 91);
    EXPECT_EQ(Type(1, VTSBox::Lon, "0", "181"), "n/a");
    EXPECT_EQ(t(1).Lon, 181);
    EXPECT_EQ(g.VTSRange[1], 1234);  // range and bearing stay as they were
    EXPECT_TRUE(view.boxes.empty());

    // Anything else is parsed: 91.0 by the latitude parser, with its limit box.
    Type(1, VTSBox::Lat, "n/a", "91.0");
    EXPECT_NE(t(1).Lat, 91);
    EXPECT_FALSE(host.boxes.empty());
    EXPECT_EQ(Type(1, VTSBox::Lat, "n/a", "57.75"), " 57.7500 deg");
    EXPECT_EQ(t(1).Lat, 57.75);
}

TEST_F(VTSTargetFormTest, IdentifierTextRule) {
    struct Case {
        Integer idType;
        const char* text;
        const char* result;
        bool cut;
        std::vector<std::string> boxes;
    };
    const std::string brace = "Character '{' is not allowed! Will be replaced by a '*'";
    const Case cases[] = {
        {0, "12ab", "12ab", false, {}},
        {0, "1234567890", "123456789", true, {"Max 9 digits allowed!"}},
        {1, "123456789", "123456789", false, {}},
        {2, "ab{c", "AB*C", false, {brace}},
        {3, "abcdefgh", "ABCDEFG", true, {"Max 7 characters allowed!"}},
        // The characters before the eighth first, then the cut.
        {2, "a{cdefg{", "A*CDEFG", true, {brace, "Max 7 characters allowed!"}},
        {3, "n/a", "N/A", false, {}},
    };
    for (const Case& c : cases) {
        host.boxes.clear();
        const TargetIDText r = Check_TargetIDText(g, c.idType, c.text);
        EXPECT_EQ(r.Text, c.result) << c.text;
        EXPECT_EQ(r.Cut, c.cut) << c.text;
        EXPECT_EQ(BoxTexts(), c.boxes) << c.text;
    }
}

TEST_F(VTSTargetFormTest, IdentifiersShowByTypeAndKeepTheOthers) {
    t(1).MMSI = 12;
    t(1).IMO = 123456789;
    t(1).CallSign = "";
    t(1).OtherId = "PILOT";
    const std::pair<int, const char*> shown[] = {
        {0, "000000012"}, {1, "123456789"}, {2, "N/A"}, {3, "PILOT"}};
    for (const auto& [type, text] : shown) {
        form().cmbIdType_Click(1, type);
        EXPECT_EQ(t(1).IdType, type);
        EXPECT_EQ(Shown(1, VTSBox::TargetID), text);
    }
    EXPECT_TRUE(host.boxes.empty());  // a nine-digit IMO number shows whole

    form().cmbIdType_Click(1, 2);
    EXPECT_EQ(Type(1, VTSBox::TargetID, "N/A", "SKY1"), "SKY1");
    form().cmbIdType_Click(1, 0);
    EXPECT_EQ(Shown(1, VTSBox::TargetID), "000000012");
    EXPECT_EQ(t(1).CallSign, "SKY1");
}

TEST_F(VTSTargetFormTest, EscAndUnchangedTextsStoreNothing) {
    t(1).SOG = 10;
    form().Edit.GotFocus("10");
    form().Edit.Escape();
    EXPECT_EQ(form().LostFocus(1, VTSBox::SOG, "20"), "10");
    EXPECT_EQ(t(1).SOG, 10);
    // Shown "N/A", stored empty: leaving the box unchanged keeps it empty.
    t(1).IdType = 3;
    EXPECT_EQ(Type(1, VTSBox::TargetID, "N/A", "N/A"), "N/A");
    EXPECT_EQ(t(1).OtherId, "");
    // Enter commits.
    EXPECT_EQ(Type(1, VTSBox::SOG, "10", "20"), "20");
    EXPECT_EQ(t(1).SOG, 20);
}

TEST_F(VTSTargetFormTest, DistanceAndBearingPlaceTheTargetAndShowItsPosition) {
    g.DistFormat = {"Nautical miles", 3, 0, 1.0 / 1852, " nm", "0.00"};
    g.BrgFormat = {"Degrees", 3, 2, kRadToDeg, " deg", "0.0"};
    t(2).Lat = 91;  // not available: placing keeps its speed
    t(2).SOG = 12;
    EXPECT_EQ(Type(2, VTSBox::Dist, "0", "6"), " 6.00 nm");
    EXPECT_EQ(g.VTSRange[2], 6 * 1852);
    EXPECT_EQ(t(2).SOG, 12);
    EXPECT_NEAR(t(2).Lat, 57.8, 1e-9);  // 6 minutes north at bearing 0
    EXPECT_EQ(Shown(2, VTSBox::Lat), " 57.8000 deg");
    EXPECT_EQ(Type(2, VTSBox::Brg, "0.0", "90"), " 90.0 deg");
    EXPECT_NEAR(t(2).Lat, 57.7, 1e-9);
    EXPECT_GT(t(2).Lon, 11.9);
    EXPECT_EQ(Shown(2, VTSBox::Lon), LatLon_To_Text(g, t(2).Lon, "LON"));
    // A distance of any size leaves a position that can be sent.
    for (const char* far : {"1e400", "1e300", "-5"}) {
        Type(2, VTSBox::Dist, "", far);
        EXPECT_TRUE(std::isfinite(t(2).Lat) && std::fabs(t(2).Lat) <= 90) << far << " " << t(2).Lat;
        EXPECT_TRUE(std::isfinite(t(2).Lon) && std::fabs(t(2).Lon) <= 180) << far << " " << t(2).Lon;
    }
}

TEST_F(VTSTargetFormTest, PoleGuardOnlyForAvailablePositions) {
    t(1).SOG = 12;
    t(1).Lon = 10;
    Type(1, VTSBox::Lat, "", "89.995");
    EXPECT_EQ(t(1).SOG, 0);

    t(2).SOG = 12;
    t(2).Lat = 91;
    g.VTSRange[2] = 77;
    Type(2, VTSBox::Lon, "", "10");
    EXPECT_EQ(t(2).SOG, 12);
    EXPECT_EQ(g.VTSRange[2], 77);  // no range without a latitude
    t(3).SOG = 12;
    t(3).Lat = 89.995;
    t(3).Lon = 181;
    Type(3, VTSBox::Dist, "", "100");
    EXPECT_EQ(t(3).SOG, 12);
}

// ---- Movement ----------------------------------------------------------------------

TEST_F(VTSTargetFormTest, TheTickMovesTargetsInUseWithAvailablePositions) {
    form().Load();
    form().cmbTargets_Click(2);  // three targets
    t(1) = Moving(60, 11.9, 36, 0);
    t(2) = Moving(58, 12.5, 10, 360);
    t(3) = Moving(91, 12, 10, 90);
    t(4) = Moving(58, 12, 10, 90);  // beyond the count
    view.boxes.clear();
    g.hub.Advance(1000);
    EXPECT_NEAR(t(1).Lat, 60 + 0.01 / 60, 1e-9);  // 0.01 nautical miles north
    EXPECT_NEAR(t(1).Lon, 11.9, 1e-9);
    EXPECT_NEAR(g.VTSRange[1], (60 + 0.01 / 60 - 57.7) * 60 * 1852, 1e-3);
    EXPECT_EQ(t(2).Lat, 58);
    EXPECT_EQ(t(4).Lat, 58);
    EXPECT_EQ(t(4).Lon, 12);
    for (int box : {VTSBox::Lat, VTSBox::Lon, VTSBox::Dist, VTSBox::Brg}) {
        EXPECT_TRUE(view.boxes.count({1, box}));
        EXPECT_FALSE(view.boxes.count({3, box}));
    }
    EXPECT_FALSE(view.boxes.count({1, VTSBox::SOG}));

    // Course not available: it stays put, its range follows the reference.
    const double range = g.VTSRange[2];
    g.RefLat = 57.5;
    g.hub.Advance(1000);
    EXPECT_EQ(t(2).Lat, 58);
    EXPECT_GT(g.VTSRange[2], range);

    // Closed, nothing moves.
    form().Unload();
    const double lat = t(1).Lat;
    g.hub.Advance(5000);
    EXPECT_EQ(t(1).Lat, lat);
    EXPECT_FALSE(g.VTSFormOpen);
}

// ---- Random targets ----------------------------------------------------------------

TEST_F(VTSTargetFormTest, RandomTargetsAreCreatedWhenTheirCountRises) {
    form().cmbRandomTargets_Click(100);
    const VTSTarget& first = g.RndVTSTargets[1];
    EXPECT_EQ(first.MMSI, 999000001);
    EXPECT_EQ(first.IMO, 901);
    EXPECT_EQ(first.CallSign, "AB01");
    EXPECT_EQ(first.OtherId, "RndVTS 01");
    const VTSTarget& last = g.RndVTSTargets[100];
    EXPECT_EQ(last.MMSI, 999000100);
    EXPECT_EQ(last.IMO, 9100);
    EXPECT_EQ(last.CallSign, "AB100");
    EXPECT_EQ(last.OtherId, "RndVTS 100");
    std::map<Integer, int> types;
    bool fractional = false;
    for (int i = 1; i <= 100; ++i) {
        const VTSTarget& r = g.RndVTSTargets[i];
        double distance = 0, course = 0;
        ASSERT_TRUE(Calc_DistCourse(g.RefLat * kDegToRad, g.RefLon * kDegToRad, r.Lat * kDegToRad,
                                    r.Lon * kDegToRad, distance, course));
        EXPECT_LE(distance, 30.1) << i;  // rhumb line against the ellipsoid's radius
        EXPECT_GE(r.COG, 0);
        EXPECT_LT(r.COG, 359);
        EXPECT_GE(r.SOG, 0);
        EXPECT_LT(r.SOG, 20);
        fractional = fractional || r.SOG != std::floor(r.SOG);
        ++types[r.IdType];
    }
    EXPECT_TRUE(fractional);
    EXPECT_EQ(types.size(), 4u);
    EXPECT_EQ(types.begin()->first, 0);
    EXPECT_EQ(types.rbegin()->first, 3);

    // Down to 5 and up to 8: 1-5 kept, 6-8 made anew.
    const VTSTarget five = g.RndVTSTargets[5], six = g.RndVTSTargets[6];
    form().cmbRandomTargets_Click(5);
    EXPECT_EQ(g.NoOfRndVTSTargets, 5);
    form().cmbRandomTargets_Click(8);
    EXPECT_EQ(g.RndVTSTargets[5], five);
    EXPECT_NE(g.RndVTSTargets[6].Lat, six.Lat);
    EXPECT_EQ(g.RndVTSTargets[6].MMSI, 999000006);

    // Every load starts again from none.
    form().Load();
    EXPECT_EQ(g.NoOfRndVTSTargets, 0);
}

// ---- Sending -------------------------------------------------------------------------

class VTSSendTest : public VTSTargetFormTest {
  protected:
    VTSSendTest() {
        g.CommType = CommKind::TCPServer;
        form().Load();
        form().cmbTargets_Click(2);  // three user targets
        for (int row = 1; row <= 3; ++row) {
            t(row) = Moving(52 + row / 10.0, 4 + row / 10.0, 12, 90);
            t(row).IdType = 0;
            t(row).MMSI = 244000000 + row;
        }
    }
};

TEST_F(VTSSendTest, ACycleSendsUserTargetsThenRandomGroupsOfFourOnOneChannel) {
    form().cmbRandomTargets_Click(9);
    host.SetClock(46370.5 + 20 / 86400.0);
    form().cmdSendVTSTargets_Click();
    const std::vector<std::string> first = Written();
    ASSERT_EQ(first.size(), 2u + 2 + 2 + 1);  // 3 or 4 targets take two sentences, 1 one
    for (const std::string& s : first) EXPECT_EQ(test::SentenceField(s, 4), "A") << s;
    const auto decoded = test::GpsDecode(first);
    ASSERT_EQ(decoded.size(), 4u);
    const VTSTarget* firsts[] = {&t(1), &g.RndVTSTargets[1], &g.RndVTSTargets[5], &g.RndVTSTargets[9]};
    for (std::size_t m = 0; m < decoded.size(); ++m) {
        EXPECT_EQ(decoded[m].at("type"), "8");
        EXPECT_EQ(decoded[m].at("mmsi"), "2190047");
        EXPECT_EQ(decoded[m].at("dac"), "1");
        EXPECT_EQ(decoded[m].at("fid"), "17");
        test::ExpectFirstTarget(decoded[m], *firsts[m]);
    }
    // Stamped with the second of sending (the clock reads 12:00:20); the
    // random targets' copies were stamped, not the targets.
    EXPECT_EQ(t(1).TimeStamp, 20);
    EXPECT_EQ(g.RndVTSTargets[1].TimeStamp, 0);
    EXPECT_EQ(g.AISObjects[11].DAC, 1);
    EXPECT_EQ(g.AISObjects[11].FI, 17);

    host.written.clear();
    form().cmdSendVTSTargets_Click();
    ASSERT_EQ(Written().size(), 7u);
    for (const std::string& s : Written()) EXPECT_EQ(test::SentenceField(s, 4), "B") << s;
}

TEST_F(VTSSendTest, WithoutUserTargetsTheMessageCarriesTheHeaderAlone) {
    g.NoOfVTSTargets = 0;
    form().cmdSendVTSTargets_Click();
    ASSERT_EQ(Written().size(), 1u);
    const auto decoded = test::GpsDecode(Written());
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(decoded[0].at("fid"), "17");
}

TEST_F(VTSSendTest, WithoutAChannelTheBoxEndsRegularSending) {
    g.CommType = CommKind::None;
    form().cmbRandomTargets_Click(5);
    form().chkRegularMsg_Click(true);
    EXPECT_TRUE(host.written.empty());
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Comport has to be opened to send message !");
    EXPECT_EQ(host.boxes[0].style, vbInformation);
    EXPECT_TRUE(host.boxes[0].own);
    EXPECT_FALSE(form().chkRegularMsg);
    EXPECT_FALSE(form().timerSendVTSTargets->Enabled());
    EXPECT_EQ(view.regularChanged, 1);
    EXPECT_EQ(form().MonitorValue(2).Text, "");
    // The channel alternates all the same.
    g.CommType = CommKind::TCPServer;
    form().cmdSendVTSTargets_Click();
    EXPECT_EQ(test::SentenceField(Written()[0], 4), "B");
}

TEST_F(VTSSendTest, PeriodsSendEveryIntervalAndFiveMinutesEveryFifthTick) {
    // Sends at the virtual times of the cycles (one message each: no random targets).
    std::vector<std::int64_t> sent;
    const auto run = [&](std::int64_t ms) {
        for (std::int64_t i = 0; i < ms; i += 1000) {
            const std::size_t before = host.written.size();
            g.hub.Advance(1000);
            if (host.written.size() != before) sent.push_back(g.hub.NowMs());
        }
    };
    form().chkRegularMsg_Click(true);
    EXPECT_EQ(host.written.size(), 2u);  // at once
    form().cmbPeriod_Click(0);           // "10 sec", picked once the list is enabled
    const std::int64_t start = g.hub.NowMs();
    run(25000);
    EXPECT_EQ(sent, (std::vector<std::int64_t>{start + 10000, start + 20000}));

    sent.clear();
    form().cmbPeriod_Click(2);  // "1 min" restarts the timer
    const std::int64_t restart = g.hub.NowMs();
    run(61000);
    EXPECT_EQ(sent, (std::vector<std::int64_t>{restart + 60000}));

    sent.clear();
    form().cmbPeriod_Click(3);  // "5 min": every five minutes
    const std::int64_t five = g.hub.NowMs();
    run(11 * 60000);
    EXPECT_EQ(sent, (std::vector<std::int64_t>{five + 300000, five + 600000}));

    // Unchecked and checked again three ticks after the last message: the
    // remembered count brings the next one two ticks after the immediate one.
    run(2 * 60000);
    form().chkRegularMsg_Click(false);
    sent.clear();
    form().chkRegularMsg_Click(true);
    const std::int64_t again = g.hub.NowMs();
    run(4 * 60000);
    EXPECT_EQ(sent, (std::vector<std::int64_t>{again + 120000}));
}

TEST_F(VTSSendTest, PauseAllStopsPeriodicSendingUntilContinue) {
    form().chkRegularMsg_Click(true);
    form().cmbPeriod_Click(0);
    host.written.clear();
    cmdPause_Click(g, PauseButton::PauseAll);
    EXPECT_FALSE(form().timerSendVTSTargets->Enabled());
    g.hub.Advance(30000);
    EXPECT_TRUE(host.written.empty());
    form().cmdSendVTSTargets_Click();  // the button still sends
    EXPECT_EQ(host.written.size(), 2u);
    cmdPause_Click(g, PauseButton::PauseAll);  // CONTINUE
    EXPECT_TRUE(form().timerSendVTSTargets->Enabled());

    // Checked during the pause: one message at once, the ticks ignored, and
    // CONTINUE keeps the timer running.
    form().chkRegularMsg_Click(false);
    cmdPause_Click(g, PauseButton::PauseAll);
    host.written.clear();
    form().chkRegularMsg_Click(true);
    EXPECT_EQ(host.written.size(), 2u);
    g.hub.Advance(30000);
    EXPECT_EQ(host.written.size(), 2u);
    cmdPause_Click(g, PauseButton::PauseAll);
    EXPECT_TRUE(form().timerSendVTSTargets->Enabled());
    g.hub.Advance(10000);
    EXPECT_EQ(host.written.size(), 4u);

    // FREEZE leaves it alone.
    cmdPause_Click(g, PauseButton::Freeze);
    EXPECT_TRUE(form().timerSendVTSTargets->Enabled());
}

TEST_F(VTSSendTest, MonitorShowsTheChoicesAndTheLastMessageTheChannelTook) {
    EXPECT_EQ(form().MonitorValue(0).Text, "   8  ");
    EXPECT_EQ(form().MonitorValue(1).Text, "");
    form().optMsgType_Click(0);
    EXPECT_EQ(form().MonitorValue(0).Text, "   6  ");
    host.channelOpen = false;  // a channel that takes nothing
    form().cmdSendVTSTargets_Click();
    EXPECT_EQ(form().MonitorValue(2).Text, "");
    EXPECT_EQ(form().MonitorValue(3).Text, "");
    EXPECT_TRUE(host.boxes.empty());

    host.channelOpen = true;
    host.SetClock(46370.0 + (9 * 3600 + 5 * 60 + 7) / 86400.0);
    form().chkRegularMsg_Click(true);
    EXPECT_EQ(form().MonitorValue(1).Text, "30 sec");
    EXPECT_EQ(form().MonitorValue(2).Text, "B");
    EXPECT_EQ(form().MonitorValue(2).BackColor, 65280);
    EXPECT_EQ(form().MonitorValue(3).Text, "09:05:07");
    g.hub.Advance(100);
    EXPECT_EQ(form().MonitorValue(2).BackColor, 255);
    EXPECT_EQ(form().timerFlash->Interval(), 0);
    form().chkRegularMsg_Click(false);
    EXPECT_EQ(form().MonitorValue(1).Text, "");
    EXPECT_EQ(form().MonitorValue(2).Text, "B");  // the last send stays
}

TEST_F(VTSSendTest, AddressedMessagesGoToTheApplicationMMSI) {
    g.ApplicationMMSI = 5;
    form().optMsgType_Click(0);
    EXPECT_EQ(form().txtMMSI_Target(), "000000005");
    EXPECT_EQ(form().txtMMSI_Target_LostFocus("123456789"), "123456789");
    EXPECT_EQ(g.ApplicationMMSI, 123456789);
    for (const char* bad : {"-1", "1000000000", "1e30"}) {
        host.boxes.clear();
        EXPECT_EQ(form().txtMMSI_Target_LostFocus(bad), std::nullopt) << bad;
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].text, "Illegal MMSI no. Has to be within range 0-999999999");
        EXPECT_EQ(host.boxes[0].style, vbCritical);
        EXPECT_EQ(g.ApplicationMMSI, 123456789);
    }
    form().cmdSendVTSTargets_Click();
    const auto decoded = test::GpsDecode(Written());
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(decoded[0].at("type"), "6");
    EXPECT_EQ(decoded[0].at("dest_mmsi"), "123456789");
    EXPECT_EQ(form().txtMMSI_Target_LostFocus("0"), "000000000");  // 0 is accepted
}

TEST_F(VTSSendTest, SendASMMakesTheTargetTheEditorsSender) {
    g.BinaryMsgStandard = BinaryStandard::IMOCirc289;
    t(2) = Moving(60, 181, 255, 360);
    t(2).IdType = 2;
    t(2).MMSI = 257000002;
    t(2).IMO = 9000002;
    t(2).CallSign = "LAOB";
    bool senderSet = false;
    form().cmdASM_Click(2, [&] { senderSet = g.VTSSender; });
    EXPECT_TRUE(senderSet);
    EXPECT_FALSE(g.VTSSender);
    const AISObject& s = g.AISObjects[100];
    EXPECT_EQ(s.MMSI, 257000002);
    EXPECT_EQ(s.Name, "VTS TARGET 2");
    EXPECT_EQ(s.IMONumber, 9000002);
    EXPECT_EQ(s.CallSign, "LAOB");
    EXPECT_EQ(s.Lat, 60);
    EXPECT_EQ(s.Lon, 181);
    EXPECT_EQ(s.SOG, 255);
    EXPECT_EQ(s.COG, 360);

    // No editor for the old standard: a notice, and no sender left set.
    g.BinaryMsgStandard = BinaryStandard::IMOCirc236;
    bool opened = false;
    form().cmdASM_Click(1, [&] { opened = true; });
    EXPECT_FALSE(opened);
    EXPECT_FALSE(g.VTSSender);
    EXPECT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(s.Name, "VTS TARGET 1");
}

}  // namespace
}  // namespace kw
