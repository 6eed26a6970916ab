#pragma once
// One FI panel of the binary message editor: a frame whose boxes and lists
// are bound to the entry engine (asm_editor/field_entry.h) by their specs.
// A panel of an FI derives from FiPanel, adds its controls in its
// constructor with AddBox/AddList/AddLabel, fills them in SetUp (ShowFields
// shows every bound control from the record) and registers its maker in the
// table of frmFiPanels.cpp. The specs live in static tables: the panel keeps
// references to them. The binding does the rest: focus marks, Enter and
// Esc, the store on leaving, the double-click, the list's store on a pick.
#include <QGroupBox>
#include <string>
#include <vector>

#include "asm_editor/field_entry.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace kw {

class frmBinaryMessageIMO289;
struct FIPanelDesign;

class FiPanel : public QGroupBox {
    Q_OBJECT
  public:
    FiPanel(frmBinaryMessageIMO289& editor, const FIPanelDesign& design, QWidget* parent);
    ~FiPanel() override;

    // Fills the panel from the sending record, without yielding to the
    // event loop; it stores only a list's nearest row for a value beyond
    // the list.
    virtual void SetUp() { ShowFields(); }
    // The spec a list of the panel stores by; none for a list not bound by
    // AddList.
    const ListSpec* SpecOf(const QComboBox* list) const;

  protected:
    // A text box under the entry conventions of spec f, on the panel or on
    // one of its frames (`on`).
    QLineEdit* AddBox(const FieldSpec& f, int left, int top, int width, QWidget* on = nullptr);
    // A list whose pick stores by spec l (items in Windows-1252).
    QComboBox* AddList(const ListSpec& l, const std::vector<std::string>& items, int left, int top, int width,
                       QWidget* on = nullptr);
    QLabel* AddLabel(const QString& name, const std::string& caption, int left, int top, int width);
    // Every bound box and list shows the record (a list its NearestRow).
    void ShowFields();
    // The same after the panel stored many fields at once: the boxes as an
    // entry leaves them.
    void ShowStored();

    frmBinaryMessageIMO289& editor;

  private:
    void ShowLists();

    struct BoundBox {
        QLineEdit* box;
        const FieldSpec* spec;
        QObject* conventions;  // the box's event filter
    };
    struct BoundList {
        QComboBox* list;
        const ListSpec* spec;
    };
    std::vector<BoundBox> boxes_;
    std::vector<BoundList> lists_;
};

// The panel of panel index `panel` (FIPanelIndex), or an empty frame with
// the panel's caption while that FI has no panel of its own yet.
FiPanel* MakeFiPanel(Integer panel, frmBinaryMessageIMO289& editor, QWidget* parent);

}  // namespace kw
