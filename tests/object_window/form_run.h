#pragma once
// An object window's engine run in virtual time with every slot active, a
// channel configured and every line written kept with the time it went out.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/ais_tables.h"
#include "core/global_module.h"
#include "core/settings.h"
#include "encode/ownship_sentences.h"
#include "object_window/vessel_form.h"
#include "support/every_slot.h"
#include "support/recording_host.h"

namespace kw::test {

struct TimedLine {
    std::int64_t ms;
    std::string text;  // without its line end
    bool operator==(const TimedLine&) const = default;
};

inline void PrintTo(const TimedLine& l, std::ostream* os) { *os << "{" << l.ms << " " << l.text << "}"; }

class TimedLineHost : public RecordingHost {
  public:
    explicit TimedLineHost(const TimerHub* hub) : RecordingHost(hub), hub_(hub) {}
    bool WriteChannel(const std::string& text) override {
        lines.push_back({hub_->NowMs(), text.substr(0, text.find("\r\n"))});
        return RecordingHost::WriteChannel(text);
    }
    // The lines whose sentence formatter (after "$" or "!" and the talker) is one of these.
    std::vector<TimedLine> Of(const std::vector<std::string>& formatters) const {
        std::vector<TimedLine> out;
        for (const TimedLine& l : lines) {
            for (const std::string& f : formatters) {
                if (l.text.size() > 6 && l.text.compare(3, f.size(), f) == 0) out.push_back(l);
            }
        }
        return out;
    }
    std::vector<TimedLine> lines;

  private:
    const TimerHub* hub_;
};

class FormRun : public ::testing::Test {
  protected:
    FormRun() : host(&g.hub) {
        g.host = &host;
        g.TalkerID = "AI";
        g.CommType = CommKind::TCPServer;
        Init_AISTables(g);
        Init_OwnShipNMEA(g);
        ActivateEverySlot(g);
        for (int slot = 1; slot <= 30; ++slot) {
            AISObject& v = g.AISObjects[slot];
            v.MMSI = 258000100 + slot;
            v.Name = "VESSEL " + std::to_string(slot);
            v.Lat = 60.5;
            v.Lon = 5.25;
            v.SOG = 10;
            v.COG = 45;
            v.Heading = 46;
            v.ROT = 0;
        }
    }
    AISVesselForm& Form(int slot) { return g.VesselForm[slot]; }
    AISObject& Obj(int slot) { return g.AISObjects[slot]; }
    // Advances to the virtual time ms since the start.
    void RunTo(std::int64_t ms) { g.hub.Advance(ms - g.hub.NowMs()); }

    Global_Module g;
    TimedLineHost host;
};

}  // namespace kw::test
