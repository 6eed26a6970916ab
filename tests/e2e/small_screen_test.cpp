// The windows on small real screens: the window tests that need a real X
// server and window manager (they skip themselves on other platforms) run on
// Xvfb with openbox, on the most common laptop screen and at scale 1.5 on a
// 1600x1000 screen, where the tallest editor is taller than the screen.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "e2e/e2e_support.h"
#include "e2e/x_session.h"

namespace kw::e2e {
namespace {

// The whole run of the window tests, program start and X round trips included.
constexpr int kRunMs = 100000;

struct Screen {
    const char* name;
    int width, height;
    const char* scale;
};

void PrintTo(const Screen& s, std::ostream* out) { *out << s.name; }

class SmallScreen : public ::testing::TestWithParam<Screen> {
  protected:
    void SetUp() override { EnsureApp(); }
};

TEST_P(SmallScreen, TheWindowTestsOfARealScreenPass) {
    XSession x(GetParam().width, GetParam().height);
    ASSERT_TRUE(x.Ready()) << x.Why();
    QProcess tests;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", x.Display());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("QT_SCALE_FACTOR", GetParam().scale);
    tests.setProcessEnvironment(env);
    tests.setProcessChannelMode(QProcess::MergedChannels);
    tests.start(KELPWIND_SHELL_TESTS, {"--gtest_filter=EditorOnARealScreen.*"});
    const bool ended = tests.waitForFinished(kRunMs);
    const std::string output = tests.readAll().toStdString();
    ASSERT_TRUE(ended) << output;
    EXPECT_EQ(tests.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(tests.exitCode(), 0) << output;
    // Run, not skipped.
    EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
    EXPECT_EQ(output.find("SKIPPED"), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(Screens, SmallScreen,
                         ::testing::Values(Screen{"laptop_1366x768", 1366, 768, "1"},
                                           Screen{"scale_1_5_on_1600x1000", 1600, 1000, "1.5"}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace kw::e2e
