// The main window's stored placement under a real X server and window
// manager: whatever a session stored (a maximised window's frame above and
// left of the screen, a size larger than the screen, a window closed
// maximised), every start shows the whole frame, title bar included, within
// the screen, and start and exit after start and exit store the same
// placement. The program runs on its own Xvfb display with openbox, ended by
// SIGTERM, which it takes as File Exit.
#include <gtest/gtest.h>

#include <QRect>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <array>
#include <csignal>
#include <optional>

#include "e2e/e2e_support.h"
#include "e2e/x_session.h"
#include "support/rect_text.h"

namespace kw::e2e {
namespace {

constexpr int kCycles = 5;

// The program's main window as the X server has it.
struct MainFrame {
    QString id;
    QRect frame;  // the window manager's frame, title bar included
    bool maximised = false;
};

std::optional<MainFrame> ReadMainFrame(const QString& display) {
    const auto id = WindowNamed(display, kMainWindowName);
    if (!id) return std::nullopt;
    MainFrame m;
    m.id = *id;
    const auto info = Tool(display, "xwininfo", {"-id", m.id});
    const auto props = Tool(display, "xprop", {"-id", m.id, "_NET_FRAME_EXTENTS", "_NET_WM_STATE"});
    if (!info || !props) return std::nullopt;
    const auto field = [&](const QString& name) {
        for (const QString& line : info->split('\n'))
            if (line.trimmed().startsWith(name)) return line.section(':', 1).trimmed().toInt();
        return 0;
    };
    // Left, right, top, bottom: the frame's widths around the contents; no
    // frame yet, no extents.
    std::array<int, 4> e{};
    for (const QString& line : props->split('\n')) {
        if (!line.startsWith("_NET_FRAME_EXTENTS(CARDINAL)")) continue;
        const QStringList v = line.section('=', 1).split(',');
        if (v.size() != 4) return std::nullopt;
        for (int i = 0; i < 4; ++i) e[static_cast<size_t>(i)] = v[i].trimmed().toInt();
    }
    if (e == std::array<int, 4>{}) return std::nullopt;
    m.frame = QRect(field("Absolute upper-left X") - e[0], field("Absolute upper-left Y") - e[2],
                    field("Width") + e[0] + e[1], field("Height") + e[2] + e[3]);
    m.maximised =
        props->contains("_NET_WM_STATE_MAXIMIZED_VERT") && props->contains("_NET_WM_STATE_MAXIMIZED_HORZ");
    return m;
}

using Placement = std::array<QString, 4>;  // MainLeft, MainTop, MainWidth, MainHeight

QString SettingsFile(const QTemporaryDir& dir) { return dir.filePath("settings/Kelpwind/Kelpwind.conf"); }

Placement Stored(const QTemporaryDir& dir) {
    QSettings s(SettingsFile(dir), QSettings::IniFormat);
    Placement p;
    const char* keys[] = {"MainLeft", "MainTop", "MainWidth", "MainHeight"};
    for (size_t i = 0; i < 4; ++i) p[i] = s.value(QString("Settings/") + keys[i]).toString();
    return p;
}

void Store(const QTemporaryDir& dir, const Placement& p) {
    QSettings s(SettingsFile(dir), QSettings::IniFormat);
    const char* keys[] = {"MainLeft", "MainTop", "MainWidth", "MainHeight"};
    for (size_t i = 0; i < 4; ++i) s.setValue(QString("Settings/") + keys[i], p[i]);
}

std::string Text(const Placement& p) { return (p[0] + "/" + p[1] + " " + p[2] + "x" + p[3]).toStdString(); }

struct Case {
    const char* name;
    int width, height;  // the screen
    Placement stored;   // before the first start; empty: the first session is closed maximised
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class MainWindowPlacement : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override { EnsureApp(); }
    void StartAndExit(const XSession& x, const QTemporaryDir& dir, bool maximise);
};

// One start and exit: the whole frame within the screen once the window is
// shown (a window manager frames it a moment after it appears), and, when
// maximise is set, maximised by the manager before the exit.
void MainWindowPlacement::StartAndExit(const XSession& x, const QTemporaryDir& dir, bool maximise) {
    const QRect screen(0, 0, GetParam().width, GetParam().height);
    ProgramRun run(dir.path(), {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + x.Display()});
    std::optional<MainFrame> m;
    WaitUntil(
        [&] {
            m = ReadMainFrame(x.Display());
            return m || !run.Running();
        },
        kUntilTheRunEnds);
    const bool within = WaitUntil(
        [&] {
            m = ReadMainFrame(x.Display());
            return m && screen.contains(m->frame);
        },
        kManagerMs);
    ASSERT_TRUE(m) << "no framed main window\n" << run.Output();
    EXPECT_TRUE(within) << "frame " << test::RectText(m->frame) << " on screen " << test::RectText(screen);
    if (maximise) {
        Tool(x.Display(), "wmctrl", {"-i", "-r", m->id, "-b", "add,maximized_vert,maximized_horz"});
        ASSERT_TRUE(WaitUntil(
            [&] {
                m = ReadMainFrame(x.Display());
                return m && m->maximised;
            },
            kManagerMs));
    }
    ASSERT_TRUE(WaitUntil([&] { return run.Catches(SIGTERM) || !run.Running(); }, kUntilTheRunEnds));
    run.Signal(SIGTERM);
    ASSERT_TRUE(run.WaitForEnd(kUntilTheRunEnds)) << run.Output();
    EXPECT_TRUE(run.EndedNormally()) << run.Output();
}

TEST_P(MainWindowPlacement, EveryStartShowsTheTitleBarAndStartsDoNotMoveIt) {
    XSession x(GetParam().width, GetParam().height);
    ASSERT_TRUE(x.Ready()) << x.Why();
    QTemporaryDir dir;
    Scenario s;
    ASSERT_TRUE(s.Write(dir.path()));
    const bool closedMaximised = GetParam().stored[0].isEmpty();
    if (!closedMaximised) Store(dir, GetParam().stored);

    StartAndExit(x, dir, closedMaximised);
    if (HasFatalFailure()) return;
    // Whatever the first start made of it, the later ones keep it.
    Placement first = Stored(dir);
    if (closedMaximised) {
        StartAndExit(x, dir, false);
        if (HasFatalFailure()) return;
        first = Stored(dir);
    }
    ASSERT_FALSE(first[0].isEmpty());
    for (int cycle = 2; cycle <= kCycles; ++cycle) {
        SCOPED_TRACE("start " + std::to_string(cycle));
        StartAndExit(x, dir, false);
        if (HasFatalFailure()) return;
        EXPECT_EQ(Text(Stored(dir)), Text(first));
    }
}

// Placements a maximised session stored: its frame just above and left of
// the screen, or at 0/0 with the contents as large as the screen (twips of
// about 14 a pixel: wider and taller than either screen).
INSTANTIATE_TEST_SUITE_P(
    StoredPlacements, MainWindowPlacement,
    ::testing::Values(Case{"above_left_1280x1000", 1280, 1000, {"-14", "-14", "17920", "13700"}},
                      Case{"above_left_1600x1000", 1600, 1000, {"-14", "-14", "22400", "13700"}},
                      Case{"screen_sized_1280x1000", 1280, 1000, {"0", "0", "17966", "13770"}},
                      Case{"closed_maximised_1280x1000", 1280, 1000, {}},
                      Case{"closed_maximised_1600x1000", 1600, 1000, {}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kw::e2e
