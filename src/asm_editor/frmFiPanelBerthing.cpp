// The FI 20 panel: the linkage ID, the berth's length, depth, mooring and
// date, the services available there in a frame of 26 lists, the berth's
// name and its centre position.
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <array>

#include "asm_editor/editor.h"
#include "asm_editor/fi20_berthing.h"
#include "asm_editor/frmBinaryMessageIMO289.h"
#include "asm_editor/frmEditorWidgets.h"
#include "asm_editor/frmFiPanel.h"
#include "asm_editor/frmFiPanelsPortShip.h"

namespace kw {

using namespace asm_widgets;

namespace {

// The services frame: two columns of 13 lists, each right of its label.
constexpr int kFrameTop = 2130, kServiceRows = 13, kServiceTop = 240, kServiceStep = 240;
// 240 + 13 * 240 + 90 = 3450. The last list starts at 3120 and ends at 3375, so 75 twips stay free
// below it. The controls under the frame are placed from this height and move with it.
constexpr int kFrameHeight = kServiceTop + kServiceRows * kServiceStep + 90;

// The overall availability and the single services depend on each other. A pick in either is
// stored by the slot from AddList, then ServiceAvailabilityPicked or ServicePicked works on the
// stored value, and ShowServices brings both sides back on screen. The panel therefore keeps
// pointers to these lists, while the other controls need nothing beyond their binding.
class FI20Panel : public PortShipPanel {
  public:
    FI20Panel(frmBinaryMessageIMO289& e, QWidget* parent) : PortShipPanel(e, 20, SetUp_FI20, parent) {
        AddLabel("lblLinkage20", " Message Linkage ID (max 1023)", 120, 300, 2400);
        // The boxes are taken from FI20Boxes by position: 0 linkage, 1 length, 2 depth, 3 name, 4
        // latitude, 5 longitude. Reordering that table would bind a box to the wrong field.
        AddBox(FI20Boxes[0], 2640, 300, 855);
        AddLabel("lblBerthLength", "Berth length", 120, 600, 1200);
        AddBox(FI20Boxes[1], 1380, 600, 855);
        AddLabel("lblWaterDepth", "Water depth at berth", 2640, 600, 1740);
        AddBox(FI20Boxes[2], 4440, 600, 855);
        AddLabel("lblMooring", " Mooring position", 120, 900, 1500);
        AddList(MooringPositionList, MooringPositionItems(), 1680, 900, 2535);

        AddLabel("lblBerthTime", " Berth date and time", 120, 1200, 1800);
        const char* captions[] = {"UTC Month", "UTC Day", "UTC Hour", "UTC Min"};
        const UTCPart parts[] = {UTCPart::Month, UTCPart::Day, UTCPart::Hour, UTCPart::Minute};
        for (int i = 0; i < 4; ++i) {
            // Starts at 1980, 3120, 4260 and 5400; the last caption ends at 6480, just inside the
            // right edge of the services frame at 6495.
            const int left = 1980 + 1140 * i;
            AddLabel(Indexed("lblUTC20", i), captions[i], left, 1200, 1080);
            AddList(FI20UTCLists[i], UTCListItems(parts[i]), left, 1440, 735);
        }

        AddLabel("lblAvailability", " Service availability", 120, 1800, 1740);
        cmbServiceAvailability =
            AddList(ServiceAvailabilityList, ServiceAvailabilityItems(), 1860, 1800, 2535);
        // Has to be connected after AddList has connected its own slot: Qt calls slots in the
        // order of connection, so the pick is already stored here.
        connect(cmbServiceAvailability, &QComboBox::activated, this, [this] {
            ServiceAvailabilityPicked(Entry());
            ShowServices();
        });

        auto* frame = Place(new QGroupBox("Type of services available", this), "frmServices", 120, kFrameTop,
                            6375, kFrameHeight);
        for (int i = 1; i <= NoOfBerthServices; ++i) {
            // Services count from 1 and fill the left column first: 13 gives column 0 at top 3120,
            // 14 gives column 1 back at top 240. The tables count from 0, hence i - 1 below.
            const int column = (i - 1) / kServiceRows;
            const int top = kServiceTop + kServiceStep * ((i - 1) % kServiceRows);
            // The left lists run from 1500 to 2955, clear of the right labels at 3180; the right
            // lists end at 6315, within the frame's 6375.
            const int labelLeft = column == 0 ? 120 : 3180, labelWidth = column == 0 ? 1380 : 1680;
            Label(frame, Indexed("lblService", i), ServiceLabel(i), labelLeft, top, labelWidth);
            QComboBox* list = AddList(ServiceLists[static_cast<std::size_t>(i - 1)], ServiceStatusItems(),
                                      labelLeft + labelWidth, top, 1455, frame);
            cmbTypeOfService[static_cast<std::size_t>(i - 1)] = list;
            connect(list, &QComboBox::activated, this, [this, i] {
                ServicePicked(Entry(), i);
                ShowServices();
            });
        }

        // 2130 + 3450 + 60 = 5640, the top of the name row; the rows after it are offsets from
        // here.
        const int below = kFrameTop + kFrameHeight + 60;
        AddLabel("lblBerthName", "Name of  berth  (max 20 char)", 120, below, 2400);
        AddBox(FI20Boxes[3], 2640, below, 3735);
        AddLabel("lblCentre", "Centre position", 120, below + 300, 1500);
        AddLabel("lblLat20", "Lat", 1680, below + 300, 300);
        AddBox(FI20Boxes[4], 1980, below + 300, 1695);
        AddLabel("lblLon20", "Lon", 3780, below + 300, 300);
        AddBox(FI20Boxes[5], 4080, below + 300, 1695);
        AddRandomButton("cmdRandom20", cmdRandom20_Click, 120, below + 660);
        AddLabel("lblNotApplicable20", "Double click text box to set n/a", 2280, below + 780, 3000);
    }

  private:
    // The availability and the services after one drove the other.
    void ShowServices() {
        // The pick slots listen to activated, which setCurrentIndex does not emit, so they cannot
        // set each other off. The blocker also keeps the list's other change signals quiet.
        const QSignalBlocker block(cmbServiceAvailability);
        cmbServiceAvailability->setCurrentIndex(Entry().ListIndex(ServiceAvailabilityList));
        // Refreshes all 26 lists, since one pick may have changed several. The pointers are used
        // untested: the constructor must have filled every slot.
        for (std::size_t i = 0; i < cmbTypeOfService.size(); ++i) {
            const QSignalBlocker blockService(cmbTypeOfService[i]);
            cmbTypeOfService[i]->setCurrentIndex(Entry().ListIndex(ServiceLists[i]));
        }
    }

    QComboBox* cmbServiceAvailability = nullptr;
    std::array<QComboBox*, NoOfBerthServices> cmbTypeOfService{};
};

}  // namespace

FiPanel* MakeFI20Panel(frmBinaryMessageIMO289& editor, QWidget* parent) {
    return new FI20Panel(editor, parent);
}

}  // namespace kw
