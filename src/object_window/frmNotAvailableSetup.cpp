#include "object_window/frmNotAvailableSetup.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "core/global_module.h"
#include "msg_dialogs/frmDialogCommon.h"
#include "shell/qt_host.h"

namespace kw {

using namespace msg_dialogs;

namespace {

constexpr int kRow = 300;  // twips between the boxes of a column
constexpr int kStaticLeft = NotAvailableSetup::kNarrowWidth;
// The static-data column as wide as its longest caption needs with the
// program's font: the wide dialog grows by what the design's 5325 lacked.
constexpr int kStaticWidth = 1695;
constexpr int kWideShown = kStaticLeft + kStaticWidth + 120;
constexpr int kHeight = 4680;

template <class Box>
Box* Tick(QWidget* parent, const QString& name, const std::string& caption, int left, int top, int width) {
    return Place(new Box(Q(caption), parent), name, left, top, width, kBoxHeight);
}

void Show(QAbstractButton* b, const NACheckBox& state) {
    const QSignalBlocker block(b);
    b->setText(Q(state.Caption));
    b->setChecked(state.Value);
    b->setEnabled(state.Enabled);
    b->setVisible(state.Visible);
}

}  // namespace

frmNotAvailableSetup::frmNotAvailableSetup(Global_Module& g, QWidget* owner, int slot)
    : QDialog(owner), engine_(g, slot), owner_(owner), slot_(slot) {
    MakeMessageDialog(this, "frmNotAvailableSetup", "Setup N/A Items");
    lblVessel = Label(this, "lblVessel", engine_.lblVessel, 120, 120, 3840, 285);
    QFont bold = lblVessel->font();
    bold.setBold(true);
    lblVessel->setFont(bold);

    const int tops[] = {480, 780, 1080, 1380, 1980};
    for (int i = 0; i <= 4; ++i) {
        chkNoAvailable[i] = Tick<QCheckBox>(this, Indexed("chkNoAvailable", i),
                                            engine_.chkNoAvailable[i].Caption, 120, tops[i], 3840);
        connect(chkNoAvailable[i], &QCheckBox::clicked, this, [this, i](bool ticked) {
            ShowInObjectWindow(engine_.chkNoAvailable_Click(i, ticked));
            ShowState();
        });
    }
    lblROT = Label(this, "lblROT", NotAvailableSetup::lblROT, 120, 1650, 3960);
    for (int i = 0; i <= 3; ++i) {
        optTimeStamp[i] = Tick<QRadioButton>(this, Indexed("optTimeStamp", i),
                                             engine_.optTimeStamp[i].Caption, 480, 2280 + i * kRow, 2655);
        // Exclusive by the engine's state, so that all four can be cleared.
        optTimeStamp[i]->setAutoExclusive(false);
        connect(optTimeStamp[i], &QRadioButton::clicked, this, [this, i] {
            engine_.optTimeStamp_Click(i);
            ShowState();
        });
    }
    lblBaseStnUTC = Label(this, "lblBaseStnUTC", NotAvailableSetup::lblBaseStnUTC, 120, 3540, 3840, 480);
    lblBaseStnUTC->setWordWrap(true);
    lblIMO = Label(this, "lblIMO", NotAvailableSetup::lblIMO, 120, 3600, 5085);

    for (int i = 0; i <= 6; ++i) {
        chkStaticData[i] =
            Tick<QCheckBox>(this, Indexed("chkStaticData", i), engine_.chkStaticData[i].Caption, kStaticLeft,
                            480 + i * kRow, kStaticWidth);
        connect(chkStaticData[i], &QCheckBox::clicked, this, [this, i](bool ticked) {
            ShowInObjectWindow(engine_.chkStaticData_Click(i, ticked));
            ShowState();
        });
    }
    Command1 = Button(this, "Command1", "CLOSE", 1320, 4020, 1215);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    const bool wide = engine_.Width == NotAvailableSetup::kWideWidth;
    setFixedSize(Px(wide ? kWideShown : engine_.Width), Px(kHeight));
    PlaceOverObjectWindow(this, owner, slot);
    ShowState();
}

void frmNotAvailableSetup::ShowState() {
    for (int i = 0; i <= 4; ++i) Show(chkNoAvailable[i], engine_.chkNoAvailable[i]);
    for (int i = 0; i <= 3; ++i) Show(optTimeStamp[i], engine_.optTimeStamp[i]);
    for (int i = 0; i <= 6; ++i) Show(chkStaticData[i], engine_.chkStaticData[i]);
    lblROT->setVisible(engine_.lblROTVisible);
    lblIMO->setVisible(engine_.lblIMOVisible);
    lblBaseStnUTC->setVisible(engine_.lblBaseStnUTCVisible);
}

void frmNotAvailableSetup::ShowInObjectWindow(const EntryShown& s) {
    if (frmAISVessel* w = ObjectWindowOf(owner_, slot_)) w->ShowEntry(s);
}

void Show_frmNotAvailableSetup(Global_Module& g, QWidget* owner, int slot) {
    g.CurrentObjectNo = static_cast<Integer>(slot);
    frmNotAvailableSetup dialog(g, owner, slot);
    ExecFocused(dialog);
}

}  // namespace kw
