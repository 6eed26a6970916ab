#pragma once
// A real X server for the end-to-end tests that look at windows as a person
// would: Xvfb on a display of its own with openbox managing it, and the X
// tools (xdotool, xprop, xwininfo, wmctrl) run on that display.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>
#include <string>

namespace kw::e2e {

// Each X tool call: generous, since the server, the manager and the
// program share what may be a busy machine.
inline constexpr int kToolMs = 30000;
// What the server and the manager do: their start, and a window's framing
// and placing once the program has shown it. On a busy machine the
// manager's start often takes half a minute. Only stops a run that hangs.
// How long the program takes to show a window is no limit of the test's
// (kUntilTheRunEnds): with the sanitizers on a busy machine, many minutes.
inline constexpr int kManagerMs = 300000;

// The main window's title as xdotool searches it (a regular expression).
inline constexpr const char* kMainWindowName = "^Kelpwind - Version";

// An X tool's output on display, or nothing when it failed or took too long.
std::optional<QString> Tool(const QString& display, const QString& program, const QStringList& args);

// The first window whose title matches name (a regular expression), as
// xdotool names it, or nothing.
std::optional<QString> WindowNamed(const QString& display, const QString& name);

// Xvfb on a display number of its own choosing, with openbox managing it,
// or the window manager program named (run with no arguments).
class XSession {
  public:
    XSession(int width, int height, const QString& manager = "openbox");
    ~XSession();
    bool Ready() const { return managed_; }
    const std::string& Why() const { return why_; }
    const QString& Display() const { return display_; }
    // What the manager printed so far.
    QByteArray ManagerOutput() { return manager_.readAll(); }

  private:
    QTemporaryDir home_;
    QProcess server_, manager_;
    QString display_;
    bool managed_ = false;
    std::string why_;
};

}  // namespace kw::e2e
