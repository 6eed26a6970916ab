// The window tests that need a real X server and window manager run again on
// Xvfb with openbox (on any other platform they skip themselves):
// - the drawing tests, which compare what the screen shows with a fresh
//   drawing (an object window of each kind right after ">", the object table
//   after the area scrolls down and pages sideways), on a 1600x1000 screen,
//   where the main window's first start has 997x819, and on the most common
//   laptop screen;
// - the tallest editor reached and sent, the window of every kind shown from
//   the object table wholly in view (the first click of a new program too),
//   the windows Options shows from the table's place, and every control of
//   the table scrolled into a small main window's view, on screens lower
//   than the program's first size: that laptop screen, and a 1600x1000
//   screen at scale 1.5;
// - on those screens too, a shown window's frame as the manager tells it,
//   a window the user moves past an edge as it appears brought in across
//   that edge, and one the user maximises as it appears kept maximised;
// - every kind of box the host shows, a number typed without blanks in it
//   at every length, on that laptop screen and at scale 1.5 on a 1024x600
//   screen;
// - the About box, the communication set-up and its errors, each where the
//   program placed it, at scale 1.5 on that small and the large screen.
// The long ones are cut into runs of their own, which ctest runs side by side.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <string>
#include <tuple>

#include "e2e/e2e_support.h"
#include "e2e/x_session.h"

namespace kw::e2e {
namespace {

// The whole run of the window tests, program starts and X round trips
// included: only stops a run that hangs. The build sets it (ctest's own
// limit on these tests stands above it), far above the slowest run seen on
// a busy machine with the sanitizers.
constexpr int kRunMs = KELPWIND_REAL_SCREEN_RUN_S * 1000;

struct Screen {
    const char* name;
    int width, height;
    const char* scale;
};

void PrintTo(const Screen& s, std::ostream* out) { *out << s.name; }

std::string NameOf(const ::testing::TestParamInfo<Screen>& info) { return info.param.name; }

// Runs the shell tests that filter names on the screen; all of them, `count`,
// must run and pass, none skipped.
void ExpectPassOnX(const Screen& screen, const QString& filter, int count) {
    XSession x(screen.width, screen.height);
    ASSERT_TRUE(x.Ready()) << x.Why();
    QProcess tests;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", x.Display());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("QT_SCALE_FACTOR", screen.scale);
    tests.setProcessEnvironment(env);
    tests.setProcessChannelMode(QProcess::MergedChannels);
    tests.start(KELPWIND_SHELL_TESTS, {"--gtest_filter=" + filter});
    const bool ended = tests.waitForFinished(kRunMs);
    const std::string output = tests.readAll().toStdString();
    ASSERT_TRUE(ended) << output;
    EXPECT_EQ(tests.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(tests.exitCode(), 0) << output;
    const std::string passed = "[  PASSED  ] " + std::to_string(count) + (count == 1 ? " test." : " tests.");
    EXPECT_NE(output.find(passed), std::string::npos) << output;
    EXPECT_EQ(output.find("SKIPPED"), std::string::npos) << output;
}

class RealScreen : public ::testing::TestWithParam<Screen> {
  protected:
    void SetUp() override { EnsureApp(); }
};

using SmallScreen = RealScreen;

TEST_P(SmallScreen, TheTallestEditorIsReachedAndSent) {
    ExpectPassOnX(GetParam(), "EditorOnARealScreen.*", 1);
}

TEST_P(SmallScreen, TheTableShowsEveryKindsWindowAndScrollsEveryControlIntoView) {
    ExpectPassOnX(GetParam(),
                  "frmTableTest.AClickShowsItsWindowWholeInTheAreasView:"
                  "frmTableTest.EveryControlOfTheTableScrollsIntoASmallWindowsView",
                  2);
}

TEST_P(SmallScreen, ANewProgramShowsEveryKindsWindowAndTheOptionsWindowsWholeInView) {
    ExpectPassOnX(GetParam(), "EveryKind/FirstClick.*:frmTableTest.OptionsShowsItsWindowsWholeInTheAreasView",
                  15);
}

TEST_P(SmallScreen, AShownWindowsFrameIsTheOneTheManagerTells) {
    ExpectPassOnX(GetParam(), "OnScreen.AShownWindowsFrameHasEachEdgeTheManagerTellsOnItsSide", 1);
}

TEST_P(SmallScreen, AWindowTheUserMovesPastAnEdgeAsItAppearsComesInAcrossThatEdge) {
    ExpectPassOnX(GetParam(), "OnScreen.AWindowTheUserMovesPastAnEdgeAsItAppearsComesInAcrossThatEdge", 1);
}

TEST_P(SmallScreen, AWindowTheUserMaximisesAsItAppearsStaysMaximised) {
    ExpectPassOnX(GetParam(), "OnScreen.AWindowTheUserMaximisesAsItAppearsStaysMaximised", 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, SmallScreen,
                         ::testing::Values(Screen{"laptop_1366x768", 1366, 768, "1"},
                                           Screen{"scale_1_5_on_1600x1000", 1600, 1000, "1.5"}),
                         NameOf);

// A part of a long set of shell tests, run on each of its screens: the ones
// the filter names, `count` of them.
struct Part {
    const char* name;
    const char* filter;
    int count;
};

void PrintTo(const Part& p, std::ostream* out) { *out << p.name; }

class RealScreenParts : public ::testing::TestWithParam<std::tuple<Screen, Part>> {
  protected:
    void SetUp() override { EnsureApp(); }
};

std::string PartName(const ::testing::TestParamInfo<std::tuple<Screen, Part>>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

using RealScreenDrawing = RealScreenParts;

TEST_P(RealScreenDrawing, WindowsShowWhatAFreshDrawingShows) {
    const auto& [screen, part] = GetParam();
    ExpectPassOnX(screen, part.filter, part.count);
}

const Part kDrawingParts[] = {
    {"object_windows", "ObjectWindowExpand.*", 1},
    {"table_scrolled_down", "WindowSizes/TableScroll.TheTableIsDrawnWholeAfterTheAreaScrolls/*", 2},
    {"table_paged_sideways", "WindowSizes/TableScroll.TheTableIsDrawnWholeAfterTheAreaPagesSideways/*", 2},
};

INSTANTIATE_TEST_SUITE_P(Screens, RealScreenDrawing,
                         ::testing::Combine(::testing::Values(Screen{"screen_1600x1000", 1600, 1000, "1"},
                                                              Screen{"laptop_1366x768", 1366, 768, "1"}),
                                            ::testing::ValuesIn(kDrawingParts)),
                         PartName);

// Every kind of box the host shows, with a number typed without blanks at
// every length and with a text taller than the screen, on the laptop screen
// and at scale 1.5 on a small one: each kind's sweep of the lengths a part
// of its own. Each box appears once, at its place within the screen, as
// the X server tells (message_boxes_test.cpp).
using RealScreenBoxes = RealScreenParts;

TEST_P(RealScreenBoxes, EveryBoxShowsItsTextWholeAndCloses) {
    const auto& [screen, part] = GetParam();
    ExpectPassOnX(screen, part.filter, part.count);
}

const Part kBoxParts[] = {
    {"port_error", "EveryBox/*/port_error", 1},
    {"address_error", "EveryBox/*/address_error", 1},
    {"question", "EveryBox/*/question", 1},
    {"box_that_does_not_wait", "EveryBox/*/later", 1},
    {"standard_box_while_input_is_received", "EveryBox/*/standard_while_receiving", 1},
    {"program_box_while_input_is_received", "EveryBox/*/own_box_while_receiving", 1},
    {"program_box", "EveryBox/*/own_box", 1},
    {"prompt", "EveryBox/*/prompt", 1},
    {"text_taller_than_the_screen", "Boxes.EveryBoxWithATextTallerThanTheScreenIsReadAndClosed", 1},
};

INSTANTIATE_TEST_SUITE_P(Screens, RealScreenBoxes,
                         ::testing::Combine(::testing::Values(Screen{"laptop_1366x768", 1366, 768, "1"},
                                                              Screen{"scale_1_5_on_1024x600", 1024, 600,
                                                                     "1.5"}),
                                            ::testing::ValuesIn(kBoxParts)),
                         PartName);

// The communication set-up's errors also at scale 1.5 on a large screen,
// whose 1,000 pixels the boxes see as 667: a box as high as it may be ends
// on the screen's last pixel, not past it.
const Part kSetupErrorParts[] = {kBoxParts[0], kBoxParts[1]};

INSTANTIATE_TEST_SUITE_P(ScaledScreens, RealScreenBoxes,
                         ::testing::Combine(::testing::Values(Screen{"scale_1_5_on_1600x1000", 1600, 1000,
                                                                     "1.5"}),
                                            ::testing::ValuesIn(kSetupErrorParts)),
                         PartName);

// The About box (over the main window as it starts, maximised and full
// screen), the communication set-up and its errors, a number typed without
// blanks in them, at scale 1.5 on the small and the large screen: each
// appears once, within the screen, where the program placed it
// (message_boxes_test.cpp).
using RealScreenPlaces = RealScreenParts;

TEST_P(RealScreenPlaces, EachWindowAppearsWhereTheProgramPlacedIt) {
    const auto& [screen, part] = GetParam();
    ExpectPassOnX(screen, part.filter, part.count);
}

const Part kPlaceParts[] = {
    {"about_box", "Placed.*:OwnerStates/PlacedOverTheMainWindow.*", 3},
    {"port_errors", "Lengths/PlacedOnTheScreen.*/port_*", 4},
    {"address_errors", "Lengths/PlacedOnTheScreen.*/address_*", 4},
};

INSTANTIATE_TEST_SUITE_P(
    ScaledScreens, RealScreenPlaces,
    ::testing::Combine(::testing::Values(Screen{"scale_1_5_on_1024x600", 1024, 600, "1.5"},
                                         Screen{"scale_1_5_on_1600x1000", 1600, 1000, "1.5"}),
                       ::testing::ValuesIn(kPlaceParts)),
    PartName);

// A box that waits for nobody shown newer texts, on the laptop screen: once
// it scrolls, the window manager frames it anew; it keeps its place though
// the toolkit read a wrong one for it. (At scale 1.5 the manager
// sizes windows by two of the screen's pixels, and the program's box that
// fits again after it scrolled is a pixel short of its size there.)
TEST(RealScreenBoxesNewerText, TakesTheSizeItNeedsOnTheLaptopScreen) {
    EnsureApp();
    ExpectPassOnX(Screen{"laptop_1366x768", 1366, 768, "1"}, "Boxes.ANewerText*", 2);
}

}  // namespace
}  // namespace kw::e2e
