// The FI 26 panel: the reports' site ID and time stamp, the choice of the
// report types to send, and one page per report type behind a strip of
// tabs in three rows (eleven captions do not fit one row).
#include "asm_editor/frmFiPanelSensors.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <array>

#include "asm_editor/editor.h"
#include "asm_editor/fi26_sensor_reports.h"
#include "asm_editor/frmBinaryMessageIMO289.h"
#include "asm_editor/frmEditorWidgets.h"
#include "asm_editor/frmFiPanel.h"
#include "core/global_module.h"

namespace kw {

using namespace asm_widgets;

namespace {

// Sizes the check boxes, tabs and pages alike; a report type's number t is the index into all
// three.
constexpr int kTypes = SensorReportType::Count;
constexpr int kLeft = 120, kWidth = 6855;

// The selection: three columns of check boxes.
constexpr int kCheckTop = 1260, kCheckStep = 240, kCheckWidth = 2280, kCheckRows = 4;
// The tab strip and the pages under it.
constexpr int kTabTop = 2280, kTabHeight = 300, kTabsPerRow = 4;
constexpr int kTabWidth = kWidth / kTabsPerRow;
// The 3 is the number of tab rows, enough for 12 tabs at four a row. More types need a further row
// here, or the tabs run into the page. The page now starts at 2280 + 900 = 3180.
constexpr int kPageTop = kTabTop + 3 * kTabHeight, kPageHeight = 3480;
constexpr int kButtonTop = kPageTop + kPageHeight + 105;

// On a page: rows of two cells (a label and a box or a short list), or
// rows of their own (a label and a long list).
constexpr int kRowTop = 300, kRowStep = 285;
constexpr int kCellLabelWidth = 1800, kCellWidth = 1335;
constexpr int kCellLeft[2] = {120, 3480};
constexpr int kWideLabelWidth = 2760, kWideLeft = kLeft + kWideLabelWidth;

// Two numberings run through the class: t for a report type, and the index into FI26Fields for a
// text box, under which txtData26 holds it. The constructor builds the controls, SetUp brings in
// the values, and the handlers change the entry first and then show it.
class FI26Panel : public FiPanel {
  public:
    FI26Panel(frmBinaryMessageIMO289& e, QWidget* parent) : FiPanel(e, *Find_FIPanel(26), parent) {
        BuildSiteAndTime();
        BuildSelection();
        BuildPages();

        cmdN_A_Fi26 = Button(this, "cmdN_A_Fi26", "Set all N/A", kLeft, kButtonTop, 1455);
        cmdRandom26 = Button(this, "cmdRandom26", "Fill with random data", 1680, kButtonTop, 1935);
        AddLabel("Label2", "Double click text box to set n/a", 3720, kButtonTop + 120, 2760);
        AddLabel("lblNotTestedFi26",
                 "NB! Fi 26 has not been tested against any listener software. Might  contain errors", kLeft,
                 kButtonTop + 600, kWidth);
        connect(cmdN_A_Fi26, &QPushButton::clicked, this, [this] {
            cmdN_A_Fi26_Click(Entry());
            ShowFields();
        });
        connect(cmdRandom26, &QPushButton::clicked, this, [this] {
            cmdRandom26_Click(Entry());
            // ShowBoxes comes last because it writes the text boxes over whatever ShowFields left
            // in them.
            ShowFields();
            ShowBoxes(FI26FilledText);
        });
    }

    void SetUp() override {
        // Must come first: the fields, boxes and selection below are read from the entry it sets
        // up.
        SetUp_FI26(Entry());
        ShowFields();
        ShowBoxes(FI26SetUpText);
        const SensorReportData& s = Entry().Record().Sensor;
        // Ends as the highest selected type, as later ones replace earlier ones: with types 2 and
        // 5 selected, page 5 opens. With none it stays -1 and page 0 opens.
        int shown = -1;
        for (int t = 0; t < kTypes; ++t) {
            const QSignalBlocker block(chkSensorMsg[t]);
            chkSensorMsg[t]->setChecked(s.ReportSelected[t]);
            ShowTab(t);
            if (s.ReportSelected[t]) shown = t;
        }
        ShowPage(shown < 0 ? 0 : shown);
        // Untouched while nothing is chosen: the design's caption.
        if (shown >= 0) lblNoOfSensors->setText(Q(NoOfSensorsText(s.ReportCount)));
    }

  private:
    FieldEntry& Entry() { return editor.Engine().Entry; }

    void BuildSiteAndTime() {
        auto* f = Place(new QGroupBox("Site ID and Time stamp", this), "frmSensor", kLeft, 240, 3375, 1020);
        Label(f, "lblSiteId", " Site ID", 120, 240, 735);
        // Box 0 stands outside the pages; the page builders place the boxes from 1 on.
        txtData26[0] = AddBox(FI26Fields[0].Entry, 120, 480, 615, f);
        const char* captions[] = {"UTC Day", "UTC Hour", "UTC Min"};
        for (int i = 1; i <= 3; ++i) {
            const int left = 855 + 840 * (i - 1);
            Label(f, Indexed("lblUTC26", i), captions[i - 1], left, 240, 780);
            // These lists are indexed from 1, unlike the forecast and description lists on the
            // pages, which start at 0.
            const FI26List& l = FI26ListOf("cmbUTC26", i);
            AddList(l.Spec, l.Items(), left, 480, 780, f);
        }
        Label(f, "lblMonth26", "(Month N/A)", 120, 750, 1500);
    }

    void BuildSelection() {
        AddLabel("lblSensorReports", "Sensor reports to be sent", 3720, 300, 1935);
        AddLabel("lblMax8", "Max 8 / binary message", 3720, 540, 1935);
        lblNoOfSensors = AddLabel("lblNoOfSensors", NoOfSensorsDesign, 3720, 840, 1935);
        for (int t = 0; t < kTypes; ++t) {
            // Filled down the columns: t = 5 gives column 5 / 4 = 1 and row 5 % 4 = 1, so left
            // 2400 and top 1500.
            const int left = kLeft + kCheckWidth * (t / kCheckRows);
            const int top = kCheckTop + kCheckStep * (t % kCheckRows);
            chkSensorMsg[t] = Place(new QCheckBox(Q(SensorReportCaptions[t].Check), this),
                                    Indexed("chkSensorMsg", t), left, top, kCheckWidth, kLabelHeight);
            // clicked is sent for the user's clicks and not for setChecked, so SetUp can restore a
            // tick without making a choice. t is captured by value, as the loop is over when the
            // click comes.
            connect(chkSensorMsg[t], &QCheckBox::clicked, this,
                    [this, t](bool ticked) { Choose(t, ticked); });
        }
    }

    // chkSensorMsg_Click: a refused tick is taken back here, without a
    // second choice and without touching the count.
    void Choose(int t, bool ticked) {
        // This call settles the choice in the entry. ShowTab and the count below read the result
        // from there, so it has to come first.
        const SensorChoice c = chkSensorMsg_Click(Entry(), t, ticked);
        if (c == SensorChoice::Refused) {
            const QSignalBlocker block(chkSensorMsg[t]);
            chkSensorMsg[t]->setChecked(false);
            return;
        }
        ShowTab(t);
        // A new tick opens its page; taking a tick away leaves the open page in place.
        if (c == SensorChoice::Selected) ShowPage(t);
        lblNoOfSensors->setText(Q(NoOfSensorsText(Entry().Record().Sensor.ReportCount)));
    }

    void ShowTab(int t) {
        const bool selected = Entry().Record().Sensor.ReportSelected[t];
        tabs[t]->setEnabled(selected);
        tabs[t]->setText(Q(SensorTabCaption(t, selected)));
    }

    void ShowPage(int t) {
        // The button group is exclusive, so this also releases the tab that was down. setChecked
        // sends no idClicked and works on a disabled tab too, as needed when SetUp opens page 0
        // with nothing selected.
        tabs[t]->setChecked(true);
        SSTab_Sensors->setCurrentIndex(t);
    }

    // text makes the string for a box, so one loop serves both the set-up and the random fill. The
    // pointers are used unchecked, so a new field in FI26Fields must also be placed by a builder;
    // they now place boxes 0 to 61 between them.
    void ShowBoxes(std::string (*text)(FieldEntry&, const FI26Field&)) {
        for (int i = 0; i < NoOfFI26Boxes; ++i) txtData26[i]->setText(Q(text(Entry(), FI26Fields[i])));
    }

    void BuildPages() {
        auto* group = new QButtonGroup(this);
        group->setExclusive(true);
        SSTab_Sensors =
            Place(new QStackedWidget(this), "SSTab_Sensors", kLeft, kPageTop, kWidth, kPageHeight);
        for (int t = 0; t < kTypes; ++t) {
            // Rows of four: t = 6 goes to the third place of the second row, at left 120 + 2 *
            // 1713 = 3546 and top 2580. The caption stays empty until ShowTab sets it.
            QPushButton* tab = tabs[t] =
                Button(this, Indexed("SSTab_Sensors_Tab", t), "", kLeft + kTabWidth * (t % kTabsPerRow),
                       kTabTop + kTabHeight * (t / kTabsPerRow), kTabWidth);
            tab->resize(tab->width(), Px(kTabHeight));
            tab->setCheckable(true);
            tab->setFocusPolicy(Qt::NoFocus);
            group->addButton(tab, t);
            auto* page = new QGroupBox(Q(SensorReportCaptions[t].Frame));
            page->setObjectName(Indexed("frmSensorReport", t));
            // The stack takes over the parentless page. Pages are added in order of t, so stack
            // index and report type are the same, which PageOf and ShowPage rely on.
            SSTab_Sensors->addWidget(page);
        }
        connect(group, &QButtonGroup::idClicked, this, [this](int t) { ShowPage(t); });
        // The builders come after the loop because PageOf looks up a finished page in the stack.
        BuildSiteLocation(PageOf(0));
        PageOf(1).WideBox(4, " Name (max 14 characters)", 1695);
        BuildWind(PageOf(2));
        BuildWaterLevel(PageOf(3));
        BuildCurrents();
        BuildSeaState(PageOf(7));
        BuildSalinity(PageOf(8));
        BuildWeather(PageOf(9));
        BuildAirGap(PageOf(10));
    }

    // Places the controls of one page in rows.
    class Page {
      public:
        Page(FI26Panel& panel, QWidget* frame) : p(panel), f(frame) {}

        void Box(int box, const std::string& caption) {
            Cell(caption, [&](int left) { Bind(box, left, kCellWidth); });
        }
        void List(const char* list, int index, const char* caption) {
            Cell(caption, [&](int left) { BindList(list, index, left, kCellWidth); });
        }
        void WideBox(int box, const char* caption, int width) {
            // Closes a half-filled row first, so that the wide line does not fall on a cell
            // already placed.
            NewRow();
            Label(f, Name(), caption, kLeft, Top(), kWideLabelWidth);
            Bind(box, kWideLeft, width);
            ++row;
        }
        void WideList(const char* list, int index, const char* caption, int width) {
            NewRow();
            Label(f, Name(), caption, kLeft, Top(), kWideLabelWidth);
            BindList(list, index, kWideLeft, width);
            ++row;
        }
        void Description(int i, const char* caption) {
            WideList("cmcSensorDataDescription", i, caption, 2055);
        }
        // " Valid UTC time of forecast" with the day, hour and minute lists of forecast j.
        void ForecastTime(int j) {
            NewRow();
            const int top = Top();
            Label(f, Name(), " Valid UTC time of forecast", kLeft, top, 1980);
            const char* lists[] = {"cmbForecastDay", "cmbForecastHour", "cmbForecastMin"};
            const char* captions[] = {" Day", " Hour", "Min"};
            for (int k = 0; k < 3; ++k) {
                // Three pairs 1050 apart, a label of 420 and a list of 615: the last list runs
                // from 4680 to 5295, just short of the month note at 5340.
                const int left = 2160 + 1050 * k;
                Label(f, Name(), captions[k], left, top, 420);
                BindList(lists[k], j, left + 420, 615);
            }
            Label(f, Name(), "(Month N/A)", 5340, top, 1200);
            ++row;
        }
        void NewRow() {
            // At the start of a row there is nothing to close, so repeated calls leave no empty
            // lines.
            if (column == 0) return;
            column = 0;
            ++row;
        }

      private:
        template <class Place>
        void Cell(const std::string& caption, Place place) {
            // The control is placed before column and row move on, since Bind and BindList take
            // their position from Top. Cells fill left, then right: the third one on an empty page
            // goes to row 1, at 300 + 285 = 585.
            Label(f, Name(), caption, kCellLeft[column], Top(), kCellLabelWidth);
            place(kCellLeft[column] + kCellLabelWidth);
            column = 1 - column;
            if (column == 0) ++row;
        }
        int Top() const { return kRowTop + kRowStep * row; }
        // The frame's name in front and a running number keep the label names distinct across the
        // pages. It raises the number, so call it once per label.
        QString Name() { return QString("%1_lbl%2").arg(f->objectName()).arg(++labels); }
        void Bind(int box, int left, int width) {
            p.txtData26[box] = p.AddBox(FI26Fields[box].Entry, left, Top(), width, f);
        }
        void BindList(const char* list, int index, int left, int width) {
            const FI26List& l = FI26ListOf(list, index);
            p.AddList(l.Spec, l.Items(), left, Top(), width, f);
        }

        FI26Panel& p;
        QWidget* f;
        // The next free place, and the count of labels so far. column is 1 while the left cell is
        // filled and the right one still free.
        int row = 0, column = 0, labels = 0;
    };

    // Starts a cursor at the top of page t. Fill a page through one cursor, as a second would
    // begin again at row 0 and place its controls over the first's.
    Page PageOf(int t) { return {*this, SSTab_Sensors->widget(t)}; }

    void BuildSiteLocation(Page p) {
        p.Box(1, " Latitude");
        p.Box(2, " Long");
        p.Box(3, " Altitude");
        p.WideList("cmbSensorOwner", kSingle, " Sensor Owner", 2295);
        p.WideList("cmbDataTimeout", kSingle, " Data valid", 2055);
    }

    void BuildWind(Page p) {
        // The calls go left, right, left, right, so the speeds, boxes 5 and 6, stand under each
        // other with the directions 7 and 8 beside them. The numbers are indexes into FI26Fields,
        // not places on the page.
        p.Box(5, " Average wind speed");
        p.Box(7, " Wind direction");
        p.Box(6, " Wind gust");
        p.Box(8, " Wind Gust direction");
        p.Description(0, " Wind Sensor Data Description");
        p.Box(9, " Forecast Wind Speed");
        p.Box(11, " Forecast Wind directio");
        p.Box(10, " Forecast Wind Gust");
        p.List("cmbForecastDuration", 0, " Forecast Duration");
        p.ForecastTime(0);
    }

    void BuildWaterLevel(Page p) {
        p.WideList("cmbWaterLevelType", kSingle, "   Type", 1695);
        p.Box(12, " Water Level");
        p.NewRow();
        p.WideList("cmbWaterLevelTrend26", kSingle, "   Trend", 1695);
        p.WideList("cmbVerticalDatum", kSingle, "Vertical Reference Datum", 3855);
        p.Description(1, " Water Level Sensor Data Descr.");
        p.WideList("cmbForecastLevelType", kSingle, "  Type", 1695);
        p.Box(13, " Forecast Water Level");
        p.List("cmbForecastDuration", 1, " Forecast Duration");
        // Forecasts are numbered across the pages: 0 for wind, 1 here and 2 for the air gap.
        p.ForecastTime(1);
    }

    void BuildCurrents() {
        Page flow2D = PageOf(4);
        for (int level = 0; level < 3; ++level) {
            // Three boxes a level: level 2 has boxes 20 to 22. The odd count leaves a right cell
            // open, hence the NewRow that starts the next level on the left.
            const int box = 14 + 3 * level;
            const std::string n = std::to_string(level + 1);
            flow2D.Box(box, ("Current Speed " + n));
            flow2D.Box(box + 1, ("Current direction " + n));
            flow2D.Box(box + 2, ("Current Meas Level " + n));
            flow2D.NewRow();
        }
        flow2D.Description(2, " Current Sensor Data Description");

        Page flow3D = PageOf(5);
        for (int level = 0; level < 2; ++level) {
            // Four boxes a level, 23 to 26 and 27 to 30, fill two whole rows, so no NewRow is
            // needed.
            const int box = 23 + 4 * level;
            const std::string n = std::to_string(level + 1);
            flow3D.Box(box, ("Current Vector North " + n));
            flow3D.Box(box + 1, ("Current Vector East   " + n));
            flow3D.Box(box + 2, ("Current Vector Up     " + n));
            flow3D.Box(box + 3, ("Current Meas Level   " + n));
        }
        flow3D.Description(3, " Current Sensor Data Description");

        Page horizontal = PageOf(6);
        for (int reading = 0; reading < 2; ++reading) {
            const int box = 31 + 5 * reading;
            const std::string n = "Current " + std::to_string(reading + 1);
            horizontal.Box(box, (n + " Bearing"));
            horizontal.Box(box + 1, (n + " Distance"));
            horizontal.Box(box + 2, (n + " Speed"));
            horizontal.Box(box + 3, (n + " direction"));
            horizontal.Box(box + 4, (n + " Meas Level"));
            horizontal.NewRow();
        }
    }

    void BuildSeaState(Page p) {
        p.Box(41, " Swell height");
        p.Box(42, " Swell period");
        p.Box(43, " Swell direction");
        p.List("cmbSeaState26", kSingle, " Sea State");
        // Descriptions are numbered through the pages. This page takes 4 to 6, for swell, water
        // and wave, and each closes the group of cells above it.
        p.Description(4, "Swell  Sensor Data Description");
        p.Box(44, " Water Temperature");
        p.Box(45, " Water Temp Depth");
        p.Description(5, "Water Sensor Data Description");
        p.Box(46, " Sign. Wave height");
        p.Box(47, " Wave period");
        p.Box(48, " Wave direction");
        p.Box(49, " Salinity (per mille)");
        p.Description(6, " Wave Sensor Data Description");
    }

    void BuildSalinity(Page p) {
        p.Box(50, " Water temperature");
        p.Box(51, " Conductivity");
        p.Box(52, " Water Pressure");
        p.Box(53, " Salinity (per mille)");
        p.WideList("cmbSalinityType", kSingle, "   Type", 2055);
        p.Description(7, "Water Sensor Data Description");
    }

    void BuildWeather(Page p) {
        // Not in number order: this puts visibility, box 55, under air temperature and salinity,
        // box 58, under dew point.
        p.Box(54, " Air temperature");
        p.Box(56, " Dew Point");
        p.Box(55, " Horisontal visibility");
        p.Box(58, " Salinity (per mille)");
        p.Box(57, " Air Pressure");
        p.NewRow();
        p.WideList("cmbAirPressTrend26", kSingle, " Air Pressure Trend", 1695);
        p.WideList("cmbPrecipitation26", kSingle, " Precipitation (type)", 1695);
        p.Description(8, "Air Sensor Data Description");
        p.Description(9, "Dew Point Sensor Data Description");
        p.Description(10, "Pressure Sensor Data Description");
    }

    void BuildAirGap(Page p) {
        p.Box(59, " Air Draught");
        p.Box(60, " Air Gap");
        p.Box(61, " Forecast Air Gap");
        p.List("cmbAirGapTrend", kSingle, " Air Gap Trend");
        p.ForecastTime(2);
    }

    std::array<QLineEdit*, NoOfFI26Boxes> txtData26{};
    std::array<QCheckBox*, kTypes> chkSensorMsg{};
    std::array<QPushButton*, kTypes> tabs{};
    QStackedWidget* SSTab_Sensors = nullptr;
    QLabel* lblNoOfSensors = nullptr;
    QPushButton* cmdN_A_Fi26 = nullptr;
    QPushButton* cmdRandom26 = nullptr;
};

}  // namespace

FiPanel* MakeFI26Panel(frmBinaryMessageIMO289& editor, QWidget* parent) {
    return new FI26Panel(editor, parent);
}

}  // namespace kw
