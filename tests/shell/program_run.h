#pragma once
// One run of the program for window tests: started in a directory of its own
// with the windows the test asks for; its boxes answer at once.
#include <QString>
#include <utility>

#include "core/global_module.h"
#include "shell/program.h"
#include "shell/shell_fixture.h"

namespace kw::test {

struct ProgramRun {
    explicit ProgramRun(const QString& dir, ChildWindowFactory windows = {})
        : program(g, host, dir, std::move(windows)) {
        g.host = &host;
        program.Start();
    }
    Global_Module g;
    BoxHost host;
    Program program;
};

}  // namespace kw::test
