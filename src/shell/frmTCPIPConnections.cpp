/*
 * Shows the address TCP clients are to connect to and a list of the accepted connections. Channels
 * owns the connection list; the combo box mirrors it by index, so item i has to stand for entry i
 * there. The constructor copies the entries already present, and signals from Channels keep the
 * copy in step afterwards. Load places the window from the position in Global_Module, and Unload
 * stores it back.
 */
#include "shell/frmTCPIPConnections.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QSignalBlocker>
#include <algorithm>

#include "core/global_module.h"
#include "shell/channels.h"
#include "shell/on_screen.h"
#include "shell/text_1252.h"
#include "shell/twips.h"
#include "sim/comm_setup.h"

namespace kw {

frmTCPIPConnections::frmTCPIPConnections(Global_Module& gm, Channels& channels) : g(gm), channels_(channels) {
    setObjectName("frmTCPIPConnections");
    setWindowTitle("TCP/IP Connections");
    lblListening = new QLabel(this);
    lblListening->setObjectName("lblListening");
    lblNoConnection = new QLabel("No connection yet!", this);
    lblNoConnection->setObjectName("lblNoConnection");
    lblNoConnection->setStyleSheet("color: red");
    cmbConnections = new QComboBox(this);
    cmbConnections->setObjectName("cmbConnections");
    cmbConnections->setVisible(false);
    // The list covers the label once it is shown.
    auto* layout = new QGridLayout(this);
    layout->addWidget(lblListening, 0, 0);
    layout->addWidget(lblNoConnection, 1, 0);
    layout->addWidget(cmbConnections, 1, 0);

    for (const std::string& entry : channels_.ConnectionList()) cmbConnections->addItem(FromWin1252(entry));
    connect(&channels_, &Channels::connectionAdded, this, &frmTCPIPConnections::ConnectionAdded);
    connect(&channels_, &Channels::connectionChanged, this, &frmTCPIPConnections::ConnectionChanged);
    // Entries are dropped from the front, so the rest move down together: with five items and a
    // count of 2, items 2 to 4 become 0 to 2.
    connect(&channels_, &Channels::connectionsDropped, this, [this](int count) {
        const QSignalBlocker block(cmbConnections);
        for (int i = 0; i < count && cmbConnections->count() > 0; ++i) cmbConnections->removeItem(0);
    });
}

QWidget* frmTCPIPConnections::Frame() const {
    return frame_ ? frame_ : const_cast<frmTCPIPConnections*>(this);
}

void frmTCPIPConnections::Load(QWidget* frame) {
    frame_ = frame;
    Frame()->setGeometry(Px(g.TCPListLeft), Px(g.TCPListTop), Px(7890), Px(1365));
    lblListening->setText(FromWin1252(TCPListeningText(g, ToWin1252(LocalIP()))));
    if (!channels_.ConnectionList().empty()) {
        cmbConnections->setVisible(true);
        lblNoConnection->setVisible(false);
    }
}

void frmTCPIPConnections::Unload() {
    const QPoint p = Frame()->pos();
    // Integer holds 16 bits, so a window far out is stored at the limit: 33000 twips become 32767
    // instead of wrapping to a negative place.
    g.TCPListTop = static_cast<Integer>(std::clamp(ToTwips(p.y()), -32768, 32767));
    g.TCPListLeft = static_cast<Integer>(std::clamp(ToTwips(p.x()), -32768, 32767));
}

void frmTCPIPConnections::SetShown(bool shown) {
    shown_ = shown;
    Frame()->setVisible(shown);
    // Comes after setVisible because KeepInView ignores a hidden window; it also ignores the null
    // this cast gives when the frame is no MDI subwindow.
    if (shown) KeepInView(qobject_cast<QMdiSubWindow*>(Frame()));
}

void frmTCPIPConnections::ConnectionAdded(int index) {
    const auto& list = channels_.ConnectionList();
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    // Blank items fill any gap up to index: with two items and index 4, three are added and the
    // last gets the text.
    const QSignalBlocker block(cmbConnections);
    while (cmbConnections->count() <= index) cmbConnections->addItem(QString());
    cmbConnections->setItemText(index, FromWin1252(list[static_cast<std::size_t>(index)]));
    cmbConnections->setVisible(true);
    lblNoConnection->setVisible(false);
    // While the window is hidden, a new connection does not move the selection to itself.
    if (shown_) cmbConnections->setCurrentIndex(index);
    Frame()->setVisible(shown_);
}

void frmTCPIPConnections::ConnectionChanged(int index) {
    const auto& list = channels_.ConnectionList();
    // Checked against both the combo box and the list, as their lengths may differ; an index
    // outside either is ignored.
    if (index < 0 || index >= cmbConnections->count() || index >= static_cast<int>(list.size())) return;
    cmbConnections->setItemText(index, FromWin1252(list[static_cast<std::size_t>(index)]));
}

}  // namespace kw
