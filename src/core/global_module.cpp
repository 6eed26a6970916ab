#include "core/global_module.h"

namespace kw {

Global_Module::Global_Module() = default;

}  // namespace kw
