#pragma once
// A state with every user slot active and its own MMSI, the code tables
// filled and a channel open, recorded by the host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global_module.h"
#include "core/settings.h"
#include "support/recording_host.h"

namespace kw::test {

class DialogTest : public ::testing::Test {
  protected:
    DialogTest() : host(&g.hub) {
        g.host = &host;
        g.TalkerID = "AI";
        g.CommType = CommKind::TCPServer;
        Init_AISTables(g);
        g.NoOfVessels = 10;
        g.NoOfBaseStations = 5;
        g.NoOfSAR = g.NoOfClassB = g.NoOfAtoN = g.NoOfSART = g.NoOfLongRange = 3;
        for (int slot = 1; slot <= 30; ++slot) g.AISObjects[slot].MMSI = 211000000 + slot;
    }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> t;
        for (const ShownBox& b : host.boxes) t.push_back(b.text);
        return t;
    }
    // The sentences written, without their line ends.
    std::vector<std::string> Written() const {
        std::vector<std::string> out;
        for (const std::string& w : host.written) out.push_back(w.substr(0, w.find('\r')));
        return out;
    }

    Global_Module g;
    RecordingHost host;
};

}  // namespace kw::test
