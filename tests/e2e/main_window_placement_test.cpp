// The main window's stored placement under a real X server and window
// manager: whatever a session stored (a maximised window's frame above and
// left of the screen, a size larger than the screen, a window closed
// maximised), every start shows the whole frame, title bar included, within
// the screen, and start and exit after start and exit store the same
// placement. The program runs on its own Xvfb display with openbox, ended by
// SIGTERM, which it takes as File Exit.
#include <gtest/gtest.h>

#include <QPointF>
#include <QRect>
#include <QSettings>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/x_session.h"
#include "support/rect_text.h"
#include "support/server_frames.h"

namespace kw::e2e {
namespace {

constexpr int kCycles = 5;

// The program's main window as the X server has it.
struct MainFrame {
    QString id;
    QRect frame;     // the window manager's frame, title bar included
    QRect contents;  // the program's window inside it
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
    m.contents = QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                       field("Height"));
    m.frame = m.contents.adjusted(-e[0], -e[2], e[1], e[3]);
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

std::string FramesText(const std::vector<QRect>& frames) {
    std::string text;
    for (const QRect& r : frames) text += " " + test::RectText(r);
    return text;
}

struct Case {
    const char* name;
    int width, height;  // the screen
    const char* scale;
    Placement stored;  // before the first start; empty: the first session is closed maximised
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class MainWindowPlacement : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override { EnsureApp(); }
    void StartAndExit(const XSession& x, const QTemporaryDir& dir, bool maximise);
};

// One start and exit, watched on the server from before the start: the
// window appears once, its whole frame within the screen, at one place and
// size until the exit; when maximise is set, it is maximised by the manager
// as soon as its frame stands there, while the program may still be
// bringing it within the screen, and stays so until the exit.
void MainWindowPlacement::StartAndExit(const XSession& x, const QTemporaryDir& dir, bool maximise) {
    test::ServerFrames server(x.Display());
    ASSERT_TRUE(server.Watching());
    ProgramRun run(dir.path(), {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + x.Display(),
                                QString("QT_SCALE_FACTOR=") + GetParam().scale});
    std::optional<MainFrame> m;
    WaitUntil(
        [&] {
            m = ReadMainFrame(x.Display());
            return (m && server.Screen().contains(m->frame)) || !run.Running();
        },
        kUntilTheRunEnds);
    ASSERT_TRUE(m) << "no framed main window\n" << run.Output();
    const uint32_t id = m->id.toUInt(nullptr, 0);
    if (maximise) {
        ASSERT_TRUE(
            Tool(x.Display(), "wmctrl", {"-i", "-r", m->id, "-b", "add,maximized_vert,maximized_horz"}));
        ASSERT_TRUE(WaitUntil(
            [&] {
                m = ReadMainFrame(x.Display());
                return (m && m->maximised) || !run.Running();
            },
            kManagerMs))
            << "not maximised; frames:" << FramesText(server.ShownOf(id)) << "\n"
            << run.Output();
    }
    ASSERT_TRUE(WaitUntil([&] { return run.Catches(SIGTERM) || !run.Running(); }, kUntilTheRunEnds));
    // What the frame did up to the exit, once the program has dealt with all
    // that came before (a key it reads after the manager's words).
    const std::size_t before = server.Shown().size();
    ASSERT_TRUE(Tool(x.Display(), "xdotool", {"key", "alt+h"}));
    ASSERT_TRUE(
        WaitUntil([&] { return server.Shown().size() > before || !run.Running(); }, kUntilTheRunEnds));
    ASSERT_TRUE(Tool(x.Display(), "xdotool", {"key", "Escape"}));
    std::vector<QRect> frames = server.ShownOf(id);
    if (maximise) {
        m = ReadMainFrame(x.Display());
        EXPECT_TRUE(m && m->maximised) << "no longer maximised; frames:" << FramesText(frames);
        // From the manager's maximised frame on, nothing moves it.
        const auto whole = std::find_if(frames.begin(), frames.end(),
                                        [&](const QRect& f) { return f.width() >= server.Screen().width(); });
        ASSERT_NE(whole, frames.end()) << "never maximised:" << FramesText(frames);
        frames.erase(frames.begin(), whole);
    }
    EXPECT_EQ(server.OnePlaceOnTheScreen(frames), "");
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
    ::testing::Values(Case{"above_left_1280x1000", 1280, 1000, "1", {"-14", "-14", "17920", "13700"}},
                      Case{"above_left_1600x1000", 1600, 1000, "1", {"-14", "-14", "22400", "13700"}},
                      Case{"screen_sized_1280x1000", 1280, 1000, "1", {"0", "0", "17966", "13770"}},
                      Case{"closed_maximised_1280x1000", 1280, 1000, "1", {}},
                      Case{"closed_maximised_1600x1000", 1600, 1000, "1", {}},
                      Case{"closed_maximised_1366x768", 1366, 768, "1", {}},
                      Case{"closed_maximised_scale_1_5_on_1600x1000", 1600, 1000, "1.5", {}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A start on a screen at a scale, watched on the X server from before the
// program starts; ended by SIGTERM.
class WatchedStart {
  public:
    WatchedStart(const XSession& x, const QTemporaryDir& dir, const char* scale)
        : x_(x),
          server_(x.Display()),
          run_(dir.path(),
               {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + x.Display(), QString("QT_SCALE_FACTOR=") + scale}) {}
    // The main window once framed within the screen.
    std::optional<MainFrame> Shown() {
        std::optional<MainFrame> m;
        WaitUntil(
            [&] {
                m = ReadMainFrame(x_.Display());
                return (m && server_.Screen().contains(m->frame)) || !run_.Running();
            },
            kUntilTheRunEnds);
        return m;
    }
    // Every place and size the main window's frame had on the server.
    std::vector<QRect> Frames(const QString& id) { return server_.ShownOf(id.toUInt(nullptr, 0)); }
    // The frame that holds the main window, whose places can be read once
    // the program has ended: the last is where it stood as the program
    // stored its place.
    uint32_t FrameHolding(const QString& id) { return server_.FrameHolding(id.toUInt(nullptr, 0)); }
    std::vector<QRect> FramesOf(uint32_t frame) {
        const auto& shown = server_.Shown();
        const auto it = shown.find(frame);
        return it == shown.end() ? std::vector<QRect>() : it->second;
    }
    // Once the program has dealt with all that came before: a menu it
    // opens on a key, after what the server told it before, shows.
    bool Settled() {
        const std::size_t before = server_.Shown().size();
        if (!Tool(x_.Display(), "xdotool", {"key", "alt+h"})) return false;
        const bool opened =
            WaitUntil([&] { return server_.Shown().size() > before || !run_.Running(); }, kUntilTheRunEnds);
        return opened && Tool(x_.Display(), "xdotool", {"key", "Escape"}).has_value();
    }
    void Exit() {
        ASSERT_TRUE(WaitUntil([&] { return run_.Catches(SIGTERM) || !run_.Running(); }, kUntilTheRunEnds));
        run_.Signal(SIGTERM);
        ASSERT_TRUE(run_.WaitForEnd(kUntilTheRunEnds)) << run_.Output();
        EXPECT_TRUE(run_.EndedNormally()) << run_.Output();
    }
    std::string Output() { return run_.Output(); }

  private:
    const XSession& x_;
    test::ServerFrames server_;
    ProgramRun run_;
};

// The distance between two places, along the farther axis.
int Apart(const QPoint& a, const QPoint& b) {
    return std::max(std::abs(a.x() - b.x()), std::abs(a.y() - b.y()));
}
double Apart(const QPointF& a, const QPointF& b) {
    return std::max(std::abs(a.x() - b.x()), std::abs(a.y() - b.y()));
}

// Where the keys stored at an exit put the frame's top-left corner, in the
// screen's pixels, at the scale, for contents as wide as those shown. The
// twips a pixel are the program's own (from its font): they are read from
// the width it stored, which is the width the server shows, in the
// program's pixels (a whole number of them), in twips.
QPointF StoredCorner(const Placement& p, int contentsWidth, double scale) {
    const double twipsPerPixel = p[2].toDouble() / std::round(contentsWidth / scale);
    return QPointF(p[0].toDouble(), p[1].toDouble()) / twipsPerPixel * scale;
}

// Ends the start; the keys it stores name the pixel where the server last
// showed the frame's corner: they lie within half a screen pixel of it.
// The window is framed as it was when read (m).
void ExitStoringTheShownPlace(WatchedStart& start, const MainFrame& m, const QTemporaryDir& dir,
                              const char* scale) {
    const uint32_t frame = start.FrameHolding(m.id);
    start.Exit();
    if (::testing::Test::HasFatalFailure()) return;
    const std::vector<QRect> frames = start.FramesOf(frame);
    ASSERT_FALSE(frames.empty());
    const QRect last = frames.back();
    const Placement p = Stored(dir);
    const int edges = m.frame.width() - m.contents.width();
    const QPointF stored = StoredCorner(p, last.width() - edges, QString(scale).toDouble());
    EXPECT_LT(Apart(stored, QPointF(last.topLeft())), 0.5)
        << "stored " << Text(p) << ": the frame's corner at " << stored.x() << "," << stored.y()
        << ", shown at" << FramesText(frames);
}

struct LeftCase {
    const char* name;
    int width, height;
    const char* scale;
    QPoint left;   // where the user moves the window (as wmctrl places it), in the screen's pixels
    QSize kept{};  // the size a session before kept, in twips; empty: the program's own
};

void PrintTo(const LeftCase& c, std::ostream* out) { *out << c.name; }

class PlaceTheUserLeft : public ::testing::TestWithParam<LeftCase> {
  protected:
    void SetUp() override { EnsureApp(); }
};

// The user moves the main window and ends the program: every start after
// shows it there, within a pixel of the screen, start after start; where
// it was left partly past an edge, it comes back moved only across that
// edge, as far as the screen requires. Each exit stores the place where
// the frame was shown.
TEST_P(PlaceTheUserLeft, ComesBackStartAfterStart) {
    const LeftCase& c = GetParam();
    XSession x(c.width, c.height);
    ASSERT_TRUE(x.Ready()) << x.Why();
    QTemporaryDir dir;
    Scenario s;
    ASSERT_TRUE(s.Write(dir.path()));
    if (!c.kept.isEmpty())
        Store(dir, {"1000", "1000", QString::number(c.kept.width()), QString::number(c.kept.height())});
    QRect left;
    {
        WatchedStart start(x, dir, c.scale);
        const std::optional<MainFrame> m = start.Shown();
        ASSERT_TRUE(m) << "no framed main window\n" << start.Output();
        // Moved by the user once the program has shown it and answers the
        // keyboard: where the manager put it is the user's place, though the
        // program may bring it within the screen right after.
        ASSERT_TRUE(start.Settled());
        const std::vector<QRect> before = start.Frames(m->id);
        ASSERT_FALSE(before.empty());
        ASSERT_TRUE(
            Tool(x.Display(), "wmctrl",
                 {"-i", "-r", m->id, "-e", QString("0,%1,%2,-1,-1").arg(c.left.x()).arg(c.left.y())}));
        ASSERT_TRUE(WaitUntil(
            [&] {
                const std::vector<QRect> frames = start.Frames(m->id);
                for (std::size_t i = before.size(); i < frames.size(); ++i)
                    if (frames[i].topLeft() != before.back().topLeft()) {
                        left = frames[i];
                        return true;
                    }
                return false;
            },
            kManagerMs))
            << "the window manager did not move the window";
        ExitStoringTheShownPlace(start, *m, dir, c.scale);
        if (HasFatalFailure()) return;
    }
    // Where it comes back: only what lies past an edge is brought in.
    const QRect screen(0, 0, c.width, c.height);
    const QPoint back(std::clamp(left.x(), 0, std::max(0, screen.width() - left.width())),
                      std::clamp(left.y(), 0, std::max(0, screen.height() - left.height())));
    for (int cycle = 1; cycle <= kCycles; ++cycle) {
        SCOPED_TRACE("start " + std::to_string(cycle) + ", left at " + test::RectText(left));
        WatchedStart start(x, dir, c.scale);
        const std::optional<MainFrame> m = start.Shown();
        ASSERT_TRUE(m) << "no framed main window\n" << start.Output();
        ASSERT_TRUE(start.Settled());
        const std::vector<QRect> frames = start.Frames(m->id);
        ASSERT_FALSE(frames.empty());
        // Within a pixel of the screen; pushed in, at a scale that is not a
        // whole number, as far as the toolkit's last whole pixel.
        const int near = back == left.topLeft() ? 1 : 2;
        for (const QRect& f : frames)
            EXPECT_LE(Apart(f.topLeft(), back), near)
                << "expected at " << back.x() << "," << back.y() << ", shown at" << FramesText(frames);
        ExitStoringTheShownPlace(start, *m, dir, c.scale);
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(
    LeftPlaces, PlaceTheUserLeft,
    ::testing::Values(
        LeftCase{"within_1600x1000", 1600, 1000, "1", {200, 150}},
        LeftCase{"on_the_top_edge_1600x1000", 1600, 1000, "1", {37, 0}},
        LeftCase{"as_high_as_the_screen_1366x768", 1366, 768, "1", {70, 0}},
        LeftCase{"past_the_right_edge_1366x768", 1366, 768, "1", {800, 100}},
        LeftCase{"past_the_left_edge_1366x768", 1366, 768, "1", {-150, 149}},
        LeftCase{"scale_1_25_on_1600x1000", 1600, 1000, "1.25", {75, 55}},
        LeftCase{"scale_1_5_on_1600x1000", 1600, 1000, "1.5", {37, 24}},
        LeftCase{"scale_1_5_past_the_right_edge_1600x1000", 1600, 1000, "1.5", {300, 0}},
        // At 1.5 no pixel of the program's starts at a screen pixel 3k+1,
        // and one at 3k+2 starts half a screen pixel before it: frames left
        // with the top (and the left) there, within the screen and pushed
        // in at its edges, their contents kept at about 1000x640 and 800x480
        // screen pixels.
        LeftCase{"scale_1_5_top_3k_1_1600x1000", 1600, 1000, "1.5", {149, 100}, {9362, 5993}},
        LeftCase{"scale_1_5_top_3k_2_1600x1000", 1600, 1000, "1.5", {301, 113}, {9362, 5993}},
        LeftCase{"scale_1_5_top_3k_1_1366x768", 1366, 768, "1.5", {199, 154}, {7481, 4492}},
        LeftCase{"scale_1_5_right_edge_top_3k_2_1600x1000", 1600, 1000, "1.5", {699, 203}, {9362, 5993}},
        LeftCase{"scale_1_5_left_edge_top_3k_1_1366x768", 1366, 768, "1.5", {-151, 121}, {7481, 4492}},
        LeftCase{"scale_2_on_2560x1600", 2560, 1600, "2", {161, 110}}),
    [](const ::testing::TestParamInfo<LeftCase>& info) { return std::string(info.param.name); });

struct MaximiseCase {
    const char* name;
    int width, height;
    const char* scale;
    bool byTitleBar;  // a double-click on the title bar; else the manager asked as wmctrl asks it
};

void PrintTo(const MaximiseCase& c, std::ostream* out) { *out << c.name; }

class UserMaximise : public ::testing::TestWithParam<MaximiseCase> {
  protected:
    void SetUp() override { EnsureApp(); }
};

// The user maximises the main window once it has appeared: it stays
// maximised, at the one frame the manager gave it, while the program deals
// with all that came after.
TEST_P(UserMaximise, Stays) {
    const MaximiseCase& c = GetParam();
    XSession x(c.width, c.height);
    ASSERT_TRUE(x.Ready()) << x.Why();
    QTemporaryDir dir;
    Scenario s;
    ASSERT_TRUE(s.Write(dir.path()));
    WatchedStart start(x, dir, c.scale);
    std::optional<MainFrame> m = start.Shown();
    ASSERT_TRUE(m) << "no framed main window\n" << start.Output();
    // The user maximises the window once the program has shown it and
    // answers the keyboard.
    ASSERT_TRUE(start.Settled());
    if (c.byTitleBar) {
        const QPoint bar(m->frame.center().x(), m->frame.top() + 8);
        ASSERT_TRUE(Tool(x.Display(), "xdotool",
                         {"mousemove", QString::number(bar.x()), QString::number(bar.y()), "click",
                          "--repeat", "2", "--delay", "80", "1"}));
    } else {
        ASSERT_TRUE(
            Tool(x.Display(), "wmctrl", {"-i", "-r", m->id, "-b", "add,maximized_vert,maximized_horz"}));
    }
    // The manager gives the window the whole screen's width, then the
    // program deals with that and all that came before.
    const auto firstMaximised = [&]() -> std::optional<std::size_t> {
        const std::vector<QRect> frames = start.Frames(m->id);
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (frames[i].width() >= c.width) return i;
        return std::nullopt;
    };
    ASSERT_TRUE(WaitUntil([&] { return firstMaximised().has_value(); }, kManagerMs))
        << "the manager did not maximise the window";
    ASSERT_TRUE(start.Settled());
    const std::vector<QRect> frames = start.Frames(m->id);
    const std::size_t maximised = *firstMaximised();
    for (std::size_t i = maximised + 1; i < frames.size(); ++i)
        EXPECT_EQ(test::RectText(frames[i]), test::RectText(frames[maximised]))
            << "the frame left its maximised place:" << FramesText(frames);
    m = ReadMainFrame(x.Display());
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->maximised) << "the window is no longer maximised:" << FramesText(frames);
    start.Exit();
}

INSTANTIATE_TEST_SUITE_P(
    Maximised, UserMaximise,
    ::testing::Values(MaximiseCase{"asked_1366x768", 1366, 768, "1", false},
                      MaximiseCase{"title_bar_1366x768", 1366, 768, "1", true},
                      MaximiseCase{"asked_scale_1_5_on_1600x1000", 1600, 1000, "1.5", false}),
    [](const ::testing::TestParamInfo<MaximiseCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kw::e2e
