#include "msg_dialogs/frmMsg17.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include "asm_editor/frmEditorWidgets.h"
#include "core/coord_text.h"
#include "core/global_module.h"
#include "msg_dialogs/frmDialogSendButtons.h"
#include "shell/focus_check.h"

namespace kw {

using namespace asm_widgets;

namespace {

constexpr int kGridRowHeight = 240;  // twips
constexpr int kFrameTop = 480, kFrameWidth = 3840, kFrameStep = 3960, kRightLeft = 4440;

void Fill(QComboBox* list, int first, int last) {
    const QSignalBlocker block(list);
    for (int n = first; n <= last; ++n) list->addItem(QString::number(n));
}

void Select(QComboBox* list, int index) {
    const QSignalBlocker block(list);
    list->setCurrentIndex(index);
}

int GridWidth() {
    int w = 100;
    for (int c : DGNSSGridColWidth) w += c;
    return w;
}

}  // namespace

frmMsg17::frmMsg17(Global_Module& gm, QWidget* owner, int slot) : QDialog(owner), g(gm), engine_(gm, slot) {
    setObjectName("frmMsg17");
    setWindowTitle("Send Msg 17 - GNSS Broadcast Binary Message");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    QLabel* nb =
        Label(this, "lblNB", "NB! DGNSS data not real. Dummy values random simulated within realistic range.",
              120, 120, 9000);
    nb->setStyleSheet("color: red; font-weight: bold");
    MakeStationControls();
    MakeLegends();
    for (int i = DGNSSSystem::GPS; i <= DGNSSSystem::GLONASS; ++i)
        MakeSystemFrame(i, kRightLeft + kFrameStep * i);

    const int buttonTop = kFrameTop + 5640;
    cmdMsg1 = Button(this, "cmdMsg1", "Send Msg 1/31", kRightLeft, buttonTop, 1800);
    cmdMsg3 = Button(this, "cmdMsg3", "Send Msg 3/32", kRightLeft + 1920, buttonTop, 1800);
    cmdMsg16 = Button(this, "cmdMsg16", "Send Msg 16/36", kRightLeft + 3840, buttonTop, 1800);
    cmdSchedule =
        Button(this, "cmdSchedule", "Start schedule transmission", kRightLeft + 5760, buttonTop, 2040);
    cmdMsg16->setEnabled(false);
    cmdSchedule->setEnabled(false);
    setFixedSize(Px(kRightLeft + kFrameStep + kFrameWidth + 120), Px(buttonTop + 495 + 720));

    // The opening: the station at this base station, new corrections for both systems.
    engine_.Load();
    const DGNSSStationRecord& s = g.DGNSSStation;
    lblLat->setText(Q(LatLon_To_Text(g, s.Lat, "LAT")));
    lblLon->setText(Q(LatLon_To_Text(g, s.Lon, "LON")));
    txtHgt->setText(Q(DGNSS_HeightText(g, s)));
    txtStnID->setText(Q(DGNSS_StationIDText(s)));
    ShowECEF(true);
    Select(cmbScaleFactor, s.ScaleFactor[DGNSSSystem::GPS][1]);
    Select(cmbHealth, s.Health);
    for (int i = DGNSSSystem::GPS; i <= DGNSSSystem::GLONASS; ++i) {
        const auto fi = static_cast<std::size_t>(i);
        const bool on = DGNSS_SystemOn(s, i);
        chkGNSS[fi]->setChecked(on);
        cmbGNSS[fi]->setEnabled(on);
        Select(cmbGNSS[fi], s.NoOfSat[i]);
        ShowGrid(i);
    }

    WatchFocus(txtStnID, [this] {
        txtStnID->setText(Q(DGNSS_StationIDLeft(g, ToWin1252(txtStnID->text()))));
        return true;
    });
    WatchFocus(txtHgt, [this] {
        txtHgt->setText(Q(DGNSS_HeightLeft(g, ToWin1252(txtHgt->text()))));
        ShowECEF(false);
        return true;
    });
    connect(cmbHealth, &QComboBox::activated, this, [this] { cmbHealth_Click(); });
    connect(cmbScaleFactor, &QComboBox::activated, this, [this] { cmbScaleFactor_Click(); });
    for (int i = DGNSSSystem::GPS; i <= DGNSSSystem::GLONASS; ++i) {
        const auto fi = static_cast<std::size_t>(i);
        connect(chkGNSS[fi], &QCheckBox::clicked, this, [this, i] { chkGNSS_Click(i); });
        connect(cmbGNSS[fi], &QComboBox::activated, this, [this, i] { cmbGNSS_Click(i); });
    }
    connect(cmdMsg1, &QPushButton::clicked, this, [this] { engine_.cmdMsg1_Click(); });
    connect(cmdMsg3, &QPushButton::clicked, this, [this] { engine_.cmdMsg3_Click(); });
}

frmMsg17::~frmMsg17() { EndFocusChecks(this); }

void frmMsg17::MakeStationControls() {
    Label(this, "lblStnID", "Station ID", 120, 495, 1200);
    txtStnID = Box(this, "txtStnID", 1380, 480, 900);
    SetLargestValues(txtStnID, {" 1023"});  // ten bits
    Label(this, "lblLatitude", "Latitude", 120, 840, 1200);
    lblLat = Label(this, "lblLat", "", 1380, 840, 1800);
    Label(this, "lblDatum", "Geodetic datum WGS84", 120, 1440, 3000);
    Label(this, "lblLongitude", "Longitude", 120, 1140, 1200);
    lblLon = Label(this, "lblLon", "", 1380, 1140, 1800);
    Label(this, "lblHeight", "Height", 120, 1815, 1200);
    txtHgt = Box(this, "txtHgt", 1380, 1800, 1080);
    // Any height is taken; a station's lies within four digits of metres.
    SetLargestValues(txtHgt, {"-9999.99"});
    Label(this, "lblEllipsoid", "/ Height above ellipsoide", 2520, 1815, 1800);
    const char* axes[] = {"X", "Y", "Z"};
    for (int k = 0; k < 3; ++k) {
        const int top = 2160 + 270 * k;
        Label(this, Indexed("lblAxis", k), axes[k], 120, top, 300);
        lblECEF[static_cast<std::size_t>(k)] = Label(this, Indexed("lblECEF", k), "", 480, top, 2400);
    }

    Label(this, "lblHealth", "Health", 120, 3075, 900);
    cmbHealth = List(this, "cmbHealth", 1080, 3060, 600, false);
    Fill(cmbHealth, 0, 7);
    const char* health[] = {"0-5 User defined", "6 - Transmission is unmonitored", "7 - Station unhealthy"};
    for (int k = 0; k < 3; ++k)
        Label(this, Indexed("lblHealthCode", k), health[k], 1800, 3075 + 240 * k, 2520);

    Label(this, "lblScaleFactor", "Scale factor", 120, 3855, 960);
    cmbScaleFactor = List(this, "cmbScaleFactor", 1080, 3840, 600, false);
    Fill(cmbScaleFactor, 0, 1);
    const char* scale[] = {"0 - PRC 0.02 m / RRC 0.002 m/s", "1 - PRC 0.32 m / RRC 0.032 m/s"};
    for (int k = 0; k < 2; ++k) Label(this, Indexed("lblScaleCode", k), scale[k], 1800, 3855 + 240 * k, 2520);
}

void frmMsg17::MakeLegends() {
    Label(this, "lblUDRE", "UDRE", 120, 4440, 600);
    const char* udre[] = {"0 : <1 m", "1 : <4 m", "2 : <8 m", "3 : >8m"};
    for (int k = 0; k < 4; ++k) Label(this, Indexed("lblUDRECode", k), udre[k], 720 + 900 * k, 4440, 840);
    const char* types[] = {"MsgType 1 - GPS corrections",      "MsgType 31 - GLONASS corrections",
                           "MsgType 3 - GPS ref stn coord",    "MsgType 32 - GLONASS ref stn coord",
                           "MsgType 16 - GPS Special msg",     "MsgType 36 - GLONASS Special msg",
                           "Msg 1/31 sent every 15-20 sec",    "Msg 3 sent every 15 and 45 min past",
                           "Msg 32 sent every 16 and 46  past"};
    for (int k = 0; k < 9; ++k)
        Label(this, Indexed("lblMsgType", k), types[k], 120, 4800 + 240 * k + (k >= 6 ? 120 : 0), 4200);
    WrapLabel(this, "lblAbbreviations",
              "PRN: satellite number   PRC: pseudo-range correction (m)   RRC: range-rate correction (m/s)   "
              "UDRE: user differential range error   IOD: issue of data   TB: time of day",
              kRightLeft, kFrameTop + 6240, kFrameStep + kFrameWidth, 480);
}

void frmMsg17::MakeSystemFrame(int system, int left) {
    const auto fi = static_cast<std::size_t>(system);
    const bool gps = system == DGNSSSystem::GPS;
    QGroupBox* f = Place(new QGroupBox(gps ? "GPS" : "GLONASS", this), Indexed("frameGNSS", system), left,
                         kFrameTop, kFrameWidth, 5520);
    frameGNSS[fi] = f;
    chkGNSS[fi] = Place(new QCheckBox("On/Off", f), Indexed("chkGNSS", system), 120, 300, 1200, kLabelHeight);
    Label(f, Indexed("lblGNSS", system),
          gps ? "No of GPS satellites in view" : "No of GLONASS satellites in view", 120, 615, 2640);
    cmbGNSS[fi] = List(f, Indexed("cmbGNSS", system), 2880, 600, 735, false);
    Fill(cmbGNSS[fi], 0, DGNSSOfferedSatellites);

    // Header row and 17 satellite rows, sized to show them all.
    const int rows = DGNSSOfferedSatellites + 1;
    auto* grid = Place(new QTableWidget(DGNSSOfferedSatellites, DGNSSGridColumns, f),
                       Indexed("hfgGNSS", system), 120, 960, GridWidth(), kGridRowHeight * rows + 100);
    grid->verticalHeader()->setVisible(false);
    grid->horizontalHeader()->setFixedHeight(Px(kGridRowHeight));
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setDefaultSectionSize(Px(kGridRowHeight));
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setWordWrap(false);
    QStringList headings;
    for (const std::string& h : DGNSS_GridHeader(system)) headings << Q(h);
    grid->setHorizontalHeaderLabels(headings);
    for (int c = 0; c < DGNSSGridColumns; ++c) grid->setColumnWidth(c, Px(DGNSSGridColWidth[c]));
    for (int r = 0; r < DGNSSOfferedSatellites; ++r)
        for (int c = 0; c < DGNSSGridColumns; ++c) grid->setItem(r, c, new QTableWidgetItem);
    hfgGNSS[fi] = grid;
}

void frmMsg17::ShowECEF(bool opening) {
    const DGNSSStationRecord& s = g.DGNSSStation;
    const Double xyz[] = {s.X, s.Y, s.Z};
    for (int k = 0; k < 3; ++k)
        lblECEF[static_cast<std::size_t>(k)]->setText(Q(DGNSS_ECEFText(g, xyz[k], opening)));
}

void frmMsg17::ShowGrid(int system) {
    QTableWidget* grid = hfgGNSS[static_cast<std::size_t>(system)];
    for (int j = 1; j <= DGNSSOfferedSatellites; ++j) {
        const auto cells = DGNSS_GridRow(g, system, j);
        for (int c = 0; c < DGNSSGridColumns; ++c)
            grid->item(j - 1, c)->setText(Q(cells[static_cast<std::size_t>(c)]));
    }
}

void frmMsg17::chkGNSS_Click(int Index) {
    const auto fi = static_cast<std::size_t>(Index);
    const bool on = chkGNSS[fi]->isChecked();
    DGNSS_SystemTicked(g, Index, on);
    cmbGNSS[fi]->setEnabled(on);
    if (!on) {
        Select(cmbGNSS[fi], 0);
        ShowGrid(Index);
    }
}

void frmMsg17::cmbGNSS_Click(int Index) {
    DGNSS_SatelliteCountChosen(
        g, Index, static_cast<Integer>(cmbGNSS[static_cast<std::size_t>(Index)]->currentIndex()));
    ShowGrid(Index);
}

// Applies to the corrections drawn from the next count on.
void frmMsg17::cmbScaleFactor_Click() {
    DGNSS_ScaleFactorChosen(g.DGNSSStation, static_cast<Integer>(cmbScaleFactor->currentIndex()));
}

void frmMsg17::cmbHealth_Click() { g.DGNSSStation.Health = static_cast<Integer>(cmbHealth->currentIndex()); }

void Show_frmMsg17(Global_Module& g, QWidget* owner, int slot) {
    ShowBaseStationDialog(g, owner, slot, [&] { return new frmMsg17(g, owner, slot); });
}

}  // namespace kw
