#pragma once
// Parameters of the binary messages (by DAC and FI) that a station can send,
// held inside its object record.
#include <string>

#include "core/vb_types.h"

namespace kw {

struct MetHydroData {};
struct DangerousCargoData {};
struct FairwayClosedData {};
struct TidalWindowData {};
struct DangerousCargo25Data {};
struct AreaNoticeData {};
struct SubArea {};
struct ExtShipData {};
struct ClearanceTimeData {};
struct TrafficSignalData {};
struct BerthingData {};
struct WeatherReportData {};
struct SensorReportData {};
struct RouteInfoData {};

}  // namespace kw
