/*
 * Lets the user choose a serial port, TCP/IP or UDP for the program's communication, and opens the
 * chosen channel. The constructor builds the widgets; Load fills them from g and lists the ports
 * that can be opened, so it has to run before the dialog is used. A click on an option goes to
 * optComm_Click, which enables the fields of that option. Engine rules check the text boxes when
 * they lose the focus. cmdOK_Click gathers the choice, has CommSetup_Apply accept or refuse it,
 * and then calls the matching Open method of the main window's Channels.
 */
#include "shell/frmCommSetup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPort>
#include <QStyle>
#include <QVBoxLayout>

#include "core/global_module.h"
#include "core/vb.h"
#include "shell/channels.h"
#include "shell/focus_check.h"
#include "shell/frmMain.h"
#include "shell/serial_ports.h"
#include "shell/text_1252.h"
#include "shell/twips.h"
#include "sim/comm_setup.h"

namespace kw {

namespace {

// The last port number tried, itself included. The text in frmComportInfo names the same limit and
// has to change with it.
constexpr int kLastOfferedPort = 16;

QString Q(const std::string& s) { return FromWin1252(s); }

// The device can be opened now (it exists and no program holds it).
bool CanOpen(const QString& device) {
    if (device.isEmpty()) return false;
    QSerialPort port;
    port.setPortName(device);
    if (!port.open(QIODevice::ReadWrite)) return false;
    port.close();
    return true;
}

}  // namespace

// Keeps references to gm and main, so both must outlive the dialog.
frmCommSetup::frmCommSetup(Global_Module& gm, frmMain& main) : QDialog(&main), g(gm), main_(main) {
    setObjectName("frmCommSetup");
    setWindowTitle("Communication Setup");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    // No button is made for index 2, so the loops over optComm name 0, 1 and 3. The buttons share
    // a parent, which makes them exclude each other.
    optComm[0] = new QRadioButton("Comport RS232", this);
    optComm[1] = new QRadioButton("TCP/IP   (LAN/Internet)", this);
    optComm[3] = new QRadioButton("UDP ", this);
    for (int i : {0, 1, 3}) {
        optComm[static_cast<std::size_t>(i)]->setObjectName(QString("optComm(%1)").arg(i));
        connect(optComm[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { optComm_Click(i); });
    }

    cmbComport = new QComboBox(this);
    cmbComport->setObjectName("cmbComport");
    cmbBaudrate = new QComboBox(this);
    cmbBaudrate->setObjectName("cmbBaudrate");
    cmdComInfo = new QPushButton(this);
    cmdComInfo->setObjectName("cmdComInfo");
    cmdComInfo->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    connect(cmdComInfo, &QPushButton::clicked, this, [this] { cmdComInfo_Click(); });

    txtPort = new QLineEdit(this);
    txtPort->setObjectName("txtPort");
    for (std::size_t i = 0; i < lblIP.size(); ++i) {
        lblIP[i] = new QLabel(this);
        lblIP[i]->setObjectName(QString("lblIP(%1)").arg(i));
    }
    lblIP[1]->setText("Connect listener to this PC");
    lblIP[2]->setText("NB!  If this PC is part of a LAN the IP address out");
    lblIP[3]->setText("from the router has to be used for Internet access");
    lblIP[4]->setText("IF CONNECTION FAIL; CHECK IF BLOCKED BY YOUR ANTIVIRUS OR FIREWALL !!");

    txtUDP_port = new QLineEdit(this);
    txtUDP_port->setObjectName("txtUDP_port");
    chkUDP_Unicast = new QCheckBox("Unicast - remote IP", this);
    chkUDP_Unicast->setObjectName("chkUDP_Unicast");
    connect(chkUDP_Unicast, &QCheckBox::clicked, this, [this] { chkUDP_Unicast_Click(); });
    txtUDP_RemoteIP = new QLineEdit("255.255.255.255", this);
    txtUDP_RemoteIP->setObjectName("txtUDP_RemoteIP");
    WideEnoughFor(txtUDP_RemoteIP, "255.255.255.255");
    // Matches the unicast box, which starts unchecked; optComm_Click and chkUDP_Unicast_Click set
    // this again later.
    txtUDP_RemoteIP->setEnabled(false);

    for (QLineEdit* box : {txtPort, txtUDP_port}) SetLargestValues(box, {Q(Str(LastPort))});
    WatchFocus(txtPort, [this] { return txtPort_LostFocus(); });
    WatchFocus(txtUDP_port, [this] { return txtUDP_port_LostFocus(); });
    WatchFocus(txtUDP_RemoteIP, [this] { return txtUDP_RemoteIP_LostFocus(); });

    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton("Cancel", this);
    cmdCancel->setObjectName("cmdCancel");
    // Cancel stores nothing: clicking it does not take the focus, so a
    // refused text does not stand in the way of leaving.
    cmdCancel->setFocusPolicy(Qt::NoFocus);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    auto* grid = new QGridLayout;
    int row = 0;
    grid->addWidget(optComm[0], row, 0);
    grid->addWidget(new QLabel("Port", this), row, 1);
    grid->addWidget(cmbComport, row, 2);
    grid->addWidget(cmdComInfo, row, 3);
    grid->addWidget(new QLabel("Baudrate", this), ++row, 1);
    grid->addWidget(cmbBaudrate, row, 2);
    grid->addWidget(new QLabel("Databits : 8", this), ++row, 1);
    grid->addWidget(new QLabel("Stopbits  : 1", this), row, 2);
    grid->addWidget(new QLabel("Parity : none", this), row, 3);
    grid->addWidget(optComm[1], ++row, 0);
    grid->addWidget(new QLabel("TCP/IP Port", this), row, 1);
    grid->addWidget(txtPort, row, 2);
    grid->addWidget(lblIP[1], ++row, 1);
    grid->addWidget(lblIP[0], row, 2, 1, 2);
    grid->addWidget(lblIP[2], ++row, 1, 1, 3);
    grid->addWidget(lblIP[3], ++row, 1, 1, 3);
    grid->addWidget(optComm[3], ++row, 0);
    grid->addWidget(new QLabel("UDP Port", this), row, 1);
    grid->addWidget(txtUDP_port, row, 2);
    grid->addWidget(new QLabel("Default Broadcast", this), row, 3);
    grid->addWidget(chkUDP_Unicast, ++row, 1);
    grid->addWidget(txtUDP_RemoteIP, row, 2);
    grid->addWidget(lblIP[4], ++row, 0, 1, 4);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

frmCommSetup::~frmCommSetup() { EndFocusChecks(this); }

void frmCommSetup::Load() {
    move(main_.x() + Px(1000), main_.y() + Px(1000));
    resize(Px(7305), Px(3780));

    const int option = CommSetup_InitialOption(g);
    // The option picks a button, so it must be 0, 1 or 3.
    optComm[static_cast<std::size_t>(option)]->setChecked(true);
    // setChecked emits no clicked signal, so the fields are switched by this call.
    optComm_Click(option);

    ProbePorts();

    cmbBaudrate->clear();
    for (Long rate : CommBaudRates)
        cmbBaudrate->addItem(QString::number(rate), QVariant::fromValue<int>(rate));
    // The first rate stands when g.BaudRate is not in the list and findData returns -1.
    cmbBaudrate->setCurrentIndex(0);
    const int rate = cmbBaudrate->findData(QVariant::fromValue<int>(g.BaudRate));
    if (rate >= 0) cmbBaudrate->setCurrentIndex(rate);

    CommSetup_ProposePorts(g);
    txtPort->setText(Q(Str(g.TCPPort)));
    lblIP[0]->setText(" IP " + LocalIP());
    txtUDP_port->setText(Q(Str(g.UDPPort)));
    if (g.UDPUnicast) {
        chkUDP_Unicast->setChecked(true);
        chkUDP_Unicast_Click();
    }
    // An empty address leaves the broadcast default that the constructor put in the box.
    if (!g.UnicastIP.empty()) txtUDP_RemoteIP->setText(Q(g.UnicastIP));
}

void frmCommSetup::ProbePorts() {
    // The port in use is closed for the probe, so that it is listed too, and
    // opened again afterwards; nothing is sent meanwhile (no event is handled).
    std::array<bool, 2> openAgain{};
    // openAgain carries the state from here to ReOpenCom, so no path may leave the method between
    // the two calls.
    main_.channels()->CloseCom(openAgain);
    cmbComport->clear();
    for (int n = 1; n <= kLastOfferedPort; ++n) {
        const QString device = ComPortDevice(n);
        // Skipped ports leave gaps, so the row does not tell the port number, and the number is
        // stored as item data. With ports 2 and 5 present, port 5 is in row 1 with data 5.
        if (!CanOpen(device)) continue;
        // The device beside its number: the numbers follow the devices present.
        cmbComport->addItem("COM" + Q(Str(n)) + " (" + device + ")", n);
        // CommType is compared as a port number: if it is 5 in that example, row 1 becomes the
        // current one.
        if (n == g.CommType) cmbComport->setCurrentIndex(cmbComport->count() - 1);
    }
    // Qt makes the first item added to an empty box the current one, so with no serial port in use
    // the selection has to be taken back. cmdOK_Click then passes port 0 unless the user picks a
    // port.
    if (!CommKind::IsSerialPort(g.CommType)) cmbComport->setCurrentIndex(-1);
    main_.channels()->ReOpenCom(openAgain);
}

// Switches the fields to the option. With Index 3 the UDP port and the unicast box are enabled,
// and the remote address too if unicast is checked. The firewall hint shows for both network
// options, the router hints for TCP/IP alone.
void frmCommSetup::optComm_Click(int Index) {
    const bool serial = Index == 0, tcp = Index == 1, udp = Index == 3;
    cmbComport->setEnabled(serial);
    cmbBaudrate->setEnabled(serial);
    lblIP[2]->setVisible(tcp);
    lblIP[3]->setVisible(tcp);
    lblIP[4]->setVisible(tcp || udp);
    txtPort->setEnabled(tcp);
    txtUDP_port->setEnabled(udp);
    chkUDP_Unicast->setEnabled(udp);
    txtUDP_RemoteIP->setEnabled(udp && chkUDP_Unicast->isChecked());
}

void frmCommSetup::chkUDP_Unicast_Click() { txtUDP_RemoteIP->setEnabled(chkUDP_Unicast->isChecked()); }

// Run by the focus watcher. The rule works on a local copy, which goes back into the box only when
// it is accepted, so a refused text stays as typed.
bool frmCommSetup::txtPort_LostFocus() {
    std::string text = ToWin1252(txtPort->text());
    if (!CommSetup_TCPPortLostFocus(g, text)) return false;
    txtPort->setText(Q(text));
    return true;
}

bool frmCommSetup::txtUDP_port_LostFocus() {
    std::string text = ToWin1252(txtUDP_port->text());
    if (!CommSetup_UDPPortLostFocus(g, text)) return false;
    txtUDP_port->setText(Q(text));
    return true;
}

// The address is judged but the box is not rewritten; cmdOK_Click reads it again.
bool frmCommSetup::txtUDP_RemoteIP_LostFocus() {
    return Validate_IPAddressBox(g, ToWin1252(txtUDP_RemoteIP->text()));
}

void frmCommSetup::cmdComInfo_Click() {
    frmComportInfo info(this);
    info.adjustSize();
    const QPoint buttonTop = cmdComInfo->mapTo(this, QPoint(0, 0));
    // Puts the box below the button, with its right edge at the button's left edge: a dialog at x
    // 100, a button at 400 within it and a width of 250 give 250. The width has to be final by
    // now, hence adjustSize first.
    info.move(x() + buttonTop.x() - info.width(), y() + buttonTop.y() + cmdComInfo->height());
    info.exec();
}

int frmCommSetup::SelectedOption() const {
    for (int i : {0, 1, 3})
        if (optComm[static_cast<std::size_t>(i)]->isChecked()) return i;
    return CommOption::None;
}

void frmCommSetup::cmdOK_Click() {
    CommSetupChoice c;
    c.Option = SelectedOption();
    // Takes the port number from the item data, not the row; 0 stands for no selection.
    c.Comport = cmbComport->currentIndex() >= 0 ? cmbComport->currentData().toInt() : 0;
    c.BaudRate = cmbBaudrate->currentIndex() >= 0 ? cmbBaudrate->currentData().toInt() : 0;
    c.Unicast = chkUDP_Unicast->isChecked();
    c.UnicastIP = ToWin1252(txtUDP_RemoteIP->text());
    // A refused choice leaves the dialog open and the channels untouched. The Open methods below
    // take no arguments, so the choice has to be applied before they run.
    if (!CommSetup_Apply(g, c)) return;
    Channels& ch = *main_.channels();
    // Each branch sets the menu entry explicitly, since an earlier choice may have left it in
    // either state.
    switch (c.Option) {
        case CommOption::Serial:
            main_.mnuViewTCPIPList->setEnabled(false);
            ch.Open_Comport();
            break;
        case CommOption::TCP:
            main_.mnuViewTCPIPList->setEnabled(true);
            ch.Open_Winsock();
            break;
        case CommOption::UDP:
            main_.mnuViewTCPIPList->setEnabled(false);
            ch.Open_WinsockUDP();
            break;
        default:
            break;
    }
    accept();
}

void frmCommSetup::cmdCancel_Click() { reject(); }

frmComportInfo::frmComportInfo(QWidget* parent) : QDialog(parent) {
    setObjectName("frmComportInfo");
    setWindowTitle("    Comport Information");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    lblInfo = new QLabel(
        "Only comports COM 1 to COM 16 are supported. Comports with higher numbers are not listed.", this);
    lblInfo->setWordWrap(true);
    cmdOK = new QPushButton("OK", this);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addWidget(picture);
    // The stretch of 1 gives the spare width to the text rather than to the icon.
    row->addWidget(lblInfo, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(cmdOK, 0, Qt::AlignRight);
}

}  // namespace kw
