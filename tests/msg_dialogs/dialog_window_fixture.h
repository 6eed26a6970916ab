#pragma once
// The program started with its default scenario, and a way to drive a modal
// dialog that an opener shows: the steps run on it once it is up, and the
// test goes on when it has closed.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "shell/menus_fixture.h"

namespace kw::test {

class DialogWindowTest : public MenuTest {
  protected:
    // Calls open (which shows a modal W and returns when it has closed) and
    // runs handle on the W as soon as it is up. False when no W came up.
    template <class W>
    bool OnModal(const std::function<void()>& open, std::function<void(W&)> handle) {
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
            if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget()); w && !state->seen) {
                state->seen = true;
                // Focus and keys reach it once it is the active window.
                w->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(w));
                state->handle(*w);
                // A step that left the dialog open closes it as the frame would.
                if (w->isVisible()) w->close();
                return;
            }
            if (auto p = weak.lock()) QTimer::singleShot(10, *p);
        };
        QTimer::singleShot(0, *poll);
        open();
        state->done = true;
        return state->seen;
    }
};

}  // namespace kw::test
