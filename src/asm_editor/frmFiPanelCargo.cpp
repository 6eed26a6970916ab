// The FI 25 panel: the total amount and its unit, the count of cargo rows,
// and a frame of 28 rows that shows as many as the count, each with the
// detail boxes its code asks.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <array>

#include "asm_editor/editor.h"
#include "asm_editor/fi25_cargo.h"
#include "asm_editor/frmBinaryMessageIMO289.h"
#include "asm_editor/frmEditorWidgets.h"
#include "asm_editor/frmFiPanel.h"
#include "asm_editor/frmFiPanelsPortShip.h"
#include "core/global_module.h"

namespace kw {

using namespace asm_widgets;

namespace {

constexpr int kFrameLeft = 60, kFrameTop = 960, kFrameWidth = 7455;
// Columns of a row in the frame: number, code, IMDG class, UN number, BC
// class, oil type, category.
constexpr int kNumberLeft = 120, kNumberWidth = 480;
constexpr int kCodeLeft = 600, kCodeWidth = 1935;
constexpr int kIMDGLeft = 2580, kIMDGWidth = 900;
constexpr int kUNLeft = 3525, kUNWidth = 690;
constexpr int kBCLeft = 4260, kBCWidth = 900;
constexpr int kOilLeft = 5205, kOilWidth = 1245;
constexpr int kCategoryLeft = 6495, kCategoryWidth = 900;

// "     7": the row number right-aligned in six characters.
std::string RowNumber(int i) {
    std::string s = std::to_string(i);
    return std::string(6 - s.size(), ' ') + s;
}

class FI25Panel : public PortShipPanel {
  public:
    FI25Panel(frmBinaryMessageIMO289& e, QWidget* parent)
        : PortShipPanel(e, 25, SetUp_FI25, parent), panelHeight_(Find_FIPanel(25)->Height) {
        AddLabel("lblCargoUnit", "Unit of Dangeorus Cargo", 120, 300, 1800);
        AddList(CargoUnitList, CargoUnitItems(), 1920, 300, 1695);
        AddLabel("lblTotalAmount", "Total Amount of D Cargo", 3720, 300, 1860);
        AddBox(TotalAmountBox, 5640, 300, 855);
        AddLabel("lblNoOfCargoTypes", "No. of cargo types", 120, 600, 1800);
        QComboBox* count = AddList(NoOfCargoTypesList, NoOfCargoTypesItems(), 1920, 600, 735);
        connect(count, &QComboBox::activated, this, [this] {
            NoOfCargoTypesPicked(Entry());
            ShowMore();
        });

        frmCargoCodes = Place(new QGroupBox("Cargo types, up to 28 different ", this), "frmCargoCodes",
                              kFrameLeft, kFrameTop, kFrameWidth, CargoFrameHeight(1));
        const std::pair<int, const char*> headings[] = {
            {kNumberLeft, "Cargo"},      {kCodeLeft, "Type of code"}, {kIMDGLeft, " IMDG class"},
            {kUNLeft, " UN No."},        {kBCLeft, " BC class"},      {kOilLeft, " Type of oil"},
            {kCategoryLeft, " Category"}};
        const int widths[] = {kNumberWidth, kCodeWidth, kIMDGWidth,    kUNWidth,
                              kBCWidth,     kOilWidth,  kCategoryWidth};
        for (int k = 0; k < 7; ++k)
            Label(frmCargoCodes, Indexed("lblCargoHeading", k), headings[k].second, headings[k].first, 240,
                  widths[k]);
        for (int i = 1; i <= NoOfCargoRows; ++i) AddRow(i);

        lblNotApplicable25 = AddLabel("lblNotApplicable25", "Double click text box to set n/a", 120, 0, 3000);
        cmdRandom25 = AddRandomButton("cmdRandom25", cmdRandom25_Click, 3240, 0);
    }

  private:
    struct Row {
        QLabel* number;
        QComboBox *code, *imdg, *bc, *oil, *category;
        QLineEdit* un;
    };

    void AddRow(int i) {
        const CargoRowLists& l = CargoRows[static_cast<std::size_t>(i - 1)];
        const int top = 480 + 240 * (i - 1);
        QWidget* f = frmCargoCodes;
        Row r{};
        r.number = Label(f, Indexed("lblCargoCode", i), RowNumber(i), kNumberLeft, top, kNumberWidth);
        r.code = AddList(l.Code, CargoCodeItems(), kCodeLeft, top, kCodeWidth, f);
        r.imdg = AddList(l.IMDG, IMDGClassItems(), kIMDGLeft, top, kIMDGWidth, f);
        r.un = AddBox(UNBoxes[static_cast<std::size_t>(i - 1)], kUNLeft, top, kUNWidth, f);
        r.bc = AddList(l.BC, BCClassItems(), kBCLeft, top, kBCWidth, f);
        r.oil = AddList(l.OilType, OilTypeItems(), kOilLeft, top, kOilWidth, f);
        r.category = AddList(l.Category, MarpolCategoryItems(), kCategoryLeft, top, kCategoryWidth, f);
        // A code or a BC class changes which detail boxes the row shows.
        connect(r.code, &QComboBox::activated, this, [this] { ShowMore(); });
        connect(r.bc, &QComboBox::activated, this, [this] { ShowMore(); });
        rows_[static_cast<std::size_t>(i - 1)] = r;
    }

    // Rows 1 to the count with the details of their codes; the frame as high
    // as the rows shown, the hint and the button under it.
    void ShowMore() override {
        const DangerousCargo25Data& c = Entry().Record().DGCargo25;
        const int n = c.CargoCount;
        for (int i = 1; i <= NoOfCargoRows; ++i) {
            const Row& r = rows_[static_cast<std::size_t>(i - 1)];
            const bool shown = i <= n;
            const CargoRowDetails d = CargoDetails(c, i);
            {  // a picked count may have reset this code
                const QSignalBlocker block(r.code);
                const int code = Entry().ListIndex(CargoRows[static_cast<std::size_t>(i - 1)].Code);
                r.code->setCurrentIndex(code < r.code->count() ? code : -1);
            }
            r.number->setVisible(shown);
            r.code->setVisible(shown);
            r.imdg->setVisible(shown && d.IMDG);
            r.un->setVisible(shown && d.UN);
            r.bc->setVisible(shown && d.BC);
            r.oil->setVisible(shown && d.OilType);
            r.category->setVisible(shown && d.Category);
        }
        const int height = CargoFrameHeight(n);
        frmCargoCodes->resize(frmCargoCodes->width(), Px(height));
        // Under the frame, but within the panel when all 28 rows show.
        const int below = std::min(kFrameTop + height + 100, panelHeight_ - kButtonHeight - 60);
        lblNotApplicable25->move(Px(120), Px(below + 120));
        cmdRandom25->move(Px(3240), Px(below));
    }

    int panelHeight_;
    QGroupBox* frmCargoCodes = nullptr;
    QLabel* lblNotApplicable25 = nullptr;
    QPushButton* cmdRandom25 = nullptr;
    std::array<Row, NoOfCargoRows> rows_{};
};

}  // namespace

FiPanel* MakeFI25Panel(frmBinaryMessageIMO289& editor, QWidget* parent) {
    return new FI25Panel(editor, parent);
}

}  // namespace kw
