#pragma once
// What the engine writes into the object table: one grid per kind of
// user-controlled object, row 0 the headers, then one row per active object
// of the kind in slot order. The table window shows the cells it is given
// through the host.
#include <string>

namespace kw {

struct Global_Module;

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
}

// Rows below the header row: the active objects of the grid's kind.
int TableGridRows(const Global_Module& g, TableGrid::Value grid);

// Writes the text of a cell. A row the grid does not have is refused: false,
// and nothing is written.
bool Set_TableCell(Global_Module& g, TableGrid::Value grid, int row, int col, const std::string& text);

}  // namespace kw
