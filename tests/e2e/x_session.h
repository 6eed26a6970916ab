#pragma once
// A real X server with a window manager for the tests that need one: Xvfb on
// a display of its own choosing, managed by openbox, and the X tools run on
// it. A Qt program shows its windows there with QT_QPA_PLATFORM=xcb and the
// session's DISPLAY.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>
#include <string>

namespace kw::e2e {

// Each X tool call, and the waits for the server and the manager.
inline constexpr int kToolMs = 10000;

// An X tool's output on display, or nothing when it failed or took too long.
std::optional<QString> Tool(const QString& display, const QString& program, const QStringList& args);

// Xvfb with one screen of width x height pixels, with openbox managing it.
class XSession {
  public:
    XSession(int width, int height);
    ~XSession();

    bool Ready() const { return managed_; }
    const std::string& Why() const { return why_; }
    const QString& Display() const { return display_; }

  private:
    QTemporaryDir home_;
    QProcess server_, manager_;
    QString display_;
    bool managed_ = false;
    std::string why_;
};

}  // namespace kw::e2e
