#pragma once
// The binary message editor opened on one FI panel of a Class A vessel of
// the default scenario, with what the user does to it (typing into a box
// and leaving it with Enter, picking a list item) and a TCP client on the
// open channel that reads what SEND sends.
#include <QComboBox>
#include <QLineEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <memory>

#include "asm_editor/frmBinaryMessageIMO289.h"
#include "shell/channels.h"
#include "shell/menus_fixture.h"
#include "support/gpsdecode.h"

namespace kw::test {

class PanelWindowTest : public MenuTest {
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
    W* Find(const QString& name) {
        W* w = editor->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // Types text into the box and leaves it with Enter.
    std::string Enter(const QString& box, const QString& text) {
        auto* b = Find<QLineEdit>(box);
        b->setFocus();
        EXPECT_TRUE(WaitFor([&] { return b->hasFocus(); }));
        b->selectAll();
        QTest::keyClicks(b, text);
        QTest::keyClick(b, Qt::Key_Return);
        return b->text().toStdString();
    }
    void Pick(const QString& list, int item) {
        auto* l = Find<QComboBox>(list);
        l->setCurrentIndex(item);
        emit l->activated(item);
    }
    std::string Text(const QString& box) { return Find<QLineEdit>(box)->text().toStdString(); }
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
    // The one message SEND sent, as the decoder read it.
    template <class Decode>
    GpsdObject SentAndDecoded(Decode decode) {
        const auto sentences = Received(1);
        EXPECT_EQ(sentences.size(), 1u);
        const auto decoded = decode(sentences);
        EXPECT_EQ(decoded.size(), 1u);
        return decoded.empty() ? GpsdObject{} : decoded[0];
    }

    std::unique_ptr<frmBinaryMessageIMO289> editor;
    QTcpSocket client;
    std::string data;
};

// A number of a decoder's reading; a missing key fails the test.
inline double Number(const GpsdObject& o, const std::string& key) {
    const auto it = o.find(key);
    EXPECT_NE(it, o.end()) << key;
    return it == o.end() ? -1e9 : std::stod(it->second);
}

// The decoded object's values that differ from those expected, one line each.
inline std::string Mismatches(const GpsdObject& decoded, const std::map<std::string, std::string>& expected) {
    std::string out;
    for (const auto& [key, value] : expected) {
        const auto it = decoded.find(key);
        const std::string got = it == decoded.end() ? "(missing)" : it->second;
        if (got != value) out += key + ": " + got + ", expected " + value + "\n";
    }
    return out;
}

}  // namespace kw::test
