#include "table/object_table.h"

#include <algorithm>
#include <cmath>

#include "core/coord_text.h"
#include "core/global_module.h"
#include "core/helpers.h"
#include "core/vb.h"

namespace kw {

namespace {

using A = AISObject;
using G = TableGrid::Value;

constexpr TableKind kKinds[] = {
    {TableGrid::hfgAISVessels, UserSlots::FirstClassA, 10, &Global_Module::NoOfVessels, nullptr, true},
    {TableGrid::hfgBaseStation, UserSlots::FirstBaseStation, 5, &Global_Module::NoOfBaseStations,
     &Global_Module::UseBaseStations, true},
    {TableGrid::hfgSARAircraft, UserSlots::FirstSAR, 3, &Global_Module::NoOfSAR, &Global_Module::UseSAR,
     false},
    {TableGrid::hfgClassB, UserSlots::FirstClassB, 3, &Global_Module::NoOfClassB, &Global_Module::UseClassB,
     true},
    {TableGrid::hfgNavAid, UserSlots::FirstAtoN, 3, &Global_Module::NoOfAtoN, &Global_Module::UseAtoN, false},
    {TableGrid::hfgAIS_SART, UserSlots::FirstSART, 3, &Global_Module::NoOfSART, &Global_Module::UseSART,
     false},
    {TableGrid::hfgLongrange, UserSlots::FirstLongRange, 3, &Global_Module::NoOfLongRange,
     &Global_Module::UseLongRange, false},
};

struct Column {
    const char* header;
    int width;
    int txtData;  // field box of the object window a click puts the cursor in, 0 none
};

// Columns of each grid, its width before the columns are added, and
// whether it gets a fixed row and column once it has an object row.
struct GridLayout {
    std::vector<Column> cols;
    int startWidth;
    bool fixedWithRows;
};

const GridLayout& LayoutOf(G grid) {
    static const GridLayout kLayouts[] = {
        {{{"MMSI", 1000, 0},
          {"Standard Class A vessel", 3200, 0},
          {"Lat", 1500, 1},
          {"Lon", 1500, 2},
          {"SOG", 800, 3},
          {"COG", 800, 4},
          {"HDG", 800, 5},
          {"ROT", 800, 6},
          {"msg 1/sec", 900, 0},
          {"msg 5", 700, 0}},
         100,
         true},
        {{{"MMSI", 1000, 0},
          {"Base Station", 3200, 0},
          {"Lat", 1500, 1},
          {"Lon", 1500, 2},
          {"msg 4/sec", 900, 0}},
         300,
         true},
        {{{"MMSI", 1000, 0},
          {"SAR Aircraft", 3200, 0},
          {"Lat", 1500, 1},
          {"Lon", 1500, 2},
          {"SOG", 800, 3},
          {"COG", 800, 4},
          {"Altitude", 800, 9},
          {"ROT", 800, 6},
          {"msg 9/sec", 900, 0},
          {"msg 5", 700, 0}},
         100,
         true},
        {{{"MMSI", 1000, 0},
          {"Class B vessel", 3200, 0},
          {"Lat", 1500, 1},
          {"Lon", 1500, 2},
          {"SOG", 800, 3},
          {"COG", 800, 4},
          {"HDG", 800, 5},
          {"ROT", 800, 6},
          {"msg 18/sec", 900, 0},
          {"msg 24", 900, 0}},
         100,
         false},
        {{{"MMSI", 1000, 0},
          {"Aid to Navigation", 3200, 0},
          {"Lat", 1500, 1},
          {"Lon", 1500, 2},
          {"msg 21/sec", 900, 0}},
         300,
         false},
        {{{"MMSI", 1000, 0},
          {"AIS-SART", 3200, 0},
          {"Lat", 1500, 1},
          {"Lon", 1500, 2},
          {"SOG", 800, 0},
          {"COG", 800, 0},
          {"msg 1/sec", 900, 0},
          {"msg 14", 900, 0}},
         100,
         false},
        {{{"MMSI", 1000, 0},
          {"Long-range reporting vessel", 3200, 0},
          {"Lat", 1500, 1},
          {"Lon", 1500, 2},
          {"SOG", 800, 3},
          {"COG", 800, 4},
          {" msg 27", 900, 0}},
         100,
         false},
    };
    return kLayouts[grid - TableGrid::First];
}

// The Class A grid counts no more than 21 rows in its height.
constexpr int kClassAMaxHeightRows = 21;
// Grid tops and the window's margins, as designed.
constexpr int kClassATop = 2040;
constexpr int kBelowLastGrid = 800;

void MarkDirty(TableGridState& s, int row, int col) {
    if (s.DirtyFirstRow > s.DirtyLastRow) {
        s.DirtyFirstRow = s.DirtyLastRow = row;
        s.DirtyFirstCol = s.DirtyLastCol = col;
        return;
    }
    s.DirtyFirstRow = std::min(s.DirtyFirstRow, row);
    s.DirtyLastRow = std::max(s.DirtyLastRow, row);
    s.DirtyFirstCol = std::min(s.DirtyFirstCol, col);
    s.DirtyLastCol = std::max(s.DirtyLastCol, col);
}

// Singles keep their own formatting (their shortest decimal form), as the
// tick and the object windows write them.
template <class T>
std::string Picture(Global_Module& g, T v, const char* pattern) {
    return Format(v, pattern, DisplayDecimalSeparator(g));
}

std::string CountCell(Long n) { return Str(n); }

// Not-available values of speed by grid.
bool SOGNotAvailable(G grid, Single sog) {
    switch (grid) {
        case TableGrid::hfgSARAircraft:
            return sog == A::SOGNotAvailableSAR;
        case TableGrid::hfgLongrange:
            return sog == A::SOGNotAvailableLongRange;
        default:
            return sog == A::SOGNotAvailable;
    }
}

// Sets the grid's shape: columns, rows (text of rows that stay is kept, new
// rows start empty), headers, widths and size.
void Shape_Grid(Global_Module& g, G grid) {
    TableGridState& s = g.Table.Grids[grid];
    const GridLayout& l = LayoutOf(grid);
    s.Cols = static_cast<int>(l.cols.size());
    s.Rows = TableGridRows(g, grid) + 1;
    s.Cells.resize(static_cast<std::size_t>(s.Rows));
    for (auto& row : s.Cells) row.resize(static_cast<std::size_t>(s.Cols));
    if (l.fixedWithRows && s.Rows > 1) s.FixedRows = s.FixedCols = 1;
    s.ColWidth.clear();
    s.Width = l.startWidth;
    for (int c = 0; c < s.Cols; ++c) {
        const Column& col = l.cols[static_cast<std::size_t>(c)];
        s.ColWidth.push_back(col.width);
        s.Cells[0][static_cast<std::size_t>(c)].Text = col.header;
        s.Width += col.width;
    }
    const int heightRows = grid == TableGrid::hfgAISVessels ? std::min(s.Rows, kClassAMaxHeightRows) : s.Rows;
    s.Height = g.Table.RowHeight * heightRows + 100;
}

}  // namespace

const TableCell& TableGridState::Cell(int row, int col) const {
    return Cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col));
}

ObjectTableState::ObjectTableState() {
    // Design places: the first two grids shown, the others hidden.
    const int designTops[] = {kClassATop, 5520, 7440, 8160, 8880, 9600, 10440};
    for (int grid = TableGrid::First; grid <= TableGrid::Last; ++grid) {
        Grids[grid].Visible = grid <= TableGrid::hfgBaseStation;
        Grids[grid].Top = designTops[grid - TableGrid::First];
        Grids[grid].Cells.resize(1);
    }
}

const TableKind& TableKindOf(TableGrid::Value grid) { return kKinds[grid - TableGrid::First]; }

int TableGridRows(const Global_Module& g, TableGrid::Value grid) {
    const TableKind& k = TableKindOf(grid);
    return std::clamp<int>(g.*(k.count), 0, k.maxCount);
}

bool Set_TableCell(Global_Module& g, TableGrid::Value grid, int row, int col, const std::string& text,
                   std::optional<Long> foreColor) {
    if (row < 1 || row > TableGridRows(g, grid) || col < 0 ||
        col >= static_cast<int>(LayoutOf(grid).cols.size()))
        return false;
    TableGridState& s = g.Table.Grids[grid];
    // The grid has the row once the table has been built for the count.
    if (row < s.Rows && col < s.Cols) {
        TableCell& c = s.Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
        // Most cells are written again each second with what they show: only
        // a change needs painting.
        if (c.Text != text || (foreColor && c.ForeColor != *foreColor)) {
            c.Text = text;
            if (foreColor) c.ForeColor = *foreColor;
            MarkDirty(s, row, col);
        }
    }
    g.host->SetTableCell(grid, row, col, text);
    return true;
}

// ---- Cell formats --------------------------------------------------------

std::string NineDigitsCell(Long mmsi) { return Format(mmsi, "000000000"); }

std::string PositionCell(Global_Module& g, double value, const char* kind) {
    const bool lat = std::string_view(kind) == "LAT";
    if (lat ? value == A::LatNotAvailable : value == A::LonNotAvailable) return "n/a";
    return LatLon_To_Text(g, value, kind);
}

TableCell ClassARotCell(Global_Module& g, Single rot) {
    const Long color = rot > 0 ? kCellGreen : (rot < 0 ? kCellRed : kCellBlack);
    if (std::fabs(rot) < 709) return {Picture(g, rot, "0.0"), color};
    if (rot > 730) return {"n/a", kCellBlack};
    if (rot > 708) return {"stb", kCellGreen};
    // At or below -709 (a magnitude above 730 in the negative also reads "port").
    return {"port", kCellRed};
}

TableCell PlainRotCell(Global_Module& g, Single rot) {
    return {Picture(g, rot, "0.0"), rot > 0 ? kCellGreen : (rot < 0 ? kCellRed : kCellBlack)};
}

std::optional<TableCell> RebuildCell(Global_Module& g, TableGrid::Value grid, int row, int col) {
    const int slot = TableKindOf(grid).firstSlot + row - 1;
    const A& o = g.AISObjects[slot];
    const bool vessel = grid == TableGrid::hfgAISVessels || grid == TableGrid::hfgClassB;
    auto text = [](std::string t) { return std::optional<TableCell>(TableCell{std::move(t)}); };
    switch (col) {
        case 0:
            return text(NineDigitsCell(o.MMSI));
        case 1:
            if (grid == TableGrid::hfgLongrange) return text("Long-range vessel" + CountCell(row));
            if (grid == TableGrid::hfgNavAid) return text(o.Name + o.NameExtension);
            if (o.OwnShip && (vessel || grid == TableGrid::hfgAIS_SART)) return text(o.Name + " (Own ship)");
            return text(o.Name);
        case 2:
            return text(PositionCell(g, o.Lat, "LAT"));
        case 3:
            return text(PositionCell(g, o.Lon, "LON"));
        default:
            break;
    }
    switch (grid) {
        case TableGrid::hfgBaseStation:
            return text(CountCell(o.TxCount[4]));
        case TableGrid::hfgNavAid:
            return text(CountCell(o.TxCount[21]));
        case TableGrid::hfgAIS_SART:
            if (col == 6) return text(CountCell(o.TxCount[1]));
            return std::nullopt;
        case TableGrid::hfgLongrange:
            if (col == 4) return text(SOGNotAvailable(grid, o.SOG) ? "n/a" : Picture(g, o.SOG, "0"));
            if (col == 5)
                return text(o.COG == A::COGNotAvailableLongRange ? "n/a" : Picture(g, o.COG, "000"));
            return text(CountCell(o.TxCount[27]));
        default:
            break;
    }
    // Class A, SAR aircraft and Class B.
    switch (col) {
        case 4:
            return text(SOGNotAvailable(grid, o.SOG) ? "n/a" : Picture(g, o.SOG, "0.0"));
        case 5:
            return text(o.COG == A::COGNotAvailable ? "n/a" : Picture(g, o.COG, "000.0"));
        case 6:
            if (grid == TableGrid::hfgSARAircraft)
                return text(o.Altitude == A::AltitudeNotAvailable ? "n/a" : Picture(g, o.Altitude, "0000"));
            return text(o.Heading == A::HeadingNotAvailable ? "n/a" : Picture(g, o.Heading, "000"));
        case 7:
            return grid == TableGrid::hfgAISVessels ? ClassARotCell(g, o.ROT) : PlainRotCell(g, o.ROT);
        case 8:
            if (grid == TableGrid::hfgAISVessels) return text(CountCell(o.TxCount[1]));
            if (grid == TableGrid::hfgSARAircraft) return text(CountCell(o.TxCount[9]));
            return text(CountCell(o.TxCount[18]));
        default:
            if (grid == TableGrid::hfgAISVessels) return text(CountCell(o.TxCount[5]));
            if (grid == TableGrid::hfgClassB) return text(CountCell(o.TxCount[24]));
            return std::nullopt;  // the SAR aircraft's "msg 5"
    }
}

// ---- Rebuild and layout ----------------------------------------------------

void Layout_ObjectTable(Global_Module& g) {
    ObjectTableState& t = g.Table;
    const TableGridState& classA = t.Grids[TableGrid::hfgAISVessels];
    t.Width = classA.Width + 1000 + 100;
    t.Height = classA.Top + classA.Height + kBelowLastGrid;
    for (int grid = TableGrid::hfgBaseStation; grid <= TableGrid::Last; ++grid) {
        const G gv = static_cast<G>(grid);
        TableGridState& s = t.Grids[grid];
        if (TableGridRows(g, gv) > 0) {
            t.Height += s.Height;
            s.Top = t.Height - s.Height - kBelowLastGrid;
        }
        if (gv == TableGrid::hfgBaseStation) {
            // Beside the base stations, whose base station 11 sends the VTS targets.
            if (TableGridRows(g, gv) > 0) {
                t.cmdVTSTargetsTop = s.Top + 200;
                t.cmdVTSTargetsLeft = s.Left + s.Width;
            }
            t.cmdVTSTargetsVisible = TableGridRows(g, gv) > 0;
        }
    }
    t.lblInstructionsTop = t.Height - 700;
}

void Init_Tables(Global_Module& g) {
    for (int grid = TableGrid::First; grid <= TableGrid::Last; ++grid) Shape_Grid(g, static_cast<G>(grid));
    Layout_ObjectTable(g);
    for (int grid = TableGrid::First; grid <= TableGrid::Last; ++grid) {
        const G gv = static_cast<G>(grid);
        TableGridState& s = g.Table.Grids[grid];
        for (int row = 1; row < s.Rows; ++row) {
            for (int col = 0; col < s.Cols; ++col) {
                if (auto cell = RebuildCell(g, gv, row, col)) {
                    TableCell& c = s.Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
                    c.Text = std::move(cell->Text);
                    // Only the rate-of-turn cells get a colour from the rebuild.
                    if (col == 7) c.ForeColor = cell->ForeColor;
                }
            }
        }
        s.DirtyFirstRow = 1;
        s.DirtyLastRow = 0;
    }
    g.host->TableRebuilt();
}

// ---- Opening an object from a grid -------------------------------------------

TableClick hfg_MouseDown(Global_Module& g, TableGrid::Value grid, int row, int col) {
    if (row < 1 || row > TableGridRows(g, grid)) return {};
    TableClick click;
    click.slot = TableKindOf(grid).firstSlot + row - 1;
    const GridLayout& l = LayoutOf(grid);
    if (col >= 0 && col < static_cast<int>(l.cols.size()))
        click.txtData = l.cols[static_cast<std::size_t>(col)].txtData;
    g.CurrentObjectNo = static_cast<Integer>(click.slot);
    g.VesselFormShown[click.slot] = true;
    return click;
}

}  // namespace kw
