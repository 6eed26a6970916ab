#include "sim/utc_clock.h"

#include <cmath>

#include "core/global_module.h"

namespace kw {

namespace {
// Date values count days from 1899-12-30; 1970-01-01 is day 25569.
constexpr double kUnixEpochDays = 25569.0;
}  // namespace

VBDate UTCNow(Global_Module& g) { return g.host->Now() + static_cast<double>(g.UTCOffset) / 1440.0; }

std::int64_t UTCSecondsSince1970(Global_Module& g) {
    const double days = g.host->Now() - kUnixEpochDays;
    // Through whole milliseconds first, so that a clock value a hair below a
    // full second is not counted one second short.
    const auto ms = static_cast<std::int64_t>(std::llround(days * 86400000.0));
    return (ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000)) + static_cast<std::int64_t>(g.UTCOffset) * 60;
}

}  // namespace kw
