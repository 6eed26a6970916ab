/*
 * Builds a modal editor whose lists mirror a state kept in engine_, not in the widgets. The
 * constructor creates and fills the lists, connects them, then calls ShowState to select what the
 * engine holds. From there each user choice is written straight into the engine as a list index,
 * and a new slot time-out also redraws all the lists. OK hands over to the engine before closing,
 * while Cancel closes without calling it.
 */
#include "object_window/frmCommunicationState.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>

#include "core/global_module.h"
#include "msg_dialogs/frmDialogCommon.h"
#include "shell/qt_host.h"

namespace kw {

using namespace msg_dialogs;

namespace {

// The signals are blocked because adding the first item to an empty combo box makes it current and
// would announce a change nobody made.
QComboBox* DropDown(QWidget* parent, const QString& name, const QStringList& items, int left, int top,
                    int width) {
    QComboBox* c = List(parent, name, left, top, width, false);
    const QSignalBlocker block(c);
    c->addItems(items);
    return c;
}

QStringList Items(const std::vector<std::string>& items) {
    QStringList l;
    for (const std::string& i : items) l << Q(i);
    return l;
}

// Gives "0" to count - 1, so a list's index equals the number it shows: count 3 yields 0, 1, 2. A
// count of zero yields an empty list.
QStringList Numbers(int count) {
    QStringList l;
    l.reserve(count);
    for (int i = 0; i < count; ++i) l << QString::number(i);
    return l;
}

}  // namespace

frmCommunicationState::frmCommunicationState(Global_Module& g, QWidget* owner, int slot)
    : QDialog(owner), engine_(g, slot) {
    MakeMessageDialog(this, "frmCommunicationState", "Communication State");
    QLabel* nb = Label(this, "Label1(0)", "NB!  Only for manipulating values", 120, 120, 5655);
    QLabel* warning =
        Label(this, "Label1(1)",
              "Once OK is selected for this station, the automatic generated communication state "
              "will cease and not start again until program is restarted .",
              120, 360, 5655, 480);
    warning->setWordWrap(true);
    for (QLabel* l : {nb, warning}) l->setStyleSheet("color: red");

    Label(this, "Label1(2)", "Sync State ", 120, 1020, 1335);
    cmbSyncState =
        DropDown(this, "cmbSyncState", Items(CommunicationState::SyncStateItems()), 1560, 1020, 3015);
    Label(this, "Label1(3)", "Slot time-out", 120, 1440, 1335);
    cmbSlotTimeOut =
        DropDown(this, "cmbSlotTimeOut", Items(CommunicationState::SlotTimeOutItems()), 1560, 1440, 3015);

    auto* frame = Place(new QGroupBox("Sub Message", this), "Frame1", 120, 1860, 5655, 2100);
    // One row per group of time-outs: its label, what the value is, its list.
    const struct {
        const char* timeouts;
        const char* meaning;
        // Index into cmbSubMessage, which runs opposite to the rows: row 0 fills list 2, row 2
        // list 1 and row 3 list 0. Between them the rows must fill all three, since the
        // connections and ShowState use each pointer unchecked.
        int list;  // -1: no list
    } rows[] = {
        {"Slot TimeOut 0", "Slot offset", 2},
        {"Slot TimeOut 1", "UTC Hour and Minute", -1},
        {"Slot TimeOut 2,4,6", "Slot number used", 1},
        {"Slot TimeOut 3,5,7", "Number of stations received", 0},
    };
    for (int r = 0; r < 4; ++r) {
        // Relative to the frame, not the dialog: row 0 sits at 360, row 3 at 1620.
        const int top = 360 + r * 420;
        Label(frame, Indexed("lblTimeOut", r), rows[r].timeouts, 120, top, 1575);
        Label(frame, Indexed("lblSubMessage", r), rows[r].meaning, 1800, top, 2175);
        const int list = rows[r].list;
        if (list < 0) {
            Label(frame, "lblPCClock", "Set from PC clock", 4080, top, 1455);
            continue;
        }
        cmbSubMessage[list] = DropDown(frame, Indexed("cmbSubMessage", list),
                                       Numbers(CommunicationState::SubMessageCount[list]), 4080, top, 1095);
    }

    cmdOK = Button(this, "cmdOK", "OK", 1320, 4140, 1215);
    cmdCancel = Button(this, "cmdCancel", "Cancel", 3240, 4140, 1215);
    setFixedSize(Px(5895), Px(4860));

    // activated fires only on a user's choice, so selections made by ShowState don't come back
    // here as input.
    connect(cmbSyncState, &QComboBox::activated, this, [this](int i) { engine_.cmbSyncState = i; });
    connect(cmbSlotTimeOut, &QComboBox::activated, this, [this](int i) {
        engine_.cmbSlotTimeOut_Click(i);
        // The engine may have changed the sub-message choices or which of them are enabled, so
        // everything is read back from it.
        ShowState();
    });
    for (int list = 0; list <= 2; ++list)
        connect(cmbSubMessage[list], &QComboBox::activated, this,
                [this, list](int i) { engine_.cmbSubMessage[list] = i; });
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        engine_.cmdOK_Click();
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    PlaceOverObjectWindow(this, owner, slot);
    // Must come last, once every list exists and has its items; an index can't be selected in an
    // empty list.
    ShowState();
}

// Copies one way, from engine to widgets. An index of -1 leaves a list with nothing selected.
void frmCommunicationState::ShowState() {
    const auto select = [](QComboBox* c, int index) {
        const QSignalBlocker block(c);
        c->setCurrentIndex(index);
    };
    select(cmbSyncState, engine_.cmbSyncState);
    select(cmbSlotTimeOut, engine_.cmbSlotTimeOut);
    for (int list = 0; list <= 2; ++list) {
        select(cmbSubMessage[list], engine_.cmbSubMessage[list]);
        cmbSubMessage[list]->setEnabled(engine_.cmbSubMessageEnabled[list]);
    }
}

void Show_frmCommunicationState(Global_Module& g, QWidget* owner, int slot) {
    // Stays set to this slot after the dialog closes, whether by OK or Cancel.
    g.CurrentObjectNo = static_cast<Integer>(slot);
    frmCommunicationState dialog(g, owner, slot);
    ExecFocused(dialog);
}

}  // namespace kw
