/*
 * Offsets positions for made-up stations and keeps the sensor report selection within
 * MaxSensorReports, with ReportCount rewritten from the flags on each successful change.
 */
#include "core/binary_blocks.h"

#include <algorithm>

namespace kw {

double LatNorthOf(double OwnLat, float Offset) {
    // Must precede the clamp, which would turn 91 into 90, a valid latitude.
    if (OwnLat == BlockNA::Lat) return BlockNA::Lat;
    return std::clamp(OwnLat + Offset, -90.0, 90.0);
}

double LonEastOf(double OwnLon, float Offset) {
    if (OwnLon == BlockNA::Lon) return BlockNA::Lon;
    double lon = OwnLon + Offset;
    // 179.8 plus 0.5 gives 180.3, which becomes -179.7.
    if (lon > 180) lon -= 360;
    return lon;
}

int SelectedSensorReports(const SensorReportData& s) {
    int count = 0;
    for (int t = 0; t < SensorReportType::Count; ++t) count += s.ReportSelected[t] ? 1 : 0;
    return count;
}

bool SetSensorReportSelected(SensorReportData& s, int type, bool selected) {
    if (type < 0 || type >= SensorReportType::Count) return false;
    int count = SelectedSensorReports(s);
    // Selecting an already selected type still succeeds at the limit.
    if (selected && !s.ReportSelected[type] && count >= MaxSensorReports) return false;
    if (s.ReportSelected[type] != selected) count += selected ? 1 : -1;
    s.ReportSelected[type] = selected;
    s.ReportCount = static_cast<Integer>(count);
    return true;
}

std::vector<int> LimitSensorReports(SensorReportData& s) {
    std::vector<int> dropped;
    int selected = 0;
    for (int t = 0; t < SensorReportType::Count; ++t) {
        if (!s.ReportSelected[t]) continue;
        // Lower type numbers win: with all eleven selected, 8, 9 and 10 are dropped.
        if (selected == MaxSensorReports) {
            s.ReportSelected[t] = false;
            dropped.push_back(t);
        } else {
            ++selected;
        }
    }
    s.ReportCount = static_cast<Integer>(selected);
    return dropped;
}

}  // namespace kw
