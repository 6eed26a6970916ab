/*
 * Holds the offered message types as a fixed table and tracks which one the user has picked. Load
 * starts from the record's last FI, a click replaces that choice, and OK decides whether an editor
 * may open for it. A row being in the table does not mean it can be sent: two of them are refused
 * with an explanation.
 */
#include "asm_editor/fi_table.h"

#include "core/global_module.h"
#include "core/msg_box.h"
#include "core/settings.h"
#include "core/vb.h"
#include "encode/binary_dispatch.h"

namespace kw {

namespace {

constexpr const char* kAddressed = "6 - Addressed  ";
constexpr const char* kBroadcast = "8 - Broadcast  ";
// Rows 6 and 8 carry one blank less.
constexpr const char* kBroadcastShort = "8 - Broadcast ";

// The order is tied to the arithmetic in FITable_RowOfFI; adding or moving a row means changing
// both.
constexpr FITableRow kRows[] = {
    {2, kAddressed},       {3, kAddressed},  {4, kAddressed},       {5, "      n/a  "}, {16, kAddressed},
    {17, kBroadcastShort}, {18, kAddressed}, {19, kBroadcastShort}, {20, kAddressed},   {21, kBroadcast},
    {22, kBroadcast},      {23, kAddressed}, {24, kBroadcast},      {25, kAddressed},   {26, kBroadcast},
    {27, kBroadcast},      {28, kAddressed}, {29, kBroadcast},      {30, kAddressed},   {31, kBroadcast},
    {32, kAddressed},
};
static_assert(std::size(kRows) == FITableRowCount);

}  // namespace

std::span<const FITableRow> FITableRows() { return kRows; }

bool Open_BinaryMessageTable(Global_Module& g, const std::function<void()>& ShowTable) {
    if (g.BinaryMsgStandard == BinaryStandard::IMOCirc236) {
        ShowMsgBox(g, "The binary message editor composes IMO SN.1/Circ.289 messages only.", vbInformation);
        return false;
    }
    if (ShowTable) ShowTable();
    return true;
}

// The two runs of FIs are joined without a gap: 5 is row 4, 16 is row 5 and 32 is row 21.
int FITable_RowOfFI(Integer FI) {
    if (FI >= 2 && FI <= 5) return FI - 1;
    if (FI >= 16 && FI <= 32) return FI - 11;
    return 0;
}

// The row must be 1 to 21, as it is used unchecked. Two blanks follow a one-digit FI, whereas Str
// puts a blank before the others.
std::string FITable_FIText(int row) {
    const Integer fi = kRows[row - 1].FI;
    return fi <= 5 ? std::to_string(fi) + "  " : Str(fi);
}

// The names are the catalogue's titles of the contents.
std::string FITable_Name(int row) { return Find_BinaryFI(kRows[row - 1].FI)->Title; }

BinaryMessageTable::BinaryMessageTable(Global_Module& gm, int record)
    : g(gm), record_(record), name_(gm.CurrentFIName) {}

void BinaryMessageTable::Load() {
    fi_ = g.AISObjects[record_].FI;
    markedRow_ = FITable_RowOfFI(fi_);
    // For an FI the table does not offer, the name keeps the value taken at construction and no
    // row is marked.
    if (markedRow_ != 0) name_ = FITable_Name(markedRow_);
}

void BinaryMessageTable::fgBinaryMsg_Click(int row) {
    // A click outside the rows leaves the earlier choice standing.
    if (row < 1 || row > FITableRowCount) return;
    markedRow_ = row;
    fi_ = kRows[row - 1].FI;
    name_ = FITable_Name(row);
}

bool BinaryMessageTable::cmdOK_Click() {
    const auto tell = [&](const std::string& text) {
        g.host->MsgBox(text, vbInformation, ProgramTitle);
        return false;
    };
    switch (fi_) {
        case 0:
            return tell("You have to select a messagetype (FI) to be sent first");
        case 5:
            return tell(
                "FI=5 Application aknowledgement is automatic handled in the background. Cannot be sent "
                "manually.");
        case 17:
            return tell(
                "FI=17 VTS generated/synthetic targets are sent with separate button from Base station VTS "
                "Targets Table.");
        default:
            break;
    }
    // Clicks can only choose FIs from the table, so this catches an FI that Load took from the
    // record.
    if (FITable_RowOfFI(fi_) == 0) return tell("FI=" + Str(fi_) + " is not implemented yet.");
    return true;
}

}  // namespace kw
