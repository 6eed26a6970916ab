#pragma once
// The object table's grids: one per kind of user-controlled object, row 0
// the headers, then one row per active object of the kind in slot order. The
// engine keeps every cell's text and colour, the grids' sizes and the
// window's layout in twips (ObjectTableState); the table window shows them.
// The rebuild (Init_Tables) writes everything; between rebuilds the tick,
// the transmitters and the object windows write single cells.
#include <optional>
#include <string>
#include <vector>

#include "core/vb_types.h"

namespace kw {

struct Global_Module;
struct AISObject;

namespace TableGrid {
enum Value : int {
    hfgAISVessels = 1,  // Class A, row = slot
    hfgBaseStation,     // row = slot - 10
    hfgSARAircraft,     // row = slot - 15
    hfgClassB,          // row = slot - 18
    hfgNavAid,          // row = slot - 21
    hfgAIS_SART,        // row = slot - 24
    hfgLongrange,       // row = slot - 27
};
inline constexpr int First = hfgAISVessels, Last = hfgLongrange;
}  // namespace TableGrid

// Text colours as the grids take them (BGR numbers).
inline constexpr Long kCellBlack = 0;
inline constexpr Long kCellGreen = 0x00FF00;
inline constexpr Long kCellRed = 0x0000FF;
inline constexpr Long kCellBlue = 0xFF0000;

struct TableCell {
    std::string Text;
    Long ForeColor = kCellBlack;
    bool operator==(const TableCell&) const = default;
};

// One grid as the rebuild leaves it and the writers change it. Sizes in twips.
struct TableGridState {
    int Rows = 1;  // the header row included
    int Cols = 0;
    std::vector<std::vector<TableCell>> Cells;  // [row][col]
    std::vector<int> ColWidth;
    int FixedRows = 0, FixedCols = 0;
    int Left = 120, Top = 0, Width = 0, Height = 0;
    bool Visible = false;
    // Cells written since the view last took them: rows and columns from
    // the first to the last, or none (DirtyFirstRow > DirtyLastRow).
    int DirtyFirstRow = 1, DirtyLastRow = 0, DirtyFirstCol = 0, DirtyLastCol = 0;

    const TableCell& Cell(int row, int col) const;
};

// The window's places that the layout sets, and its grids.
struct ObjectTableState {
    ObjectTableState();
    VBArray<TableGridState, TableGrid::First, TableGrid::Last> Grids;
    // Height of a grid row in twips (the grids' row 0): the window sets it
    // from its font before the first rebuild.
    int RowHeight = 240;
    int Width = 13800, Height = 11160;
    int cmdVTSTargetsLeft = 9240, cmdVTSTargetsTop = 6000;
    bool cmdVTSTargetsVisible = false;
    int lblInstructionsLeft = 1440, lblInstructionsTop = 5040;
};

// The kind behind a grid: its slots, its count and the rules of its grid.
struct TableKind {
    TableGrid::Value grid;
    int firstSlot;                  // slot of row 1
    int maxCount;                   // slots of the kind: the count list's last entry
    Integer Global_Module::*count;  // active objects
    bool Global_Module::*useFlag;   // stored "Use..." flag, or nullptr
    bool canBeOwnShip;              // removing the slot clears its own-ship mark
};
const TableKind& TableKindOf(TableGrid::Value grid);

// Rows below the header row: the active objects of the grid's kind.
int TableGridRows(const Global_Module& g, TableGrid::Value grid);

// Writes the text of a cell, and its colour when one is given (otherwise the
// cell keeps its colour). A row or column the grid does not have is refused:
// false, and nothing is written.
bool Set_TableCell(Global_Module& g, TableGrid::Value grid, int row, int col, const std::string& text,
                   std::optional<Long> foreColor = std::nullopt);

// ---- Cell formats --------------------------------------------------------

// "000000000".
std::string NineDigitsCell(Long mmsi);
// The position in the user's format; "n/a" for latitude 91 or longitude 181.
std::string PositionCell(Global_Module& g, double value, const char* kind);
// Class A rate of turn: above 730 "n/a" black, from 709 "stb" green, to -709
// "port" red, else "0.0" green, black at 0, red below.
TableCell ClassARotCell(Global_Module& g, Single rot);
// SAR aircraft and Class B: always "0.0"; green, black at 0, red below.
TableCell PlainRotCell(Global_Module& g, Single rot);
// The cell the rebuild writes into column col of slot's row, or nothing for
// a column it leaves alone.
std::optional<TableCell> RebuildCell(Global_Module& g, TableGrid::Value grid, int row, int col);

// ---- Rebuild and layout ----------------------------------------------------

// Columns, headers, widths and sizes of every grid, the window's layout,
// then every object row from the records; tells the host when done.
void Init_Tables(Global_Module& g);

// The window layout from the grids' sizes and the counts: window width and
// height, the tops of the grids of active kinds, the VTS button, the
// instructions label.
void Layout_ObjectTable(Global_Module& g);

// ---- Opening an object from a grid -------------------------------------------

struct TableClick {
    int slot = 0;     // 0: the header row, nothing to open
    int txtData = 0;  // the object window's field box for the column, 0 none
};
// Mouse-down on a cell: the row's slot becomes CurrentObjectNo and its
// window is marked shown; the window then shows it.
TableClick hfg_MouseDown(Global_Module& g, TableGrid::Value grid, int row, int col);

}  // namespace kw
