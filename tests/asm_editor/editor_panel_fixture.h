#pragma once
// The binary message editor opened over the running program on a Class A
// vessel, with keys typed into its boxes, picks in its lists, and a TCP
// client on the open channel that reads what SEND writes.
#include <QComboBox>
#include <QLineEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "asm_editor/frmBinaryMessageIMO289.h"
#include "shell/channels.h"
#include "shell/menus_fixture.h"
#include "support/gpsdecode.h"

namespace kw::test {

class EditorPanelTest : public MenuTest {
  protected:
    static constexpr int kSlot = 1;  // a Class A vessel of the default scenario

    frmBinaryMessageIMO289& Open(Integer fi, const std::string& name, int record = kSlot) {
        editor = std::make_unique<frmBinaryMessageIMO289>(g, Main(), record, fi, name, nullptr);
        editor->show();
        editor->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(editor.get()));
        return *editor;
    }
    template <class W>
    W* Find(const char* name) {
        W* w = editor->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Types text into the box and leaves it with Enter.
    std::string Enter(const char* box, const char* text) {
        auto* b = Find<QLineEdit>(box);
        b->setFocus();
        EXPECT_TRUE(WaitFor([&] { return b->hasFocus(); }));
        b->selectAll();
        QTest::keyClicks(b, text);
        QTest::keyClick(b, Qt::Key_Return);
        return b->text().toStdString();
    }
    void Pick(const char* list, int item) {
        auto* l = Find<QComboBox>(list);
        l->setCurrentIndex(item);
        emit l->activated(item);
    }
    std::string Text(const char* box) { return Find<QLineEdit>(box)->text().toStdString(); }
    AISObject& Station() { return g.AISObjects[kSlot]; }

    // A TCP client on the open channel; SEND's sentences as it reads them.
    void OpenChannel() {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        g.TCPPort = probe.serverPort();
        probe.close();
        g.CommType = CommKind::TCPServer;
        g.PopupMsgDisabled = true;
        Main().channels()->Open_Winsock();
        client.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(g.TCPPort));
        ASSERT_TRUE(WaitFor([&] { return g.NoOfTCPClients == 1; }));
    }
    std::vector<std::string> Received(std::size_t n) {
        EXPECT_TRUE(WaitFor([&] {
            data += client.readAll().toStdString();
            return static_cast<std::size_t>(std::count(data.begin(), data.end(), '\n')) >= n;
        }));
        std::vector<std::string> sentences;
        for (std::size_t start = 0, end; (end = data.find("\r\n", start)) != std::string::npos;
             start = end + 2)
            sentences.push_back(data.substr(start, end - start));
        data.clear();
        return sentences;
    }

    std::unique_ptr<frmBinaryMessageIMO289> editor;
    QTcpSocket client;
    std::string data;
};

// A number a decoder gave, -1e9 when it gave none.
inline double Number(const GpsdObject& o, const std::string& key) {
    const auto it = o.find(key);
    EXPECT_NE(it, o.end()) << key;
    return it == o.end() ? -1e9 : std::stod(it->second);
}

}  // namespace kw::test
