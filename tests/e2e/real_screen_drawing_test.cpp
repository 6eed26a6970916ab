// The window tests that compare what the screen shows with a fresh drawing
// (an object window of each kind right after ">", the object table after the
// area scrolls) run again on Xvfb with openbox: on a 1600x1000 screen, where
// the main window's first start has 997x819, and on the most common laptop
// screen.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "e2e/e2e_support.h"
#include "e2e/x_session.h"

namespace kw::e2e {
namespace {

// The whole run of the window tests, program starts and X round trips
// included. Generous: on a busy machine with the sanitizers it takes a
// minute or more; below the run's own limit of five minutes.
constexpr int kRunMs = 240000;

struct Screen {
    const char* name;
    int width, height;
};

class RealScreenDrawing : public ::testing::TestWithParam<Screen> {
  protected:
    void SetUp() override { EnsureApp(); }
};

TEST_P(RealScreenDrawing, WindowsShowWhatAFreshDrawingShows) {
    XSession x(GetParam().width, GetParam().height);
    ASSERT_TRUE(x.Ready()) << x.Why();
    QProcess tests;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", x.Display());
    env.insert("QT_QPA_PLATFORM", "xcb");
    tests.setProcessEnvironment(env);
    tests.setProcessChannelMode(QProcess::MergedChannels);
    tests.start(KELPWIND_SHELL_TESTS,
                {"--gtest_filter=ObjectWindowExpand.*:WindowSizes/TableScroll.TheTableIsDrawnWholeAfterTheAreaScrolls/*"});
    const bool ended = tests.waitForFinished(kRunMs);
    const std::string output = tests.readAll().toStdString();
    ASSERT_TRUE(ended) << output;
    EXPECT_EQ(tests.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(tests.exitCode(), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 3 tests."), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(Screens, RealScreenDrawing,
                         ::testing::Values(Screen{"screen_1600x1000", 1600, 1000},
                                           Screen{"laptop_1366x768", 1366, 768}),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kw::e2e
