// The FI 21 panel: the report-type switch over the observation's position
// and time, the frame of the weather observation report (type 0) and the
// frame of the WMO report (type 1) with its 38 code lists; only the chosen
// type's frame shows.
#include "asm_editor/frmFiPanelWeather.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <array>

#include "asm_editor/editor.h"
#include "asm_editor/fi21_weather.h"
#include "asm_editor/frmBinaryMessageIMO289.h"
#include "asm_editor/frmEditorWidgets.h"
#include "asm_editor/frmFiPanel.h"
#include "core/global_module.h"

namespace kw {

using namespace asm_widgets;

namespace {

// Both frames stand in one place; the switch shows one of them.
constexpr int kFrameLeft = 120, kFrameTop = 1800, kFrameWidth = 6375;
constexpr int kType0Height = 3735, kType1Height = 5775;
// The WMO lists: two columns of 19 rows under the ship's data.
constexpr int kWMORows = 19, kWMOTop = 600, kWMORowStep = 255;

class FI21Panel : public FiPanel {
  public:
    FI21Panel(frmBinaryMessageIMO289& e, QWidget* parent) : FiPanel(e, *Find_FIPanel(21), parent) {
        const char* captions[] = {"Type 0 - Weather observation report from ship",
                                  "Type 1 - WMO Weather observation report from ship"};
        for (int i = 0; i < 2; ++i) {
            optTypeofReport[i] = Place(new QRadioButton(Q(captions[i]), this), Indexed("optTypeofReport", i),
                                       120, 300 + 240 * i, 5000, kLabelHeight);
            connect(optTypeofReport[i], &QRadioButton::clicked, this, [this, i] {
                optTypeofReport_Click(Entry(), i);
                ShowType();
            });
        }

        AddLabel("lblPosition21", "  Position for observation", 120, 840, 3000);
        AddLabel("lblLat21", " Latitude", 120, 1080, 840);
        AddBox(FI21Boxes[1], 960, 1080, 1695);
        AddLabel("lblLon21", " Longitude", 120, 1380, 840);
        AddBox(FI21Boxes[2], 960, 1380, 1695);
        AddLabel("lblTime21", "  Date and time for observation", 3120, 840, 3300);
        const char* timeCaptions[] = {"UTC Month", "UTC Day", "UTC Hour", "UTC Min"};
        const UTCPart parts[] = {UTCPart::Month, UTCPart::Day, UTCPart::Hour, UTCPart::Minute};
        for (int i = 0; i < 4; ++i) {
            const int left = 3120 + 840 * i;
            AddLabel(Indexed("lblUTC21", i), timeCaptions[i], left, 1080, 795);
            AddList(FI21UTCLists[i], UTCListItems(parts[i]), left, 1320, 735);
        }

        BuildType0();
        BuildType1();

        cmdN_A_Fi21 = Button(this, "cmdN_A_Fi21", "Set all N/A", 120, 7680, 1455);
        cmdRandom21 = Button(this, "cmdRandom21", "Fill with random data", 1680, 7680, 1935);
        AddLabel("lblNotApplicableFi21", "Double click text box to set n/a", 3720, 7800, 2760);
        AddLabel("lblNotTestedFi21",
                 "NB! Fi 21 has not been tested against any listener software. Might  contain "
                 "errors",
                 120, 8280, 6375);
        connect(cmdN_A_Fi21, &QPushButton::clicked, this, [this] {
            cmdN_A_Fi21_Click(Entry());
            ShowStored();
        });
        connect(cmdRandom21, &QPushButton::clicked, this, [this] {
            cmdRandom21_Click(Entry());
            ShowStored();
        });
    }

    void SetUp() override {
        SetUp_FI21(Entry());
        ShowFields();
        const QSignalBlocker block(chkMaxRangeOfEquipment21);
        chkMaxRangeOfEquipment21->setChecked(Entry().Record().Weather.VisibilityMaxRange);
        ShowType();
    }

  private:
    FieldEntry& Entry() { return editor.Engine().Entry; }

    void ShowType() {
        const int type = Entry().Record().Weather.ReportType;
        for (int i = 0; i < 2; ++i) {
            const QSignalBlocker block(optTypeofReport[i]);
            optTypeofReport[i]->setChecked(i == type);
        }
        frmType0->setVisible(type == 0);
        frmType1->setVisible(type != 0);
    }

    QGroupBox* Frame(const char* name, const char* caption, int height) {
        auto* f = Place(new QGroupBox(Q(caption), this), name, kFrameLeft, kFrameTop, kFrameWidth, height);
        StandsOver(f);
        f->setAutoFillBackground(true);
        return f;
    }

    void BuildType0() {
        QGroupBox* f = frmType0 =
            Frame("frmType0", "FI 21 Type 0 - Weather observation report from ship", kType0Height);
        Label(f, "lblLocation21", "  Geographic location (Max 20 char)", 120, 240, 3600);
        AddBox(FI21Boxes[0], 120, 480, 6135, f);

        // Left column: labels at 120, controls at 1800; rows 300 apart from 840.
        const auto leftRow = [&](int row) { return 840 + 300 * row; };
        Label(f, "lblPresentWeather", "Present weather", 120, leftRow(0), 1620);
        AddList(PresentWeatherList, PresentWeatherItems(), 1800, leftRow(0), 1560, f);
        Label(f, "lblVisibility21", "Horizontal visibilty", 120, leftRow(1), 1620);
        AddBox(FI21Boxes[3], 1800, leftRow(1), 975, f);
        chkMaxRangeOfEquipment21 = Place(new QCheckBox("Max range of equipment (>x.x nmile)", f),
                                         "chkMaxRangeOfEquipment21", 120, leftRow(2), 3135, kLabelHeight);
        connect(chkMaxRangeOfEquipment21, &QCheckBox::clicked, this,
                [this](bool ticked) { chkMaxRangeOfEquipment21_Click(Entry(), ticked); });
        const char* left[] = {"Relative humidity", "Average Wind Speed", "Wind Direction", "Air Pressure"};
        for (int i = 0; i < 4; ++i) {
            Label(f, Indexed("lblFi21", 4 + i), left[i], 120, leftRow(3 + i), 1620);
            AddBox(FI21Boxes[4 + i], 1800, leftRow(3 + i), 975, f);
        }
        // The tendency texts are long, the label short.
        Label(f, "lblTendency21", "   tendency", 120, leftRow(7), 840);
        AddList(AirPressTendFi21List, AirPressTendFi21Items(), 960, leftRow(7), 2400, f);
        Label(f, "lblAirTemp21", "Air temperature", 120, leftRow(8), 1620);
        AddBox(FI21Boxes[8], 1800, leftRow(8), 975, f);

        const char* right[] = {"Water temperature", "Wave Period",  "Significant Wave Hgt",
                               "Wave Direction",    "Swell Height", "Swell Direction",
                               "Swell Period"};
        for (int i = 0; i < 7; ++i) {
            Label(f, Indexed("lblFi21", 9 + i), right[i], 3480, leftRow(i), 1695);
            AddBox(FI21Boxes[9 + i], 5220, leftRow(i), 975, f);
        }
    }

    void BuildType1() {
        QGroupBox* f = frmType1 =
            Frame("frmType1", "FI 21 Type 1 - WMO Weather observation report from ship", kType1Height);
        Label(f, "lblShipsData", " Ship's data Avg over past 10 min", 120, 300, 2400);
        const char* ship[] = {" COG", " SOG", " HDG "};
        const int shipLeft[] = {2520, 3660, 5160}, shipWidth[] = {615, 975, 615};
        for (int i = 0; i < 3; ++i) {
            Label(f, Indexed("lblShip21", i), ship[i], shipLeft[i], 300, 465);
            AddBox(FI21Boxes[16 + i], shipLeft[i] + 480, 300, shipWidth[i], f);
        }
        const auto lists = BuildWMOLists();
        for (int i = 0; i < NoOfWMOLists; ++i) {
            const int column = i / kWMORows, top = kWMOTop + kWMORowStep * (i % kWMORows);
            int labelLeft = 120 + 3120 * column, labelWidth = 1680, listLeft = labelLeft + 1680;
            int listWidth = 1335;
            if (i == 2) {  // the tendency texts are long, the label short
                labelWidth = 720;
                listLeft = labelLeft + 720;
                listWidth = 2295;
            }
            Label(f, Indexed("lblWMO", i), WMOList(i).Label, labelLeft, top, labelWidth);
            AddList(WMOListSpecs[i], lists[i], listLeft, top, listWidth, f);
        }
        Label(f, "lblNotApplicable(9)", "All data according to WMO BUFR tables", 120,
              kWMOTop + kWMORowStep * kWMORows + 60, 3000);
    }

    std::array<QRadioButton*, 2> optTypeofReport{};
    QGroupBox* frmType0 = nullptr;
    QGroupBox* frmType1 = nullptr;
    QCheckBox* chkMaxRangeOfEquipment21 = nullptr;
    QPushButton* cmdN_A_Fi21 = nullptr;
    QPushButton* cmdRandom21 = nullptr;
};

}  // namespace

FiPanel* MakeFI21Panel(frmBinaryMessageIMO289& editor, QWidget* parent) {
    return new FI21Panel(editor, parent);
}

}  // namespace kw
