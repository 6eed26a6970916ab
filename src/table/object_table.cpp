#include "table/object_table.h"

#include "core/global_module.h"

namespace kw {

int TableGridRows(const Global_Module& g, TableGrid::Value grid) {
    switch (grid) {
        case TableGrid::hfgAISVessels:
            return g.NoOfVessels;
        case TableGrid::hfgBaseStation:
            return g.NoOfBaseStations;
        case TableGrid::hfgSARAircraft:
            return g.NoOfSAR;
        case TableGrid::hfgClassB:
            return g.NoOfClassB;
        case TableGrid::hfgNavAid:
            return g.NoOfAtoN;
        case TableGrid::hfgAIS_SART:
            return g.NoOfSART;
        case TableGrid::hfgLongrange:
            return g.NoOfLongRange;
    }
    return 0;
}

bool Set_TableCell(Global_Module& g, TableGrid::Value grid, int row, int col, const std::string& text) {
    if (row < 1 || row > TableGridRows(g, grid)) return false;
    g.host->SetTableCell(grid, row, col, text);
    return true;
}

}  // namespace kw
