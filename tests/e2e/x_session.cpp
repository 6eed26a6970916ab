/*
 * Runs Xvfb and a window manager as child processes and asks X tools about the windows shown
 * there. The constructor works in a strict order: the server must print its display number before
 * the manager can be given it, and managed_ turns true once the root window names the manager. The
 * constructor and WindowNamed both go through Tool, which runs one program to its end with DISPLAY
 * set and turns any failure into an empty result.
 */
#include "e2e/x_session.h"

#include <QProcessEnvironment>

#include "e2e/e2e_support.h"

namespace kw::e2e {

std::optional<QString> Tool(const QString& display, const QString& program, const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    p.setProcessEnvironment(env);
    p.start(program, args);
    // A timeout, a failed start, a crash and a non-zero exit all come here; the kill matters for
    // the timeout, where the tool is still running.
    if (!p.waitForFinished(kToolMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        p.waitForFinished(kToolMs);
        return std::nullopt;
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

std::optional<QString> WindowNamed(const QString& display, const QString& name) {
    const auto ids = Tool(display, "xdotool", {"search", "--name", name});
    if (!ids || ids->trimmed().isEmpty()) return std::nullopt;
    return ids->trimmed().split('\n').first();
}

XSession::XSession(int width, int height, const QString& manager) {
    // -displayfd 1: the server picks a free display and writes its number to its output.
    server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", QString("%1x%2x24").arg(width).arg(height),
                           "-nolisten", "tcp"});
    QByteArray out;
    WaitUntil(
        [&] {
            out += server_.readAllStandardOutput();
            // The line end shows that the number is complete: without it a first read of "1" could
            // be taken for display 10's.
            return out.contains('\n') || server_.state() == QProcess::NotRunning;
        },
        kManagerMs);
    bool ok = false;
    const int number = out.trimmed().toInt(&ok);
    if (!ok) {
        why_ = "Xvfb gave no display: " + out.toStdString() + server_.readAllStandardError().toStdString();
        return;
    }
    display_ = QString(":%1").arg(number);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display_);
    // The manager's own files go to the run's directory, not the user's.
    env.insert("HOME", home_.path());
    env.insert("XDG_CONFIG_HOME", home_.path());
    env.insert("XDG_CACHE_HOME", home_.path());
    manager_.setProcessEnvironment(env);
    manager_.setProcessChannelMode(QProcess::MergedChannels);
    // The manager is running once it names its check window on the root;
    // started again should it find the display not yet open.
    managed_ = WaitUntil(
        [&] {
            // Also true on the first pass, which makes the first start; why_ is therefore filled
            // even in a session that gets ready.
            if (manager_.state() == QProcess::NotRunning) {
                why_ = manager.toStdString() + " did not start: " + manager_.readAll().toStdString();
                manager_.start(manager, manager == "openbox" ? QStringList{"--sm-disable"} : QStringList{});
                manager_.waitForStarted(kToolMs);
            }
            const auto root = Tool(display_, "xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
            return root && root->contains("window id");
        },
        kManagerMs);
}

XSession::~XSession() {
    // The manager goes first, while the server it is connected to still runs.
    for (QProcess* p : {&manager_, &server_}) {
        if (p->state() == QProcess::NotRunning) continue;
        p->terminate();
        if (!p->waitForFinished(kToolMs)) {
            p->kill();
            p->waitForFinished(kToolMs);
        }
    }
}

}  // namespace kw::e2e
