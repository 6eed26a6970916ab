#include "shell/object_window_slot.h"

#include "core/global_module.h"
#include "table/random_objects.h"

namespace kw {

void PlaceholderObjectWindow::Load(QMdiArea* /*area*/) { slot_ = g.CurrentObjectNo; }

ChildWindowFactory WithPlaceholders(ChildWindowFactory factory) {
    if (!factory.objectWindow) {
        factory.objectWindow = [](Global_Module& g, int) {
            return std::make_unique<PlaceholderObjectWindow>(g);
        };
    }
    if (!factory.objectTable)
        // Until the object table exists, its load's work on the random traffic
        // still runs, so that the stored random counts take effect.
        factory.objectTable = [](Global_Module& g, QMdiArea*) -> QWidget* {
            Load_RandomTraffic(g);
            return nullptr;
        };
    return factory;
}

}  // namespace kw
