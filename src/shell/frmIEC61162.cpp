/*
 * Shows the tag block settings in check boxes and text boxes and hands them back as one record.
 * Load places the frame and fills the controls from the program-wide settings; FormValues reads
 * them back, and OK passes the result to IEC450_Apply. Texts are checked as the focus leaves a box
 * and are converted between Qt strings and Windows-1252 on the way in and out. Both buttons end in
 * Unload, OK only once the settings are accepted.
 */
#include "shell/frmIEC61162.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/global_module.h"
#include "shell/focus_check.h"
#include "shell/frmMain.h"
#include "shell/on_screen.h"
#include "shell/text_1252.h"
#include "shell/twips.h"
#include "sim/iec450_setup.h"

namespace kw {

namespace {
QString Q(const std::string& s) { return FromWin1252(s); }
}  // namespace

frmIEC61162::frmIEC61162(Global_Module& gm, frmMain& main) : g(gm), main_(main) {
    setObjectName("frmIEC61162");
    setWindowTitle("IEC 61162-450 Multiple talkers and listeners");
    chkIEC61162_450 = new QCheckBox("IEC 61162-450 On", this);
    chkIEC61162_450->setObjectName("chkIEC61162_450");
    chkUdpbc = new QCheckBox("UdPbC header On", this);
    chkUdpbc->setObjectName("chkUdpbc");
    frameIEC61162 = new QGroupBox("TAG Blocks  ", this);
    // The order is shared: index n here is also grid row n, entry n of on[] in Load and the index
    // FormValues reads. Moving one caption alone would show a setting under another's name.
    const char* captions[7] = {"s: Source Identification",
                               "d: Destination Identification 1",
                               "d: Destination Identification 2",
                               "n: Line-count parameter",
                               "g: Grouping control",
                               "c: Time, sec since 1 Jan 1970",
                               "t:Text string"};
    for (std::size_t i = 0; i < chkIEC61162.size(); ++i) {
        chkIEC61162[i] = new QCheckBox(captions[i], frameIEC61162);
        chkIEC61162[i]->setObjectName(QString("chkIEC61162(%1)").arg(i));
    }
    txtSourceId = new QLineEdit(frameIEC61162);
    txtSourceId->setObjectName("txtSourceId");
    for (std::size_t i = 0; i < txtDestinationId.size(); ++i) {
        txtDestinationId[i] = new QLineEdit(frameIEC61162);
        txtDestinationId[i]->setObjectName(QString("txtDestinationId(%1)").arg(i));
    }
    txtTextString = new QLineEdit(frameIEC61162);
    txtTextString->setObjectName("txtTextString");
    // Each lambda copies its box pointer, since it runs after the loop has ended. The check gets
    // the same Windows-1252 text that FormValues would hand over.
    for (QLineEdit* box : {txtSourceId, txtDestinationId[0], txtDestinationId[1], txtTextString})
        WatchFocus(box, [this, box] { return Validate_TagBlockTextBox(g, ToWin1252(box->text())); });

    auto* grid = new QGridLayout(frameIEC61162);
    grid->addWidget(chkIEC61162[0], 0, 0);
    grid->addWidget(txtSourceId, 0, 1);
    grid->addWidget(chkIEC61162[1], 1, 0);
    grid->addWidget(txtDestinationId[0], 1, 1);
    grid->addWidget(chkIEC61162[2], 2, 0);
    grid->addWidget(txtDestinationId[1], 2, 1);
    grid->addWidget(chkIEC61162[3], 3, 0);
    grid->addWidget(chkIEC61162[4], 4, 0);
    grid->addWidget(chkIEC61162[5], 5, 0);
    grid->addWidget(chkIEC61162[6], 6, 0);
    grid->addWidget(txtTextString, 6, 1);

    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdCancel = new QPushButton("Cancel", this);
    cmdCancel->setObjectName("cmdCancel");
    // A click on Cancel leaves the focus in the text box being edited, so the click itself does
    // not set off that box's check.
    cmdCancel->setFocusPolicy(Qt::NoFocus);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chkIEC61162_450);
    layout->addWidget(chkUdpbc);
    layout->addWidget(frameIEC61162);
    layout->addLayout(buttons);
}

// This body runs before QWidget deletes the child boxes, so the checks are ended while the
// pointers their lambdas hold are still valid.
frmIEC61162::~frmIEC61162() { EndFocusChecks(this); }

void frmIEC61162::Load(QWidget* frame) {
    frame_ = frame ? frame : this;
    // Below and right of the middle of the object table.
    QRect table(0, 0, 0, 0);
    // The table's own position is relative to its parent, so the parent's is taken. Without a
    // table the rectangle stays zero and the window goes to the top left corner.
    if (QWidget* t = main_.frmTable())
        table = QRect((t->parentWidget() ? t->parentWidget() : t)->pos(), ControlsOf(t)->size());
    // Multiplying before dividing loses less to rounding: a height of 405 gives 324, where 405 /
    // 10 * 8 would give 320.
    frame_->setGeometry(table.x() + table.width() / 2, table.y() + table.height() * 8 / 10, Px(6525),
                        Px(5505));

    const IEC450Settings f = IEC450_FormValues(g.IEC450);
    chkIEC61162_450->setChecked(f.Enabled);
    chkUdpbc->setChecked(f.UdPbC);
    const bool on[7] = {f.SourceOn, f.Destination1On, f.Destination2On, f.LineCountOn,
                        f.GroupOn,  f.TimeOn,         f.TextOn};
    for (std::size_t i = 0; i < chkIEC61162.size(); ++i) chkIEC61162[i]->setChecked(on[i]);
    txtSourceId->setText(Q(f.Source));
    txtDestinationId[0]->setText(Q(f.Destination1));
    txtDestinationId[1]->setText(Q(f.Destination2));
    txtTextString->setText(Q(f.Text));
}

// Texts are read whether or not their check box is ticked, so a parameter that is switched off
// still hands on its text.
IEC450Settings frmIEC61162::FormValues() const {
    IEC450Settings f;
    f.Enabled = chkIEC61162_450->isChecked();
    f.UdPbC = chkUdpbc->isChecked();
    f.SourceOn = chkIEC61162[0]->isChecked();
    f.Destination1On = chkIEC61162[1]->isChecked();
    f.Destination2On = chkIEC61162[2]->isChecked();
    f.LineCountOn = chkIEC61162[3]->isChecked();
    f.GroupOn = chkIEC61162[4]->isChecked();
    f.TimeOn = chkIEC61162[5]->isChecked();
    f.TextOn = chkIEC61162[6]->isChecked();
    f.Source = ToWin1252(txtSourceId->text());
    f.Destination1 = ToWin1252(txtDestinationId[0]->text());
    f.Destination2 = ToWin1252(txtDestinationId[1]->text());
    f.Text = ToWin1252(txtTextString->text());
    return f;
}

void frmIEC61162::cmdOK_Click() {
    // A refusal leaves the window open with its entries. The menu's tick is set afterwards because
    // it is taken from the stored settings, not from the check box.
    if (!IEC450_Apply(g, FormValues())) return;
    main_.mnuOptionsIEC450->setChecked(g.IEC450.Enabled);
    Unload();
}

void frmIEC61162::cmdCancel_Click() { Unload(); }

void frmIEC61162::Unload() {
    // Closing the frame takes this widget with it. The widget closes itself when Load was given no
    // frame or has not run.
    if (frame_ && frame_ != this) {
        frame_->close();
    } else {
        close();
    }
}

}  // namespace kw
