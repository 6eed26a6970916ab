#include "table/frmTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimer>
#include <algorithm>

#include "core/coord_text.h"
#include "core/global_module.h"
#include "core/vb.h"
#include "object_window/window_placement.h"
#include "shell/bgr_color.h"
#include "shell/caret_frame.h"
#include "shell/focus_check.h"
#include "shell/frmMain.h"
#include "shell/frmMonitor.h"
#include "shell/grid_view.h"
#include "shell/on_screen.h"
#include "shell/text_1252.h"
#include "shell/twips.h"
#include "sim/pause_freeze.h"
#include "table/frmVTSTarget.h"
#include "table/random_settings.h"
#include "table/table_load.h"

namespace kw {

namespace {

constexpr int kLabelHeight = 240;
// One row high: the count lists are 240 twips apart and must not cover the next.
constexpr int kBoxHeight = 255;
constexpr int kListHeight = 255;
constexpr int kCheckHeight = 255;

template <class W>
W* Place(W* w, const char* name, int left, int top, int width, int height) {
    w->setObjectName(name);
    w->setGeometry(PxRect(left, top, width, height));
    return w;
}

QLabel* Label(QWidget* parent, const char* caption, int left, int top, int width,
              const char* name = "Label") {
    return Place(new QLabel(QString::fromUtf8(caption), parent), name, left, top, width, kLabelHeight);
}

QComboBox* List(QWidget* parent, const char* name, int left, int top, int width, bool editable) {
    auto* c = Place(new QComboBox(parent), name, left, top, width, kListHeight);
    c->setEditable(editable);
    if (editable) {
        c->setInsertPolicy(QComboBox::NoInsert);
        // Thousands of entries: no completion while typing.
        c->setCompleter(nullptr);
    }
    return c;
}

struct CountRow {
    const char* list;
    const char* caption;
    const char* messages;
};
constexpr CountRow kCountRows[] = {
    {"cmbNoOfVessels", "No of Class A vessels", "(Msg 1/5)"},
    {"cmbNoOfBaseStations", "No of Base Stations", "(Msg 4)"},
    {"cmbNoOfSAR", "No of SAR Aircraft", "(Msg 9)"},
    {"cmbNoOfClassB", "No of Class B vessels", "(Msg 18/24)"},
    {"cmbNoOfAtoN", "No of Aid to Navigation", "(Msg 21)"},
    {"cmbNoOfSART", "No of AIS-SART", "(Msg 1/14)"},
    {"cmbNoOfLongRange", "No of Long Range", "(Msg 27)"},
};
constexpr const char* kGridNames[] = {"hfgAISVessels", "hfgBaseStation", "hfgSARAircraft", "hfgClassB",
                                      "hfgNavAid",     "hfgAIS_SART",    "hfgLongrange"};
// The random-object columns, each as wide as its caption with the program's
// font and as its largest count (10000 Class A, 1000 of the most others).
struct RandomColumn {
    const char* caption;
    int left, width;
};
constexpr RandomColumn kRandomColumns[] = {{"Class A", 100, 840},       {"Base Stns", 980, 740},
                                           {"SAR Aircraft", 1760, 860}, {"Class B -SO", 2660, 860},
                                           {"Class B -CS", 3560, 860},  {"Aid to Nav", 4460, 740},
                                           {"AIS-SART", 5240, 740},     {"Long-range", 6020, 800}};

QStringList Numbers(int first, int last, int step = 1) {
    QStringList items;
    items.reserve(last - first + 1);
    for (int i = first; i <= last; ++i) items << QString::number(i * step);
    return items;
}

void Select(QComboBox* list, int index) {
    const QSignalBlocker block(list);
    list->setCurrentIndex(index);
}

}  // namespace

// ---- Grid models -------------------------------------------------------------

ObjectGridModel::ObjectGridModel(Global_Module& gm, TableGrid::Value grid, QObject* parent)
    : QAbstractTableModel(parent), g(gm), grid_(grid) {}

const TableGridState& ObjectGridModel::State() const { return g.Table.Grids[grid_]; }

int ObjectGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(State().Cells.size());
}

int ObjectGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : State().Cols;
}

QVariant ObjectGridModel::data(const QModelIndex& index, int role) const {
    const TableGridState& s = State();
    if (!index.isValid() || index.row() >= static_cast<int>(s.Cells.size()) || index.column() >= s.Cols)
        return {};
    const TableCell& c = s.Cell(index.row(), index.column());
    switch (role) {
        case Qt::DisplayRole:
            return FromWin1252(c.Text);
        case Qt::ForegroundRole:
            return FromBGR(c.ForeColor);
        case Qt::BackgroundRole:
            // The header row, and the fixed first column where the grid has one.
            if (index.row() == 0 || (index.column() < s.FixedCols && index.row() < s.Rows))
                return QColor(Qt::lightGray);
            return {};
        default:
            return {};
    }
}

void ObjectGridModel::RefreshWritten() {
    TableGridState& s = g.Table.Grids[grid_];
    if (s.DirtyFirstRow > s.DirtyLastRow) return;
    const int lastRow = std::min(s.DirtyLastRow, rowCount() - 1);
    const int lastCol = std::min(s.DirtyLastCol, columnCount() - 1);
    if (s.DirtyFirstRow <= lastRow && s.DirtyFirstCol <= lastCol)
        emit dataChanged(index(s.DirtyFirstRow, s.DirtyFirstCol), index(lastRow, lastCol));
    s.DirtyFirstRow = 1;
    s.DirtyLastRow = 0;
}

void ObjectGridModel::Reset() {
    beginResetModel();
    endResetModel();
}

// ---- Window ------------------------------------------------------------------

frmTable::frmTable(Global_Module& gm, QMdiArea* area, Windows windows)
    : g(gm), area_(area), windows_(std::move(windows)) {
    setObjectName("frmTable");
    resize(Px(13800), Px(11160));
    CreateControls();
    ConnectControls();
    // Grid rows as high as the font needs, and never lower than designed.
    g.Table.RowHeight = std::max(240, ToTwips(fontMetrics().height() + 6));
}

frmTable::~frmTable() { EndFocusChecks(this); }

QWidget* Create_frmTable(Global_Module& g, QMdiArea* area, const frmTable::Windows& windows) {
    auto* t = new frmTable(g, area, windows);
    t->Load();
    return t;
}

void frmTable::CreateControls() {
    frameRefPos =
        Place(new CaretFrame("Reference position for simulation", this), "frameRefPos", 120, 120, 2772, 1815);
    Label(frameRefPos, "Lat ", 120, 360, 480);
    txtRefLat = Place(new QLineEdit(frameRefPos), "txtRefLat", 600, 360, 1575, kBoxHeight);
    Label(frameRefPos, "Lon", 120, 720, 480);
    txtRefLon = Place(new QLineEdit(frameRefPos), "txtRefLon", 600, 720, 1575, kBoxHeight);
    chkNMEARecieve = Place(new QCheckBox("Use NMEA output fr. ECDIS", frameRefPos), "chkNMEARecieve", 120,
                           1200, 2295, kCheckHeight);
    Label(frameRefPos, "(Pos derived fr GNS,GGA,GLL,RMC)", 120, 1440, 2600);

    for (int grid = TableGrid::First; grid <= TableGrid::Last; ++grid) {
        const CountRow& r = kCountRows[grid - TableGrid::First];
        const int top = 120 + 240 * (grid - TableGrid::First);
        cmbNoOf[grid] = List(this, r.list, 4600, top, 680, false);
        Label(this, r.caption, 3000, top, 1600);
        Label(this, r.messages, 5320, top, 860);
    }

    frmRandomVessels = Place(new QGroupBox("Add more Random Controlled AIS obects", this), "frmRandomVessels",
                             6240, 600, 6900, 1335);
    for (int k = 0; k <= 7; ++k) {
        const RandomColumn& c = kRandomColumns[k];
        Label(frmRandomVessels, c.caption, c.left, 200, c.width);
        cmbRandomObjects[k] = List(frmRandomVessels, "cmbRandomObjects", c.left, 440, c.width, true);
        cmbRandomObjects[k]->setProperty("Index", k);
    }
    Label(frmRandomVessels, "Max radius ", 100, 900, 820);
    // As wide as its largest radius (100).
    cmbMaxRadius = List(frmRandomVessels, "cmbMaxRadius", 940, 860, 660, false);
    cmbMaxRadius->setToolTip("Max radius in nmiles from refpos. (Not valid for Long-range)");
    Label(frmRandomVessels, "from Refpos", 1620, 900, 860);
    cmdRndZero = Place(new QPushButton("Set all =0", frmRandomVessels), "cmdRndZero", 2500, 840, 800, 375);
    cmdRndReset = Place(new QPushButton("Reset All", frmRandomVessels), "cmdRndReset", 3340, 840, 800, 375);
    // The test's two options stand one under the other beside its box.
    frameClassA = Place(new QGroupBox(frmRandomVessels), "frameClassA", 4200, 740, 2600, 560);
    chkECDISTest =
        Place(new QCheckBox("Radar Test", frameClassA), "chkECDISTest", 60, 40, 1040, kCheckHeight);
    chkECDISTest->setToolTip("Special requirements for Radar test IEC62388. ");
    const char* options[] = {"All update 2 sec", "All at anchor"};
    const char* tips[] = {
        "IEC 62388 require test of 130 targets updating every 2 sec. All random Class A will be given speed "
        ">23 knots",
        "IEC62388 require test of 6000 targets updating every 3 min. All random Class A will be set to At "
        "Anchor."};
    for (int i = 0; i <= 1; ++i) {
        optECDISTest[i] = Place(new QRadioButton(options[i], frameClassA), "optECDISTest", 1140, 40 + 240 * i,
                                1400, kCheckHeight);
        optECDISTest[i]->setToolTip(tips[i]);
        optECDISTest[i]->setEnabled(false);
    }

    cmdPause[PauseButton::Freeze] =
        Place(new QPushButton(kFreezeCaption, this), "cmdPause", 10920, 120, 1095, 375);
    cmdPause[PauseButton::PauseAll] =
        Place(new QPushButton(kPauseAllCaption, this), "cmdPause", 12000, 120, 1095, 375);
    lblPause = Label(this, "PAUSE ENABLED", 9120, 120, 1700, "lblPause");
    lblPause->setStyleSheet("color: red");
    lblPause->hide();

    for (int grid = TableGrid::First; grid <= TableGrid::Last; ++grid) {
        const auto gv = static_cast<TableGrid::Value>(grid);
        auto* view = new GridDrawnWhole<QTableView>(this);
        view->setObjectName(kGridNames[grid - TableGrid::First]);
        view->horizontalHeader()->hide();
        view->verticalHeader()->hide();
        view->setSelectionMode(QAbstractItemView::NoSelection);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        models_[grid] = new ObjectGridModel(g, gv, view);
        view->setModel(models_[grid]);
        hfg[grid] = view;
    }
    cmdVTSTargets = Place(new QPushButton("VTS Targets Table", this), "cmdVTSTargets", 9240, 6000, 1695, 375);
    cmdVTSTargets->hide();
    lblInstructions = Label(this,
                            "Click in table(s)  to get control and more details in separate windows for "
                            "each object.",
                            1440, 5040, 8000, "lblInstructions");
    const char* scenario[] = {"IEC 62388 Ed.2 Scenario X  Active", "Time passed 00:00 ",
                              " - GUI will only upate at check points"};
    for (int i = 0; i <= 2; ++i) {
        lblIEC62388[i] = Label(this, scenario[i], 11160, 6120 + 360 * i, 4000, "lblIEC62388");
        QFont f = lblIEC62388[i]->font();
        f.setPointSizeF(9.75);
        lblIEC62388[i]->setFont(f);
        lblIEC62388[i]->setStyleSheet("color: red");
        lblIEC62388[i]->adjustSize();
        lblIEC62388[i]->hide();
    }
}

void frmTable::ConnectControls() {
    for (bool lat : {true, false}) {
        QLineEdit* box = lat ? txtRefLat : txtRefLon;
        WatchFocus(box, [this, box, lat] {
            if (auto shown = txtRef_LostFocus(g, lat, ToWin1252(box->text())))
                box->setText(FromWin1252(*shown));
            return true;
        });
        // Enter moves on, which commits the box.
        connect(box, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    }
    connect(chkNMEARecieve, &QCheckBox::clicked, this, [this](bool ticked) {
        const bool toOutput = chkNMEARecieve_Click(g, ticked);
        txtRefLat->setEnabled(!ticked);
        txtRefLon->setEnabled(!ticked);
        auto* main = qobject_cast<frmMain*>(window());
        if (toOutput && main && main->monitor()) main->monitor()->optOutputInput_Click(0);
    });
    for (int grid = TableGrid::First; grid <= TableGrid::Last; ++grid) {
        const auto gv = static_cast<TableGrid::Value>(grid);
        connect(cmbNoOf[grid], qOverload<int>(&QComboBox::activated), this,
                [this, gv] { cmbNoOf_Click(gv); });
        connect(hfg[grid], &QTableView::pressed, this,
                [this, gv](const QModelIndex& i) { hfg_MouseDown(gv, i.row(), i.column()); });
    }
    for (int k = 0; k <= 7; ++k) {
        QComboBox* list = cmbRandomObjects[k];
        connect(list, qOverload<int>(&QComboBox::activated), this, [this, k] { cmbRandomObjects_Click(k); });
        connect(list->lineEdit(), &QLineEdit::returnPressed, this, [this, k] { cmbRandomObjects_Commit(k); });
        list->installEventFilter(this);
    }
    connect(cmbMaxRadius, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { cmbMaxRadius_Click(g, i); });
    connect(cmdRndReset, &QPushButton::clicked, this, [this] { cmdRndReset_Click(g); });
    connect(cmdRndZero, &QPushButton::clicked, this, [this] {
        cmdRndZero_Click(g);
        ShowRandomSelections();
    });
    connect(chkECDISTest, &QCheckBox::clicked, this, [this](bool ticked) {
        for (int i = 0; i <= 1; ++i) {
            optECDISTest[i]->setEnabled(ticked);
            if (!ticked) {
                // Unselected without running their Click.
                const QSignalBlocker block(optECDISTest[i]);
                optECDISTest[i]->setAutoExclusive(false);
                optECDISTest[i]->setChecked(false);
                optECDISTest[i]->setAutoExclusive(true);
            }
        }
        chkECDISTest_Click(g, ticked);
    });
    for (int i = 0; i <= 1; ++i)
        connect(optECDISTest[i], &QRadioButton::clicked, this, [this, i] { optECDISTest_Click(g, i); });
    for (int i = 0; i <= 1; ++i)
        connect(cmdPause[i], &QPushButton::clicked, this, [this, i] { cmdPause_Click(i); });
    connect(cmdVTSTargets, &QPushButton::clicked, this, [this] { Show_frmVTSTarget(g, area_); });
}

bool frmTable::eventFilter(QObject* watched, QEvent* event) {
    if (watched == areaView_) {
        if (event->type() == QEvent::Resize && sub_) FitToView();
        return false;
    }
    if (watched == frame_) {
        // The table stays in the top-left corner for the whole run, and only
        // the main window's unload closes it.
        // Moved back once the move is done: a scroll moves the windows
        // before it shifts what the area has drawn, and a window moved
        // meanwhile takes a picture from where it no longer stands.
        if (event->type() == QEvent::Move && static_cast<QWidget*>(watched)->pos() != QPoint(0, 0))
            QMetaObject::invokeMethod(this, &frmTable::KeepInCorner, Qt::QueuedConnection);
        if (event->type() == QEvent::Close && !g.MainClosing) {
            event->ignore();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::FocusOut) {
        // A box or popup raised meanwhile does not commit half-typed text.
        const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
        auto* list = qobject_cast<QComboBox*>(watched);
        if (list && r != Qt::PopupFocusReason && r != Qt::ActiveWindowFocusReason && list->isVisible())
            cmbRandomObjects_Commit(list->property("Index").toInt());
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Load --------------------------------------------------------------------

void frmTable::FillLists() {
    for (int grid = TableGrid::First; grid <= TableGrid::Last; ++grid) {
        const QSignalBlocker block(cmbNoOf[grid]);
        cmbNoOf[grid]->clear();
        cmbNoOf[grid]->addItems(Numbers(0, TableKindOf(static_cast<TableGrid::Value>(grid)).maxCount));
        cmbNoOf[grid]->setCurrentIndex(-1);
    }
    for (int k = 0; k <= 7; ++k) {
        const QSignalBlocker block(cmbRandomObjects[k]);
        cmbRandomObjects[k]->clear();
        cmbRandomObjects[k]->addItems(Numbers(0, MaxRnd(k)));
        cmbRandomObjects[k]->setCurrentIndex(-1);
    }
    const QSignalBlocker block(cmbMaxRadius);
    cmbMaxRadius->clear();
    cmbMaxRadius->addItems(Numbers(1, kRadiusEntries, 5));
    cmbMaxRadius->setCurrentIndex(-1);
}

ObjectWindowOps frmTable::WindowOps() {
    ObjectWindowOps ops;
    ops.LoadHidden = [this](int slot) {
        ObjectWindowSlot& w = windows_(slot);
        if (!w.IsLoaded()) w.Load(area_);
    };
    ops.Unload = [this](int slot) { windows_(slot).Unload(); };
    return ops;
}

void frmTable::Load() {
    sub_ = new QMdiSubWindow;
    // No frame, no title bar: it stays in the top-left corner.
    sub_->setWindowFlags(Qt::FramelessWindowHint);
    sub_->setWidget(this);
    area_->addSubWindow(sub_);
    sub_->move(0, 0);
    frame_ = sub_;
    sub_->installEventFilter(this);
    areaView_ = area_->viewport();
    areaView_->installEventFilter(this);
    // After the area's own handling of a new value (connected as the area
    // was made), which scrolls the windows and what it has drawn alike: the
    // table goes back with its picture, before anything is drawn.
    for (QScrollBar* bar : {area_->horizontalScrollBar(), area_->verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &frmTable::KeepInCorner);
    Reload();
    sub_->show();
}

void frmTable::Reload() {
    ShowReference();
    FillLists();
    Load_ObjectTable(g, WindowOps());
    for (int grid = TableGrid::First; grid <= TableGrid::Last; ++grid)
        Select(cmbNoOf[grid], TableGridRows(g, static_cast<TableGrid::Value>(grid)));
    Select(cmbMaxRadius, MaxRadiusListIndex(g));
    ShowRandomSelections();
    {
        const QSignalBlocker block(chkNMEARecieve);
        chkNMEARecieve->setChecked(g.NMEAFromECDIS);
    }
    txtRefLat->setEnabled(!g.NMEAFromECDIS);
    txtRefLon->setEnabled(!g.NMEAFromECDIS);
    Rebuilt();
    if (g.IEC62388Active) {
        QLabel* l0 = lblIEC62388[0];
        l0->move(lblInstructions->x(), lblInstructions->y() + lblInstructions->height());
        lblIEC62388[1]->move(l0->x() + l0->width() + Px(1000), l0->y());
        lblIEC62388[2]->move(l0->x(), l0->y() + l0->height());
        l0->show();
        lblIEC62388[1]->show();
        lblIEC62388[2]->setVisible(g.DisableGUIUpdate);
    }
    ControlsChanged();
}

void frmTable::SetScenarioCaption(const QString& caption) {
    lblIEC62388[0]->setText(caption);
    lblIEC62388[0]->adjustSize();
}

void frmTable::HideScenarioLabels() {
    for (int i = 0; i <= 2; ++i) lblIEC62388[i]->hide();
}

void frmTable::ShowReference() {
    txtRefLat->setText(FromWin1252(LatLon_To_Text(g, g.RefLat, "LAT")));
    txtRefLon->setText(FromWin1252(LatLon_To_Text(g, g.RefLon, "LON")));
    SetLargestValues(txtRefLat, {FromWin1252(WidestLatLonText(g, "LAT"))});
    SetLargestValues(txtRefLon, {FromWin1252(WidestLatLonText(g, "LON"))});
}

void frmTable::ShowRandomSelections() {
    for (int k = 0; k <= 7; ++k) Select(cmbRandomObjects[k], RandomListIndex(g, k));
}

// ---- Handlers ----------------------------------------------------------------

void frmTable::cmbNoOf_Click(TableGrid::Value grid) {
    kw::cmbNoOf_Click(g, grid, static_cast<Integer>(cmbNoOf[grid]->currentIndex()), WindowOps());
}

void frmTable::cmbRandomObjects_Click(int Index) {
    const int item = cmbRandomObjects[Index]->currentIndex();
    if (item >= 0) kw::cmbRandomObjects_Click(g, Index, static_cast<Integer>(item));
}

void frmTable::cmbRandomObjects_Commit(int Index) {
    QComboBox* list = cmbRandomObjects[Index];
    const int item = cmbRandomObjects_Typed(g, Index, ToWin1252(list->currentText()));
    if (item < 0) {
        const QSignalBlocker block(list);
        list->setEditText("0");
        return;
    }
    if (item == list->currentIndex() && NoOfRnd(g, Index) == item) {
        // The text may read "2.5": the list shows its item again.
        Select(list, item);
        return;
    }
    Select(list, item);
    kw::cmbRandomObjects_Click(g, Index, static_cast<Integer>(item));
}

void frmTable::hfg_MouseDown(TableGrid::Value grid, int row, int col) {
    const TableClick click = kw::hfg_MouseDown(g, grid, row, col);
    if (click.slot == 0) return;
    int limit = 1 << 30;
    if (QScreen* screen = QGuiApplication::primaryScreen())
        limit = ToTwips(screen->virtualGeometry().x() + screen->virtualGeometry().width());
    QSettings s(ProgramTitle, ProgramTitle);
    s.beginGroup("Settings");
    const std::string stored =
        s.value(QString::fromStdString(VesselLeftKey(click.slot)), QString()).toString().toStdString();
    const int left = StoredTwips(stored, limit).value_or(DefaultVesselLeft(click.slot));
    windows_(click.slot).ShowFromTable(area_, left, click.txtData);
}

void frmTable::cmdPause_Click(int Index) { kw::cmdPause_Click(g, static_cast<Integer>(Index)); }

// ---- Views of the engine -------------------------------------------------------

void frmTable::CellsChanged() {
    if (refreshPending_) return;
    refreshPending_ = true;
    // Once the event that writes them (a tick, a send) has ended.
    QTimer::singleShot(0, this, [this] {
        refreshPending_ = false;
        for (int grid = TableGrid::First; grid <= TableGrid::Last; ++grid) models_[grid]->RefreshWritten();
    });
}

void frmTable::Rebuilt() {
    for (int grid = TableGrid::First; grid <= TableGrid::Last; ++grid) models_[grid]->Reset();
    ApplyLayout();
}

void frmTable::ApplyLayout() {
    const ObjectTableState& t = g.Table;
    for (int grid = TableGrid::First; grid <= TableGrid::Last; ++grid) {
        const TableGridState& s = t.Grids[grid];
        QTableView* view = hfg[grid];
        for (int c = 0; c < s.Cols; ++c) view->setColumnWidth(c, Px(s.ColWidth[static_cast<std::size_t>(c)]));
        for (int r = 0; r < s.Rows; ++r) view->setRowHeight(r, Px(t.RowHeight));
        view->setGeometry(Px(s.Left), Px(s.Top), Px(s.Width), Px(s.Height));
        view->setVisible(s.Visible);
    }
    cmdVTSTargets->move(Px(t.cmdVTSTargetsLeft), Px(t.cmdVTSTargetsTop));
    cmdVTSTargets->setVisible(t.cmdVTSTargetsVisible);
    lblInstructions->move(Px(t.lblInstructionsLeft), Px(t.lblInstructionsTop));
    if (sub_) {
        FitToView();
        sub_->move(0, 0);
    } else {
        resize(Px(t.Width), Px(t.Height));
    }
}

void frmTable::KeepInCorner() {
    if (sub_ && sub_->pos() != QPoint(0, 0)) sub_->move(0, 0);
}

void frmTable::FitToView() {
    // Within the area's view, a smaller one scrolling the controls.
    FitPanelToView(sub_, QSize(Px(g.Table.Width), Px(g.Table.Height)));
}

void frmTable::ControlsChanged() {
    const SimulationState& s = g.Simulation;
    for (int i = 0; i <= 1; ++i) {
        cmdPause[i]->setText(FromWin1252(s.cmdPause[i].Caption));
        cmdPause[i]->setToolTip(FromWin1252(s.cmdPause[i].ToolTipText));
        cmdPause[i]->setEnabled(s.cmdPause[i].Enabled);
    }
    lblPause->setText(FromWin1252(s.lblPauseCaption));
    lblPause->setVisible(s.lblPauseVisible);
    if (!s.lblIEC62388Caption.empty()) lblIEC62388[1]->setText(FromWin1252(s.lblIEC62388Caption));
}

void frmTable::ReferenceChanged() { ShowReference(); }

}  // namespace kw
