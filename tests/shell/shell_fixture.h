#pragma once
// What the shell tests share: one application on the offscreen platform,
// settings kept in a temporary directory, a host whose boxes answer at once,
// the mouse wheel turned as the platform hands it over.
#include <QtTest/qtestspontaneevent.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <deque>
#include <limits>
#include <optional>
#include <vector>

#include "shell/on_screen.h"
#include "shell/program_icon.h"
#include "shell/qt_host.h"
#include "shell/text_1252.h"
#include "shell/twips.h"

namespace kw::test {

inline QApplication& App() {
    static int argc = 1;
    static char name[] = "shell_tests";
    static char* argv[] = {name, nullptr};
    static QTemporaryDir settingsDir;
    // Never destroyed: widgets of a test may outlive main's statics.
    static QApplication* app = [] {
        auto* a = new QApplication(argc, argv);
        UseProgramFont();
        UseProgramIcon();
        KeepWindowsOnScreen();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        return a;
    }();
    return *app;
}

// Waits for cond, at most ms milliseconds of real time. A wait ends as soon
// as its condition holds, so the default limit is one that no busy machine
// reaches; it only bounds how long a failing test takes.
template <class Cond>
bool WaitFor(Cond cond, int ms = 60000) {
    return QTest::qWaitFor(cond, ms);
}

// The limit of a wait for what a real screen's server and window manager
// are sure to do, however busy the machine: none of the test's own, only
// the limit of the whole run stops one that never ends.
constexpr int kUntilTheRunEnds = std::numeric_limits<int>::max();

// Turns the mouse wheel down by steps over the middle of w, the pointer
// still: each step reaches w's window as the platform hands it over (a
// spontaneous event), and from there the widget under the pointer, which
// may leave it to those it stands in.
inline void WheelDown(QWidget* w, int steps = 1) {
    QWidget* window = w->window();
    const QPoint at = w->mapTo(window, w->rect().center());
    for (int i = 0; i < steps; ++i) {
        QWheelEvent step(at, window->mapToGlobal(at), QPoint(), QPoint(0, -QWheelEvent::DefaultDeltasPerStep),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&step);
        QApplication::instance()->notify(window->windowHandle(), &step);
    }
}

// The Qt host with boxes that are recorded and answered at once.
class BoxHost : public QtHost {
  public:
    struct Box {
        QString text;
        int style;
        QString title;
    };
    std::vector<Box> boxes;
    std::deque<int> answers;
    // Off: the standard boxes are the real ones, as a user sees them.
    bool answerAtOnce = true;

  protected:
    int ShowBox(const QString& text, int style, const QString& title) override {
        if (!answerAtOnce) return QtHost::ShowBox(text, style, title);
        boxes.push_back({text, style, title});
        if (answers.empty()) return vbOK;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<QString> AskText(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
};

}  // namespace kw::test
