#include "shell/object_window_slot.h"

#include "core/global_module.h"

namespace kw {

void PlaceholderObjectWindow::Load(QMdiArea* /*area*/) { slot_ = g.CurrentObjectNo; }

ChildWindowFactory WithPlaceholders(ChildWindowFactory factory) {
    if (!factory.objectWindow) {
        factory.objectWindow = [](Global_Module& g, int) {
            return std::make_unique<PlaceholderObjectWindow>(g);
        };
    }
    if (!factory.objectTable)
        factory.objectTable = [](Global_Module&, QMdiArea*) -> QWidget* { return nullptr; };
    return factory;
}

}  // namespace kw
