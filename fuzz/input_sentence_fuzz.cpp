// Fuzz target of Handle_InputSentence: every input is cut at LF
// into received lines, as the serial and TCP receivers cut them, and handed
// to the dispatcher one after the other, on one long-lived state object so
// that reassembly, counters and the error-box guard carry over between inputs.
// The virtual clock moves on now and then, so partial messages time out.
// Built as a libFuzzer target under clang (scripts/fuzz), or linked with the
// seeded generator of sentence_generator.cpp (a ctest of scripts/test).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/ais_tables.h"
#include "core/default_setup.h"
#include "core/global_module.h"
#include "core/settings.h"
#include "decode/input_dispatch.h"
#include "fuzz_host.h"

namespace {

struct State {
    kw::Global_Module g;
    kw::fuzz::NullHost host;
    std::uint64_t inputs = 0;
    State() {
        g.host = &host;
        // Stations to answer, and a channel for the replies to go out on.
        kw::Load_DefaultSetup(g);
        kw::Init_AISTables(g);
        g.CommType = kw::CommKind::TCPServer;
    }
};

State& S() {
    static State* s = new State;  // never destroyed: the fuzzer exits without tearing down
    return *s;
}

// What must hold after every input, whatever came in.
void CheckInvariants(const kw::Global_Module& g, const kw::fuzz::NullHost& host) {
    // An error box is open only while one waits for its answer, and never
    // more than one box waits (the error box and the reference question).
    if (g.Rx.ErrorBoxOpen && host.open.empty()) std::abort();
    if (host.open.size() > 2) std::abort();
    if (!(std::fabs(g.RefLat) <= 90) || !(std::fabs(g.RefLon) <= 180)) std::abort();
    const kw::AISObject& own = g.AISObjects[1];
    if (own.ShipType < 0 || own.ShipType > 99 || !(own.Draught >= 0 && own.Draught <= 25.5f) ||
        own.Destination.size() > 20)
        std::abort();
    for (const kw::VDMReassembly* r : {&g.Rx.VDM, &g.Rx.ABM, &g.Rx.BBM}) {
        const auto most = static_cast<std::size_t>(r->MaxSentences);
        if (r->Partials.size() != static_cast<std::size_t>(kw::VDMReassembly::kSlots)) std::abort();
        for (const auto& p : r->Partials) {
            if (p.Payload.size() > 168 || p.Sentences.size() > most) std::abort();
            if (p.Used && (p.TotalSentences < 2 || p.TotalSentences > r->MaxSentences || p.NextSentence < 2 ||
                           p.NextSentence > p.TotalSentences))
                std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    State& s = S();
    // Now and then the person at the screen closes the open boxes, in
    // between the inputs (yes or no to a question).
    if (s.inputs % 3 == 0) s.host.Answer(s.inputs % 2 == 0 ? kw::vbYes : kw::vbNo);
    // Every acknowledgement mode, with and without an own ship.
    s.g.AcknowledgementMode = static_cast<kw::Integer>(s.inputs % 4);
    s.g.OwnShipObjectNo = static_cast<kw::Integer>((s.inputs / 4) % 2);
    s.g.AISObjects[1].OwnShip = s.g.OwnShipObjectNo == 1;
    // Position input on and off, the move question armed now and then.
    s.g.NMEAFromECDIS = (s.inputs / 8) % 2 == 1;
    if (s.inputs % 16 == 0) s.g.AskMoveTargets = true;
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (start < input.size()) {
        std::size_t lf = input.find('\n', start);
        const std::size_t end = lf == std::string::npos ? input.size() : lf + 1;
        std::string line = input.substr(start, end - start);
        kw::Handle_InputSentence(s.g, line, 1 + static_cast<int>(s.inputs % 3));
        start = end;
    }
    if (input.empty()) {
        std::string line;
        kw::Handle_InputSentence(s.g, line);
    }
    if (++s.inputs % 8 == 0) s.g.hub.Advance(1000 + static_cast<std::int64_t>(size % 5000));
    CheckInvariants(s.g, s.host);
    return 0;
}
