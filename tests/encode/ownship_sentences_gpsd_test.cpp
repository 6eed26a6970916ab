// The own-ship sentences as an independent parser (gpsd) reads them: every
// sentence is accepted (checksum and framing) and its fields come out as
// the values the records held.
#include <gtest/gtest.h>

#include "core/global_module.h"
#include "core/vb.h"
#include "encode/ownship_sentences.h"
#include "support/gpsd_nmea.h"
#include "support/recording_host.h"

namespace kw {
namespace {

// Own-ship records with talker "AI" and the clock at 2026-12-14 12:34:56.
class OwnShipSentencesGpsd : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!test::GpsdAvailable()) GTEST_SKIP() << "gpsd not installed";
        g.host = &host;
        g.TalkerID = "AI";
    }
    Global_Module g;
    test::RecordingHost host{nullptr, DateSerial(2026, 12, 14) + TimeSerial(12, 34, 56)};
};

TEST_F(OwnShipSentencesGpsd, DecodedFieldsMatchTheRecords) {
    g.UTCOffset = -60;
    g.UTCAuto = -1;
    Init_OwnShipNMEA(g);
    // A different position per sentence, so that each decoded line names its sentence.
    g.OwnGGA.Lat = 55.5;
    g.OwnGGA.Lon = 10.25;
    g.OwnGNS.Lat = -33.75;
    g.OwnGNS.Lon = -0.5;
    g.OwnGLL.Lat = 10.5;
    g.OwnGLL.Lon = -20.25;
    g.OwnRMC.Lat = -1;
    g.OwnRMC.Lon = 179.5;
    g.OwnRMC.SOG = g.OwnVTG.SOGKnots = 12.5f;
    g.OwnRMC.COG = g.OwnVTG.COGTrue = 45.25f;
    g.OwnHDT.Value = 7.3f;

    const std::vector<std::string> sentences = {
        GenerateZDA(g, g.OwnZDA, 0, 1, false),    GenerateGGA(g, g.OwnGGA, 4, 0, 1, false),
        GenerateGNS(g, g.OwnGNS, 4, 0, 1, false), GenerateGLL(g, g.OwnGLL, 4, 0, 1, false),
        GenerateRMC(g, g.OwnRMC, 4, 0, 1, false), GenerateVTG(g.OwnVTG, false),
        GenerateHDT(g.OwnHDT, 1, false),
    };
    const std::string log = test::GpsdDecodeLog(sentences);
    ASSERT_FALSE(log.empty()) << "gpsd did not start";
    EXPECT_EQ(log.find("bad checksum"), std::string::npos) << log;

    // gpsd's own wording of what it decoded (speeds in m/s: 12.5 kn = 6.43).
    const char* decoded[] = {
        "AIZDA newtime is  1797248096.000000000 = 2026-12-14T11:34:56.000Z",
        "GGA: hhmmss=113456 lat=55.50 lon=10.25 altMSL=0.00 mode=3 status=1",
        "GNS: hhmmss=113456 lat=-33.75 lon=-0.50 mode=3 status=1",
        "GLL: hhmmss=113456 lat=10.50 lon=-20.25",
        "RMC: ddmmyy=141226 hhmmss=113456 lat=-1.00 lon=179.50 speed=6.43 track=45.30 mode=3",
        "VTG: course(T)=45.25, course(M)=0.00, speed=6.43",
        "HDT heading 7.300000",
    };
    for (const char* d : decoded) EXPECT_NE(log.find(d), std::string::npos) << d << "\n" << log;
}

// Course and heading end below a full turn: a value that rounds up to 360 in
// its field is written as 0; values that do not round up stay as they are.
TEST_F(OwnShipSentencesGpsd, AnglesThatRoundUpToAFullTurnAreWrittenAsZero) {
    Init_OwnShipNMEA(g);
    g.OwnRMC.Lat = 55.5;
    g.OwnRMC.Lon = 10.25;
    struct Case {
        Single angle;
        const char* rmc;  // "000.0"
        const char* vtg;  // "000.0#"
        const char* hdt;  // one decimal
    };
    const Case cases[] = {
        {359.94f, "track=359.90", "course(T)=359.94", "HDT heading 359.900000"},
        {359.96f, "track=0.00", "course(T)=359.96", "HDT heading 0.000000"},
        {359.996f, "track=0.00", "course(T)=0.00", "HDT heading 0.000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        g.OwnRMC.COG = g.OwnVTG.COGTrue = g.OwnHDT.Value = c.angle;
        const std::string log =
            test::GpsdDecodeLog({GenerateRMC(g, g.OwnRMC, 4, 0, 1, false), GenerateVTG(g.OwnVTG, false),
                                 GenerateHDT(g.OwnHDT, 1, false)});
        ASSERT_FALSE(log.empty()) << "gpsd did not start";
        for (const char* d : {c.rmc, c.vtg, c.hdt})
            EXPECT_NE(log.find(d), std::string::npos) << d << "\n" << log;
    }
}

}  // namespace
}  // namespace kw
