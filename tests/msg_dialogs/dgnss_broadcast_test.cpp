#include "msg_dialogs/dgnss_broadcast.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <set>

#include "encode/message_test_util.h"
#include "msg_dialogs/base_station_fixture.h"

namespace kw {
namespace {

using test::kBaseStation;
constexpr int GPS = DGNSSSystem::GPS;
constexpr int GLONASS = DGNSSSystem::GLONASS;

class DGNSSDialog : public test::BaseStationDialogTest {
  protected:
    DGNSSStationRecord& Station17() { return g.DGNSSStation; }
    DGNSSBroadcast dialog{g, kBaseStation};
};

// gpsd gives a message 17's data as "<bits>:<hex>"; the bits as "0"/"1".
std::string DataBits(const std::string& data) {
    const std::size_t colon = data.find(':');
    const int n = std::stoi(data.substr(0, colon));
    std::string bits;
    for (char h : data.substr(colon + 1)) {
        const int v = std::stoi(std::string(1, h), nullptr, 16);
        for (int i = 3; i >= 0; --i) bits += ((v >> i) & 1) ? '1' : '0';
    }
    return bits.substr(0, static_cast<std::size_t>(n));
}

std::int64_t Field(const std::string& bits, int first, int width, bool isSigned = false) {
    std::int64_t v = 0;
    for (int i = first; i < first + width; ++i) v = v * 2 + (bits.at(static_cast<std::size_t>(i)) == '1');
    if (isSigned && bits.at(static_cast<std::size_t>(first)) == '1') v -= std::int64_t{1} << width;
    return v;
}

TEST_F(DGNSSDialog, TheStationsEarthCentredPositionFollowsTheHeight) {
    Station().Lat = 0;
    Station().Lon = 0;
    dialog.Load();
    EXPECT_EQ(DGNSS_ECEFText(g, Station17().X, true), " 6378137.00 m");
    EXPECT_EQ(DGNSS_HeightLeft(g, "100"), "100.00");
    EXPECT_DOUBLE_EQ(Station17().X, 6378237);
    EXPECT_NEAR(Station17().Y, 0, 1e-9);
    EXPECT_NEAR(Station17().Z, 0, 1e-9);
    EXPECT_EQ(DGNSS_ECEFText(g, Station17().X, false), "6378237.00 m");

    // At the pole Z is the polar radius b = a (1 - e^2)^0.5 plus the height.
    Station().Lat = 90;
    dialog.Load();
    EXPECT_NEAR(Station17().Z, 6356752.314 + 100, 1e-3);
    EXPECT_NEAR(Station17().X, 0, 1e-6);
    // A text without a number is height 0.
    EXPECT_EQ(DGNSS_HeightLeft(g, "high"), "0.00");
    EXPECT_NEAR(Station17().Z, 6356752.314, 1e-3);
}

TEST_F(DGNSSDialog, TheFirstOpeningShowsAnEmptyStation) {
    dialog.Load();
    EXPECT_EQ(DGNSS_StationIDText(Station17()), " 0");
    EXPECT_EQ(DGNSS_HeightText(g, Station17()), "0.00");
    EXPECT_FALSE(Station17().GPSOn);
    EXPECT_FALSE(Station17().GLONASSOn);
    EXPECT_EQ(Station17().Health, 0);
    EXPECT_EQ(Station17().ScaleFactor[GPS][1], 0);
    for (int j = 1; j <= DGNSSOfferedSatellites; ++j) EXPECT_EQ(DGNSS_GridRow(g, GPS, j)[0], "") << j;
    EXPECT_EQ(DGNSS_GridHeader(GPS)[4], "IOD");
    EXPECT_EQ(DGNSS_GridHeader(GLONASS)[4], "TB");
}

TEST_F(DGNSSDialog, StationIdsAreRoundedHalfToEvenAndKeptToTenBits) {
    const std::pair<const char*, const char*> cases[] = {
        {"12.5", " 12"}, {"13,5", " 14"}, {"1023", " 1023"}, {"1024", " 1023"}, {"99999999999999", " 1023"},
        {"-3", " 0"},    {"id", " 0"},
    };
    for (const auto& [typed, shown] : cases) EXPECT_EQ(DGNSS_StationIDLeft(g, typed), shown) << typed;
}

TEST_F(DGNSSDialog, EachCountDrawsNewCorrectionsThatShareOneQualityAndIssue) {
    DGNSS_SystemTicked(g, GPS, true);
    DGNSS_SatelliteCountChosen(g, GPS, 17);
    const auto row1 = DGNSS_GridRow(g, GPS, 1);
    EXPECT_EQ(row1[0], "01");
    EXPECT_EQ(DGNSS_GridRow(g, GPS, 17)[0], "17");
    const Single prc1 = Station17().PRC[GPS][1];

    DGNSS_SatelliteCountChosen(g, GPS, 5);
    EXPECT_NE(Station17().PRC[GPS][1], prc1);
    EXPECT_EQ(DGNSS_GridRow(g, GPS, 5)[0], "05");
    for (int j = 6; j <= DGNSSOfferedSatellites; ++j) EXPECT_EQ(DGNSS_GridRow(g, GPS, j)[1], "") << j;

    std::set<Single> udre, iod;
    for (int draw = 0; draw < 40; ++draw) {
        DGNSS_SatelliteCountChosen(g, GPS, 17);
        const Single u = Station17().UDRE[GPS][1], d = Station17().IOD[GPS][1];
        for (int j = 1; j <= DGNSSStationRecord::MaxSatellites; ++j) {
            ASSERT_EQ(Station17().UDRE[GPS][j], u);
            ASSERT_EQ(Station17().IOD[GPS][j], d);
            ASSERT_GE(Station17().PRC[GPS][j], -15);
            ASSERT_LE(Station17().PRC[GPS][j], 15);
        }
        udre.insert(u);
        iod.insert(d);
        EXPECT_EQ(DGNSS_GridRow(g, GPS, 3)[3], " " + std::to_string(static_cast<int>(u)));
        EXPECT_EQ(DGNSS_GridRow(g, GPS, 3)[4], " " + std::to_string(static_cast<int>(d)));
    }
    EXPECT_EQ(udre, (std::set<Single>{0, 1, 2}));
    EXPECT_GE(*iod.begin(), 0);
    EXPECT_LE(*iod.rbegin(), 254);
    // The GLONASS satellites were left alone.
    EXPECT_EQ(Station17().NoOfSat[GLONASS], 0);
}

TEST_F(DGNSSDialog, TheScaleFactorWidensTheRangeRatesFromTheNextCountOn) {
    const auto maxRRC = [&] {
        float m = 0;
        for (int j = 1; j <= DGNSSStationRecord::MaxSatellites; ++j)
            m = std::max(m, std::abs(Station17().RRC[GLONASS][j]));
        return m;
    };
    DGNSS_SatelliteCountChosen(g, GLONASS, 17);
    EXPECT_LE(maxRRC(), 0.254f);
    DGNSS_ScaleFactorChosen(Station17(), 1);
    EXPECT_EQ(Station17().ScaleFactor[GPS][32], 1);
    EXPECT_LE(maxRRC(), 0.254f);
    DGNSS_SatelliteCountChosen(g, GLONASS, 17);
    EXPECT_LE(maxRRC(), 4.0f);
    EXPECT_GT(maxRRC(), 0.254f);
    for (const std::string& cell : {DGNSS_GridRow(g, GLONASS, 2)[1], DGNSS_GridRow(g, GLONASS, 2)[2]})
        EXPECT_TRUE(std::regex_match(cell, std::regex("-?[0-9]+\\.[0-9][0-9]"))) << cell;
}

TEST_F(DGNSSDialog, UntickingASystemDropsItsSatellites) {
    DGNSS_SystemTicked(g, GLONASS, true);
    DGNSS_SatelliteCountChosen(g, GLONASS, 9);
    DGNSS_SystemTicked(g, GLONASS, false);
    EXPECT_FALSE(Station17().GLONASSOn);
    EXPECT_EQ(Station17().NoOfSat[GLONASS], 0);
    EXPECT_EQ(DGNSS_GridRow(g, GLONASS, 1)[0], "");
}

TEST_F(DGNSSDialog, EachButtonAlternatesItsOwnChannel) {
    dialog.cmdMsg1_Click();
    dialog.cmdMsg3_Click();
    dialog.cmdMsg1_Click();
    dialog.cmdMsg3_Click();
    const auto s = Sentences();
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(test::SentenceField(s[0], 4), "A");
    EXPECT_EQ(test::SentenceField(s[1], 4), "A");
    EXPECT_EQ(test::SentenceField(s[2], 4), "B");
    EXPECT_EQ(test::SentenceField(s[3], 4), "B");
}

TEST_F(DGNSSDialog, CorrectionsOfTheSystemOnDecodeInGpsd) {
    Station().Lat = 56.25;
    Station().Lon = 10.5;
    dialog.Load();
    DGNSS_StationIDLeft(g, "517");
    Station17().Health = 6;
    // Before any corrections are chosen the button repeats the empty record.
    dialog.cmdMsg1_Click();
    DGNSS_SystemTicked(g, GPS, true);
    DGNSS_SatelliteCountChosen(g, GPS, 4);
    dialog.cmdMsg1_Click();
    DGNSS_SystemTicked(g, GLONASS, true);
    DGNSS_SatelliteCountChosen(g, GLONASS, 2);
    dialog.cmdMsg1_Click();  // both on: GLONASS goes out

    const auto d = Decoded();
    ASSERT_EQ(d.size(), 3u);
    const std::string empty = DataBits(d[0].at("data"));
    EXPECT_EQ(Field(empty, 0, 6), 0);  // message type 0
    EXPECT_EQ(Field(empty, 32, 5), 0);

    const std::string gps = DataBits(d[1].at("data"));
    EXPECT_EQ(d[1].at("lat"), "33750");
    EXPECT_EQ(d[1].at("lon"), "6300");
    EXPECT_EQ(Field(gps, 0, 6), 1);
    EXPECT_EQ(Field(gps, 6, 10), 517);
    EXPECT_EQ(Field(gps, 32, 5), 7);  // 5 words for 3 satellites, 2 for the fourth
    EXPECT_EQ(Field(gps, 37, 3), 6);
    ASSERT_EQ(gps.size(), 40u + 7 * 24u);  // four satellites fill 160 of the 168 bits
    const DGNSSStationRecord& s = Station17();
    for (int j = 1; j <= 4; ++j) {
        const int at = 40 + 40 * (j - 1);
        EXPECT_EQ(Field(gps, at, 1), 0);
        EXPECT_EQ(Field(gps, at + 1, 2), s.UDRE[GPS][j]);
        EXPECT_EQ(Field(gps, at + 3, 5), j);
        EXPECT_EQ(Field(gps, at + 8, 16, true), static_cast<int>(s.PRC[GPS][j] / 0.02)) << j;
        EXPECT_EQ(Field(gps, at + 32, 8), s.IOD[GPS][j]);
    }

    const std::string glonass = DataBits(d[2].at("data"));
    EXPECT_EQ(Field(glonass, 0, 6), 31);
    EXPECT_EQ(Field(glonass, 32, 5), 4);
    EXPECT_EQ(g.Msg17Data.NoOfSat, 2);
    EXPECT_EQ(g.Msg17Data.PRC[3], s.PRC[GPS][3]);  // beyond the count: kept, not sent
}

TEST_F(DGNSSDialog, TheReferenceStationMessageCarriesItsCoordinatesInCentimetres) {
    Station().Lat = -33.75;
    Station().Lon = 151.25;
    dialog.Load();
    DGNSS_HeightLeft(g, "42.5");
    dialog.cmdMsg3_Click();
    const auto d = Decoded();
    ASSERT_EQ(d.size(), 1u);
    const std::string bits = DataBits(d[0].at("data"));
    EXPECT_EQ(Field(bits, 0, 6), 3);
    ASSERT_EQ(bits.size(), 40u + 96u);
    // Known answer for 33.75 S 151.25 E, 42.5 m (WGS-84).
    EXPECT_NEAR(Field(bits, 40, 32, true) / 100.0, -4654323.08, 0.02);
    EXPECT_NEAR(Field(bits, 72, 32, true) / 100.0, 2553449.08, 0.02);
    EXPECT_NEAR(Field(bits, 104, 32, true) / 100.0, -3523447.18, 0.02);
    EXPECT_EQ(g.Msg17Data.MsgType, 3);
}

}  // namespace
}  // namespace kw
