/*
 * Checks the object table's state in g.Table with no window at all. The object counts and
 * g.AISObjects go in, Init_Tables turns them into rows, cell texts and a layout, and the tests
 * read these back. Set_TableCell then changes single cells and widens the range of rows that a
 * view has to redraw, while hfg_MouseDown leads from a cell back to the object's slot and data
 * field. Init_Tables has to run after the counts change and before a cell is written, because it
 * gives the grids their rows.
 */
#include "table/object_table.h"

#include <gtest/gtest.h>

#include "core/coord_text.h"
#include "core/global_module.h"
#include "support/recording_host.h"

namespace kw {
namespace {

using A = AISObject;
using G = TableGrid::Value;

class ObjectTableTest : public ::testing::Test {
  protected:
    ObjectTableTest() {
        // Init_Tables tells the host about each rebuild, which tableRebuilt counts.
        g.host = &host;
        g.GeoFormat.Format = 1;
        g.GeoFormat.Decimals = 3;
    }
    // The arguments follow the order of the slots: vessels from 1, base stations from 11, SAR
    // aircraft from 16, Class B from 19, AtoN from 22, SART from 25 and long-range from 28. The
    // grids don't change until Init_Tables runs.
    void Counts(Integer a, Integer bs, Integer sar, Integer b, Integer aton, Integer sart, Integer lr) {
        g.NoOfVessels = a;
        g.NoOfBaseStations = bs;
        g.NoOfSAR = sar;
        g.NoOfClassB = b;
        g.NoOfAtoN = aton;
        g.NoOfSART = sart;
        g.NoOfLongRange = lr;
    }
    const TableGridState& Grid(G grid) const { return g.Table.Grids[grid]; }
    // Row 0 is the header, so an object's row is its place within its kind, from 1.
    const std::string& Text(G grid, int row, int col) const { return Grid(grid).Cell(row, col).Text; }
    Global_Module g;
    test::RecordingHost host;
};

TEST_F(ObjectTableTest, GridWidthsHeightsAndTheWindowLayout) {
    Counts(10, 0, 0, 0, 0, 0, 0);
    Init_Tables(g);
    // Read after the rebuild, so that the heights below hold for whatever row height is in use.
    const int h = g.Table.RowHeight;
    // Widths: the starting width plus the columns'.
    const std::pair<G, int> widths[] = {
        {TableGrid::hfgAISVessels, 12100},  {TableGrid::hfgBaseStation, 8400},
        {TableGrid::hfgSARAircraft, 12100}, {TableGrid::hfgClassB, 12300},
        {TableGrid::hfgNavAid, 8400},       {TableGrid::hfgAIS_SART, 10700},
        {TableGrid::hfgLongrange, 9800},
    };
    for (const auto& [grid, width] : widths) EXPECT_EQ(Grid(grid).Width, width) << grid;
    EXPECT_EQ(g.Table.Width, 13200);
    // Ten vessels: 11 rows; a kind without objects keeps the header row.
    EXPECT_EQ(Grid(TableGrid::hfgAISVessels).Rows, 11);
    EXPECT_EQ(Grid(TableGrid::hfgAISVessels).Height, 11 * h + 100);
    EXPECT_EQ(Grid(TableGrid::hfgBaseStation).Rows, 1);
    EXPECT_EQ(Grid(TableGrid::hfgBaseStation).Height, h + 100);
    // Only Class A: the window ends 800 below its grid, the label 100 below it.
    const int classABottom = 2040 + 11 * h + 100;
    // Were h 240, the grid would be 2740 high and end at 4780, with the label at 4880 and the
    // window 5580 high.
    EXPECT_EQ(g.Table.Height, classABottom + 800);
    EXPECT_EQ(g.Table.lblInstructionsTop, classABottom + 100);
    EXPECT_FALSE(g.Table.cmdVTSTargetsVisible);
    EXPECT_EQ(host.tableRebuilt, 1);

    // No Class A vessel: its header-only grid still takes its height; each
    // active kind's grid starts where the previous one ends.
    Counts(0, 2, 0, 1, 0, 0, 3);
    // With h at 240 again, Class A ends at 2380, Class B starts at 3200 and long-range at 3780,
    // and the window is 5640 high.
    Init_Tables(g);
    const int classAEnd = 2040 + h + 100;
    EXPECT_EQ(Grid(TableGrid::hfgBaseStation).Top, classAEnd);
    EXPECT_EQ(Grid(TableGrid::hfgClassB).Top, classAEnd + 3 * h + 100);
    EXPECT_EQ(Grid(TableGrid::hfgLongrange).Top, classAEnd + 3 * h + 100 + 2 * h + 100);
    EXPECT_EQ(g.Table.Height, classAEnd + (3 * h + 100) + (2 * h + 100) + (4 * h + 100) + 800);
    // Hidden kinds keep their design tops.
    EXPECT_EQ(Grid(TableGrid::hfgSARAircraft).Top, 7440);
    // The VTS button beside the base stations, 200 below their top.
    EXPECT_TRUE(g.Table.cmdVTSTargetsVisible);
    EXPECT_EQ(g.Table.cmdVTSTargetsTop, classAEnd + 200);
    // The base station grid's left edge plus its width.
    EXPECT_EQ(g.Table.cmdVTSTargetsLeft, 120 + 8400);
}

TEST_F(ObjectTableTest, TheClassAGridCountsAtMostTwentyOneRowsInItsHeight) {
    // Only an edited file holds more than ten: the grid takes the kind's slots.
    g.NoOfVessels = 30;
    Init_Tables(g);
    // Ten slots and the header: slot 11 already belongs to a base station, so a count of 30 must
    // not run on into it.
    EXPECT_EQ(Grid(TableGrid::hfgAISVessels).Rows, 11);
    // A rebuild uses the row height it finds, so the 11 rows come to 11 * 100 + 100.
    g.Table.RowHeight = 100;
    g.NoOfVessels = 10;
    Init_Tables(g);
    EXPECT_EQ(Grid(TableGrid::hfgAISVessels).Height, 1200);
}

TEST_F(ObjectTableTest, CellFormatsOfTheRebuild) {
    Counts(2, 1, 1, 1, 1, 1, 2);
    A& a = g.AISObjects[1];
    a.MMSI = 2580001;
    a.Name = "VESSEL ONE";
    a.OwnShip = true;
    a.Lat = 57.5;
    a.Lon = 11.25;
    // 102.3 knots is the AIS value for an unknown speed, as are heading 511, course 360 and
    // latitude 91 below, so these cells read "n/a".
    a.SOG = 102.3f;
    a.COG = 7.3f;
    a.Heading = 45;
    a.TxCount[1] = 0;
    A& a2 = g.AISObjects[2];
    // Rounding the widened double would give 0.3. The expected 0.4 needs the value taken as the
    // decimal 0.35 first.
    a2.SOG = 0.35f;  // 0.3499999940 as a double
    a2.COG = 360;
    a2.Heading = 511;
    a2.Lat = 91;
    a2.TxCount[5] = 17;
    A& bs = g.AISObjects[11];
    bs.Name = "BASE";
    // Base stations get no "(Own ship)" after the name, unlike Class A and Class B.
    bs.OwnShip = true;
    A& sar = g.AISObjects[16];
    sar.SOG = 1023;
    sar.Altitude = 4095;
    sar.ROT = 0;
    g.AISObjects[19].ROT = -3.5f;
    g.AISObjects[19].Name = "CLASS B";
    g.AISObjects[19].OwnShip = true;
    g.AISObjects[22].Name = "ABCDEFGHIJKLMNOPQRST";
    g.AISObjects[22].NameExtension = "UVW";
    // Long-range reports have their own unknown values, speed 63 and course 511. This is the
    // second long-range slot, and its row shows a numbered title in place of the name.
    A& lr = g.AISObjects[29];
    lr.SOG = 63;
    lr.COG = 511;
    lr.Name = "ignored";
    // Long-range speeds are whole knots, and the half goes up to 13 where rounding to even would
    // give 12.
    g.AISObjects[28].SOG = 12.5f;
    g.AISObjects[28].COG = 7;
    // Cells the rebuild leaves alone keep what they showed.
    Init_Tables(g);
    Set_TableCell(g, TableGrid::hfgAIS_SART, 1, 4, "1.5");
    Set_TableCell(g, TableGrid::hfgSARAircraft, 1, 9, " 3");
    Init_Tables(g);

    EXPECT_EQ(Text(TableGrid::hfgAISVessels, 0, 1), "Standard Class A vessel");
    EXPECT_EQ(Text(TableGrid::hfgAISVessels, 1, 0), "002580001");
    EXPECT_EQ(Text(TableGrid::hfgAISVessels, 1, 1), "VESSEL ONE (Own ship)");
    EXPECT_EQ(Text(TableGrid::hfgAISVessels, 1, 2), LatLon_To_Text(g, 57.5, "LAT"));
    EXPECT_EQ(Text(TableGrid::hfgAISVessels, 1, 3), LatLon_To_Text(g, 11.25, "LON"));
    EXPECT_EQ(Text(TableGrid::hfgAISVessels, 1, 4), "n/a");
    EXPECT_EQ(Text(TableGrid::hfgAISVessels, 1, 5), "007.3");
    EXPECT_EQ(Text(TableGrid::hfgAISVessels, 1, 6), "045");
    // Counts keep a blank in front, in the place of a minus sign. TxCount[1] fills column 8 and
    // TxCount[5] column 9.
    EXPECT_EQ(Text(TableGrid::hfgAISVessels, 1, 8), " 0");
    EXPECT_EQ(Text(TableGrid::hfgAISVessels, 2, 2), "n/a");
    EXPECT_EQ(Text(TableGrid::hfgAISVessels, 2, 4), "0.4");  // halves away from zero
    EXPECT_EQ(Text(TableGrid::hfgAISVessels, 2, 5), "n/a");
    EXPECT_EQ(Text(TableGrid::hfgAISVessels, 2, 6), "n/a");
    EXPECT_EQ(Text(TableGrid::hfgAISVessels, 2, 9), " 17");
    EXPECT_EQ(Text(TableGrid::hfgBaseStation, 1, 1), "BASE");
    EXPECT_EQ(Text(TableGrid::hfgSARAircraft, 1, 4), "n/a");
    EXPECT_EQ(Text(TableGrid::hfgSARAircraft, 1, 6), "n/a");
    EXPECT_EQ(Text(TableGrid::hfgSARAircraft, 1, 9), " 3");
    // A negative rate is a turn to port and is shown in red.
    EXPECT_EQ(Grid(TableGrid::hfgClassB).Cell(1, 7), (TableCell{"-3.5", kCellRed}));
    EXPECT_EQ(Text(TableGrid::hfgClassB, 1, 1), "CLASS B (Own ship)");
    // The 20 characters of the name and the 3 of its extension are joined without a gap.
    EXPECT_EQ(Text(TableGrid::hfgNavAid, 1, 1), "ABCDEFGHIJKLMNOPQRSTUVW");
    EXPECT_EQ(Text(TableGrid::hfgAIS_SART, 1, 4), "1.5");
    EXPECT_EQ(Text(TableGrid::hfgLongrange, 1, 4), "13");
    EXPECT_EQ(Text(TableGrid::hfgLongrange, 1, 5), "007");
    EXPECT_EQ(Text(TableGrid::hfgLongrange, 2, 1), "Long-range vessel 2");
    EXPECT_EQ(Text(TableGrid::hfgLongrange, 2, 4), "n/a");
    EXPECT_EQ(Text(TableGrid::hfgLongrange, 2, 5), "n/a");
    EXPECT_EQ(Text(TableGrid::hfgLongrange, 0, 6), " msg 27");
}

// Class A treats the ends of the scale as codes: (128 / 4.733)² is 731.39, no information, and
// (127 / 4.733)² is 720.00, turning at an unmeasured rate. The plain form prints the number in
// each case. Green is starboard, red is port and black is zero or unknown.
TEST_F(ObjectTableTest, RateOfTurnCells) {
    struct Case {
        Single rot;
        TableCell classA, plain;
    } cases[] = {
        {731.3865f, {"n/a", kCellBlack}, {"731.4", kCellGreen}},
        {720.0032f, {"stb", kCellGreen}, {"720.0", kCellGreen}},
        {-720.0032f, {"port", kCellRed}, {"-720.0", kCellRed}},
        {12.34f, {"12.3", kCellGreen}, {"12.3", kCellGreen}},
        {0, {"0.0", kCellBlack}, {"0.0", kCellBlack}},
        {-5, {"-5.0", kCellRed}, {"-5.0", kCellRed}},
        {708.5f, {"708.5", kCellGreen}, {"708.5", kCellGreen}},
        {709, {"stb", kCellGreen}, {"709.0", kCellGreen}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassARotCell(g, c.rot), c.classA) << c.rot;
        EXPECT_EQ(PlainRotCell(g, c.rot), c.plain) << c.rot;
    }
}

TEST_F(ObjectTableTest, WritersReachOnlyRowsAndColumnsTheGridHasAndKeepColours) {
    Counts(1, 0, 0, 0, 0, 0, 0);
    Init_Tables(g);
    EXPECT_TRUE(Set_TableCell(g, TableGrid::hfgAISVessels, 1, 1, "X (Own ship)", kCellBlue));
    // Without a colour argument the cell keeps the one it has, here blue.
    EXPECT_TRUE(Set_TableCell(g, TableGrid::hfgAISVessels, 1, 1, "X"));
    EXPECT_EQ(Grid(TableGrid::hfgAISVessels).Cell(1, 1), (TableCell{"X", kCellBlue}));
    // Refused in turn: a row past the only vessel, the header, a column past 9, and a grid with no
    // object rows.
    EXPECT_FALSE(Set_TableCell(g, TableGrid::hfgAISVessels, 2, 1, "no row"));
    EXPECT_FALSE(Set_TableCell(g, TableGrid::hfgAISVessels, 0, 1, "header"));
    EXPECT_FALSE(Set_TableCell(g, TableGrid::hfgAISVessels, 1, 10, "no column"));
    EXPECT_FALSE(Set_TableCell(g, TableGrid::hfgBaseStation, 1, 0, "no base station"));
    // The rows written since the view last looked.
    const TableGridState& s = Grid(TableGrid::hfgAISVessels);
    // Both accepted writes hit row 1, and the refused ones didn't widen the range.
    EXPECT_EQ(s.DirtyFirstRow, 1);
    EXPECT_EQ(s.DirtyLastRow, 1);
    EXPECT_EQ(s.DirtyFirstCol, 1);
    // Once looked at, writing what a cell already shows leaves it clean.
    TableGridState& seen = g.Table.Grids[TableGrid::hfgAISVessels];
    // First above last means an empty range. s refers to the same grid, so it sees this change.
    seen.DirtyFirstRow = 1;
    seen.DirtyLastRow = 0;
    Set_TableCell(g, TableGrid::hfgAISVessels, 1, 1, "X", kCellBlue);
    EXPECT_GT(s.DirtyFirstRow, s.DirtyLastRow);
    // The text is the same, but a new colour alone makes the row dirty.
    Set_TableCell(g, TableGrid::hfgAISVessels, 1, 1, "X", kCellBlack);
    EXPECT_EQ(s.DirtyLastRow, 1);
    EXPECT_EQ(s.Cell(1, 1).ForeColor, kCellBlack);
    // A rebuild keeps the colour the writer gave the name.
    Init_Tables(g);
    EXPECT_EQ(s.Cell(1, 1).ForeColor, kCellBlack);
}

// The slot is the kind's first slot plus row minus 1: base station row 2 is 11 + 1 = 12. The field
// is mostly column minus 1, so column 3 gives 2. SAR altitude in column 6 goes to field 9, and
// columns with no field of their own give 0.
TEST_F(ObjectTableTest, AClickOpensTheRowsSlotAtTheFieldOfItsColumn) {
    Counts(2, 2, 1, 1, 1, 1, 1);
    struct Case {
        G grid;
        int row, col;
        int slot, txtData;
    } cases[] = {
        {TableGrid::hfgBaseStation, 2, 3, 12, 2}, {TableGrid::hfgSARAircraft, 1, 6, 16, 9},
        {TableGrid::hfgSARAircraft, 1, 8, 16, 0}, {TableGrid::hfgAISVessels, 1, 1, 1, 0},
        {TableGrid::hfgAISVessels, 2, 7, 2, 6},   {TableGrid::hfgClassB, 1, 6, 19, 5},
        {TableGrid::hfgAIS_SART, 1, 4, 25, 0},    {TableGrid::hfgLongrange, 1, 5, 28, 4},
        {TableGrid::hfgNavAid, 1, 2, 22, 1},
    };
    for (const Case& c : cases) {
        const TableClick click = hfg_MouseDown(g, c.grid, c.row, c.col);
        EXPECT_EQ(click.slot, c.slot);
        EXPECT_EQ(click.txtData, c.txtData) << c.grid << " " << c.col;
        EXPECT_EQ(g.CurrentObjectNo, c.slot);
        EXPECT_TRUE(g.VesselFormShown[c.slot]);
    }
    // A click on the header answers slot 0 and leaves the current object as it was.
    g.CurrentObjectNo = 5;
    EXPECT_EQ(hfg_MouseDown(g, TableGrid::hfgAISVessels, 0, 2).slot, 0);
    EXPECT_EQ(g.CurrentObjectNo, 5);
}

}  // namespace
}  // namespace kw
