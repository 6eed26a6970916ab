#include "table/frmRandomObjectsSetup.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/focus_check.h"
#include "shell/text_1252.h"
#include "shell/twips.h"

namespace kw {

frmRandomObjectsSetup::frmRandomObjectsSetup(Global_Module& gm, QWidget* parent) : QDialog(parent), g(gm) {
    setObjectName("frmRandomObjectsSetup");
    setWindowTitle("Random AIS Objects Setup");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    edit_ = Load_RandomPrefixes(g);

    auto* frame = new QGroupBox("Set Default MMSI for Random Controlled AIS Objects", this);
    auto* grid = new QGridLayout(frame);
    const char* kinds[8] = {"Class A",     "Base Stations", "SAR Aircraft", "Class B -SO",
                            "Class B -CS", "Aid to Nav",    "AIS-SART",     "Long-range"};
    for (int k = 0; k < 8; ++k) {
        auto* box = new QLineEdit(
            FromWin1252(MMSIPrefixText(edit_.EditedMMSIBase[static_cast<std::size_t>(k)])), frame);
        box->setObjectName(QString("txtDefaultMMSI(%1)").arg(k));
        box->setMaxLength(8);
        WideEnoughFor(box, "-9999");
        txtDefaultMMSI[static_cast<std::size_t>(k)] = box;
        WatchFocus(box, [this, box, k] {
            box->setText(FromWin1252(txtDefaultMMSI_LostFocus(g, edit_, k, ToWin1252(box->text()))));
            return true;  // a refusal puts the former prefix back; the focus moves on
        });
        // Enter commits the box by moving on, as leaving it does.
        connect(box, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
        grid->addWidget(new QLabel(kinds[k], frame), k, 0);
        grid->addWidget(box, k, 1);
        grid->addWidget(new QLabel("xxxxxx", frame), k, 2);
    }
    auto note = [frame](const char* text) { return new QLabel(text, frame); };
    auto* aton = new QVBoxLayout;
    aton->setSpacing(0);
    aton->addWidget(note("AtoN MMSI first 2 digits "));
    aton->addWidget(note("ITU recommendation to "));
    aton->addWidget(note("start with 99"));
    grid->addLayout(aton, 5, 3);
    auto* sart = new QVBoxLayout;
    sart->setSpacing(0);
    sart->addWidget(note("AIS-SART MMSI first 3 digits "));
    sart->addWidget(note("must 970 (SART) 972 (MOB)"));
    sart->addWidget(note("or 974 (EPIRB)"));
    grid->addLayout(sart, 6, 3);
    grid->addWidget(note("xxxxxx - Last 6 digits will be number of object in class"), 8, 0, 1, 4);
    grid->setColumnStretch(3, 1);

    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdCancel = new QPushButton("Cancel", this);
    cmdCancel->setObjectName("cmdCancel");
    // The boxes are checked as the focus leaves them: the buttons take it on
    // a click, and Enter in a box never presses one.
    for (QPushButton* b : {cmdOK, cmdCancel}) b->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
}

frmRandomObjectsSetup::~frmRandomObjectsSetup() { EndFocusChecks(this); }

void frmRandomObjectsSetup::cmdOK_Click() {
    RandomPrefixes_OK(g, edit_);
    accept();
}

void frmRandomObjectsSetup::cmdCancel_Click() { reject(); }

}  // namespace kw
