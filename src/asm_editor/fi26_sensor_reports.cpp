/*
 * Describes the sensor report panel as two tables, one of boxes and one of lists, whose rows each
 * join a control to a field of the record's Sensor block with its entry rule, not-available choice
 * and random scale. Set-up first limits the selected report types, then stamps time and position.
 * The random fill and "Set all N/A" walk the same tables, lists before boxes, so a new control
 * needs only a table row to take part in both. Text for the boxes is derived from the same rows.
 */
#include "asm_editor/fi26_sensor_reports.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "core/coord_text.h"
#include "core/global_module.h"
#include "core/helpers.h"
#include "core/vb.h"

namespace kw {

namespace {

using S = SensorReportData;

template <auto Member>
constexpr FieldAccess Sensor = SubField<&AISObject::Sensor, Member>;

// Element I of an array field of the sensor reports.
template <auto Array, int I>
FieldRef Element(Global_Module&, AISObject& v) {
    // The array member is fixed at compile time, the record at run time, so one table serves
    // whichever record the engine holds. The pointer must be fetched again for another record.
    return &(v.Sensor.*Array)[I];
}

constexpr const char* kBox = "txtData26";
constexpr const char* kKnots = "0 kt";
constexpr const char* kTenthKnots = "0.0 kt";
// \xB0 is the degree sign as one Latin-1 byte, not UTF-8. A hex escape takes in all hex digits
// that follow, so it stands last in the string. The three zeros pad a direction of 7 to 007.
constexpr const char* kDirection = "000\xB0";
constexpr const char* kDegrees = "0.0\xB0";
constexpr const char* kTenthMetres = "0.0 m";
constexpr const char* kMetres = "0 m";
constexpr const char* kHundredthMetres = "0.00 m";
constexpr const char* kSeconds = "0 sec";
constexpr const char* kPerMille = "0.0";
// Air draught and air gaps show no unit after an entry.
constexpr const char* kAirGapEntry = "0.00";

constexpr NumberRule AtMost(double max, const char* pattern, double na) {
    return {.Max = max, .Pattern = pattern, .NotAvailable = na};
}
// Signed goes with a range that reaches below zero, such as -10 to 50 degrees; AtMost leaves it
// and the minimum at their defaults.
constexpr NumberRule Within(double min, double max, const char* pattern, double na) {
    return {.Min = min, .Max = max, .Signed = true, .Pattern = pattern, .NotAvailable = na};
}
// Two patterns are kept: entries use the one without a unit, the set-up text the one passed in. 0
// is the not-available value here, so it can't stand for a measured gap.
constexpr NumberRule AirGapRule(const char* setUpPattern) {
    return {.Max = 81.91, .Pattern = kAirGapEntry, .NotAvailable = 0, .SetUpPattern = setUpPattern};
}

constexpr FI26Field Row(int box, FieldAccess field, NumberRule rule, RandomDraw draw) {
    return {Number(kBox, box, field, rule), draw};
}

// Random draws: Int(n r), Int(n r) / 10, Int(n r) / 100, (Int(n r) + offset) / divisor.
constexpr RandomDraw Whole(float n) { return {n, 0, 1}; }
// The offset counts in tenths, since it is added before the division. Tenths(559, -100) with r =
// 0.5 gives 279 - 100 = 179, so 17.9; with r = 0 it gives -10.0.
constexpr RandomDraw Tenths(float n, int offset = 0) { return {n, offset, 10}; }

// The not-available codes that several rows share, as double because NumberRule is built from
// doubles here.
constexpr double kWind = S::WindNotAvailable;
constexpr double kDir = S::DirectionNotAvailable;
constexpr double kCurrent = S::CurrentSpeedNotAvailable;
constexpr double kHeight = S::HeightNotAvailable;
constexpr double kPeriod = S::PeriodNotAvailable;
constexpr double kWaterTemp = S::WaterTemperatureNotAvailable;
constexpr double kSalinity = S::SalinityNotAvailable;

// The boxes of a 2D current level I (14 + 3I to 16 + 3I).
template <int I>
constexpr std::array<FI26Field, 3> Current2D() {
    // Levels 0 to 2 take boxes 14 to 22: level 2 starts at 14 + 6 = 20. The step of 3 must equal
    // the number of rows returned, or box numbers would overlap or leave gaps.
    return {Row(14 + 3 * I, Element<&S::Current2DSpeed, I>, AtMost(24.6, kTenthKnots, kCurrent), Whole(24)),
            Row(15 + 3 * I, Element<&S::Current2DDirection, I>, AtMost(359, kDirection, kDir), Whole(359)),
            Row(16 + 3 * I, Element<&S::Current2DLevel, I>,
                AtMost(361, kMetres, S::Current2DLevelNotAvailable), Whole(359))};
}
// A 3D current level I (23 + 4I to 26 + 4I).
template <int I>
constexpr std::array<FI26Field, 4> Current3D() {
    // The three speed components share one rule and one draw. Levels 0 and 1 fill boxes 23 to 30,
    // directly after the 2D levels.
    const NumberRule speed = AtMost(24.6, kTenthKnots, kCurrent);
    return {Row(23 + 4 * I, Element<&S::Current3DNorth, I>, speed, Tenths(240)),
            Row(24 + 4 * I, Element<&S::Current3DEast, I>, speed, Tenths(240)),
            Row(25 + 4 * I, Element<&S::Current3DUp, I>, speed, Tenths(240)),
            Row(26 + 4 * I, Element<&S::Current3DLevel, I>,
                AtMost(360, kMetres, S::Current3DLevelNotAvailable), Whole(359))};
}
// A horizontal current reading I (31 + 5I to 35 + 5I).
template <int I>
constexpr std::array<FI26Field, 5> HorCurrent() {
    // Readings 0 and 1 fill boxes 31 to 40, so the single rows that follow can start at 41.
    return {
        Row(31 + 5 * I, Element<&S::HorCurrentBearing, I>, AtMost(359, kDirection, kDir), Whole(359)),
        Row(32 + 5 * I, Element<&S::HorCurrentDistance, I>,
            AtMost(121, kMetres, S::HorCurrentDistanceNotAvailable), Whole(120)),
        Row(33 + 5 * I, Element<&S::HorCurrentSpeed, I>, AtMost(24.6, kTenthKnots, kCurrent), Tenths(240)),
        Row(34 + 5 * I, Element<&S::HorCurrentDirection, I>, AtMost(359, kDirection, kDir), Whole(359)),
        Row(35 + 5 * I, Element<&S::HorCurrentLevel, I>, AtMost(361, kMetres, S::HorCurrentLevelNotAvailable),
            Whole(359))};
}

// Chains arrays of one element type in argument order. The result's size is the sum of the parts,
// so a table with a row too many or too few doesn't compile against its declared length.
template <class T, std::size_t... N>
constexpr auto Join(const std::array<T, N>&... parts) {
    // The comma fold below runs left to right, each copy handing its end position to the next,
    // which is what keeps the parts in order.
    std::array<T, (N + ...)> all{};
    auto out = all.begin();
    ((out = std::copy(parts.begin(), parts.end(), out)), ...);
    return all;
}

// Two forms share the name: with an index it binds one element of an array field, without one a
// single field under kSingle. naRow stays kNoRow for a list that has no row marked as not
// available.
template <auto Array, int I>
constexpr ListSpec ListOf(const char* list, int naRow = kNoRow) {
    return {list, I, Element<Array, I>, ListStore::Index, 0, naRow};
}
template <auto Member>
constexpr ListSpec ListOf(const char* list, int naRow = kNoRow) {
    return {list, kSingle, Sensor<Member>, ListStore::Index, 0, naRow};
}
// A list whose last row, "n/a", is a code after those of the values.
template <auto Member>
constexpr ListSpec ListNAAfter(const char* list, int naRow) {
    return {list, kSingle, Sensor<Member>, ListStore::Index, 0, naRow, true};
}

// FI26List::Items is a plain function pointer without parameters, so these wrappers fix the UTC
// part for the table.
std::vector<std::string> DayItems() { return UTCListItems(UTCPart::Day); }
std::vector<std::string> HourItems() { return UTCListItems(UTCPart::Hour); }
std::vector<std::string> MinuteItems() { return UTCListItems(UTCPart::Minute); }

// 7 + 7 + 1 = 15 items, numbered 0 to 14 as stored. The random scale of 6 in FI26Lists keeps draws
// to 0 to 5, clear of the reserved items.
std::vector<std::string> SensorOwnerItems() {
    std::vector<std::string> items = {
        "0-Unknown (default)",   "1-Hydrographic office",    "2-Inland waterway authority",
        "3-Coastal directorate", "4-Meteorological service", "5-Port authority",
        "6-Coast guard"};
    for (int i = 7; i <= 13; ++i) items.push_back(std::to_string(i) + "-reserved for future use");
    items.emplace_back("14-reserved for regional use");
    return items;
}

// The item number is the stored code. With a random scale of 5 the draw stops at item 4, short of
// the reserved rows.
std::vector<std::string> DataTimeoutItems() {
    return {"0 No timeout (default)",
            "1 : 10 min",
            "2 :  1 hr",
            "3 :  6 hrs",
            "4 : 12 hrs",
            "5 : 24 hrs",
            "6 reserved for future use",
            "7 reserved for future use"};
}

std::vector<std::string> SensorDescriptionItems() {
    return {"0 - No data (default)", "1 - Raw real time", "2 - Real time with QC",       "3 - Predicted",
            "4 - Forecast",          "5 - Nowcast",       "6 - reserved for future use", "7 - sensor n/a"};
}

// 256 items, where item k stands for k minutes and item 0 is the default. ListStore::Index saves
// the item number unchanged, so no conversion is needed.
std::vector<std::string> ForecastDurationItems() {
    std::vector<std::string> items = {"0 (default)"};
    for (int k = 1; k <= 255; ++k) items.push_back(Str(k) + " min");
    return items;
}

std::vector<std::string> LevelTypeItems() { return {"0-Relative datum", "1-Water depth"}; }

std::vector<std::string> WaterLevelTrendItems() {
    return {"0-Increasing", "1-Decreasing", "2-Steady", "3-n/a (default)"};
}

// Row 14 is the default and is passed as the not-available row. The random scale of 14 reaches row
// 13 at most.
std::vector<std::string> VerticalDatumItems() {
    return {"0-Mean Lower Low Water (MLLW)",
            "1-Int Great Lake Datum (IGLD-85)",
            "2-Local river datum",
            "3-Station Datum (STND)",
            "4-Mean Higher High Water(MHHW)",
            "5-Mean High Water (MHW)",
            "6-Mean Sea Level (MSL)",
            "7-Mean Low Water (MLW)",
            "8-Nat. Geodetic Vertical Datum (NGVD-29)",
            "9-North American Vertical Datum (NAVD-88)",
            "10-World Geodetic System (WGS84)",
            "11-Lowest Astronomical Tide (LAT)",
            "12 - pool",
            "13 - guage",
            "14 - unknown (default)",
            "15 - reserved for future use"};
}

// Thirteen Beaufort rows, 0 to 12, put "n/a" at row 13. Its text starts with a blank to line up
// with the blank Str sets before a number.
std::vector<std::string> SeaState26Items() {
    std::vector<std::string> items;
    for (int i = 0; i <= 12; ++i) items.push_back(Str(i) + "-Beaufort");
    items.emplace_back(" 13  n/a");
    return items;
}

std::vector<std::string> SalinityTypeItems() {
    return {"0-measured", "1-calculated PSS-78", "2-calculated other", "3 reserved for future use"};
}

std::vector<std::string> AirPressTrendItems() {
    return {"0-Steady", "1-Decreasing", "2-Increasing", "3-n/a (default)"};
}

std::vector<std::string> Precipitation26Items() { return {"0-Rain", "1-Snow", "2-Rain or Snow", "3-Other"}; }

std::vector<std::string> AirGapTrendItems() { return {"0-Steady", "1-Rising", "2-Falling", "3- n/a"}; }

// Item 7 is "7 - sensor n/a", which the random fill never picks.
template <int I>
constexpr FI26List Description() {
    // The three 7s have different jobs: the row treated as not available, the item "Set all N/A"
    // picks, and the random scale, which yields 0 to 6.
    return {ListOf<&S::SensorDescription, I>("cmcSensorDataDescription", 7), SensorDescriptionItems, 7, 7};
}
template <int J>
constexpr std::array<FI26List, 3> ForecastTime() {
    // Day, hour and minute of forecast J stay together and in this order in FI26Lists, so the
    // three calls give nine consecutive lists.
    return {FI26List{UTCList("cmbForecastDay", J, UTCPart::Day, Element<&S::ForecastDay, J>), DayItems,
                     BlockNA::Day, 29},
            FI26List{UTCList("cmbForecastHour", J, UTCPart::Hour, Element<&S::ForecastHour, J>), HourItems,
                     BlockNA::Hour, 23},
            FI26List{UTCList("cmbForecastMin", J, UTCPart::Minute, Element<&S::ForecastMinute, J>),
                     MinuteItems, BlockNA::Minute, 59}};
}

// Stores a number in a number field, in the field's type.
void Put(const FieldRef& r, double value) {
    std::visit(
        [&](auto* p) {
            using T = std::remove_reference_t<decltype(*p)>;
            // A text field is left untouched without any error. For an integer field the cast
            // drops a fraction, so such fields need draws that come out whole.
            if constexpr (!std::is_same_v<T, std::string>) *p = static_cast<T>(value);
        },
        r);
}

// A row without a set-up pattern falls back to its entry pattern. The site ID has both: 5 reads
// "5" at set-up and " 5" after an entry.
const char* SetUpPattern(const FieldSpec& f) {
    return f.Number.SetUpPattern ? f.Number.SetUpPattern : f.Number.Pattern;
}

// Every kind but Latitude comes out as "LON", so callers must first make sure the field is a
// position.
const char* PositionKind(const FieldSpec& f) { return f.Kind == EntryKind::Latitude ? "LAT" : "LON"; }

}  // namespace

// Element i has to be box i. The compiler checks the total, 14 + 9 + 8 + 10 + 21 = 62, but not
// that a row's box number agrees with its place, so insert rows with care.
const std::array<FI26Field, NoOfFI26Boxes> FI26Fields = Join(
    std::array<FI26Field, 14>{
        // The site ID shows as Str after an entry, with its blank in front.
        FI26Field{Number(kBox, 0, Sensor<&S::SiteId>, {.Max = 127, .Pattern = " 0", .SetUpPattern = "0"}),
                  Whole(126), false},
        FI26Field{Position(kBox, 1, EntryKind::Latitude, Sensor<&S::Lat>), {}},
        FI26Field{Position(kBox, 2, EntryKind::Longitude, Sensor<&S::Lon>), {}},
        Row(3, Sensor<&S::Altitude>, AtMost(200.1, kTenthMetres, S::AltitudeNotAvailable), Tenths(2000)),
        FI26Field{
            Text(kBox, 4, Sensor<&S::StationName>, {.MaxLength = 14, .LengthMessage = "Max 14 characters"}),
            Whole(1000)},
        Row(5, Sensor<&S::WindSpeed>, AtMost(121, kKnots, kWind), Whole(120)),
        Row(6, Sensor<&S::WindGust>, AtMost(121, kKnots, kWind), Whole(120)),
        Row(7, Sensor<&S::WindDirection>, AtMost(359, kDirection, kDir), Whole(359)),
        Row(8, Sensor<&S::WindGustDirection>, AtMost(359, kDirection, kDir), Whole(359)),
        Row(9, Sensor<&S::ForecastWindSpeed>, AtMost(121, kKnots, kWind), Whole(120)),
        Row(10, Sensor<&S::ForecastWindGust>, AtMost(121, kKnots, kWind), Whole(120)),
        Row(11, Sensor<&S::ForecastWindDirection>, AtMost(359, kDirection, kDir), Whole(359)),
        Row(12, Sensor<&S::WaterLevel>, Within(-327.67, 327.67, kHundredthMetres, S::WaterLevelNotAvailable),
            {60000, -30000, 100}),
        Row(13, Sensor<&S::ForecastWaterLevel>,
            Within(-327.67, 327.67, kHundredthMetres, S::WaterLevelNotAvailable), {60000, -30000, 100}),
    },
    Current2D<0>(), Current2D<1>(), Current2D<2>(), Current3D<0>(), Current3D<1>(), HorCurrent<0>(),
    HorCurrent<1>(),
    std::array<FI26Field, 21>{
        Row(41, Sensor<&S::SwellHeight>, AtMost(24.6, kTenthMetres, kHeight), Tenths(240)),
        Row(42, Sensor<&S::SwellPeriod>, AtMost(60, kSeconds, kPeriod), Whole(59)),
        Row(43, Sensor<&S::SwellDirection>, AtMost(359, kDirection, kDir), Whole(359)),
        Row(44, Sensor<&S::SeaWaterTemperature>, Within(-10, 50, kDegrees, kWaterTemp), Tenths(559, -100)),
        Row(45, Sensor<&S::WaterTempDepth>, AtMost(12.1, kTenthMetres, S::WaterTempDepthNotAvailable),
            Tenths(120)),
        Row(46, Sensor<&S::WaveHeight>, AtMost(24.6, kTenthMetres, kHeight), Tenths(240)),
        Row(47, Sensor<&S::WavePeriod>, AtMost(60, kSeconds, kPeriod), Whole(59)),
        Row(48, Sensor<&S::WaveDirection>, AtMost(359, kDirection, kDir), Whole(359)),
        Row(49, Sensor<&S::SeaSalinity>, AtMost(50.1, kPerMille, kSalinity), Tenths(500)),
        Row(50, Sensor<&S::SalWaterTemperature>, Within(-10, 50, kDegrees, kWaterTemp), Tenths(559, -100)),
        Row(51, Sensor<&S::Conductivity>, AtMost(7.01, "0.00 S/m", S::ConductivityNotAvailable),
            {700, 0, 100}),
        Row(52, Sensor<&S::WaterPressure>, AtMost(6000.1, "0.0 dbar", S::WaterPressureNotAvailable),
            Tenths(60000)),
        Row(53, Sensor<&S::SalSalinity>, AtMost(50.1, kPerMille, kSalinity), Tenths(500)),
        Row(54, Sensor<&S::AirTemperature>, Within(-60, 60, kDegrees, S::AirTemperatureNotAvailable),
            Tenths(1200, -600)),
        Row(55, Sensor<&S::Visibility>, AtMost(24.1, "0.0 nm", S::VisibilityNotAvailable), Tenths(240)),
        Row(56, Sensor<&S::DewPoint>, Within(-20, 50, kDegrees, S::DewPointNotAvailable), Tenths(700, -200)),
        // A typed value has no sign; 0 or no number comes to the lowest pressure.
        Row(57, Sensor<&S::AirPressure>,
            {.Min = 800, .Max = 1200, .Pattern = "0 hPa", .NotAvailable = S::AirPressureNotAvailable},
            {400, 800, 1}),
        Row(58, Sensor<&S::WeatherSalinity>, AtMost(50.1, kPerMille, S::WeatherSalinityNotAvailable),
            Tenths(500)),
        Row(59, Sensor<&S::AirDraught>, AirGapRule(kTenthMetres), Tenths(818)),
        Row(60, Sensor<&S::AirGap>, AirGapRule(kTenthMetres), Tenths(818)),
        Row(61, Sensor<&S::ForecastAirGap>, AirGapRule(kHundredthMetres), Tenths(818)),
    });

// 5 + 11 + 9 + 11 = 36 rows. Each ends with the item for "Set all N/A" and the random scale; a
// scale of n draws items 0 to n - 1, so it is often set to leave out the last rows.
// cmbPrecipitation26 has no "n/a" row, and "Set all N/A" picks its item 3, "3-Other".
const std::array<FI26List, NoOfFI26Lists> FI26Lists = Join(
    std::array<FI26List, 5>{
        FI26List{UTCList("cmbUTC26", 1, UTCPart::Day, Sensor<&S::UTCDay>), DayItems, BlockNA::Day, 29},
        FI26List{UTCList("cmbUTC26", 2, UTCPart::Hour, Sensor<&S::UTCHour>), HourItems, BlockNA::Hour, 23},
        FI26List{UTCList("cmbUTC26", 3, UTCPart::Minute, Sensor<&S::UTCMinute>), MinuteItems, BlockNA::Minute,
                 58},
        FI26List{ListOf<&S::SensorOwner>("cmbSensorOwner"), SensorOwnerItems, 0, 6},
        FI26List{ListOf<&S::DataTimeout>("cmbDataTimeout"), DataTimeoutItems, 0, 5},
    },
    std::array<FI26List, 11>{Description<0>(), Description<1>(), Description<2>(), Description<3>(),
                             Description<4>(), Description<5>(), Description<6>(), Description<7>(),
                             Description<8>(), Description<9>(), Description<10>()},
    ForecastTime<0>(), ForecastTime<1>(), ForecastTime<2>(),
    std::array<FI26List, 11>{
        FI26List{ListOf<&S::ForecastDuration, 0>("cmbForecastDuration"), ForecastDurationItems, 0, 254},
        FI26List{ListOf<&S::ForecastDuration, 1>("cmbForecastDuration"), ForecastDurationItems, 0, 254},
        FI26List{ListOf<&S::WaterLevelType>("cmbWaterLevelType"), LevelTypeItems, 0, 2},
        FI26List{ListNAAfter<&S::WaterLevelTrend>("cmbWaterLevelTrend26", S::WaterLevelTrendNotAvailable),
                 WaterLevelTrendItems, S::WaterLevelTrendNotAvailable, 3},
        FI26List{ListOf<&S::VerticalDatum>("cmbVerticalDatum", S::VerticalDatumUnknown), VerticalDatumItems,
                 S::VerticalDatumUnknown, 14},
        FI26List{ListOf<&S::ForecastLevelType>("cmbForecastLevelType"), LevelTypeItems, 0, 2},
        FI26List{ListNAAfter<&S::SeaState>("cmbSeaState26", S::SeaStateNotAvailable), SeaState26Items,
                 S::SeaStateNotAvailable, 13},
        FI26List{ListOf<&S::SalinityType>("cmbSalinityType"), SalinityTypeItems, 0, 2},
        FI26List{ListNAAfter<&S::AirPressureTendency>("cmbAirPressTrend26", 3), AirPressTrendItems, 3, 2},
        FI26List{ListOf<&S::PrecipitationType>("cmbPrecipitation26"), Precipitation26Items, 3, 3},
        FI26List{ListNAAfter<&S::AirGapTrend>("cmbAirGapTrend", 3), AirGapTrendItems, 3, 3},
    });

// Names are compared by content, as equal literals need not share an address. The index must match
// as well, because cmbForecastDay and others occur several times. The reference points into the
// static table and stays good for the whole run.
const FI26List& FI26ListOf(const char* List, int Index) {
    for (const FI26List& l : FI26Lists)
        if (std::strcmp(l.Spec.List, List) == 0 && l.Spec.Index == Index) return l;
    // An unknown name or index is a programming error and throws rather than returning some other
    // list.
    throw std::out_of_range(std::string("no FI 26 list ") + List);
}

// The position is the report type: SetUp_FI26 and SensorTabCaption index with the type number, so
// the order must not change.
const std::array<SensorReportCaption, SensorReportType::Count> SensorReportCaptions = {{
    {"Type 0 - Site Location", "Environmental Sensor Report Type 0 - Site Location ", "Type 0 - Site Loc"},
    {"Type1 -Station ID", "Environmental Sensor Report Type 1 - Station ID ", "Type 1 Stn ID"},
    {"Type 2 - Wind", "Environmental Sensor Report Type 2 - Wind", "Type 2 - Wind"},
    {"Type 3 - Water level", "Environmental Sensor Report Type 3 - Water Level ", "Type 3-Water lev"},
    {"Type 4 - Current (2D)", "Environmental Sensor Report Type 4 - Current Flow (2D)", "Type 4-2D current"},
    {"Type 5 - Current (3D)", "Environmental Sensor Report Type 5 - Current Flow (3D)", "Type 5-3D current"},
    {"Type6 - Horizontal Current", "Environmental Sensor Report Type 6 - Horizontal Current Flow ",
     "Type 6-Hor current"},
    {"Type7 - Sea State", "Environmental Sensor Report Type 7 - Sea State ", "Type 7-Sea state"},
    {"Type 8 - Salinity", "Environmental Sensor Report Type 8 - Salinity", "Type 8 - Salinity"},
    {"Type 9 - Weather", "Environmental Sensor Report Type 9 - Weather ", "Type 9 - Weather"},
    {"Type 10 - Air Gap/Draught", "Environmental Sensor Report Type  10 - Air gap / Air draft ",
     "Type 10 - Air gap"},
}};

// For a selected tab, Type must lie within the caption table, as the lookup has no bounds check.
// The other branch uses to_string, which sets no blank before the number.
std::string SensorTabCaption(int Type, bool Selected) {
    if (Selected) return SensorReportCaptions[static_cast<std::size_t>(Type)].Tab;
    return "Type " + std::to_string(Type) + " n/a";
}

// Str puts a blank before the count, so even 0 gives two blanks after the dash, unlike
// NoOfSensorsDesign.
std::string NoOfSensorsText(Integer Count) { return "No of sensors - " + Str(Count); }

void SetUp_FI26(FieldEntry& e) {
    Global_Module& g = e.Global();
    AISObject& v = e.Record();
    S& s = v.Sensor;
    std::string dropped;
    // LimitSensorReports trims the selection in the record and returns the types it took out.
    // Their captions are gathered first so that the user gets one message, and none if nothing was
    // dropped.
    for (int t : LimitSensorReports(s)) dropped += std::string("\r\n") + SensorReportCaptions[t].Check;
    if (!dropped.empty()) g.host->MsgBox(SensorReportLimitText + dropped, vbOKOnly, ProgramTitle);
    // Time and position are overwritten at each set-up; whatever the reports held before is lost.
    s.UTCDay = PresentUTC(g, UTCPart::Day);
    s.UTCHour = PresentUTC(g, UTCPart::Hour);
    s.UTCMinute = PresentUTC(g, UTCPart::Minute);
    // The site's fields take the position in single precision, so it can differ slightly from the
    // station's own.
    s.Lat = static_cast<Single>(v.Lat);
    s.Lon = static_cast<Single>(v.Lon);
    e.Stored();
}

// Only the site ID has SetUpShowsNA off, so it takes the plain value text while the other boxes go
// through the engine's Shown.
std::string FI26SetUpText(FieldEntry& e, const FI26Field& f) {
    return f.SetUpShowsNA ? e.Shown(f.Entry) : FI26FilledText(e, f);
}

std::string FI26FilledText(FieldEntry& e, const FI26Field& f) {
    Global_Module& g = e.Global();
    const FieldRef r = f.Entry.Field(g, e.Record());
    // Positions are numbers too, so they have to be caught before the visit, which would format
    // them with a number pattern.
    if (f.Entry.Kind == EntryKind::Latitude || f.Entry.Kind == EntryKind::Longitude)
        return LatLon_To_Text(g, NumberOf(r), PositionKind(f.Entry));
    return std::visit(
        [&](auto* p) -> std::string {
            // Each field type compiles only its own branch: text is returned as it is, and numbers
            // are formatted without handing over the row's not-available code.
            if constexpr (std::is_same_v<std::remove_reference_t<decltype(*p)>, std::string>) {
                return *p;
            } else {
                return FormatOrNA(g, *p, SetUpPattern(f.Entry));
            }
        },
        r);
}

SensorChoice chkSensorMsg_Click(FieldEntry& e, int Index, bool Ticked) {
    S& s = e.Record().Sensor;
    // A false result means the limit stopped the change. Returning ahead of Stored leaves the
    // record and the panel's state as they were, and Refused tells the caller that the tick did
    // not count.
    if (!SetSensorReportSelected(s, Index, Ticked)) {
        e.Global().host->MsgBox(SensorReportLimitText, vbOKOnly, ProgramTitle);
        return SensorChoice::Refused;
    }
    e.Stored();
    return Ticked ? SensorChoice::Selected : SensorChoice::Unselected;
}

void cmdRandom26_Click(FieldEntry& e) {
    Global_Module& g = e.Global();
    AISObject& v = e.Record();
    // Int(r x n): the product taken in single precision.
    const auto draw = [&g](float n) { return Int(static_cast<double>(g.Rnd() * n)); };
    // Lists draw before boxes, one random number each, so the table order decides which number of
    // the sequence a control gets. A scale of 7 with r = 0.5 gives Int(3.5) = item 3.
    for (const FI26List& l : FI26Lists) e.ListClick(l.Spec, static_cast<int>(draw(l.RandomScale)));
    for (const FI26Field& f : FI26Fields) {
        const FieldRef r = f.Entry.Field(g, v);
        switch (f.Entry.Kind) {
            case EntryKind::Latitude:
                // The site lands less than one degree above the station's latitude; the longitude
                // below gets a draw of its own.
                Put(r, v.Lat + static_cast<double>(g.Rnd()));
                break;
            case EntryKind::Longitude:
                Put(r, v.Lon + static_cast<double>(g.Rnd()));
                break;
            // The name just fits the box's 14 characters: "RANDOM STN" has 10, and Str adds a
            // blank and at most three digits for a draw below 1000.
            case EntryKind::Text:
                *std::get<std::string*>(r) = "RANDOM STN" + Str(draw(f.Random.Scale));
                break;
            case EntryKind::Number:
                // The offset goes in before the division. A water level with r = 0.75 gives (45000
                // - 30000) / 100 = 150.00.
                Put(r, (draw(f.Random.Scale) + f.Random.Offset) / f.Random.Divisor);
                break;
        }
    }
    // The boxes were written straight into the record, so Stored comes once, after the last of
    // them.
    e.Stored();
}

void cmdN_A_Fi26_Click(FieldEntry& e) {
    // Both loops act through the engine, as a user's list pick and double click would, and write
    // no field directly. That keeps the not-available handling of boxes in one place.
    for (const FI26List& l : FI26Lists) e.ListClick(l.Spec, l.NotAvailable);
    for (const FI26Field& f : FI26Fields) e.DblClick(f.Entry);
}

}  // namespace kw
