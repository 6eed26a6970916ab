/*
 * Lets the user choose the address and ports of the Tidewell link and open or close it. The
 * settings and the connected flag live in Global_Module, while TidewellLink does the connecting;
 * the form copies values between them and its controls. The constructor fills in starting texts,
 * and Load then replaces them with the stored choice and ports. The button's caption is derived
 * from the shared state whenever the link reports a change, so the form keeps no connected flag of
 * its own.
 */
#include "shell/frmNMEA_Connect.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/global_module.h"
#include "core/vb.h"
#include "shell/focus_check.h"
#include "shell/text_1252.h"
#include "shell/tidewell_link.h"
#include "shell/twips.h"
#include "sim/comm_setup.h"
#include "sim/tidewell.h"

namespace kw {

namespace {
QString Q(const std::string& s) { return FromWin1252(s); }
}  // namespace

frmNMEA_Connect::frmNMEA_Connect(Global_Module& gm, TidewellLink& link) : g(gm), link_(link) {
    setObjectName("frmNMEA_Connect");
    setWindowTitle("Connect to Tidewell");
    optLocalPC[0] = new QRadioButton("Kelpwind and Tidewell on same PC", this);
    optLocalPC[1] = new QRadioButton("Kelpwind and Tidewell on different PC", this);
    for (int i = 0; i < 2; ++i) {
        optLocalPC[static_cast<std::size_t>(i)]->setObjectName(QString("optLocalPC(%1)").arg(i));
        // Uses clicked, which Qt emits for the user's clicks but not for setChecked; Load
        // therefore calls the handler itself.
        connect(optLocalPC[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { optLocalPC_Click(i); });
    }
    txtUDP_RemoteIP = new QLineEdit("127.0.0.1", this);
    txtUDP_RemoteIP->setObjectName("txtUDP_RemoteIP");
    WideEnoughFor(txtUDP_RemoteIP, "255.255.255.255");
    // The first box is the port bound here, the second the one sent to. With 1002 and 1001 here,
    // Tidewell has to bind 1001 and send to 1002.
    txtUDP_port[0] = new QLineEdit("1002", this);
    txtUDP_port[1] = new QLineEdit("1001", this);
    for (int i = 0; i < 2; ++i) {
        QLineEdit* box = txtUDP_port[static_cast<std::size_t>(i)];
        box->setObjectName(QString("txtUDP_port(%1)").arg(i));
        SetLargestValues(box, {Q(Str(LastPort))});
        WatchFocus(box, [this, i] { return txtUDP_port_LostFocus(i); });
    }
    WatchFocus(txtUDP_RemoteIP, [this] { return txtUDP_RemoteIP_LostFocus(); });
    lblPortInfo = new QLabel("Bind and Remote ports must be opposite to Tidewell.", this);
    lblPortInfo->setObjectName("lblPortInfo");
    lblPortInfo->setStyleSheet("color: red");
    lblConnectinfo = new QLabel(this);
    lblConnectinfo->setObjectName("lblConnectinfo");
    lblConnectinfo->setStyleSheet("color: red");
    lblIP = new QLabel(this);
    lblIP->setObjectName("lblIP");
    lblIP->setStyleSheet("color: red; font-weight: bold");
    cmdConnect = new QPushButton(this);
    cmdConnect->setObjectName("cmdConnect");
    connect(cmdConnect, &QPushButton::clicked, this, [this] { cmdConnect_Click(); });
    connect(&link_, &TidewellLink::stateChanged, this, &frmNMEA_Connect::ShowState);

    auto* grid = new QGridLayout(this);
    grid->addWidget(optLocalPC[0], 0, 0);
    grid->addWidget(new QLabel("Connect to Tidewell PC with IP", this), 0, 1);
    grid->addWidget(txtUDP_RemoteIP, 0, 2);
    grid->addWidget(new QLabel("Bind to port", this), 0, 3);
    grid->addWidget(txtUDP_port[0], 0, 4);
    grid->addWidget(new QLabel("Remoteport", this), 0, 5);
    grid->addWidget(txtUDP_port[1], 0, 6);
    grid->addWidget(optLocalPC[1], 1, 0);
    grid->addWidget(lblConnectinfo, 1, 1);
    grid->addWidget(lblIP, 1, 2);
    grid->addWidget(lblPortInfo, 1, 3, 1, 4);
    grid->addWidget(cmdConnect, 2, 6);
    ShowState();
}

// The focus callbacks capture this, so they have to end before the base class destructor deletes
// the boxes they belong to.
frmNMEA_Connect::~frmNMEA_Connect() { EndFocusChecks(this); }

void frmNMEA_Connect::Load(QWidget* frame) {
    frame_ = frame ? frame : this;
    // Never smaller than its controls need: the captions of both options read whole.
    frame_->resize(QSize(Px(9645), Px(1815)).expandedTo(frame_->minimumSizeHint()));
    const int option = g.TidewellOtherPC ? 1 : 0;
    optLocalPC[static_cast<std::size_t>(option)]->setChecked(true);
    // Checking the button in code runs no handler, so the address box and labels are set for the
    // option here.
    optLocalPC_Click(option);
    // Has to come before the boxes are filled, so that they show the ports as this call leaves
    // them in g.
    Tidewell_ProposePorts(g);
    txtUDP_port[0]->setText(QString::number(g.TidewellLocalPort));
    txtUDP_port[1]->setText(QString::number(g.TidewellRemotePort));
    lblIP->setText(TidewellLink::LocalIP());
    ShowState();
}

void frmNMEA_Connect::optLocalPC_Click(int Index) {
    const bool other = Index == 1;
    g.TidewellOtherPC = other;
    txtUDP_RemoteIP->setText(other ? Q(g.TidewellIP) : QString("127.0.0.1"));
    txtUDP_RemoteIP->setEnabled(other);
    lblConnectinfo->setText(other ? "Connect Tidewell PC to this with IP" : "Connect to Tidewell.");
    lblIP->setVisible(other);
}

bool frmNMEA_Connect::txtUDP_RemoteIP_LostFocus() {
    return Validate_IPAddressBox(g, ToWin1252(txtUDP_RemoteIP->text()));
}

// Index is 0 for the bind port and 1 for the remote one. Returns false when the check refuses the
// text, and then leaves the box as typed; only an accepted text is written back.
bool frmNMEA_Connect::txtUDP_port_LostFocus(int Index) {
    QLineEdit* box = txtUDP_port[static_cast<std::size_t>(Index)];
    std::string text = ToWin1252(box->text());
    if (!Validate_PortBox(g, text, FirstUDPPort, LastPort)) return false;
    box->setText(Q(text));
    return true;
}

// One button both opens and closes the link, and g.TidewellConnected decides which. The texts are
// read from the boxes at the click, and an empty result from the preparation means that no
// connection is tried.
void frmNMEA_Connect::cmdConnect_Click() {
    if (g.TidewellConnected) {
        link_.Disconnect();
    } else if (const auto e = Tidewell_PrepareConnect(
                   g, optLocalPC[1]->isChecked(), ToWin1252(txtUDP_RemoteIP->text()),
                   ToWin1252(txtUDP_port[0]->text()), ToWin1252(txtUDP_port[1]->text()))) {
        link_.Connect(*e);
    }
    ShowState();
}

void frmNMEA_Connect::ShowState() { cmdConnect->setText(Q(TidewellButtonCaption(g))); }

}  // namespace kw
