// The FI 27/28 panel: the route's header over up to 16 waypoint rows, shown
// by the waypoint count. Hidden rows keep their place and their values.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "asm_editor/editor.h"
#include "asm_editor/fi27_route.h"
#include "asm_editor/frmBinaryMessageIMO289.h"
#include "asm_editor/frmEditorWidgets.h"
#include "asm_editor/frmFiPanel.h"
#include "asm_editor/frmFiPanelRouteText.h"

namespace kw {

using namespace asm_widgets;

namespace {

constexpr int kLeft = 120;
constexpr int kValueLeft = 2640, kValueWidth = 855;
constexpr int kListWidth = 3480;
// Row 16 starts at 3000 + 15 * 240 = 6600, clear of the hint at 6960; more rows would need the
// controls below moved.
constexpr int kFirstRowTop = 3000, kRowStep = 240;

class FI27Panel : public FiPanel {
  public:
    FI27Panel(frmBinaryMessageIMO289& e, QWidget* parent) : FiPanel(e, *Find_FIPanel(27), parent) {
        AddLabel("Label27(0)", "Message Linkage ID (max 1023)", kLeft, 270, 2415);
        AddBox(FI27Boxes[0], kValueLeft, 240, kValueWidth);
        AddLabel("Label27(1)", "Sender classification", kLeft, 540, 2415);
        AddList(SenderClassList, SenderClassItems(), kLeft, 780, kListWidth);
        AddLabel("Label27(2)", "Route type", kLeft, 1080, 2415);
        AddList(RouteTypeList, RouteTypeItems(), kLeft, 1320, kListWidth);

        AddLabel("Label27(3)", "Start date and time", kLeft, 1620, 2415);
        // Puts a label and its list on one line, the label 30 lower. The left pair ends at 120 +
        // 840 + 735 = 1695, short of the right one at 1860.
        const auto utcList = [&](int i, UTCPart part, const char* caption, int left, int top) {
            AddLabel(QString("lblUTC27(%1)").arg(i), caption, left, top + 30, 840);
            AddList(FI27UTCLists[static_cast<std::size_t>(i)], UTCListItems(part), left + 840, top, 735);
        };
        utcList(0, UTCPart::Month, "UTC Month", kLeft, 1860);
        utcList(1, UTCPart::Day, "UTC Day", 1860, 1860);
        utcList(2, UTCPart::Hour, "UTC Hour", kLeft, 2160);
        utcList(3, UTCPart::Minute, "UTC Min", 1860, 2160);

        AddLabel("Label27(4)", "Duration minutes (max 262142)", kLeft, 2490, 2415);
        AddBox(FI27Boxes[1], kValueLeft, 2460, kValueWidth);
        AddLabel("Label27(5)", "Number of Waypoints", kLeft, 2760, 2415);
        // Qt calls slots in the order they were connected, so ShowRows finds the count that the
        // list's own slot has just stored.
        cmbNoOfWP = AddList(NoOfWPList, NoOfWPItems(), kValueLeft, 2730, kValueWidth);
        // After the list's own store.
        connect(cmbNoOfWP, &QComboBox::activated, this, [this] { ShowRows(); });

        for (int i = 1; i <= MaxWaypoints; ++i) {
            const int top = kFirstRowTop + kRowStep * (i - 1);
            // Waypoints count from 1, rows_ and the box tables from 0: waypoint 3 uses index 2 and
            // stands at 3480.
            const auto spec = static_cast<std::size_t>(i - 1);
            Row& r = rows_[spec];
            r.No = AddLabel(Indexed("lblWPNo", i), WaypointCaption(i), kLeft, top, 240);
            r.LatLabel = AddLabel(Indexed("lblWPLat", i), "Lat", 360, top, 360);
            r.Lat = AddBox(FI27WPLatBoxes[spec], 720, top, 1215);
            r.LonLabel = AddLabel(Indexed("lblWPLon", i), "Lon", 1920, top, 360);
            r.Lon = AddBox(FI27WPLonBoxes[spec], 2280, top, 1332);
        }

        AddLabel("lblNotApplicable(7)", "Double click text box to set n/a", kLeft, 6960, 3000);
        cmdRandom27 = Button(this, "cmdRandom27", "Fill with random data", kLeft, 7200, 2175);
        cmdRandom27->resize(cmdRandom27->width(), Px(375));
        // The fill may change the number of waypoints, and setting a combo box from code does not
        // send activated, so ShowRows has to be called here as well. SetUp calls it for the same
        // reason.
        connect(cmdRandom27, &QPushButton::clicked, this, [this] {
            cmdRandom27_Click(editor.Engine().Entry);
            ShowStored();
            ShowRows();
        });
    }

    void SetUp() override {
        ShowFields();
        ShowRows();
    }

  private:
    // Rows 1 to the count are shown, the others hidden.
    void ShowRows() {
        // The count is asked of the entry, not read from the list's text. With n = 3, rows 1 to 3
        // show and the rest hide; with 0 no row shows.
        const int n = ShownWaypoints(editor.Engine().Entry);
        for (int i = 1; i <= MaxWaypoints; ++i) {
            const Row& r = rows_[static_cast<std::size_t>(i - 1)];
            // The casts give the braced list one element type; with labels and line edits mixed it
            // could not be deduced.
            for (QWidget* w : {static_cast<QWidget*>(r.No), static_cast<QWidget*>(r.LatLabel),
                               static_cast<QWidget*>(r.Lat), static_cast<QWidget*>(r.LonLabel),
                               static_cast<QWidget*>(r.Lon)})
                w->setVisible(i <= n);
        }
    }

    // One waypoint's controls, kept together so that ShowRows can show or hide the line as a
    // whole. The pointers do not own the widgets.
    struct Row {
        QLabel* No = nullptr;
        QLabel* LatLabel = nullptr;
        QLineEdit* Lat = nullptr;
        QLabel* LonLabel = nullptr;
        QLineEdit* Lon = nullptr;
    };
    // Filled in the constructor, before SetUp can call ShowRows, which uses the pointers without a
    // null check.
    std::array<Row, MaxWaypoints> rows_{};
    QComboBox* cmbNoOfWP = nullptr;
    QPushButton* cmdRandom27 = nullptr;
};

}  // namespace

FiPanel* MakeFI27Panel(frmBinaryMessageIMO289& editor, QWidget* parent) {
    return new FI27Panel(editor, parent);
}

}  // namespace kw
