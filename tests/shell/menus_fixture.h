#pragma once
// The program started in a temporary directory, with a host that answers
// every box and prompt at once from a script and records what was shown,
// the program's own boxes included.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "core/global_module.h"
#include "core/program_info.h"
#include "shell/frmMain.h"
#include "shell/program.h"
#include "shell/shell_fixture.h"

namespace kw::test {

class ScriptHost : public BoxHost {
  public:
    std::deque<std::optional<QString>> inputs;  // nothing: the prompt is cancelled
    std::vector<QString> prompts;
    int changes = 0;  // records the engine reported changed
    void RecordChanged(int) override { ++changes; }

  protected:
    std::optional<QString> AskText(const QString& prompt, const QString&, const QString&) override {
        prompts.push_back(prompt);
        if (inputs.empty() || !inputs.front()) {
            if (!inputs.empty()) inputs.pop_front();
            return std::nullopt;
        }
        // Through a plain QString: a copied optional<QString> makes GCC 12 at
        // -O2 warn falsely of an uninitialised read.
        QString a = *inputs.front();
        inputs.pop_front();
        return a;
    }
    void ShowOwnBox(const std::string& text, int style) override {
        boxes.push_back({FromWin1252(text), style, "own"});
    }
};

class MenuTest : public ::testing::Test {
  protected:
    // windows: the child windows the program makes (none by default).
    explicit MenuTest(ChildWindowFactory windows = {}) : program(g, host, dir.path(), std::move(windows)) {
        g.host = &host;
        program.Start();
        host.boxes.clear();  // the first-run notice
    }
    frmMain& Main() { return *program.MainWindow(); }
    std::vector<QString> Texts() const {
        std::vector<QString> t;
        for (const auto& b : host.boxes) t.push_back(b.text);
        return t;
    }
    // Runs `handle` on the modal dialog of type W as soon as it is shown,
    // then triggers `item`: the dialog must not block the test.
    template <class W>
    bool WithModal(QAction* item, std::function<void(W&)> handle) {
        return WithModal<W>([item] { item->trigger(); }, std::move(handle));
    }
    // The same for `open`, which shows the dialog and returns when it has closed.
    template <class W>
    bool WithModal(const std::function<void()>& open, std::function<void(W&)> handle) {
        struct State {
            bool seen = false, done = false;
            int polls = 0;
            std::function<void(W&)> handle;
        };
        auto state = std::make_shared<State>();
        state->handle = std::move(handle);
        auto poll = std::make_shared<std::function<void()>>();
        *poll = [state, weak = std::weak_ptr<std::function<void()>>(poll)] {
            if (state->done || ++state->polls > 500) return;
            if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) {
                state->seen = true;
                state->handle(*w);
                if (w->isVisible()) w->reject();
                return;
            }
            if (auto p = weak.lock()) QTimer::singleShot(10, *p);
        };
        QTimer::singleShot(0, *poll);
        open();
        state->done = true;
        return state->seen;
    }

    // Calls open, which shows a modal W and returns when it has closed, and
    // runs handle on the W once it is up and active (focus and keys reach it
    // then); a W left open is closed as from its frame.
    template <class W>
    bool OnModal(const std::function<void()>& open, std::function<void(W&)> handle) {
        return WithModal<W>(open, [handle = std::move(handle)](W& w) {
            w.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
            handle(w);
        });
    }

    // The application and clean settings before any window or timer.
    bool ready_ = [] {
        App();
        QSettings(ProgramTitle, ProgramTitle).clear();
        return true;
    }();
    QTemporaryDir dir;
    Global_Module g;
    ScriptHost host;
    Program program;
};

}  // namespace kw::test
