#pragma once
// A panel's entry rules without its window: the program-wide state, a host
// that records what the program shows, and the form-level entry on one
// record, with the user's typing into a box and leaving it.
#include <gtest/gtest.h>

#include <string>

#include "asm_editor/field_entry.h"
#include "core/global_module.h"
#include "support/recording_host.h"

namespace kw::test {

template <int Slot>
class PanelEngineTest : public ::testing::Test {
  protected:
    PanelEngineTest() : entry(g, kSlot) { g.host = &host; }
    AISObject& v() { return g.AISObjects[kSlot]; }
    // The user types `text` into a box that showed `before`, then leaves it.
    std::string Type(const FieldSpec& f, const std::string& before, const std::string& text) {
        entry.GotFocus(before);
        return entry.LostFocus(f, text);
    }
    // The same in a box that showed "x".
    std::string Type(const FieldSpec& f, const std::string& text) { return Type(f, "x", text); }

    static constexpr int kSlot = Slot;
    Global_Module g;
    RecordingHost host;
    FieldEntry entry;
};

}  // namespace kw::test
