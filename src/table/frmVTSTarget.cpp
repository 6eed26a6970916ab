#include "table/frmVTSTarget.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QTableWidget>

#include "asm_editor/frmBinaryMessageTable.h"
#include "asm_editor/frmEditorWidgets.h"
#include "core/global_module.h"
#include "core/vb.h"
#include "shell/bgr_color.h"
#include "shell/entry_box.h"
#include "shell/focus_check.h"
#include "shell/frmMain.h"
#include "shell/grid_view.h"
#include "shell/on_screen.h"
#include "shell/text_1252.h"
#include "shell/twips.h"
#include "sim/main_window.h"

namespace kw {

using namespace asm_widgets;

namespace {

constexpr int kWidth = 12975;
constexpr int kRowHeight = 240;  // rows are 240 twips apart
constexpr int kFirstRowTop = 720;
constexpr int kHeadingTop = kFirstRowTop - kRowHeight;
constexpr int kMargin = 120;  // below the send frame

// The table's columns, left to right: "No", "Id Type", the seven boxes, "ASM".
struct Column {
    const char* heading;
    int left, width;
};
constexpr Column kNo = {"No", 120, 300};
constexpr Column kIdType = {"Id Type", 450, 1560};
constexpr Column kBoxes[VTSBox::Count] = {
    {"Target ID", 2040, 1200},
    {"Latitude", 3270, 1750},
    {"Longitude", 5050, 1850},
    {"SOG", 6930, 540},
    {"COG", 7500, 540},
    {"Dist fr Refpos", 8070, 1300},
    {"Brg fr Refpos", 9400, 1300},
};
constexpr Column kASM = {"ASM", 10730, 1000};
constexpr const char* kBoxNames[VTSBox::Count] = {"txtTargetID", "txtLat",  "txtLon", "txtSOG",
                                                  "txtCOG",      "txtDist", "txtBrg"};

constexpr const char* kLeftKey = "VTSTargetsLeft";
constexpr const char* kTopKey = "VTSTargetsTop";
constexpr int kDefaultPlace = 100;

QPushButton* RowButton(QWidget* parent, const QString& name, const char* caption, int left, int top,
                       int width) {
    auto* b = Place(new QPushButton(QString::fromUtf8(caption), parent), name, left, top, width, kRowHeight);
    b->setAutoDefault(false);
    return b;
}

int RowTop(int row) { return kFirstRowTop + kRowHeight * (row - 1); }

}  // namespace

frmVTSTarget::frmVTSTarget(Global_Module& gm) : g(gm), form_(gm.VTSForm) {
    setObjectName("frmVTSTarget");
    CreateControls();
    ConnectControls();
}

frmVTSTarget::~frmVTSTarget() {
    EndFocusChecks(this);
    if (loaded_) Unload();
}

void frmVTSTarget::CreateControls() {
    Label(this, "Label1", "No of user controlled targets (Max 4)", 120, 120, 2600);
    cmbTargets = Place(new QComboBox(this), "cmbTargets", 2760, 100, 600, kListHeight);
    Label(this, "Label2", "No of random controlled targets (Max 100)", 3600, 120, 2900);
    cmbRandomTargets = Place(new QComboBox(this), "cmbRandomTargets", 6540, 100, 720, kListHeight);

    Label(this, "lblHeading", kNo.heading, kNo.left, kHeadingTop, kNo.width);
    Label(this, "lblHeading", kIdType.heading, kIdType.left, kHeadingTop, kIdType.width);
    for (const Column& c : kBoxes) Label(this, "lblHeading", c.heading, c.left, kHeadingTop, c.width);
    Label(this, "lblHeading", kASM.heading, kASM.left, kHeadingTop, kASM.width);
    for (int row = txtBox.lbound(); row <= txtBox.ubound(); ++row) CreateRow(row);

    lblLatLonInfo =
        Label(this, "lblLatLonInfo", "Lat=91 Lon=181 means n/a", kBoxes[VTSBox::Lat].left, 0, 2000);
    lblSOGCOGInfo =
        Label(this, "lblSOGCOGInfo", "SOG=255 COG=360 means n/a", kBoxes[VTSBox::SOG].left, 0, 2200);
    CreateSendFrame();
    // Below the visible part of the window: it only takes the focus from a box.
    cmdDummy = Button(this, "cmdDummy", "Dummy", 120, 0, 800);
}

void frmVTSTarget::CreateRow(int row) {
    const int top = RowTop(std::max(row, 1));
    lblNo[row] = Label(this, Indexed("lblNo", row), std::to_string(row), kNo.left, top, kNo.width);
    cmbIdType[row] =
        Place(new QComboBox(this), Indexed("cmbIdType", row), kIdType.left, top, kIdType.width, kRowHeight);
    for (int b = 0; b < VTSBox::Count; ++b)
        txtBox[row][static_cast<std::size_t>(b)] = Place(new QLineEdit(this), Indexed(kBoxNames[b], row),
                                                         kBoxes[b].left, top, kBoxes[b].width, kRowHeight);
    cmdASM[row] = RowButton(this, Indexed("cmdASM", row), "Send ASM", kASM.left, top, kASM.width);
    // Only rows 1 to the count show; the count list stops at 4.
    lblNo[row]->hide();
    cmbIdType[row]->hide();
    for (QLineEdit* box : txtBox[row]) box->hide();
    cmdASM[row]->hide();
}

void frmVTSTarget::CreateSendFrame() {
    frameSendMessage =
        Place(new QGroupBox("Send VTS Target message", this), "frameSendMessage", 120, 0, 12480, 1500);
    QGroupBox* f = frameSendMessage;
    optMsgType[0] = Place(new QRadioButton("6 - Addressed Msg to", f), "optMsgType(0)", 120, 300, 1800, 255);
    txtMMSI_Target = Place(new QLineEdit(f), "txtMMSI_Target", 1950, 300, 1100, 255);
    SetLargestValues(txtMMSI_Target, {"999999999"});
    optMsgType[1] = Place(new QRadioButton("8 - Broadcast Msg ", f), "optMsgType(1)", 120, 660, 1800, 255);
    chkRegularMsg = Place(new QCheckBox("Send VTS Tarrget msg (ASM Fi 17) on a regular basis", f),
                          "chkRegularMsg", 3300, 300, 4300, 255);
    cmbPeriod = Place(new QComboBox(f), "cmbPeriod", 7700, 280, 900, kListHeight);
    hfgMsgMonitor = Place(new GridDrawnWhole<QTableWidget>(2, 4, f), "hfgMsgMonitor", 3300, 660, 2500, 580);
    hfgMsgMonitor->horizontalHeader()->hide();
    hfgMsgMonitor->verticalHeader()->hide();
    hfgMsgMonitor->setEditTriggers(QAbstractItemView::NoEditTriggers);
    hfgMsgMonitor->setSelectionMode(QAbstractItemView::NoSelection);
    hfgMsgMonitor->setFocusPolicy(Qt::NoFocus);
    hfgMsgMonitor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hfgMsgMonitor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int width = 100;
    for (int c = 0; c < 4; ++c) {
        hfgMsgMonitor->setItem(0, c, new QTableWidgetItem(VTSMonitorHeadings[c]));
        hfgMsgMonitor->setItem(1, c, new QTableWidgetItem);
        hfgMsgMonitor->setColumnWidth(c, Px(VTSMonitorColWidth[c]));
        width += VTSMonitorColWidth[c];
    }
    for (int r = 0; r < 2; ++r) hfgMsgMonitor->setRowHeight(r, Px(kRowHeight));
    // Twice the heading row's height and 100 twips more; as wide as its columns and 100 more.
    hfgMsgMonitor->resize(Px(width), Px(2 * kRowHeight + 100));
    cmdSendVTSTargets =
        Button(f, "cmdSendVTSTargets", "Send a VTS Target Message ASM Fi 17", 8500, 600, 3600);
}

void frmVTSTarget::ConnectControls() {
    connect(cmbTargets, qOverload<int>(&QComboBox::activated), this, [this](int i) { cmbTargets_Click(i); });
    connect(cmbRandomTargets, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { form_.cmbRandomTargets_Click(i); });
    for (int row = 1; row <= MaxUserVTSTargets; ++row) {
        connect(cmbIdType[row], qOverload<int>(&QComboBox::activated), this,
                [this, row](int i) { form_.cmbIdType_Click(row, i); });
        for (int b = 0; b < VTSBox::Count; ++b) {
            const auto box = static_cast<VTSBox::Value>(b);
            WatchEntryBox(
                txtBox[row][static_cast<std::size_t>(b)],
                {.edit = &form_.Edit,
                 .focusTarget = cmdDummy,
                 .lostFocus = [this, row,
                               box](const std::string& text) { return form_.LostFocus(row, box, text); },
                 .dblClick = {}});
        }
        connect(txtBox[row][VTSBox::TargetID], &QLineEdit::textEdited, this,
                [this, row] { txtTargetID_Change(row); });
        connect(cmdASM[row], &QPushButton::clicked, this, [this, row] { cmdASM_Click(row); });
    }

    for (int i = 0; i <= 1; ++i) {
        connect(optMsgType[i], &QRadioButton::clicked, this, [this, i] {
            form_.optMsgType_Click(i);
            txtMMSI_Target->setEnabled(i == 0);
            if (i == 0) txtMMSI_Target->setText(Q(form_.txtMMSI_Target()));
        });
    }
    WatchFocus(txtMMSI_Target, [this] {
        const auto shown = form_.txtMMSI_Target_LostFocus(ToWin1252(txtMMSI_Target->text()));
        if (!shown) return false;
        txtMMSI_Target->setText(Q(*shown));
        // The program-wide application MMSI, which the Setup menu names.
        if (auto* main = qobject_cast<frmMain*>(window()))
            main->mnuSetupApplicationMMSI->setText(Q(ApplicationMMSICaption(g.ApplicationMMSI)));
        return true;
    });
    connect(chkRegularMsg, &QCheckBox::clicked, this, [this](bool checked) {
        cmbPeriod->setEnabled(checked);
        form_.chkRegularMsg_Click(checked);
    });
    connect(cmbPeriod, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { form_.cmbPeriod_Click(i); });
    connect(cmdSendVTSTargets, &QPushButton::clicked, this, [this] { form_.cmdSendVTSTargets_Click(); });
}

// ---- Load and unload -----------------------------------------------------------

void frmVTSTarget::Load(QMdiArea* area) {
    sub_ = new QMdiSubWindow;
    sub_->setAttribute(Qt::WA_DeleteOnClose);
    // No minimise or maximise button: the size follows the rows.
    sub_->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    sub_->setWidget(this);
    area->addSubWindow(sub_);

    form_.SetView(this);
    form_.Load();
    loaded_ = true;
    const QRect place = ReadPlacement("VTSTargets", QRect(kDefaultPlace, kDefaultPlace, kWidth, 0));
    sub_->move(place.topLeft());
    setWindowTitle(Q(form_.Caption()));
    sub_->setWindowTitle(windowTitle());
    txtMMSI_Target->setText(Q(form_.txtMMSI_Target()));

    QSignalBlocker blockTargets(cmbTargets), blockRandom(cmbRandomTargets), blockPeriod(cmbPeriod);
    for (int row = 1; row <= MaxUserVTSTargets; ++row) {
        cmbTargets->addItem(QString::number(row));
        const QSignalBlocker block(cmbIdType[row]);
        for (const char* item : VTSIdTypeItems) cmbIdType[row]->addItem(item);
        const Integer type = g.VTSTargets[row].IdType;
        // A type no item stands for (a hand-edited file) selects none.
        cmbIdType[row]->setCurrentIndex(type >= 0 && type < cmbIdType[row]->count() ? type : -1);
        for (int b = 0; b < VTSBox::Count; ++b) {
            QLineEdit* box = txtBox[row][static_cast<std::size_t>(b)];
            box->setText(Q(form_.Shown(row, static_cast<VTSBox::Value>(b))));
            QStringList largest;
            for (const std::string& text : form_.LargestShown(static_cast<VTSBox::Value>(b)))
                largest << Q(text);
            SetLargestValues(box, largest);
        }
    }
    cmbTargets->setCurrentIndex(g.NoOfVTSTargets - 1);
    for (int i = 0; i <= MaxRndVTSTargets; ++i) cmbRandomTargets->addItem(QString::number(i));
    cmbRandomTargets->setCurrentIndex(0);
    for (const VTSPeriod& p : VTSPeriods) cmbPeriod->addItem(p.Text);
    cmbPeriod->setCurrentIndex(form_.cmbPeriod);
    cmbPeriod->setEnabled(false);
    optMsgType[1]->setChecked(true);
    txtMMSI_Target->setEnabled(false);
    chkRegularMsg->setChecked(false);
    ShowRows();
    for (int c = 0; c < 4; ++c) MonitorChanged(c);
    sub_->show();
    KeepInView(sub_);
}

void frmVTSTarget::closeEvent(QCloseEvent* e) {
    Unload();
    QWidget::closeEvent(e);
}

void frmVTSTarget::Unload() {
    if (!loaded_) return;
    loaded_ = false;
    QWidget* frame = sub_ ? static_cast<QWidget*>(sub_) : this;
    QSettings s(ProgramTitle, ProgramTitle);
    s.beginGroup("Settings");
    s.setValue(kLeftKey, QString::number(ToTwips(frame->x())));
    s.setValue(kTopKey, QString::number(ToTwips(frame->y())));
    form_.Unload();
    form_.SetView(nullptr);
}

// ---- Rows and size -----------------------------------------------------------------

void frmVTSTarget::cmbTargets_Click(int index) {
    form_.cmbTargets_Click(index);
    ShowRows();
}

void frmVTSTarget::ShowRows() {
    for (int row = 1; row <= txtBox.ubound(); ++row) {
        const bool shown = row <= g.NoOfVTSTargets;
        lblNo[row]->setVisible(shown);
        cmbIdType[row]->setVisible(shown);
        for (QLineEdit* box : txtBox[row]) box->setVisible(shown);
        cmdASM[row]->setVisible(shown);
    }
    Resize_frmVTSTargets();
}

void frmVTSTarget::Resize_frmVTSTargets() {
    const int last = std::max<int>(g.NoOfVTSTargets, 1);
    const int notesTop = RowTop(last) + kRowHeight;
    lblLatLonInfo->move(lblLatLonInfo->x(), Px(notesTop));
    lblSOGCOGInfo->move(lblSOGCOGInfo->x(), Px(notesTop));
    const int frameTop = notesTop + kRowHeight;
    frameSendMessage->move(frameSendMessage->x(), Px(frameTop));
    const int height = frameTop + ToTwips(frameSendMessage->height()) + kMargin;
    cmdDummy->move(cmdDummy->x(), Px(height + kRowHeight));
    if (!sub_) {
        setFixedSize(Px(kWidth), Px(height));
        return;
    }
    const QMargins m = sub_->contentsMargins();
    setFixedSize(Px(kWidth) - m.left() - m.right(), Px(height));
    sub_->setFixedSize(size().grownBy(m));
}

// ---- Views of the engine ---------------------------------------------------------------

void frmVTSTarget::BoxChanged(int row, VTSBox::Value box, const std::string& text) {
    if (row < 1 || row > MaxUserVTSTargets) return;
    QLineEdit* b = txtBox[row][static_cast<std::size_t>(box)];
    if (InEdit(b)) return;
    b->setText(Q(text));
}

void frmVTSTarget::MonitorChanged(int col) {
    const MonitorCell& cell = form_.MonitorValue(col);
    QTableWidgetItem* item = hfgMsgMonitor->item(1, col);
    item->setText(Q(cell.Text));
    item->setBackground(cell.BackColor == NoColor ? QBrush() : QBrush(FromBGR(cell.BackColor)));
}

void frmVTSTarget::RegularMsgChanged() {
    const QSignalBlocker block(chkRegularMsg);
    chkRegularMsg->setChecked(form_.chkRegularMsg);
    cmbPeriod->setEnabled(form_.chkRegularMsg);
}

// ---- Handlers -------------------------------------------------------------------------

void frmVTSTarget::txtTargetID_Change(int row) {
    QLineEdit* box = txtBox[row][VTSBox::TargetID];
    const int caret = box->cursorPosition();
    const std::string text = ToWin1252(box->text());
    const TargetIDText checked = Check_TargetIDText(g, g.VTSTargets[row].IdType, text);
    if (checked.Text == text) return;
    box->setText(Q(checked.Text));
    if (!checked.Cut) box->setCursorPosition(caret);
}

void frmVTSTarget::cmdASM_Click(int row) {
    auto* main = qobject_cast<frmMain*>(window());
    form_.cmdASM_Click(row, [this, main] {
        if (main) Show_BinaryMessageTable(g, *main, 100);
    });
}

void Show_frmVTSTarget(Global_Module& g, QMdiArea* area) {
    if (g.VTSFormOpen) {
        for (QMdiSubWindow* sub : area->subWindowList()) {
            if (auto* w = qobject_cast<frmVTSTarget*>(sub->widget())) {
                area->setActiveSubWindow(sub);
                w->setFocus();
                return;
            }
        }
    }
    (new frmVTSTarget(g))->Load(area);
}

}  // namespace kw
