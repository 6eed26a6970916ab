#pragma once
// What the tests of the base station's message dialogs share: a state with
// one active base station in slot 11, an open channel recorded by the host,
// and gpsd's reading of what went out on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ais_tables.h"
#include "core/global_module.h"
#include "core/settings.h"
#include "support/gpsdecode.h"
#include "support/recording_host.h"

namespace kw::test {

inline constexpr int kBaseStation = 11;

class BaseStationDialogTest : public ::testing::Test {
  protected:
    BaseStationDialogTest() : host(&g.hub) {
        g.host = &host;
        g.TalkerID = "AI";
        g.CommType = CommKind::TCPServer;
        g.NoOfBaseStations = 1;
        g.GeoFormat = {"Degrees", 1, 3, 1, " deg", "0.000"};
        Init_AISTables(g);
        AISObject& v = Station();
        v.MMSI = 2190047;
        v.Lat = 55.5;
        v.Lon = 12.25;
    }
    AISObject& Station() { return g.AISObjects[kBaseStation]; }

    // The sentences written to the channel, without line ends and comment blocks.
    std::vector<std::string> Sentences() const {
        std::vector<std::string> out;
        for (std::string s : host.written) {
            while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
            if (!s.empty() && s[0] == '\\') s.erase(0, s.find('\\', 1) + 1);
            out.push_back(s);
        }
        return out;
    }
    // gpsdecode's reading of them, unscaled.
    std::vector<GpsdObject> Decoded() const {
        EXPECT_TRUE(GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
        return GpsDecode(Sentences());
    }

    Global_Module g;
    RecordingHost host;
};

}  // namespace kw::test
