// The program's TCP server read by gpsd as a client, with gpspipe collecting
// what gpsd decodes: what a user's AIS software sees of the default scenario
// and of random traffic, and the own ship as a navigation receiver sees it. A
// raw client beside gpsd checks every sentence.
#include <gtest/gtest.h>

#include <map>

#include "core/global_module.h"
#include "core/settings.h"
#include "e2e/e2e_support.h"

namespace kw::e2e {
namespace {

double Degrees(const test::GpsdObject& o, const char* key) { return std::stod(o.at(key)); }

std::string Text(const test::GpsdObject& o, const char* key) {
    auto it = o.find(key);
    return it == o.end() ? std::string() : it->second;
}

// Six-bit text as the user typed it: no padding.
std::string Trimmed(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '@')) s.pop_back();
    return s;
}

// The position of a report in degrees (unscaled: 1/10000 minute, 1/10
// minute in message 27), when it carries one.
bool Position(const test::GpsdObject& o, double& lat, double& lon) {
    if (!o.count("lat") || !o.count("lon")) return false;
    const double unit = Num(o, "type") == 27 ? 600.0 : 600000.0;
    lat = static_cast<double>(Num(o, "lat")) / unit;
    lon = static_cast<double>(Num(o, "lon")) / unit;
    return true;
}

// The reports of one MMSI, in order of arrival.
std::map<long, std::vector<const Gpsd::Report*>> ByMMSI(const std::vector<Gpsd::Report>& reports) {
    std::map<long, std::vector<const Gpsd::Report*>> out;
    for (const auto& r : reports) out[Num(r.fields, "mmsi")].push_back(&r);
    return out;
}

class ProgramOnGpsd : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureApp();
        ASSERT_TRUE(dir.isValid());
    }

    // Writes the scenario with the TCP server on a free port and returns the
    // state the program starts with.
    std::unique_ptr<Global_Module> Configure(Scenario& s) {
        port = s.ServeTcp();
        EXPECT_TRUE(s.Write(dir.path()));
        return ReadBack(dir.filePath("Kelpwind10.ini"), host);
    }

    QTemporaryDir dir;
    test::RecordingHost host;
    quint16 port = 0;
};

TEST_F(ProgramOnGpsd, EveryObjectOfTheDefaultScenarioReportsItsMessages) {
    Scenario s;
    const auto start = Configure(s);
    const std::vector<ExpectedObject> objects = ActiveObjects(*start);
    ASSERT_EQ(objects.size(), 8u);  // 3 Class A and one of each other kind but long range

    ProgramRun run(dir.path());
    LineClient raw;
    ASSERT_TRUE(raw.Connect(port, run)) << run.Output();
    Gpsd gpsd(dir.path(), "tcp://127.0.0.1:" + QString::number(port), [&] { return run.ElapsedMs(); });
    std::string why;
    ASSERT_TRUE(gpsd.Start(why)) << why << "\n" << run.Output();

    // The AIS-SART's first burst goes out from 17 to 31 s.
    const bool all =
        WaitUntil([&] { return !run.Running() || EverythingSeen(objects, gpsd.Reports()); }, kReportsMs);
    ASSERT_TRUE(run.Running()) << run.Output();
    EXPECT_TRUE(all) << "not every object reported in time";

    const auto by = ByMMSI(gpsd.Reports());
    std::set<long> known;
    for (const ExpectedObject& e : objects) {
        known.insert(e.mmsi);
        SCOPED_TRACE(e.kind + " in slot " + std::to_string(e.slot) + ", MMSI " + std::to_string(e.mmsi));
        auto it = by.find(e.mmsi);
        ASSERT_NE(it, by.end()) << "never seen";
        std::set<int> codes;
        for (const auto* r : it->second) {
            const test::GpsdObject& f = r->fields;
            codes.insert(Code(f));
            double lat, lon;
            if (Position(f, lat, lon)) {
                // On the object's track from where it started, within a few
                // metres, no further along than it can have run since the
                // program started (it moves once a second at its speed and
                // course).
                const double run_m = e.sog * 1852.0 / 3600.0 * (static_cast<double>(r->ms) / 1000.0 + 2.0);
                const TrackOffset off = OffsetFromTrack(e.lat, e.lon, e.cog, lat, lon);
                EXPECT_LE(off.across, 5.0) << "message " << Code(f) << " at " << lat << ", " << lon;
                EXPECT_GE(off.along, -5.0) << "message " << Code(f) << " at " << lat << ", " << lon;
                EXPECT_LE(off.along, 5.0 + run_m)
                    << "message " << Code(f) << " at " << lat << ", " << lon << " after " << r->ms << " ms";
            }
            if (f.count("shipname")) {
                EXPECT_EQ(Trimmed(Text(f, "shipname")), Trimmed(e.name)) << "message " << Code(f);
            }
            if (Code(f) == 21) {
                EXPECT_EQ(Trimmed(Text(f, "name")), Trimmed(e.name));
            }
        }
        for (int t : e.types) EXPECT_TRUE(codes.count(t)) << "message " << t << " never seen";
        if (e.kind == "AIS-SART") {
            ASSERT_GE(it->second.size(), 8u);
            std::vector<int> burst;
            for (int i = 0; i < 8; ++i)
                burst.push_back(Code(it->second[static_cast<std::size_t>(i)]->fields));
            EXPECT_EQ(burst, (std::vector<int>{1, 1, 1, 1, 14, 14, 1, 1})) << "the first burst";
            EXPECT_EQ(Num(it->second.front()->fields, "status"), 14);
        }
    }
    for (const auto& [mmsi, rs] : by)
        EXPECT_TRUE(known.count(mmsi)) << "MMSI " << mmsi << " is no active object";
    ExpectSoundLines(raw.Lines());
    EXPECT_TRUE(run.Running()) << run.Output();
}

// The three AIS-SART variants of the default scenario, all three active, send
// their texts in the messages 14 of their first bursts: the windows are
// loaded hidden at the start, and nobody ever shows them.
TEST_F(ProgramOnGpsd, AISSARTsSendTheirTextsFromTheFirstBurst) {
    Scenario s;
    s.g().NoOfSART = 3;
    const auto start = Configure(s);
    const std::map<long, std::set<std::string>> want = {
        {970000000, {"SART ACTIVE"}},
        {972000000, {"MOB ACTIVE"}},
        {974000000, {start->EPIRBHexId, "EPIRB ACTIVE"}},  // the identifier first, then the status
    };

    ProgramRun run(dir.path());
    LineClient raw;
    ASSERT_TRUE(raw.Connect(port, run)) << run.Output();
    DecodeWatch watch;
    std::map<long, std::set<std::string>> texts;
    // The last first burst (slot 27) starts 45 s after the load; its second
    // message 14 goes out 12 s later: later than the other kinds' first reports.
    const bool all = WaitUntil(
        [&] {
            if (!run.Running()) return true;
            watch.SeesAll(raw.Sentences(), {});
            texts.clear();
            for (const test::GpsdObject& o : watch.Decoded()) {
                if (Num(o, "type") == 14) texts[Num(o, "mmsi")].insert(Text(o, "text"));
            }
            return texts == want;
        },
        kReportsMs + 10000);
    ASSERT_TRUE(run.Running()) << run.Output();
    EXPECT_TRUE(all);
    EXPECT_EQ(texts, want);
    ExpectSoundLines(raw.Lines());
}

TEST_F(ProgramOnGpsd, RandomObjectsOfEveryKindAreSeen) {
    Scenario s;
    Global_Module& g = s.g();
    g.NoOfRndClassA = 300;
    g.NoOfRndBaseStations = g.NoOfRndSAR = g.NoOfRndClassBSO = g.NoOfRndClassBCS = 200;
    g.NoOfRndAtoN = g.NoOfRndSART = 200;
    g.NoOfRndLongRange = 50;
    const auto start = Configure(s);
    const std::vector<RandomRange> ranges = RandomRanges(*start);
    ASSERT_EQ(ranges.size(), 8u);
    // Aids to navigation and long-range vessels report every three minutes,
    // all in the same few seconds: they may not come within one test.
    auto required = [](const RandomRange& r) {
        return r.kind != ObjectKind::AtoN && r.kind != ObjectKind::LongRange;
    };

    ProgramRun run(dir.path());
    LineClient raw;
    ASSERT_TRUE(raw.Connect(port, run)) << run.Output();
    Gpsd gpsd(dir.path(), "tcp://127.0.0.1:" + QString::number(port), [&] { return run.ElapsedMs(); });
    std::string why;
    ASSERT_TRUE(gpsd.Start(why)) << why << "\n" << run.Output();

    auto seenOf = [&](const RandomRange& r) {
        std::set<long> seen;
        for (const auto& rep : gpsd.Reports()) {
            const long m = Num(rep.fields, "mmsi");
            if (m >= r.first && m <= r.last) seen.insert(m);
        }
        return seen;
    };
    const bool all = WaitUntil(
        [&] {
            if (!run.Running()) return true;
            for (const RandomRange& r : ranges)
                if (required(r) && seenOf(r).empty()) return false;
            return true;
        },
        kReportsMs);
    ASSERT_TRUE(run.Running()) << run.Output();
    EXPECT_TRUE(all);

    for (const RandomRange& r : ranges) {
        if (required(r)) {
            EXPECT_FALSE(seenOf(r).empty()) << "no random " << r.name << " seen";
        }
    }

    // Every MMSI is a user object's or within its kind's range; random objects
    // but long-range vessels stay within the radius of the reference position.
    std::set<long> users;
    for (const ExpectedObject& e : ActiveObjects(*start)) users.insert(e.mmsi);
    const double radius = start->MaxRadius * 1852.0;
    for (const auto& rep : gpsd.Reports()) {
        const long m = Num(rep.fields, "mmsi");
        if (users.count(m)) continue;
        const RandomRange* kind = nullptr;
        for (const RandomRange& r : ranges)
            if (m >= r.first && m <= r.last) kind = &r;
        ASSERT_NE(kind, nullptr) << "MMSI " << m << " is no object of the scenario";
        double lat, lon;
        if (kind->kind != ObjectKind::LongRange && Position(rep.fields, lat, lon)) {
            // A SAR aircraft may fly 102.2 kn for the whole run.
            const double margin = 102.2 * 1852.0 / 3600.0 * (static_cast<double>(rep.ms) / 1000.0 + 2.0);
            EXPECT_LE(DistanceMetres(lat, lon, start->RefLat, start->RefLon), radius + margin)
                << kind->name << " " << m;
        }
    }
    ExpectSoundLines(raw.Lines());
}

// The own ship's sensor sentences read by gpsd as a navigation receiver
// would: its position fixes follow slot 1 along its track while slot 1
// reports itself as VDO.
TEST_F(ProgramOnGpsd, GpsdFixesFollowTheOwnShipAlongItsTrack) {
    Scenario s;
    Global_Module& g = s.g();
    g.AISObjects[1].OwnShip = true;
    g.AISObjects[1].SOG = 12;
    g.AISObjects[1].COG = 60;
    g.OwnShipNMEA = {true, true, true, 0};  // GGA + VTG, HDT + ROT, ZDA
    const auto start = Configure(s);
    ASSERT_TRUE(start->AISObjects[1].OwnShip);
    const ExpectedObject own = ActiveObjects(*start).front();
    ASSERT_EQ(own.slot, 1);
    ASSERT_EQ(own.sog, 12);

    ProgramRun run(dir.path());
    LineClient raw;
    ASSERT_TRUE(raw.Connect(port, run)) << run.Output();
    Gpsd gpsd(dir.path(), "tcp://127.0.0.1:" + QString::number(port), [&] { return run.ElapsedMs(); });
    std::string why;
    ASSERT_TRUE(gpsd.Start(why)) << why << "\n" << run.Output();

    // Fixes over more than ten seconds, so that a ZDA is among the sentences.
    const bool enough = WaitUntil(
        [&] {
            return !run.Running() ||
                   (gpsd.Fixes().size() >= 12 && gpsd.Fixes().back().ms - gpsd.Fixes().front().ms > 11000);
        },
        kReportsMs);
    ASSERT_TRUE(run.Running()) << run.Output();
    ASSERT_TRUE(enough) << "gpsd reported " << gpsd.Fixes().size() << " fixes\n" << gpsd.Output();

    double lastAlong = -1e9;
    for (const Gpsd::Report& fix : gpsd.Fixes()) {
        const double lat = Degrees(fix.fields, "lat"), lon = Degrees(fix.fields, "lon");
        const TrackOffset off = OffsetFromTrack(own.lat, own.lon, own.cog, lat, lon);
        const double run_m = own.sog * 1852.0 / 3600.0 * (static_cast<double>(fix.ms) / 1000.0 + 2.0);
        SCOPED_TRACE("fix at " + std::to_string(fix.ms) + " ms: " + std::to_string(lat) + ", " +
                     std::to_string(lon));
        EXPECT_LE(off.across, 5.0);
        EXPECT_GE(off.along, -5.0);
        EXPECT_LE(off.along, 5.0 + run_m);
        // The fixes move on with the ship (gpsd may repeat a fix it has).
        EXPECT_GE(off.along, lastAlong - 1.0);
        lastAlong = off.along;
    }
    const double travelled =
        lastAlong - OffsetFromTrack(own.lat, own.lon, own.cog, Degrees(gpsd.Fixes().front().fields, "lat"),
                                    Degrees(gpsd.Fixes().front().fields, "lon"))
                        .along;
    EXPECT_GT(travelled, own.sog * 1852.0 / 3600.0 * 8.0) << "the fixes follow a moving ship";

    // Slot 1 reports itself as the own ship: VDO, not VDM.
    bool vdo = false, vdm = false;
    for (const std::string& line : raw.Sentences()) {
        if (line.find("VDO,") != std::string::npos) vdo = true;
        if (line.find("VDM,") != std::string::npos && line.find(",1,1,,") != std::string::npos) vdm = true;
    }
    EXPECT_TRUE(vdo);
    EXPECT_TRUE(vdm) << "the other vessels still report as VDM";
    ExpectSoundLines(raw.Lines());
}

}  // namespace
}  // namespace kw::e2e
