#pragma once
// What the main window needs of the windows of other subsystems, so that
// they can be plugged in: the object window of one user slot, and the object
// table.
#include <functional>
#include <memory>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace kw {

struct Global_Module;

// One object window (one per user slot 1-30), created at start-up and kept
// for the whole run; loaded when its slot is active, unloaded with the main
// window.
class ObjectWindowSlot {
  public:
    virtual ~ObjectWindowSlot() = default;
    // Loads the window without showing it, as a child of area, for the slot
    // in CurrentObjectNo: laid out for its kind, its reporting timers running.
    virtual void Load(QMdiArea* area) = 0;
    // Unloads it; its next load sets it up afresh. Nothing when not loaded.
    virtual void Unload() = 0;
    virtual bool IsLoaded() const = 0;
    // The frame in the main window's area while loaded, else nullptr (the
    // Window menu's cascade moves it).
    virtual QMdiSubWindow* SubWindow() const { return nullptr; }
    // The object table opens it: loaded when needed, shown in its normal
    // state at leftTwips, with the focus, in field box txtData (0: none).
    virtual void ShowFromTable(QMdiArea* area, int /*leftTwips*/, int /*txtData*/) {
        if (!IsLoaded()) Load(area);
    }
};

// What the object table window shows of the engine, as the host tells it.
class ObjectTableView {
  public:
    virtual ~ObjectTableView() = default;
    // Cells were written: the grids refresh the written ranges once the
    // event that wrote them has ended.
    virtual void CellsChanged() = 0;
    // The grids were rebuilt and the window laid out again.
    virtual void Rebuilt() = 0;
    // The pause buttons, the pause label or the scenario clock changed.
    virtual void ControlsChanged() = 0;
    // The reference position or its display format changed.
    virtual void ReferenceChanged() = 0;
};

struct ChildWindowFactory {
    // Creates the window object of a slot (not loaded).
    std::function<std::unique_ptr<ObjectWindowSlot>(Global_Module& g, int slot)> objectWindow;
    // Loads and shows the object table in area; returns its window. It
    // reaches the object windows through windows.
    std::function<QWidget*(Global_Module& g, QMdiArea* area,
                           const std::function<ObjectWindowSlot&(int slot)>& windows)>
        objectTable;
};

// Until the object windows exist: a slot that only knows whether it is loaded
// and for which slot.
class PlaceholderObjectWindow : public ObjectWindowSlot {
  public:
    explicit PlaceholderObjectWindow(Global_Module& g) : g(g) {}
    void Load(QMdiArea* area) override;
    void Unload() override { slot_ = 0; }
    bool IsLoaded() const override { return slot_ != 0; }
    int Slot() const { return slot_; }

  private:
    Global_Module& g;
    int slot_ = 0;
};

// Placeholders for every window not given by factory.
ChildWindowFactory WithPlaceholders(ChildWindowFactory factory);

}  // namespace kw
