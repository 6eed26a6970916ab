#pragma once
// The selection table of the binary messages a station can compose: the 21
// offered FIs, the one marked, and what OK does with it. It works on one
// record (a user slot, or 100 for a VTS target's message), given by its
// opener. Opening it changes nothing stored: the choice stays in the table
// until the editor's SEND makes it the last FI sent.
#include <functional>
#include <span>
#include <string>

#include "core/vb_types.h"

namespace kw {

struct Global_Module;

struct FITableRow {
    Integer FI;
    const char* MessageType;  // column 3, trailing blanks as shown
};

// Rows 1 to 21 in order (element 0 is row 1).
std::span<const FITableRow> FITableRows();
inline constexpr int FITableRowCount = 21;

// The row of an FI (FI - 1 for 2-5, FI - 11 for 16-32), 0 when not offered.
int FITable_RowOfFI(Integer FI);
// The cells of row 1-21: column 0 ("2  ", " 16"), column 2 (the message name).
std::string FITable_FIText(int row);
std::string FITable_Name(int row);

// Headings and widths (twips) of columns 0-3.
inline constexpr const char* FITableHeadings[4] = {"  FI", "Selected", "Message name", "Message type"};
inline constexpr int FITableColWidths[4] = {400, 1200, 3600, 1440};
inline constexpr const char* FITableSelectedText = "SELECTED";

// Opens the table (ShowTable, which returns when it has closed) under the
// binary message standards the editor composes for; with IMO SN/Circ.236 the
// program's box says so and nothing opens. True when the table opened.
bool Open_BinaryMessageTable(Global_Module& g, const std::function<void()>& ShowTable);

class BinaryMessageTable {
  public:
    BinaryMessageTable(Global_Module& g, int record);

    // The record's last FI marked, when the table offers it.
    void Load();
    int RecordNo() const { return record_; }
    // The marked row (0 none), the chosen FI and its name.
    int MarkedRow() const { return markedRow_; }
    Integer ChosenFI() const { return fi_; }
    const std::string& ChosenName() const { return name_; }

    // A click on row 1-21 marks it and chooses its FI.
    void fgBinaryMsg_Click(int row);
    // True when the editor opens for the chosen FI; otherwise the user was
    // told why not.
    bool cmdOK_Click();

  private:
    Global_Module& g;
    int record_;
    int markedRow_ = 0;
    Integer fi_ = 0;
    std::string name_;
};

}  // namespace kw
