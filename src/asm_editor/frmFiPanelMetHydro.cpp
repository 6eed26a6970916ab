// The FI 31 panel: the station's position and the observation time over two
// columns of parameters, each a text box or a list.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "asm_editor/editor.h"
#include "asm_editor/fi31_met_hydro.h"
#include "asm_editor/frmBinaryMessageIMO289.h"
#include "asm_editor/frmEditorWidgets.h"
#include "asm_editor/frmFiPanel.h"
#include "asm_editor/frmFiPanelWeather.h"
#include "core/coord_text.h"
#include "core/global_module.h"

namespace kw {

using namespace asm_widgets;

namespace {

// Design units, which Px turns into pixels. A left row's label runs from 120 to 1815 and its
// control from 1860 to at most 3195, clear of the right column at 3360.
constexpr int kLeftLabel = 120, kLeftBox = 1860;
constexpr int kRightLabel = 3360, kRightBox = 5100;
constexpr int kBoxWidth = 1215, kListWidth = 1335;
constexpr int kRowStep = 270;

class FI31Panel : public FiPanel {
  public:
    FI31Panel(frmBinaryMessageIMO289& e, QWidget* parent) : FiPanel(e, *Find_FIPanel(31), parent) {
        AddLabel("lblMeasuring", "Measuring Position and Date", kLeftLabel, 240, 3000);
        AddLabel("lblLat31", " Latitude", kLeftLabel, 540, 1695);
        txtLat = Fixed("txtData31(1)", kLeftBox, 540, kListWidth);
        SetLargestValues(txtLat, {Q(WidestLatLonText(Entry().Global(), "LAT"))});
        AddLabel("lblLon31", " Longitude", kLeftLabel, 840, 1695);
        txtLon = Fixed("txtData31(2)", kLeftBox, 840, kListWidth);
        SetLargestValues(txtLon, {Q(WidestLatLonText(Entry().Global(), "LON"))});
        AddLabel("lblDate31", "Date and Time (UTC)", kLeftLabel, 1140, 1695);
        cmdDate = Button(this, "cmdDate", "", kLeftBox, 1110, kListWidth);
        // Button is given no height, so it is set here with the width kept.
        cmdDate->resize(cmdDate->width(), Px(315));
        cmdDate->setFocusPolicy(Qt::NoFocus);  // a display, not an action

        AddLabel("lblParameter(0)", " Parameter", kLeftLabel, 1500, 1695);
        // A disabled box with a constant text serves as the column's heading.
        Fixed("txtData31(0)", kLeftBox, 1500, kBoxWidth)->setText("Value");
        AddLabel("lblParameter(1)", " Parameter", kRightLabel, 240, 1695);
        Fixed("txtData31(34)", kRightBox, 240, kBoxWidth)->setText("Value");

        // The left column's rows from 1800, the right column's from 540.
        int row = 0;
        // Hands out the next row of the left column: it adds the label and returns the row's top
        // for the control beside it. Since row is raised while top is computed, the label names
        // count from 1: the first call gives 1800 and lblFi31Left(1), the second 2070 and
        // lblFi31Left(2).
        const auto left = [&](const char* caption) {
            const int top = 1800 + kRowStep * row++;
            AddLabel(QString("lblFi31Left(%1)").arg(row), caption, kLeftLabel, top, 1695);
            return top;
        };
        const auto box = [&](int i) { return &FI31Boxes[static_cast<std::size_t>(i)]; };
        // The order of these calls is the order on the screen, and a control calls left just once,
        // as that moves the row on. The box index follows FI31Boxes, not the row, so after the
        // tendency list box 8 stands in the tenth row.
        AddBox(*box(0), kLeftBox, left("Average Wind Speed"), kBoxWidth);
        AddBox(*box(1), kLeftBox, left("Wind Gust"), kBoxWidth);
        AddBox(*box(2), kLeftBox, left("Wind Direction"), kBoxWidth);
        AddBox(*box(3), kLeftBox, left("Wind Gust Direction"), kBoxWidth);
        AddBox(*box(4), kLeftBox, left("Air temperature"), kBoxWidth);
        AddBox(*box(5), kLeftBox, left("Relative humidity"), kBoxWidth);
        AddBox(*box(6), kLeftBox, left("Dew Point"), kBoxWidth);
        AddBox(*box(7), kLeftBox, left("Air Pressure"), kBoxWidth);
        AddList(AirPressTendList, TrendItems(), kLeftBox, left("Air Pressure Tendency"), kListWidth);
        AddBox(*box(8), kLeftBox, left("Horizontal visibilty"), kBoxWidth);
        // A check box carries its own caption, so it takes its row without left: row 10, top 1800
        // + 10 * 270 = 4500. No label gets the number 11.
        chkMaxRangeOfEquipment =
            Place(new QCheckBox("Max range of equipment (>x.x nmile)", this), "chkMaxRangeOfEquipment",
                  kLeftLabel, 1800 + kRowStep * row++, 3075, kLabelHeight);
        // clicked comes from the user's click and not from setChecked, so SetUp can show the flag
        // without storing it again.
        connect(chkMaxRangeOfEquipment, &QCheckBox::clicked, this,
                [this](bool ticked) { chkMaxRangeOfEquipment_Click(Entry(), ticked); });
        AddList(PrecipitationList, PrecipitationItems(), kLeftBox, left("Precipitation (type)"), kListWidth);
        AddBox(*box(9), kLeftBox, left("Water level (incl tide)"), kBoxWidth);
        AddList(WaterLevelTrendList, TrendItems(), kLeftBox, left("Water level trend"), kListWidth);

        // left and right share this counter by reference, so it must go back to 0 before the first
        // right row at 540.
        row = 0;
        const auto right = [&](const char* caption) {
            const int top = 540 + kRowStep * row++;
            AddLabel(QString("lblFi31Right(%1)").arg(row), caption, kRightLabel, top, 1695);
            return top;
        };
        const char* captions[] = {"Surface Current",      "Surface current Dir", "Current Speed #2",
                                  "Current Direction #2", "Measuring Level #2",  "Current Speed #3",
                                  "Current Direction #3", "Measuring Level #3",  "Significant Wave Hgt",
                                  "Wave Period",          "Wave Direction",      "Swell Height",
                                  "Swell Period",         "Swell Direction"};
        // Captions 0 to 13 go with boxes 10 to 23: Swell Height, i = 11, is box 21 at 540 + 11 *
        // 270 = 3510.
        for (int i = 0; i < 14; ++i) AddBox(*box(10 + i), kRightBox, right(captions[i]), kBoxWidth);
        AddList(SeaStateList, SeaStateItems(), kRightBox, right("Sea State"), kListWidth);
        AddBox(*box(24), kRightBox, right("Water Temperature"), kBoxWidth);
        AddBox(*box(25), kRightBox, right("Salinity"), kBoxWidth);
        AddList(IceList, IceItems(), kRightBox, right("Ice"), kListWidth);

        // Stands below both columns, whose last rows start at 5310 on the left and 5130 on the
        // right.
        cmdRandom31 = Button(this, "cmdRandom31", "Fill with random data", kLeftLabel, 5700, 1935);
        AddLabel("lblNotApplicable31", "Double click text box to set n/a", kRightLabel, 5820, 2760);
        connect(cmdRandom31, &QPushButton::clicked, this, [this] {
            cmdRandom31_Click(Entry());
            ShowStored();
        });
    }

    void SetUp() override {
        txtLat->setText(Q(FI31PositionText(Entry(), "LAT")));
        txtLon->setText(Q(FI31PositionText(Entry(), "LON")));
        // SetUp_FI31 returns the text for the date button. It runs before ShowFields, so that the
        // fields are shown from the entry as it leaves it.
        cmdDate->setText(Q(SetUp_FI31(Entry())));
        ShowFields();
        // Silences the check box until SetUp returns, so that showing the stored flag does not
        // pass for input.
        const QSignalBlocker block(chkMaxRangeOfEquipment);
        chkMaxRangeOfEquipment->setChecked(Entry().Record().Met.VisibilityMaxRange);
    }

  private:
    FieldEntry& Entry() { return editor.Engine().Entry; }

    // A box that takes no input.
    QLineEdit* Fixed(const char* name, int left, int top, int width) {
        QLineEdit* b = Box(this, name, left, top, width);
        // Disabled, the box gets no key or mouse input, yet code can still set its text.
        b->setEnabled(false);
        return b;
    }

    // Kept because SetUp fills these controls itself; the boxes and lists made from a spec are
    // left to ShowFields.
    QLineEdit* txtLat = nullptr;
    QLineEdit* txtLon = nullptr;
    QPushButton* cmdDate = nullptr;
    QCheckBox* chkMaxRangeOfEquipment = nullptr;
    QPushButton* cmdRandom31 = nullptr;
};

}  // namespace

FiPanel* MakeFI31Panel(frmBinaryMessageIMO289& editor, QWidget* parent) {
    return new FI31Panel(editor, parent);
}

}  // namespace kw
