#pragma once
// What the tests of the replies to received sentences share: a state with
// one active object of every kind (slot s has MMSI 258000100 + s and the name
// "OBJECT s", the first AIS-SART 970000001), a recording host at 12:00:00
// local time, and what went out to the channel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global_module.h"
#include "core/settings.h"
#include "decode/input_dispatch.h"
#include "support/gpsdecode.h"
#include "support/recording_host.h"

namespace kw::test {

class ReplyTest : public ::testing::Test {
  protected:
    ReplyTest() {
        g.host = &host;
        g.TalkerID = "AI";
        g.CommType = CommKind::TCPServer;
        g.NoOfVessels = 3;
        g.NoOfBaseStations = 1;
        g.NoOfSAR = 1;
        g.NoOfClassB = 1;
        g.NoOfAtoN = 1;
        g.NoOfSART = 1;
        g.NoOfLongRange = 1;
        for (int slot = 1; slot <= 30; ++slot) {
            g.AISObjects[slot].MMSI = 258000100 + slot;
            g.AISObjects[slot].Name = "OBJECT " + std::to_string(slot);
        }
        g.AISObjects[UserSlots::FirstSART].MMSI = 970000001;
    }

    void Receive(const std::vector<std::string>& lines) {
        for (std::string line : lines) Handle_InputSentence(g, line);
    }
    // The sentences written, without CR LF.
    std::vector<std::string> Written() const {
        std::vector<std::string> out;
        for (const std::string& w : host.written) out.push_back(w.substr(0, w.size() - 2));
        return out;
    }
    std::string LastStatus() const { return host.statusTexts.empty() ? "" : host.statusTexts.back().second; }

    // What was written, one entry per sentence other than AIS and per whole
    // AIS message: the sentence itself, or the message as gpsdecode reads it,
    // "VDM 5 from 258000101 on A" (parts of message 24 "24A", "24B";
    // addressed messages and acknowledgements add " to " and the destination).
    std::vector<std::string> Outputs() const {
        std::vector<std::string> out;
        std::vector<std::string> parts;
        for (const std::string& s : Written()) {
            if (s.rfind("!AIVD", 0) != 0) {
                out.push_back(s);
                continue;
            }
            parts.push_back(s);
            // "!AIVDx,total,number,..."
            if (s.size() < 12 || s[7] != s[9]) continue;
            const auto decoded = GpsDecode(parts, false, true);
            std::string what = s.substr(3, 3) + " ";
            if (decoded.size() != 1) {
                what += "undecoded";
            } else {
                const auto& d = decoded[0];
                what += d.at("type") + (d.count("part") ? d.at("part") : "") + " from " + d.at("mmsi");
                if (d.count("dest_mmsi")) what += " to " + d.at("dest_mmsi");
                if (d.count("mmsi1")) what += " to " + d.at("mmsi1");
            }
            std::size_t at = 0;
            for (int comma = 0; comma < 4 && at != std::string::npos; ++comma) at = s.find(',', at + 1);
            what += " on " + (at == std::string::npos ? std::string() : s.substr(at + 1, 1));
            out.push_back(what);
            parts.clear();
        }
        return out;
    }

    Global_Module g;
    RecordingHost host{&g.hub};  // local time 12:00:00
};

}  // namespace kw::test
