// The running program takes the own ship's voyage data from a VSD that a
// client sends it over TCP: the own ship's next message 5, read by
// gpsdecode, carries them.
#include <gtest/gtest.h>

#include <optional>

#include "core/global_module.h"
#include "core/settings.h"
#include "e2e/e2e_support.h"
#include "encode/sentences.h"

namespace kw::e2e {
namespace {

TEST(ProgramVoyageData, AVSDOverTcpChangesTheOwnShipsMessage5) {
    EnsureApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Scenario s;
    const quint16 port = s.ServeTcp();
    s.g().AISObjects[1].OwnShip = true;
    const long own = s.g().AISObjects[1].MMSI;
    ASSERT_TRUE(s.Write(dir.path()));

    ProgramRun run(dir.path());
    LineClient client;
    ASSERT_TRUE(client.Connect(port, run)) << run.Output();
    std::string vsd = "$ECVSD,84,9.8,25,HAMBURG,143000,17,05,0,0";
    AppendChecksum(vsd);
    ASSERT_TRUE(client.Send(vsd + "\r\n"));

    // The own ship's message 5 with the new destination.
    std::optional<test::GpsdObject> m5;
    EXPECT_TRUE(WaitUntil(
        [&] {
            m5 = OwnShipMessage5To(client.Sentences(), own, "HAMBURG");
            return m5.has_value() || !run.Running();
        },
        10000))
        << client.Lines().size() << " lines, no message 5 with the new destination";
    ASSERT_TRUE(run.Running()) << run.Output();
    ASSERT_TRUE(m5.has_value());
    EXPECT_EQ(m5->at("shiptype"), "84");
    EXPECT_EQ(m5->at("draught"), "98");
    EXPECT_EQ(m5->at("eta"), "05-17T14:30Z");
    ExpectSoundLines(client.Lines());
}

}  // namespace
}  // namespace kw::e2e
