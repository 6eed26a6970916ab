// FI 29/30 without its window: the linkage ID, the text limits of either FI
// with their messages, the six-bit rule and what opening shows.
#include "asm_editor/fi29_text.h"

#include <gtest/gtest.h>

#include "asm_editor/panel_engine_fixture.h"
#include "core/global_module.h"

namespace kw {
namespace {

// Types texts into the FI 29/30 boxes and checks three results together: what the box shows, what
// the record stores and which messages the host received. Both FIs share one TextDescription and
// differ in the length they allow. An entry is first cut to that length, then checked for six-bit
// characters. Boxes() empties the host's list as it reads it, so each call returns just the
// messages since the one before.
class FI29Test : public test::PanelEngineTest<5> {
  protected:
    std::string& text() { return v().TextDescription; }
    // The user types into a box that showed "n/a" and leaves it.
    std::string Type(const FieldSpec& f, const std::string& typed) {
        return PanelEngineTest::Type(f, "n/a", typed);
    }
    std::vector<std::string> Boxes() {
        std::vector<std::string> shown;
        for (const test::ShownBox& b : host.boxes) shown.push_back(b.text);
        host.boxes.clear();
        return shown;
    }
};

TEST_F(FI29Test, LinkageID) {
    const std::pair<const char*, Integer> cases[] = {{"-12", 12}, {"5000", 1023}, {"2.5", 2}, {"1023", 1023}};
    for (auto [typed, stored] : cases) {
        Type(FI29LinkageBox, typed);
        EXPECT_EQ(g.AISObjects[kSlot].LinkageId, stored) << typed;
    }
    EXPECT_EQ(Type(FI29LinkageBox, "0"), "0");
    EXPECT_EQ(entry.Shown(FI29LinkageBox), "n/a");
    g.AISObjects[kSlot].LinkageId = 7;
    EXPECT_EQ(entry.Shown(FI29LinkageBox), "7");
}

TEST_F(FI29Test, EachFICutsToItsLengthAfterItsMessage) {
    // Longer than both limits, so the same input shows the cut at 161 and at 155.
    const std::string long170(170, 'a');
    struct Case {
        Integer fi;
        std::size_t kept;
        const char* message;
    };
    for (const Case c : {Case{29, 161, "Max 161 characters"}, Case{30, 155, "Max 155 characters"}}) {
        EXPECT_EQ(FI29MaxCharText(c.fi), c.message);
        EXPECT_EQ(Type(FI29TextBox(c.fi), long170), std::string(c.kept, 'A')) << c.fi;
        EXPECT_EQ(text(), std::string(c.kept, 'A'));
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.message});
        // Cut before the six-bit check: what lies beyond brings no box.
        Type(FI29TextBox(c.fi), std::string(c.kept, 'b') + "\r\n");
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.message});
        EXPECT_EQ(text(), std::string(c.kept, 'B'));
    }
}

TEST_F(FI29Test, LineBreaksBecomeStarsAndLettersCapitals) {
    // The break is two characters, CR and LF, hence two stars and a count of 2 in the message.
    EXPECT_EQ(Type(FI29TextBox(29), "pier 7\r\ngate b"), "PIER 7**GATE B");
    EXPECT_EQ(Boxes(), std::vector<std::string>{"2 characters are not allowed! Each is replaced by a '*'"});
    EXPECT_EQ(text(), "PIER 7**GATE B");

    // Leaving "n/a" in the box does not count as an entry, so the stored text survives. The
    // double-click below does clear it, and through FI 30's box it also empties what FI 29 shows.
    EXPECT_EQ(Type(FI29TextBox(29), "n/a"), "n/a");
    EXPECT_EQ(text(), "PIER 7**GATE B");
    EXPECT_EQ(entry.DblClick(FI29TextBox(30)), "n/a");
    EXPECT_EQ(text(), "");
    EXPECT_EQ(FI29TextShown(entry, 29), "n/a");
}

TEST_F(FI29Test, OpeningAsFI30ShowsWhatItSendsAndKeepsTheText) {
    // The cut at 155 falls inside the digits, after "01234", so a cut one character off would
    // show. Opening as FI 29 shows all 170 characters, beyond the 161 that entry keeps.
    const std::string long170 = std::string(150, 'A') + "0123456789" + std::string(10, 'Z');
    text() = long170;
    EXPECT_EQ(FI29TextShown(entry, 29), long170);
    EXPECT_EQ(FI29TextShown(entry, 30), long170.substr(0, 155));
    EXPECT_EQ(text(), long170);
}

}  // namespace
}  // namespace kw
