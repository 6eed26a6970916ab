// The FI selection table: its rows as shown, the mark, and what OK refuses.
#include "asm_editor/fi_table.h"

#include <gtest/gtest.h>

#include "core/global_module.h"
#include "support/recording_host.h"

namespace kw {
namespace {

// Covers choosing a message type: Load marks the row of the record's last FI, a click may replace
// that choice, and OK either accepts it or explains the refusal in a message box. The constructor
// connects the recording host to the globals, which lets the tests read those boxes. Table rows
// count from 1, which leaves 0 free to mean no row. The table keeps its choice to itself and does
// not touch the program-wide current FI.
class FITableTest : public ::testing::Test {
  protected:
    FITableTest() { g.host = &host; }
    Global_Module g;
    test::RecordingHost host;
};

TEST(FITable, TheTwentyOneRowsAsShown) {
    struct Row {
        const char* fi;
        const char* name;
        const char* type;
    };
    // The blanks are part of the comparison. One-digit numbers are padded on the right and
    // two-digit ones on the left, and the broadcast rows do not all end in the same number of
    // blanks.
    const Row want[] = {
        {"2  ", "Interrogation for a specific IFM", "6 - Addressed  "},
        {"3  ", "Capability interrogation", "6 - Addressed  "},
        {"4  ", "Capability reply", "6 - Addressed  "},
        {"5  ", "Acknowledgement to an addressed bin msg 6", "      n/a  "},
        {" 16", "Number of persons on board", "6 - Addressed  "},
        {" 17", "VTS-generated/synthetic targets", "8 - Broadcast "},
        {" 18", "Clearance time to enter port (Base Stn only)", "6 - Addressed  "},
        {" 19", "Marine traffic signal (Base Stn only)", "8 - Broadcast "},
        {" 20", "Berthing data", "6 - Addressed  "},
        {" 21", "Weather observation report from ship", "8 - Broadcast  "},
        {" 22", "Area notice - broadcast", "8 - Broadcast  "},
        {" 23", "Area notice - addressed", "6 - Addressed  "},
        {" 24", "Extended ship static and voyage data", "8 - Broadcast  "},
        {" 25", "Dangerous cargo indication", "6 - Addressed  "},
        {" 26", "Environmental", "8 - Broadcast  "},
        {" 27", "Route information - broadcast", "8 - Broadcast  "},
        {" 28", "Route information - addressed", "6 - Addressed  "},
        {" 29", "Text description - broadcast", "8 - Broadcast  "},
        {" 30", "Text description - addressed", "6 - Addressed  "},
        {" 31", "Meteorological and Hydrographic data", "8 - Broadcast  "},
        {" 32", "Tidal window", "6 - Addressed  "},
    };
    // Stops the test on a wrong size, since the loop below indexes both tables by row.
    ASSERT_EQ(FITableRows().size(), std::size(want));
    for (int row = 1; row <= FITableRowCount; ++row) {
        const Row& w = want[row - 1];
        EXPECT_EQ(FITable_FIText(row), w.fi) << row;
        EXPECT_EQ(FITable_Name(row), w.name) << row;
        // The rows are stored from 0 but addressed from 1, hence row - 1.
        EXPECT_EQ(FITableRows()[static_cast<std::size_t>(row - 1)].MessageType, std::string(w.type)) << row;
        const Integer fi = FITableRows()[static_cast<std::size_t>(row - 1)].FI;
        // The lookup must lead back to the same row, which also rules out an FI listed twice.
        EXPECT_EQ(FITable_RowOfFI(fi), row);
    }
    // The grid is the sum of its columns and 200 wide.
    int width = 200;
    for (int w : FITableColWidths) width += w;
    EXPECT_EQ(width, 6840);
    // Numbers from the gap between 5 and 16 and from outside the table have no row.
    for (Integer fi : {0, 1, 6, 11, 15, 33, -1}) EXPECT_EQ(FITable_RowOfFI(fi), 0) << fi;
}

TEST_F(FITableTest, TheSendersLastFIIsMarkedWithoutChangingAnything) {
    g.AISObjects[3].FI = 21;
    // Differs from the record's FI on purpose: if Load used the program-wide choice, row 3 would
    // be marked instead of row 10.
    g.CurrentFI = 4;
    g.CurrentFIName = "Capability reply";
    BinaryMessageTable t(g, 3);
    t.Load();
    EXPECT_EQ(t.MarkedRow(), 10);
    EXPECT_EQ(t.ChosenFI(), 21);
    EXPECT_EQ(t.ChosenName(), "Weather observation report from ship");
    EXPECT_TRUE(t.cmdOK_Click());
    EXPECT_TRUE(host.boxes.empty());
    // The program-wide choice is SEND's to change.
    EXPECT_EQ(g.CurrentFI, 4);
    EXPECT_EQ(g.CurrentFIName, "Capability reply");

    // Record 100 for a VTS target's message.
    g.AISObjects[100].FI = 17;
    BinaryMessageTable vts(g, 100);
    vts.Load();
    EXPECT_EQ(vts.MarkedRow(), 6);
}

TEST_F(FITableTest, OKRefusesWhatCannotBeComposedHere) {
    struct Case {
        Integer recordFI;
        int clickRow;  // 0: none
        const char* text;
    };
    // A refusal can come from the record's FI or from a click, so FI 17 appears both ways. FI 11
    // has no row to mark, yet it remains the choice; that is why OK names the number instead of
    // asking for a selection.
    const Case cases[] = {
        {0, 0, "You have to select a messagetype (FI) to be sent first"},
        {0, 4,
         "FI=5 Application aknowledgement is automatic handled in the background. Cannot be sent manually."},
        {17, 0,
         "FI=17 VTS generated/synthetic targets are sent with separate button from Base station VTS Targets "
         "Table."},
        {0, 6,
         "FI=17 VTS generated/synthetic targets are sent with separate button from Base station VTS Targets "
         "Table."},
        {11, 0, "FI= 11 is not implemented yet."},
    };
    for (const Case& c : cases) {
        // Empties the recorder so that the count below covers this case alone.
        host.boxes.clear();
        g.AISObjects[1].FI = c.recordFI;
        BinaryMessageTable t(g, 1);
        t.Load();
        if (c.recordFI == 11) {
            EXPECT_EQ(t.MarkedRow(), 0);
        }
        if (c.clickRow) t.fgBinaryMsg_Click(c.clickRow);
        EXPECT_FALSE(t.cmdOK_Click()) << c.text;
        // Exactly one box: a refusal must not also set off a second message. ASSERT guards the
        // access to boxes[0].
        ASSERT_EQ(host.boxes.size(), 1u) << c.text;
        EXPECT_EQ(host.boxes[0].text, c.text);
        EXPECT_EQ(host.boxes[0].style, vbInformation);
        EXPECT_EQ(host.boxes[0].title, "Kelpwind");
    }
    // A click on another row chooses it; OK then opens the editor.
    BinaryMessageTable t(g, 1);
    t.Load();
    t.fgBinaryMsg_Click(21);
    EXPECT_EQ(t.ChosenFI(), 32);
    EXPECT_EQ(t.ChosenName(), "Tidal window");
    EXPECT_TRUE(t.cmdOK_Click());
}

}  // namespace
}  // namespace kw
