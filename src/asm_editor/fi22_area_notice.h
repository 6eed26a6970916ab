#pragma once
// FI 22/23, the area notice, without its window: the header and the first
// sub-area (the station's own) on the entry engine, the frame each shape
// shows, random content, and the nine further sub-areas (one program-wide
// set, SubAreas) with the choice between the user's and random ones.
#include <array>
#include <string>
#include <vector>

#include "asm_editor/field_entry.h"
#include "core/binary_blocks.h"

namespace kw {

// A text box of a shape's frame and the label beside it.
struct ShapeBox {
    Integer Shape;  // an AreaShape value: the frame it sits in
    const char* Label;
    FieldSpec Spec;
};

// The lists of a shape's frame: its precision ("0" to "4") and scale
// factor ("1" to "1000"), both stored as the item's index.
enum class ShapeListKind { Precision, ScaleFactor };
struct ShapeList {
    Integer Shape;
    ShapeListKind Kind;
    ListSpec Spec;
};
const char* ShapeListLabel(ShapeListKind Kind);
std::vector<std::string> ShapeListItems(ShapeListKind Kind);

// ---- The header and the first sub-area -----------------------------------

// txtData22(0) and (1): the message linkage ID and the duration.
extern const std::array<FieldSpec, 2> FI22HeaderBoxes;
// txtData22(2) to (23), in the frames frmSubArea(0), (1), (2), (3) and (5):
// one position, radius, set of points and scale factor serve every shape.
extern const std::array<ShapeBox, 22> FI22ShapeBoxes;
// cmbPrecition(0) to (2) and cmbScaleFactor(0) to (3).
extern const std::array<ShapeList, 7> FI22ShapeLists;
extern const ListSpec NoticeDescriptionList;        // cmbNoticeDescription
extern const std::array<ListSpec, 4> FI22UTCLists;  // cmbUTC22(0) to (3)
extern const ListSpec TypeOfSubAreaList;            // cmbTypeOfSubArea

// " 0 -Caution Area:Marine mammals habitat" .. " 127 -n/a (default)".
std::vector<std::string> NoticeDescriptionItems(const Global_Module& g);
// "0-Circle or point" .. "5-Associated text".
std::vector<std::string> SubAreaTypeItems();

// The frame of the first sub-area that shows a shape: the polygon shares
// the polyline's frame (3), whose caption then names the polygon.
int FirstSubAreaFrame(Integer Shape);
std::string PointsFrameCaption(Integer Shape);
// The frames of the tabs, one per shape.
std::string SubAreaFrameCaption(Integer Shape);

// Fills the header and every shape's fields of the first sub-area. The
// position lies within a degree north and east of the station, on the globe.
void cmdRandom22_Click(FieldEntry& e);

// ---- The further sub-areas ------------------------------------------------

inline constexpr int NoOfSubAreaTabs = MaxSubAreas;
inline constexpr int NoOfSubAreaTabBoxes = 30;

// Tab k (0-8, captioned k + 2) edits SubAreas(k + 1): its boxes, its
// precision and scale lists, and its type list cmbXTypeOfSubArea(k). The
// boxes store only a changed text, and a double-click sets nothing.
extern const std::array<std::array<ShapeBox, NoOfSubAreaTabBoxes>, NoOfSubAreaTabs> SubAreaTabBoxes;
extern const std::array<std::array<ShapeList, 8>, NoOfSubAreaTabs> SubAreaTabLists;
extern const std::array<ListSpec, NoOfSubAreaTabs> SubAreaTypeLists;

extern const ListSpec RandomSubAreasList;        // cmbRandomSubAreas: NoOfSubAreas
extern const ListSpec TypeOfRandomSubAreasList;  // cmbTypeOfRandomSubAreas: RndSubAreaType
std::vector<std::string> RandomSubAreasItems();  // "0" to "9"
std::vector<std::string> TypeOfRandomSubAreasItems();

// Only the tabs of the sub-areas sent can be opened; the choice between
// random and the user's own is open while any are sent.
bool SubAreaTabEnabled(const Global_Module& g, int Tab);
bool SubAreaOptionsEnabled(const Global_Module& g);
// optAdditionalSubAreas: 0 "Random", 1 "User controlled".
void optAdditionalSubAreas_Click(FieldEntry& e, int Index);

// The widths (twips) of the editor and the panel: widened by the tab
// control for the user's own sub-areas, else the editor's width when it
// opened (BaseWidth) and the panel's designed width.
struct AreaNoticeWidths {
    int Window;
    int Panel;
};
AreaNoticeWidths AreaNoticeLayout(const Global_Module& g, int TabWidth, int BaseWidth,
                                  int DesignedPanelWidth);

}  // namespace kw
