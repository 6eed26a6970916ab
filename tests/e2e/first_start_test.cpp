// A program started for the first time on a real X server with openbox,
// its windows watched on the server from before it starts: each window and
// box it shows appears once, at one place and size, wholly on the screen,
// though the window manager has framed none of its windows before (the
// program learns the frame from the manager before it shows a window), a
// box centred on the screen, pushed in only as far as the screen requires. A
// new program with no file shows its first box, then its main window; one
// whose file has values out of range written with hundreds of digits
// lists them in a box taller than the screen, then shows its main window.
// On the laptop screen and at scale 1.5 on a small and a large screen.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPointF>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>
#include <csignal>
#include <map>
#include <optional>
#include <string>

#include "e2e/e2e_support.h"
#include "e2e/x_session.h"
#include "support/server_frames.h"

namespace kw::e2e {
namespace {

struct Case {
    const char* name;
    int width, height;
    const char* scale;
    bool longValues;  // the file of values out of range; none where false
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// The default file with NavStatus, EPFDType and ShipType of each object in
// "REM AIS Vessels" out of range, each written with 400 zeros after the
// point, so that each value the read corrects takes lines of the box.
bool WriteLongValues(const QString& dir) {
    QFile in(QString(KELPWIND_TEST_DATA) + "/default_scenario.ini");
    if (!in.open(QIODevice::ReadOnly)) return false;
    const QByteArray big = "99." + QByteArray(400, '0');
    QList<QByteArray> lines = in.readAll().split('\n');
    bool inVessels = false;
    int changed = 0;
    for (QByteArray& line : lines) {
        if (line.startsWith("\"REM ")) {
            inVessels = line.trimmed() == "\"REM AIS Vessels\"";
            continue;
        }
        if (!inVessels || !line.startsWith('"')) continue;
        // Name, MMSI, call sign, IMO, A, B, C, D, NavStatus, EPFD, accuracy, ship type, ...
        QList<QByteArray> fields = line.split(',');
        if (fields.size() < 12) return false;
        fields[8] = fields[9] = fields[11] = big;
        line = fields.join(',');
        ++changed;
    }
    QFile out(QDir(dir).filePath("Kelpwind10.ini"));
    return changed == 30 && out.open(QIODevice::WriteOnly) && out.write(lines.join('\n')) > 0;
}

class FirstStart : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override { EnsureApp(); }
};

TEST_P(FirstStart, EveryWindowAppearsOnceWithinTheScreen) {
    const Case& c = GetParam();
    XSession x(c.width, c.height);
    ASSERT_TRUE(x.Ready()) << x.Why();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    if (c.longValues) {
        ASSERT_TRUE(WriteLongValues(dir.path()));
    }
    test::ServerFrames server(x.Display());
    ASSERT_TRUE(server.Watching()) << "the X server cannot be watched";
    ProgramRun run(dir.path(),
                   {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + x.Display(), QString("QT_SCALE_FACTOR=") + c.scale});
    // Whether every frame mapped so far stands on the screen now: a window
    // that appeared elsewhere would be brought there by now.
    const auto allOnTheScreen = [&](std::size_t count) {
        const auto& shown = server.Shown();
        if (shown.size() < count) return false;
        for (const auto& [frame, places] : shown)
            if (!server.Screen().contains(places.back())) return false;
        return true;
    };
    // First the box, which the user answers with Enter.
    ASSERT_TRUE(WaitUntil([&] { return !server.Shown().empty() || !run.Running(); }, kUntilTheRunEnds))
        << run.Output();
    ASSERT_TRUE(WaitUntil([&] { return allOnTheScreen(1) || !run.Running(); }, kManagerMs)) << run.Output();
    ASSERT_TRUE(run.Running()) << run.Output();
    ASSERT_EQ(server.Shown().size(), 1u) << "the program showed more than its box";
    const uint32_t box = server.Shown().begin()->first;
    // Once the manager has given the box the focus, it stands where the
    // program placed it: centred on the screen (it has no owner), pushed in
    // only as far as the screen requires; then Enter is pressed.
    ASSERT_TRUE(WaitUntil([&] { return server.FocusedFrame() == box || !run.Running(); }, kManagerMs));
    const std::optional<QRect> contents = server.ContentsOf(server.ClientIn(box));
    ASSERT_TRUE(contents.has_value()) << "the box's contents are not known";
    const QRect screen = server.Screen();
    EXPECT_EQ(server.CentredOrPushedIn(server.Shown().begin()->second.back(), *contents,
                                       QPointF(screen.width(), screen.height()) / 2),
              "")
        << "the box";
    ASSERT_TRUE(Tool(x.Display(), "xdotool", {"key", "Return"}));
    // Then the main window.
    ASSERT_TRUE(WaitUntil([&] { return server.Shown().size() >= 2 || !run.Running(); }, kUntilTheRunEnds))
        << run.Output();
    ASSERT_TRUE(
        WaitUntil([&] { return WindowNamed(x.Display(), kMainWindowName) && allOnTheScreen(2); }, kManagerMs))
        << run.Output();
    for (const auto& [frame, places] : server.Shown())
        EXPECT_EQ(server.OnePlaceOnTheScreen(places), "") << "frame " << frame;
    ASSERT_TRUE(WaitUntil([&] { return run.Catches(SIGTERM) || !run.Running(); }, kUntilTheRunEnds));
    run.Signal(SIGTERM);
    EXPECT_TRUE(run.WaitForEnd(kUntilTheRunEnds)) << run.Output();
}

#if defined(KELPWIND_QUIET_MANAGER)
// Under a window manager that lists the frame question and never answers it,
// the program asks about each window it shows and shows it as soon as the
// manager has dealt with the question, not after a wait of its own: each
// window is shown within far less than the seconds a wait for a late answer
// would take, measured by the manager itself.
TEST(FirstStartQuietManager, EachWindowIsShownOnceTheManagerHasLeftItsQuestionUnanswered) {
    constexpr qint64 kFarLessThanAWaitMs = 2000;
    EnsureApp();
    XSession x(1366, 768, KELPWIND_QUIET_MANAGER);
    ASSERT_TRUE(x.Ready()) << x.Why();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ProgramRun run(dir.path(), {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + x.Display()});
    QByteArray told;
    // The first start's box, answered, then the main window.
    const auto shownCount = [&] {
        told += x.ManagerOutput();
        return told.count("shown ");
    };
    ASSERT_TRUE(WaitUntil([&] { return shownCount() >= 1 || !run.Running(); }, kUntilTheRunEnds))
        << run.Output();
    ASSERT_TRUE(Tool(x.Display(), "xdotool", {"key", "Return"}));
    ASSERT_TRUE(WaitUntil([&] { return WindowNamed(x.Display(), kMainWindowName) || !run.Running(); },
                          kUntilTheRunEnds))
        << run.Output();
    ASSERT_TRUE(WaitUntil([&] { return shownCount() >= 2 || !run.Running(); }, kUntilTheRunEnds))
        << run.Output();
    // Each window shown after the last question about it.
    std::map<QByteArray, qint64> asked;
    int shownAfterAQuestion = 0;
    for (const QByteArray& line : told.split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() != 3) continue;
        if (f[0] == "asked") asked[f[1]] = f[2].toLongLong();
        if (f[0] != "shown" || !asked.count(f[1])) continue;
        ++shownAfterAQuestion;
        EXPECT_LT(f[2].toLongLong() - asked[f[1]], kFarLessThanAWaitMs) << "window " << f[1].toStdString();
    }
    EXPECT_GE(shownAfterAQuestion, 2) << "the manager was asked about fewer windows than it showed:\n"
                                      << told.toStdString();
    ASSERT_TRUE(WaitUntil([&] { return run.Catches(SIGTERM) || !run.Running(); }, kUntilTheRunEnds));
    run.Signal(SIGTERM);
    EXPECT_TRUE(run.WaitForEnd(kUntilTheRunEnds)) << run.Output();
}
#endif

INSTANTIATE_TEST_SUITE_P(
    FirstStarts, FirstStart,
    ::testing::Values(Case{"new_laptop_1366x768", 1366, 768, "1", false},
                      Case{"new_scale_1_5_on_1024x600", 1024, 600, "1.5", false},
                      Case{"new_scale_1_5_on_1600x1000", 1600, 1000, "1.5", false},
                      Case{"long_values_laptop_1366x768", 1366, 768, "1", true},
                      Case{"long_values_scale_1_5_on_1024x600", 1024, 600, "1.5", true},
                      Case{"long_values_scale_1_5_on_1600x1000", 1600, 1000, "1.5", true}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kw::e2e
