#include "msg_dialogs/frmMsg16.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "core/global_module.h"
#include "msg_dialogs/frmDialogCommon.h"
#include "shell/qt_host.h"

namespace kw {

using namespace msg_dialogs;

namespace {

constexpr int kWidth = 7800;
constexpr int kRowTop[2] = {1740, 2880};  // labels; the lists 240 below
constexpr int kColLeft[3] = {120, 2040, 4680};
constexpr int kColWidth[3] = {1800, 2520, 3000};

QLabel* Note(QWidget* parent, const char* name, const char* text, int top, int height) {
    QLabel* l = Label(parent, name, text, 120, top, kWidth - 240, height);
    l->setWordWrap(true);
    return l;
}

void Fill(QComboBox* list, const std::vector<std::string>& items) {
    const QSignalBlocker block(list);
    for (const std::string& item : items) list->addItem(Q(item));
}

}  // namespace

frmMsg16::frmMsg16(Global_Module& g, QWidget* owner, int baseStation)
    : QDialog(owner), engine_(g, baseStation) {
    MakeMessageDialog(this, "frmMsg16", "Send a Msg 16 - Assigned mode command");

    Note(this, "lblInfo(0)",
         "Assignment should be transmitted by a Base station when operating as a controlling entity. Other "
         "stations can be assigned a transmission schedule, other than the currently used one. If a station "
         "is "
         "assigned a schedule, it will also enter assigned mode.",
         120, 720);
    Note(this, "lblInfo(1)",
         "To assign a reporting rate for a station, the parameter increment should be set to zero. The "
         "parameter "
         "Offset should then be interpreted as the number of reports in a time interval of 10 min. Multiple "
         "of "
         "20, max 600",
         900, 720);
    const char* captions[2][3] = {{"MMSI A", "Increment A", "Offset A"},
                                  {"MMSI B", "Increment B", "Offset B"}};
    for (int r = 0; r <= 1; ++r) {
        const std::size_t i = static_cast<std::size_t>(r);
        const int top = kRowTop[r];
        for (int c = 0; c < 3; ++c)
            Label(this, Indexed("lblRow", 3 * r + c), captions[r][c], kColLeft[c], top, kColWidth[c]);
        cmbMMSi_RX[i] = List(this, Indexed("cmbMMSi_RX", r), kColLeft[0], top + 240, kColWidth[0], false);
        cmbIncrement[i] = List(this, Indexed("cmbIncrement", r), kColLeft[1], top + 240, kColWidth[1], false);
        cmbOffset[i] = List(this, Indexed("cmbOffset", r), kColLeft[2], top + 240, kColWidth[2], true);
        Fill(cmbMMSi_RX[i], engine_.RowOf(r).Destinations);
        Fill(cmbIncrement[i], engine_.IncrementItems());
        Fill(cmbOffset[i], engine_.OffsetItems());
        cmbOffset[i]->installEventFilter(this);
        connect(cmbMMSi_RX[i], &QComboBox::activated, this, [this, r](int k) {
            engine_.cmbMMSi_RX_Click(r, k);
            ShowState();
        });
        connect(cmbIncrement[i], &QComboBox::activated, this, [this, r](int k) {
            engine_.cmbIncrement_Click(r, k);
            ShowState();
        });
        connect(cmbOffset[i], &QComboBox::activated, this, [this, r](int k) {
            engine_.cmbOffset_Click(r, k);
            ShowState();
        });
    }
    chkTwoMMSI = Place(new QCheckBox("Additional receiver", this), "chkTwoMMSI", 120, 2520, 2400, 255);
    connect(chkTwoMMSI, &QCheckBox::clicked, this, [this](bool on) {
        engine_.chkTwoMMSI_Click(on);
        ShowState();
    });
    QLabel* warning = Note(
        this, "lblInfo(2)",
        "When msg has been sent, assigned vessels should behave accordingly for 4-8 minutes.", 3600, 480);
    warning->setStyleSheet("color: red");
    cmdSend = ChannelButtons(this, "cmdSend", 1920, 4200, 1575, 840);
    for (int i = 0; i <= 1; ++i) {
        connect(cmdSend[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] {
            if (engine_.cmdSend_Click(ChannelOf(i))) accept();
        });
    }
    setFixedSize(Px(kWidth), Px(4920));
    PlaceByObjectWindow(this, owner, baseStation, 0, 0);
    ShowState();
}

void frmMsg16::ShowState() {
    for (int r = 0; r <= 1; ++r) {
        const std::size_t i = static_cast<std::size_t>(r);
        const AssignedModeDialog::Row& row = engine_.RowOf(r);
        const QSignalBlocker b1(cmbMMSi_RX[i]), b2(cmbIncrement[i]), b3(cmbOffset[i]);
        cmbMMSi_RX[i]->setCurrentIndex(row.Destination);
        cmbIncrement[i]->setCurrentIndex(row.Increment);
        cmbOffset[i]->setCurrentIndex(row.Offset);
        if (row.Offset < 0) cmbOffset[i]->setEditText(Q(row.OffsetText));
        cmbMMSi_RX[i]->setEnabled(row.Enabled);
        cmbIncrement[i]->setEnabled(row.Enabled);
        cmbOffset[i]->setEnabled(row.OffsetEnabled);
    }
    chkTwoMMSI->setChecked(engine_.chkTwoMMSI);
}

// The offset box is read each time it loses the focus, typed or chosen;
// focus lost to its own list or to a box does not count.
bool frmMsg16::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        for (int r = 0; r <= 1; ++r) {
            QComboBox* box = cmbOffset[static_cast<std::size_t>(r)];
            if (watched != box || reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason ||
                !box->isVisible())
                continue;
            engine_.cmbOffset_LostFocus(r, ToWin1252(box->currentText()));
            ShowState();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Show_frmMsg16(Global_Module& g, QWidget* owner, int baseStation) {
    g.CurrentBaseStation = baseStation;
    frmMsg16 dialog(g, owner, baseStation);
    ExecFocused(dialog);
}

}  // namespace kw
