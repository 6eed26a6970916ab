#pragma once
// Every window and dialog of the program, opened as the user meets it, for
// the fit check (tests/shell/window_fit_test.cpp) and for the pictures of
// every window (scripts/pictures).
//
// A new window joins both with one row in WindowList() (window_list.cpp):
//     {"object-table", [](WindowStage& s) -> QWidget* { ...open it...; return itsFrame; }},
// returning the window as the user sees it (its MDI frame for a child window).
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/global_module.h"
#include "shell/program.h"
#include "shell/shell_fixture.h"

namespace kw {
class frmMain;
}

namespace kw::test {

// The program started in a temporary directory with its default scenario,
// every box answered at once.
class WindowStage {
  public:
    WindowStage();
    ~WindowStage();
    frmMain& Main();
    // Keeps a dialog until the stage ends and shows it (not modal).
    QWidget* Show(std::unique_ptr<QWidget> dialog);
    // Opens the entry's window and lets it lay itself out, as the user first sees it.
    QWidget* Open(const struct WindowEntry& entry);
    // The object window of a user slot, loaded and shown, collapsed or expanded.
    QWidget* ObjectWindow(int slot, bool expanded);

    Global_Module g;
    BoxHost host;

  private:
    QTemporaryDir dir_;
    std::unique_ptr<Program> program_;
    std::vector<std::unique_ptr<QWidget>> kept_;
};

// The first slot of each kind of object window, and the kind's name in the
// pictures.
inline constexpr std::pair<int, const char*> kObjectKinds[] = {
    {UserSlots::FirstClassA, "class-a"},         {UserSlots::FirstBaseStation, "base-station"},
    {UserSlots::FirstSAR, "sar-aircraft"},       {UserSlots::FirstClassB, "class-b"},
    {UserSlots::FirstAtoN, "aid-to-navigation"}, {UserSlots::FirstSART, "ais-sart"},
    {UserSlots::FirstLongRange, "long-range"},
};

struct WindowEntry {
    QString name;  // also the picture's file name
    std::function<QWidget*(WindowStage&)> open;
};

const std::vector<WindowEntry>& WindowList();

}  // namespace kw::test
