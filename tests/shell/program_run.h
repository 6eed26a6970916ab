#pragma once
// One run of the program for window tests: started in a directory of its own
// with the windows the test asks for; its boxes answer at once.
#include <gtest/gtest.h>

#include <QString>
#include <QTcpServer>
#include <utility>

#include "core/global_module.h"
#include "core/settings.h"
#include "object_window/frmAISVessel.h"
#include "shell/channels.h"
#include "shell/frmMain.h"
#include "shell/program.h"
#include "shell/shell_fixture.h"
#include "table/frmTable.h"

namespace kw::test {

// The object windows and the object table, as the program makes them.
inline ChildWindowFactory TableAndObjectWindows() {
    ChildWindowFactory f;
    f.objectWindow = Create_frmAISVessel;
    f.objectTable = Create_frmTable;
    return f;
}

struct ProgramRun {
    explicit ProgramRun(const QString& dir, ChildWindowFactory windows = {})
        : program(g, host, dir, std::move(windows)) {
        g.host = &host;
        program.Start();
    }
    // Restarts the main window with a TCP server on a free loopback port
    // and returns the port once it listens.
    quint16 ServeTcp() {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const quint16 port = probe.serverPort();
        probe.close();
        g.CommType = CommKind::TCPServer;
        g.TCPPort = port;
        frmMain* before = program.MainWindow();
        program.Restart_MainWindow();
        EXPECT_TRUE(WaitFor([&] { return program.MainWindow() && program.MainWindow() != before; }));
        EXPECT_TRUE(WaitFor([&] { return program.MainWindow()->channels()->Listening(); }));
        return port;
    }
    // The windows, when the run has them.
    frmTable& Table() { return dynamic_cast<frmTable&>(*program.MainWindow()->frmTable()); }
    frmAISVessel& Window(int slot) { return dynamic_cast<frmAISVessel&>(program.VesselForm(slot)); }
    Global_Module g;
    BoxHost host;
    Program program;
};

}  // namespace kw::test
