#pragma once
// A message dialog of the running program sending on a real channel: the
// window stage with its TCP server on a free loopback port and one client
// connected, keeping the lines it receives.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "core/global_module.h"
#include "core/settings.h"
#include "shell/channels.h"
#include "shell/frmMain.h"
#include "shell/shell_fixture.h"
#include "windows/window_list.h"

namespace kw::test {

// Runs drive on the modal dialog W once it is up, then closes it unless
// drive did.
template <class W>
void WhenShown(const std::function<void(W&)>& drive) {
    QTimer::singleShot(0, [drive] {
        auto* d = qobject_cast<W*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        drive(*d);
        if (d->isVisible()) d->reject();
    });
}

class DialogChannel {
  public:
    // Opens the server and connects the client; false when either fails.
    bool Open() {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        g.CommType = CommKind::TCPServer;
        g.TCPPort = probe.serverPort();
        probe.close();
        stage.Main().channels()->Open_Winsock();
        client.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(g.TCPPort));
        return client.waitForConnected(5000) && WaitFor([&] { return g.NoOfTCPClients == 1; });
    }
    // The lines received so far, without their line ends.
    const std::vector<std::string>& Lines() {
        client.waitForReadyRead(50);
        partial_ += client.readAll().toStdString();
        for (std::size_t end; (end = partial_.find("\r\n")) != std::string::npos; partial_.erase(0, end + 2))
            lines_.push_back(partial_.substr(0, end));
        return lines_;
    }
    // The single-sentence AIS messages of type code `type` (the payload's
    // first character) received so far.
    std::vector<std::string> Messages(char type) {
        std::vector<std::string> out;
        for (const std::string& line : Lines()) {
            const std::size_t at = line.find("VDM,1,1,,");
            if (at != std::string::npos && at >= 3 && line.size() > at + 11 && line[at + 11] == type)
                out.push_back(line.substr(at - 3));
        }
        return out;
    }

    WindowStage stage;
    Global_Module& g = stage.g;
    QTcpSocket client;

  private:
    std::string partial_;
    std::vector<std::string> lines_;
};

}  // namespace kw::test
