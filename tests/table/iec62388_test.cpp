#include "table/iec62388.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/ais_tables.h"
#include "core/global_module.h"
#include "core/range_bearing.h"
#include "core/settings.h"
#include "core/vb.h"
#include "support/recording_host.h"
#include "table/random_prefixes.h"

namespace kw {
namespace {

class ScenarioTest : public ::testing::Test {
  protected:
    ScenarioTest() {
        g.host = &host;
        g.RefLat = 60;
        g.RefLon = 5;
        ops.LoadHidden = [this](int slot) { loaded.push_back(slot); };
        ops.Unload = [](int) {};
        for (int slot = 1; slot <= 30; ++slot) g.AISObjects[slot].MMSI = 100000000 + slot;
    }
    Global_Module g;
    test::RecordingHost host;
    ObjectWindowOps ops;
    std::vector<int> loaded;
};

// Each target lies at its range and bearing from the reference, measured
// back from the placed position, and heads along its course.
TEST_F(ScenarioTest, PlacesTheTenTargetsOfEitherScenario) {
    for (int scenario = 0; scenario <= 1; ++scenario) {
        g.AISObjects[1].Name = "KEEPS ITS NAME";
        IEC62388_Setup(g, scenario);
        const auto& targets = IEC62388Scenario(scenario);
        for (int slot = 1; slot <= 10; ++slot) {
            const IEC62388Target& t = targets[static_cast<std::size_t>(slot - 1)];
            const AISObject& o = g.AISObjects[slot];
            ASSERT_TRUE(Calc_RangeBearing(g, slot));
            EXPECT_NEAR(g.ObjRange[slot] / 1852, t.RangeNm, 1e-6) << scenario << " slot " << slot;
            EXPECT_NEAR(g.ObjBearing[slot] * 57.29577951307855, t.BearingDeg, 1e-6);
            EXPECT_EQ(o.COG, t.COG);
            EXPECT_EQ(o.Heading, t.COG);
            EXPECT_EQ(o.SOG, t.SOG);
        }
        EXPECT_EQ(g.AISObjects[1].Name, "KEEPS ITS NAME");
    }
    // The rows both scenarios share, and those they differ in.
    const auto& one = IEC62388Scenario(0);
    const auto& two = IEC62388Scenario(1);
    EXPECT_EQ(one[0].RangeNm, 4.47);
    EXPECT_EQ(one[0].BearingDeg, 288);
    EXPECT_EQ(one[0].COG, 45);
    EXPECT_EQ(one[0].SOG, 20);
    EXPECT_EQ(one[3].SOG, 0);  // slot 4 stands still
    EXPECT_EQ(two[4].BearingDeg, 357);
    EXPECT_EQ(two[4].COG, 225);
    for (int i = 7; i <= 9; ++i) {
        EXPECT_EQ(two[static_cast<std::size_t>(i)].RangeNm, 6 + i);
        EXPECT_EQ(two[static_cast<std::size_t>(i)].BearingDeg, 313);
    }
}

TEST_F(ScenarioTest, StartStopAndCancelSetTheFlags) {
    g.NoOfVessels = 3;
    g.IEC62388Seconds = 99;
    IEC62388_Start(g, 1, true, ops);
    EXPECT_TRUE(g.IEC62388Active);
    EXPECT_EQ(g.IEC62388Seconds, 0);
    EXPECT_TRUE(g.DisableGUIUpdate);
    EXPECT_EQ(g.NoOfVessels, 10);
    // The slots that become active get their windows, and so report.
    EXPECT_EQ(loaded, (std::vector<int>{4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(IEC62388ActiveCaption(1), "IEC 62388 Ed.2 Scenario 2 Active");
    EXPECT_EQ(IEC62388ActiveCaption(0), "IEC 62388 Ed.2 Scenario 1 Active");

    g.IEC62388Freeze = true;
    IEC62388_Stop(g);
    EXPECT_FALSE(g.IEC62388Active);
    EXPECT_TRUE(g.DisableGUIUpdate);  // until Cancel
    EXPECT_TRUE(g.IEC62388Freeze);

    // START again: the clock from 0, the objects placed anew.
    g.IEC62388Seconds = 40;
    g.AISObjects[2].Lat = 0;
    IEC62388_Start(g, 0, false, ops);
    EXPECT_EQ(g.IEC62388Seconds, 0);
    EXPECT_NE(g.AISObjects[2].Lat, 0);
    IEC62388_Cancel(g);
    EXPECT_FALSE(g.IEC62388Active);
    EXPECT_FALSE(g.DisableGUIUpdate);
    EXPECT_FALSE(g.IEC62388Freeze);
}

// Writes down, per MMSI, the virtual times of the position reports
// (messages 1 to 3) that reach the channel.
class ReportClock : public test::RecordingHost {
  public:
    explicit ReportClock(const TimerHub* hub) : RecordingHost(hub), hub_(hub) {}
    bool WriteChannel(const std::string& text) override {
        // !AIVDM,1,1,,A,<payload>,0*hh: the payload is the sixth field.
        std::size_t at = 0;
        for (int i = 0; i < 5; ++i) at = text.find(',', at) + 1;
        const std::string payload = text.substr(at, text.find(',', at) - at);
        std::string bits;
        for (char c : payload) {
            int v = c - 48;
            if (v > 40) v -= 8;
            for (int b = 5; b >= 0; --b) bits += (v >> b & 1) ? '1' : '0';
        }
        if (bits.size() >= 38) {
            const long type = std::stol(bits.substr(0, 6), nullptr, 2);
            if (type >= 1 && type <= 3)
                reports[std::stol(bits.substr(8, 30), nullptr, 2)].push_back(hub_->NowMs());
        }
        return RecordingHost::WriteChannel(text);
    }
    std::map<long, std::vector<std::int64_t>> reports;

  private:
    const TimerHub* hub_;
};

// Reports per slot in the minute after START's first-report offsets, with
// `before` vessels reporting every 2 s (30 knots) before START.
std::map<int, int> ReportsAfterStart(int before, std::map<int, Single>& knots) {
    Global_Module g;
    ReportClock host(&g.hub);
    g.host = &host;
    g.TalkerID = "AI";
    g.CommType = CommKind::TCPServer;
    g.RefLat = 60;
    g.RefLon = 5;
    Init_AISTables(g);
    for (int slot = 1; slot <= 30; ++slot) {
        AISObject& v = g.AISObjects[slot];
        v.MMSI = 258000100 + slot;
        v.SOG = 30;
        v.COG = 45;
    }
    g.NoOfVessels = static_cast<Integer>(before);
    for (int slot = 1; slot <= before; ++slot) g.VesselForm[slot].Load();
    g.hub.Advance(35000);
    ObjectWindowOps ops;
    ops.LoadHidden = [&g](int slot) { g.VesselForm[slot].Load(); };
    ops.Unload = [&g](int slot) { g.VesselForm[slot].Unload(); };
    IEC62388_Start(g, 0, false, ops);

    // A minute of reports, once the first-report offsets of the new ones are past.
    const std::int64_t from = 35000 + 20000, to = from + 60000;
    g.hub.Advance(to - 35000);
    std::map<int, int> counts;
    for (int slot = 1; slot <= 10; ++slot) {
        knots[slot] = g.AISObjects[slot].SOG;
        for (std::int64_t ms : host.reports[258000100 + slot]) counts[slot] += ms >= from && ms < to;
    }
    return counts;
}

// START gives every target the reporting rate of its new speed (20 knots
// every 6 s, 0 knots every 10 s, above 23 knots every 2 s), whether it was
// loaded by START or was reporting already, up to the tenth.
TEST(ScenarioReports, EveryTargetReportsAtTheRateOfItsScenarioSpeed) {
    const struct {
        int slot;
        Single knots;
        int reports;
    } cases[] = {{1, 20, 10}, {2, 30, 30}, {3, 40, 30}, {4, 0, 6}, {5, 60, 30},
                 {6, 20, 10}, {7, 40, 30}, {8, 0, 6},   {9, 0, 6}, {10, 0, 6}};
    for (int before : {3, 10}) {
        SCOPED_TRACE(std::to_string(before) + " reporting before START");
        std::map<int, Single> knots;
        const std::map<int, int> counts = ReportsAfterStart(before, knots);
        for (const auto& c : cases) {
            EXPECT_EQ(knots[c.slot], c.knots) << "slot " << c.slot;
            EXPECT_EQ(counts.count(c.slot) ? counts.at(c.slot) : 0, c.reports) << "slot " << c.slot;
        }
    }
}

TEST(RandomPrefixes, TypedPrefixesAndTheirRefusals) {
    Global_Module g;
    test::RecordingHost host;
    g.host = &host;
    const Long defaults[8] = {1000000, 2000000, 3000000, 4000000, 5000000, 990000000, 970000000, 8000000};
    for (int k = 0; k < 8; ++k) g.DefaultRndMMSI[k] = defaults[k];
    RandomPrefixEdit e = Load_RandomPrefixes(g);
    std::vector<std::string> shown;
    for (Long base : e.EditedMMSIBase) shown.push_back(MMSIPrefixText(base));
    EXPECT_EQ(shown, (std::vector<std::string>{"001", "002", "003", "004", "005", "990", "970", "008"}));

    const std::string range =
        "Default MMSI start digits are limited to 3 digits and has to be in the range 001-999. New MMSI "
        "ignored!";
    const std::string sart =
        "MMSI start digits for AIS-SART must be 970-SART, 972-MOB or 974-EPIRB. New MMSI ignored!";
    const std::string twice = "WARNING! You have two type of objects with same default MMSI";
    struct Case {
        int box;
        std::string typed;
        std::string shows;
        std::vector<std::string> boxes;
    } cases[] = {
        {0, "123", "123", {}},       {1, "-45", "045", {}},      {2, "0", "003", {range}},
        {2, "1000", "003", {range}}, {2, "abc", "003", {range}}, {6, "974", "974", {}},
        {6, "973", "970", {sart}},   {0, "970", "970", {twice}},  // the AIS-SART prefix is 970 again
        {3, "12,6", "012", {}},
    };
    for (const Case& c : cases) {
        host.boxes.clear();
        EXPECT_EQ(txtDefaultMMSI_LostFocus(g, e, c.box, c.typed), c.shows) << c.typed;
        std::vector<std::string> texts;
        for (const auto& b : host.boxes) {
            texts.push_back(b.text);
            EXPECT_EQ(b.style, vbCritical | vbOKOnly);
            EXPECT_EQ(b.title, ProgramTitle);
        }
        EXPECT_EQ(texts, c.boxes) << c.typed;
    }
    // Nothing is stored before OK; OK stores all and says what to do next.
    EXPECT_EQ(g.DefaultRndMMSI[0], 1000000);
    host.boxes.clear();
    RandomPrefixes_OK(g, e);
    EXPECT_EQ(g.DefaultRndMMSI[0], 970000000);
    EXPECT_EQ(g.DefaultRndMMSI[1], 45000000);
    EXPECT_EQ(g.DefaultRndMMSI[3], 12600000);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Random objects Reset buttom has to pressed for changes to take effect");
    EXPECT_TRUE(host.boxes[0].own);
}

}  // namespace
}  // namespace kw
