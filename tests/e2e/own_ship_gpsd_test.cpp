// The own ship's sensor sentences on the program's TCP server, read by gpsd
// as a navigation receiver would: its position fixes follow slot 1 along its
// track while slot 1 reports itself as VDO.
#include <gtest/gtest.h>

#include <string>

#include "core/global_module.h"
#include "core/settings.h"
#include "e2e/e2e_support.h"

namespace kw::e2e {
namespace {

double Degrees(const test::GpsdObject& o, const char* key) { return std::stod(o.at(key)); }

TEST(OwnShipOnGpsd, GpsdFixesFollowTheOwnShipAlongItsTrack) {
    EnsureApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Scenario s;
    Global_Module& g = s.g();
    g.AISObjects[1].OwnShip = true;
    g.AISObjects[1].SOG = 12;
    g.AISObjects[1].COG = 60;
    g.OwnShipNMEA = {true, true, true, 0};  // GGA + VTG, HDT + ROT, ZDA
    const quint16 port = FreeTcpPort();
    g.CommType = CommKind::TCPServer;
    g.TCPPort = port;
    ASSERT_TRUE(s.Write(dir.path()));
    test::RecordingHost host;
    const auto start = ReadBack(dir.filePath("Kelpwind10.ini"), host);
    ASSERT_TRUE(start->AISObjects[1].OwnShip);
    const ExpectedObject own = ActiveObjects(*start).front();
    ASSERT_EQ(own.slot, 1);
    ASSERT_EQ(own.sog, 12);

    ProgramRun run(dir.path());
    LineClient raw;
    ASSERT_TRUE(raw.Connect(port, kStartMs)) << run.Output();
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
