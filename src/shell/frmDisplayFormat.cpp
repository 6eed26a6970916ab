/*
 * Builds one dialog of option buttons, a decimals list and an example line, which three subclasses
 * reuse by passing a kind and setting a title. The constructor only creates the controls, so Load
 * has to run before the dialog is used. From then on a click changes working_ and the example is
 * drawn again from it, while OK is the step that applies the copy.
 */
#include "shell/frmDisplayFormat.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/global_module.h"
#include "shell/text_1252.h"

namespace kw {

frmFormatDialog::frmFormatDialog(Global_Module& gm, FormatDialogKind kind, QWidget* parent)
    : QDialog(parent), g(gm), kind_(kind) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    int i = 0;
    // An option that is not offered still gets a hidden, disabled button, because a button's place
    // in optFormat has to equal the option's index: with the second of three withheld, the third
    // still reports 2. The lambda copies i, which goes on counting.
    for (const FormatOption& o : FormatOptions(kind)) {
        auto* b = new QRadioButton(FromWin1252(o.Caption), this);
        b->setObjectName(QString("optFormat(%1)").arg(i));
        b->setVisible(o.Offered);
        b->setEnabled(o.Offered);
        connect(b, &QRadioButton::clicked, this, [this, i] { optFormat_Click(i); });
        optFormat.push_back(b);
        layout->addWidget(b);
        ++i;
    }
    cmbDecimals = new QComboBox(this);
    cmbDecimals->setObjectName("cmbDecimals");
    connect(cmbDecimals, &QComboBox::activated, this, [this] { cmbDecimals_Click(); });
    auto* decimals = new QHBoxLayout;
    decimals->addWidget(new QLabel("No of decimals : ", this));
    decimals->addWidget(cmbDecimals);
    decimals->addStretch();
    layout->addLayout(decimals);

    lblExample = new QLabel(this);
    lblExample->setObjectName("lblExample");
    auto* example = new QHBoxLayout;
    example->addWidget(new QLabel("Example : ", this));
    example->addWidget(lblExample, 1);
    layout->addLayout(example);

    cmdOk = new QPushButton("OK", this);
    cmdOk->setObjectName("cmdOk");
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton("Cancel", this);
    cmdCancel->setObjectName("cmdCancel");
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
}

void frmFormatDialog::Load() {
    working_ = FormatRecord(g, kind_);
    const int i = FormatDialog_InitialOption(kind_, working_);
    optFormat[static_cast<std::size_t>(i)]->setChecked(true);
    // setChecked does not emit clicked, so the handler is called by hand to fill the decimals list
    // and the example.
    optFormat_Click(i);
}

void frmFormatDialog::optFormat_Click(int Index) {
    // The choice goes into working_ first, since the list's length and its selected entry are read
    // back from there.
    FormatDialog_SelectOption(working_, kind_, Index);
    const FormatOption& o = FormatOptions(kind_)[static_cast<std::size_t>(working_.Format)];
    const QSignalBlocker block(cmbDecimals);
    cmbDecimals->clear();
    // Entries start at 0, so an index is also a number of decimals: LastDecimals 3 gives the
    // entries 0 to 3. cmbDecimals_Click relies on this when it passes on the bare index.
    for (int k = 0; k <= o.LastDecimals; ++k) cmbDecimals->addItem(QString::number(k));
    cmbDecimals->setCurrentIndex(working_.Decimals);
    ShowExample();
}

void frmFormatDialog::cmbDecimals_Click() {
    FormatDialog_SelectDecimals(working_, cmbDecimals->currentIndex());
    ShowExample();
}

void frmFormatDialog::ShowExample() {
    lblExample->setText(FromWin1252(FormatDialog_Example(g, kind_, working_)));
}

void frmFormatDialog::cmdOk_Click() {
    FormatDialog_Apply(g, kind_, working_);
    accept();
}

// Needs no undo: the edits live in working_, which the next Load overwrites.
void frmFormatDialog::cmdCancel_Click() { reject(); }

frmGeoFormat::frmGeoFormat(Global_Module& g, QWidget* parent)
    : frmFormatDialog(g, FormatDialogKind::Geo, parent) {
    setObjectName("frmGeoFormat");
    setWindowTitle("Geographic Co-ordinates Format Selection");
}

frmDistFormat::frmDistFormat(Global_Module& g, QWidget* parent)
    : frmFormatDialog(g, FormatDialogKind::Dist, parent) {
    setObjectName("frmDistFormat");
    setWindowTitle("Distance Format Selection");
}

frmBrgFormat::frmBrgFormat(Global_Module& g, QWidget* parent)
    : frmFormatDialog(g, FormatDialogKind::Brg, parent) {
    setObjectName("frmBrgFormat");
    setWindowTitle("Bearing Format Selection");
}

}  // namespace kw
