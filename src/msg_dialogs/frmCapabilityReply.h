#pragma once
// " Capability Reply (IFM 4)": the FI capability flags of one object in four
// grids of 16 identifiers (msg_dialogs/capability_table.h); ACCEPT writes them.
#include <QDialog>
#include <array>

#include "msg_dialogs/capability_table.h"

class QPushButton;
class QTableWidget;

namespace kw {

struct Global_Module;

class frmCapabilityReply : public QDialog {
    Q_OBJECT
  public:
    frmCapabilityReply(Global_Module& g, QWidget* owner, int slot);

    std::array<QTableWidget*, CapabilityGrids> MSHFlexGrid1{};
    QPushButton* cmdAccept;

    // A click on row j (1-16) of grid k.
    void MSHFlexGrid1_Click(int k, int j);
    void cmdAccept_Click();

  private:
    void ShowFlag(int k, int j);

    Global_Module& g;
    int slot_;
    CapabilityTable table_;
};

// Shows the dialog modally over `owner` for user slot `slot`
// (CurrentObjectNo); returns when it has closed.
void Show_frmCapabilityReply(Global_Module& g, QWidget* owner, int slot);

}  // namespace kw
