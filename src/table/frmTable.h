#pragma once
// The object table: the window the user works from, without a frame in the
// top-left corner of the main window. It shows the reference position, the
// active counts, the random-traffic settings, the pause buttons and one grid
// per kind of user-controlled object; a click on an object's row opens its
// window. Every rule lives in the engine (table/*.h); the grids are models
// over the engine's cells, refreshed once per event that wrote them.
#include <QAbstractTableModel>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "core/vb_types.h"
#include "shell/object_window_slot.h"
#include "table/active_counts.h"
#include "table/object_table.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QRadioButton;
class QTableView;

namespace kw {

struct Global_Module;

// One grid's cells as the engine keeps them (row 0 the headers).
class ObjectGridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    ObjectGridModel(Global_Module& g, TableGrid::Value grid, QObject* parent);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The cells written since the last refresh.
    void RefreshWritten();
    void Reset();

  private:
    const TableGridState& State() const;
    Global_Module& g;
    TableGrid::Value grid_;
};

class frmTable : public QWidget, public ObjectTableView {
    Q_OBJECT
  public:
    using Windows = std::function<ObjectWindowSlot&(int slot)>;
    frmTable(Global_Module& g, QMdiArea* area, Windows windows);
    ~frmTable() override;

    // Puts the window into area and runs its load.
    void Load();
    // The load again, in the window as it stands (an IEC 62388 scenario's
    // START): the counts, the random traffic created afresh, the scenario
    // labels.
    void Reload();
    // Label 0 of a running scenario, and all three hidden when it stops.
    void SetScenarioCaption(const QString& caption);
    void HideScenarioLabels();
    // How the engine loads and unloads the object windows.
    ObjectWindowOps WindowOps();
    // How the engine loads and unloads the object windows.

    // ObjectTableView
    void CellsChanged() override;
    void Rebuilt() override;
    void ControlsChanged() override;
    void ReferenceChanged() override;

    // Handlers, as the controls run them.
    void cmbNoOf_Click(TableGrid::Value grid);
    void cmbRandomObjects_Click(int Index);
    void cmbRandomObjects_Commit(int Index);
    void hfg_MouseDown(TableGrid::Value grid, int row, int col);
    void cmdPause_Click(int Index);

    QTableView* Grid(TableGrid::Value grid) const { return hfg[grid]; }
    ObjectGridModel* Model(TableGrid::Value grid) const { return models_[grid]; }

    // ---- Controls ---------------------------------------------------------
    QGroupBox* frameRefPos;
    QLineEdit *txtRefLat, *txtRefLon;
    QCheckBox* chkNMEARecieve;
    VBArray<QComboBox*, TableGrid::First, TableGrid::Last> cmbNoOf{};
    QGroupBox* frmRandomVessels;
    VBArray<QComboBox*, 0, 7> cmbRandomObjects{};
    QComboBox* cmbMaxRadius;
    QPushButton *cmdRndZero, *cmdRndReset;
    QGroupBox* frameClassA;
    QCheckBox* chkECDISTest;
    VBArray<QRadioButton*, 0, 1> optECDISTest{};
    VBArray<QPushButton*, 0, 1> cmdPause{};
    QLabel* lblPause;
    VBArray<QTableView*, TableGrid::First, TableGrid::Last> hfg{};
    QPushButton* cmdVTSTargets;
    QLabel* lblInstructions;
    VBArray<QLabel*, 0, 2> lblIEC62388{};

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls();
    void ConnectControls();
    void FillLists();
    void ShowReference();
    void ShowRandomSelections();
    void ApplyLayout();
    void FitToView();
    // The table stays in the area's top-left corner for the whole run.
    void KeepInCorner();

    Global_Module& g;
    QMdiArea* area_;
    Windows windows_;
    QPointer<QMdiSubWindow> sub_;
    QObject* frame_ = nullptr;     // sub_, compared with while it is destroyed
    QObject* areaView_ = nullptr;  // the area's view, whose size the table keeps within
    VBArray<ObjectGridModel*, TableGrid::First, TableGrid::Last> models_{};
    bool refreshPending_ = false;
};

// The factory of the object table for the main window.
QWidget* Create_frmTable(Global_Module& g, QMdiArea* area, const frmTable::Windows& windows);

}  // namespace kw
