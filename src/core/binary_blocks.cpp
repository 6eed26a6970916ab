#include "core/binary_blocks.h"

namespace kw {

bool SetSensorReportSelected(SensorReportData& s, int type, bool selected) {
    if (type < 0 || type >= SensorReportType::Count) return false;
    int count = 0;
    for (int t = 0; t < SensorReportType::Count; ++t) count += s.ReportSelected[t] ? 1 : 0;
    if (selected && !s.ReportSelected[type] && count >= MaxSensorReports) return false;
    if (s.ReportSelected[type] != selected) count += selected ? 1 : -1;
    s.ReportSelected[type] = selected;
    s.ReportCount = static_cast<Integer>(count);
    return true;
}

}  // namespace kw
