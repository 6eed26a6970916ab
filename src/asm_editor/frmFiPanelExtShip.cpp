// The FI 24 panel: ten boxes in a column with the code lists beside them,
// and the 26 SOLAS equipment items in a frame below.
#include <QGroupBox>
#include <QPushButton>

#include "asm_editor/editor.h"
#include "asm_editor/fi24_ext_ship.h"
#include "asm_editor/frmBinaryMessageIMO289.h"
#include "asm_editor/frmEditorWidgets.h"
#include "asm_editor/frmFiPanel.h"
#include "asm_editor/frmFiPanelsPortShip.h"
#include "core/global_module.h"

namespace kw {

using namespace asm_widgets;

namespace {

// Positions are in design units. The ten boxes start at 240 and stand 255 apart, so the last
// begins at 240 + 9 * 255 = 2535.
constexpr int kRowTop = 240, kRowStep = 255;
constexpr int kListLeft = 4680, kListWidth = 1695;
// The ice class's long texts take the row under the boxes.
constexpr int kIceClassTop = kRowTop + 10 * kRowStep + 60;
// The SOLAS frame: two columns of 13 lists, each right of its label.
constexpr int kFrameTop = kIceClassTop + 330, kSOLASRows = 13, kSOLASTop = 240, kSOLASStep = 240;
// The first list's offset, 13 list rows and a margin: 240 + 13 * 240 + 90 = 3450.
constexpr int kFrameHeight = kSOLASTop + kSOLASRows * kSOLASStep + 90;

// The constructor builds the controls and leaves their values to PortShipPanel::SetUp, which runs
// SetUp_FI24 and then shows the fields.
class FI24Panel : public PortShipPanel {
  public:
    FI24Panel(frmBinaryMessageIMO289& e, QWidget* parent) : PortShipPanel(e, 24, SetUp_FI24, parent) {
        // Caption i belongs to FI24Boxes[i], so the two must keep the same order, and the loop's
        // count of ten must fit both.
        const char* captions[] = {"Message Linkage ID (max 1023)",
                                  "Air Draught",
                                  "Last Port of Call      UN LOCODE (5 char)",
                                  "Next Port of Call",
                                  "Second Port of Call",
                                  "Shaft Horse Power",
                                  "Gross Tonnage",
                                  "Bunker Oil in tonnes",
                                  "Nr of persons on board",
                                  "Lloyd's ship type    STATCODE 5   (7 char)"};
        for (int i = 0; i < 10; ++i) {
            const int top = kRowTop + kRowStep * i;
            AddLabel(Indexed("lblFi24", i), captions[i], 120, top, 3240);
            AddBox(FI24Boxes[static_cast<std::size_t>(i)], 3360, top, 1095);
        }

        Global_Module& g = editor.Engine().Entry.Global();
        // A list takes two box rows, its caption on the first and the list itself on the second.
        // Row 4 has its caption at 240 + 2 * 255 * 4 = 2280 and its list at 2535, level with the
        // tenth box.
        const auto list = [&](int row, const char* name, const char* caption, const ListSpec& l,
                              const std::vector<std::string>& items) {
            const int top = kRowTop + 2 * kRowStep * row;
            AddLabel(name, caption, kListLeft, top, kListWidth);
            AddList(l, items, kListLeft, top + kRowStep, kListWidth);
        };
        list(0, "lblVHFChannel", "VHF Working Channel", VHFChannelList, VHFChannelItems());
        list(1, "lblBallast", "Laden or Ballast", LadenBallastList, LadenBallastItems());
        list(2, "lblHeavyOil", "Heavy fuel Oil", HeavyOilList, FuelOilItems());
        list(3, "lblLightOil", "Light fuel Oil", LightOilList, FuelOilItems());
        list(4, "lblDiesel", "Diesel", DieselList, FuelOilItems());
        AddLabel("lblIceClass", "Ice class", 120, kIceClassTop, 1200);
        AddList(IceClassList, IceClassItems(g), 1380, kIceClassTop, 4995);

        // The SOLAS labels and lists are placed relative to this frame, which is why they are
        // given it as parent.
        auto* frame = Place(new QGroupBox("SOLAS Equipment status", this), "frmSOLAS", 60, kFrameTop, 6375,
                            kFrameHeight);
        for (int i = 1; i <= NoOfSOLASLists; ++i) {
            // Items 1 to 13 go left and 14 to 26 right: item 14 has (14 - 1) / 13 = 1 with
            // remainder 0, so it heads the right column at left 3240, top 240.
            const int left = (i - 1) / kSOLASRows == 0 ? 120 : 3240;
            const int top = kSOLASTop + kSOLASStep * ((i - 1) % kSOLASRows);
            Label(frame, Indexed("lblSOLAS", i), SOLASLabel(i), left, top, 1335);
            // SOLASLabel counts from 1 like the loop, the SOLASLists array from 0.
            AddList(SOLASLists[static_cast<std::size_t>(i - 1)], SOLASStatusItems(), left + 1335, top, 1695,
                    frame);
        }

        // Derived from the frame, so a change to the row constants moves the button too; now 3180
        // + 3450 + 120 = 6750.
        const int below = kFrameTop + kFrameHeight + 120;
        AddRandomButton("cmdRandom24", cmdRandom24_Click, 120, below);
        AddLabel("lblNotApplicable(2)", "Double click text box to set n/a", 2280, below + 120, 3000);
    }
};

}  // namespace

FiPanel* MakeFI24Panel(frmBinaryMessageIMO289& editor, QWidget* parent) {
    return new FI24Panel(editor, parent);
}

}  // namespace kw
