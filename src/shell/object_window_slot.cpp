#include "shell/object_window_slot.h"

#include "core/global_module.h"
#include "table/table_load.h"

namespace kw {

void PlaceholderObjectWindow::Load(QMdiArea* /*area*/) { slot_ = g.CurrentObjectNo; }

ChildWindowFactory WithPlaceholders(ChildWindowFactory factory) {
    if (!factory.objectWindow) {
        factory.objectWindow = [](Global_Module& g, int) {
            return std::make_unique<PlaceholderObjectWindow>(g);
        };
    }
    if (!factory.objectTable)
        // Without the table's window, its load's work still runs, so that
        // the stored random counts take effect.
        factory.objectTable = [](Global_Module& g, QMdiArea*,
                                 const std::function<ObjectWindowSlot&(int)>&) -> QWidget* {
            Load_ObjectTable(g, {});
            return nullptr;
        };
    return factory;
}

}  // namespace kw
