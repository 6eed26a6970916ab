/*
 * Gives tests a list of rows, each telling how to bring a record into the right state, how to
 * store a value in it, which bits to read back and which code to expect there. A row is used in a
 * fixed order: prepare first, then item.set, then the encoder, then a comparison of bits first to
 * last with codes or notAvailable. StoredNotAvailableCode derives the code of a stored -9999 from
 * the same row, and its result can be the marker kAllOnes, which stands for a code that depends on
 * the field's width. The table keeps no record of its own: its functions work on the module and
 * object handed to them.
 */
#pragma once
// The table of every whole-number field of the binary contents, and of every
// scaled one that has a not-available code: the item of the record it is
// stored in, where it lies in the application data (data bits counted from
// 1), and the codes it goes out as. The table tests of the encoders drive
// each row; the editor's lists name the row of the field they store their
// choice in.
//
// Each row names the item it drives, so that the table is held against the
// configuration file: every whole-number item of its binary-message sections
// is driven by a row, or goes on air in no field of its own.
#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/global_module.h"

namespace kw::test {

// Where a row's value goes: how it is stored, and the bytes of the item it
// stands for, in a module and one of its objects.
struct Target {
    // Takes the value as a double so that one signature serves whole and fractional items alike.
    // The module comes along because the items of additional sub-areas live in Global_Module and
    // not in the object. One element is written even where bytes covers an array.
    std::function<void(Global_Module&, AISObject&, double)> set;
    // The span points into the module or object passed in, not into a copy, so it must not be used
    // once that one is gone. Its address and length tell which part of the record the row stands
    // for.
    std::function<std::span<const std::byte>(const Global_Module&, const AISObject&)> bytes;
};

// T is deduced from the item, so a row need not name the type it writes and goes on working when
// that type changes.
template <class T>
void Store(T& field, double x) {
    // A whole-number T drops the fraction, and a value outside the range of such a T is undefined
    // behaviour in this cast. A row may therefore only hold values its item can store: 262144
    // belongs in a row whose item is wider than 16 bits, while -30000 and 32767 fit a 16-bit one.
    field = static_cast<T>(x);
}
// T may itself be an array type, and sizeof then covers its elements together; this is how
// STORE_EACH reports a whole array although it writes one element.
template <class T>
std::span<const std::byte> Bytes(const T& item) {
    // C++ allows the bytes of an object to be viewed through std::byte. The span owns nothing and
    // stays tied to the lifetime of item, so Bytes must not be given a temporary.
    return {reinterpret_cast<const std::byte*>(&item), sizeof(T)};
}

// An item of the object; an element of an array whose elements the writer
// sends one by one with the same codes (positions, rows, levels), standing
// for the whole array; the same for the first additional sub-area of the
// area notice, which stands for the same item of every other one.
#define STORE(item)                                                          \
    Target([](Global_Module&, AISObject& v, double x) { Store(v.item, x); }, \
           [](const Global_Module&, const AISObject& v) { return Bytes(v.item); })
// The setter writes element i while the span covers the array. i has to be the element whose bits
// the row gives: 1 for TidalWindow.FromHour, 0 for Sensor.Current2DLevel. Where the elements have
// rows of their own, as Sensor.SensorDescription[0] to [10] do, the table uses STORE with the
// index inside the item, and each row then stands for its one element.
#define STORE_EACH(array, i)                                                     \
    Target([](Global_Module&, AISObject& v, double x) { Store(v.array[i], x); }, \
           [](const Global_Module&, const AISObject& v) { return Bytes(v.array); })
// These items live in the module, so the object argument goes unused. Index 1 is called sub-area 2
// in the row names, because the area notice itself describes the first one. The rows pair this
// macro with SubArea2 or SubArea2Shape, which set the count that sends it.
#define SUB_AREA(item)                                                                   \
    Target([](Global_Module& g, AISObject&, double x) { Store(g.SubAreas[1].item, x); }, \
           [](const Global_Module& g, const AISObject&) { return Bytes(g.SubAreas[1].item); })
// Combines the two cases above: it writes one element of an array inside SubAreas[1] and reports
// that array. For example, element 1 of PolylineDist is expected in data bits 158 to 167.
#define SUB_AREA_EACH(array, i)                                                              \
    Target([](Global_Module& g, AISObject&, double x) { Store(g.SubAreas[1].array[i], x); }, \
           [](const Global_Module& g, const AISObject&) { return Bytes(g.SubAreas[1].array); })

// One field under test. In the FI 11 row for the wind direction, stored values of -1 and -30000
// give code 0, 360 and 32767 both give 359, and -9999 gives 511, nine bits set. Probing just above
// the range and far above it tells two kinds of field apart: one that clamps has the same code
// twice, and one that turns the first value past its range into "not available" has two different
// codes.
struct WholeField {
    // The same item can have rows under several numbers, with other positions and codes:
    // Met.WindDirection lies in bits 80 to 88 under 11 and in bits 81 to 89 under 31.
    Integer fi;
    std::string name;
    // Has to run before the value is stored, since it can write the very item under test: Row25<0>
    // sets DGCargo25.CodeType[1], the item of the FI 25 "code" row, and would erase the value if
    // it ran afterwards. A plain function pointer carries no state, hence the templates that fix
    // type, shape or code at compile time.
    void (*prepare)(Global_Module&, AISObject&);  // selects the report, type, shape or row
    Target item;
    // Both ends belong to the field, so its width is last - first + 1: bits 66 to 72 are 7 bits,
    // and kAllOnes means 127 there.
    int first, last;  // data bits
    // Given in the unit of the stored item, not as a code: 25.1 for a speed whose highest code is
    // 250, or 1201 for an air pressure whose highest code is 400.
    double above;     // one above the range, as stored
    // The codes of -1, -30000, `above` and 32767.
    std::array<long, 4> codes;
    // The field's own "not available" and its neighbours, each stored value
    // with its code: a stored -9999 where its code is not the one below, the
    // n/a row of the editor's list or box (stored 0), one above a
    // not-available code that lies above the range.
    std::vector<std::pair<double, long>> notAvailable = {};
};

// The code a stored -9999 goes out as: the row's pair for it; else the
// field's not-available code as the row shows it, one above the range where
// that is "not available" (its code is not the highest's) or the code of the
// n/a row (stored 0); else, in a field without such a code, its lowest.
inline long StoredNotAvailableCode(const WholeField& f) {
    // The explicit pair has to be looked for first. The FI 18 month has a pair for -9999 and one
    // for 0, and the first decides: the result is kAllOnes, not 0. A caller must turn kAllOnes
    // into the set bits of the field's width before comparing. Comparing the doubles with == is
    // exact, as whole numbers of this size have no rounding error.
    for (const auto& [value, code] : f.notAvailable)
        if (value == BlockNA::Value) return code;
    // An hour has code 24 for one above the range and 23 for 32767; they differ, so 24 is the
    // answer. The 18-bit duration of FI 22 is decided here too: 262143 against 32767.
    if (f.codes[2] != f.codes[3]) return f.codes[2];
    // Month and day fields clamp at the top, 12 and 12 for a month, so the comparison above finds
    // nothing and the n/a row answers: 0 for the FI 12 departure month, 15 for the WMO month of FI
    // 21.
    for (const auto& [value, code] : f.notAvailable)
        if (value == 0) return code;
    // Without such a code, -9999 is just a very low number and ends where -30000 does: at 0 for
    // the FI 20 berth length, at 1 for the type of report of FI 21.
    return f.codes[1];
}

// Fills prepare for rows whose field needs no set-up beyond a new module and object, so a loop
// over the table can call prepare without testing for null.
inline void Nothing(Global_Module&, AISObject&) {}
template <int Type>
void Report26(Global_Module&, AISObject& v) {
    // The positions in the FI 26 rows hold while this is the first report sent. Its day, hour,
    // minute and site ID lie in bits 5 to 27; from bit 28 on Type decides what follows, and wind
    // speed, water level type and swell height, for example, all start there.
    SetSensorReportSelected(v.Sensor, Type, true);
}
// The WMO layout sends the same items elsewhere and with other codes: a stored hour of 24 is code
// 24 in bits 176 to 180 under type 0, but code 31 in bits 43 to 47 here. A row for these bits
// without this step would read a different field.
inline void Wmo(Global_Module&, AISObject& v) { v.Weather.ReportType = 1; }
template <int Shape>
void Shape22(Global_Module&, AISObject& v) {
    // The shape decides how the bits of the first sub-area are divided. Bits 113 to 124 are one
    // radius in the row that sets no shape, while a rectangle has its two sides in bits 113 to 120
    // and 121 to 128. The points of a polyline or polygon start as early as bit 61.
    v.AreaNotice.SubAreaType = Shape;
}
// One additional sub-area, the user's, of the given shape (sent from data bit 143).
inline void SubArea2(Global_Module& g, AISObject&) {
    // The notice's own sub-area takes 87 bits, 56 to 142. The like fields of this one therefore
    // lie 87 bits further on: the precision moves from 110 to 197, the radius from 113 to 200 and
    // the angle of a point from 61 to 148.
    g.NoOfSubAreas = 1;
    g.SubAreasUserControlled = true;
}
// Serves the fields that exist for one shape only; the shape's own row uses plain SubArea2, since
// there AreaType is the value under test.
template <int Shape>
void SubArea2Shape(Global_Module& g, AISObject& v) {
    SubArea2(g, v);
    // Each shape has items of its own for the same bits: 146 and 147 come from CircleScale,
    // RectScale, SectorScale, PolylineScale or PolygonScale. Shape has to match the item a row
    // stores, or the bits read would belong to an item the test never set.
    g.SubAreas[1].AreaType = Shape;
}
// One cargo row of the given code (from data bit 13); code 3 of BC class B.
template <int Code>
void Row25(Global_Module&, AISObject& v) {
    // Cargo rows are stored from index 1. With this single row the code lies in data bits 13 to 16
    // and its details start at bit 17.
    v.DGCargo25.CargoCount = 1;
    // The code fixes the meaning and width of the bits from 17 on: 7 bits of IMDG class for code
    // 1, 13 bits of UN number for code 2, 3 bits of BC class for code 3, 4 bits of oil type for
    // code 4 and 3 bits of MARPOL category for code 5.
    v.DGCargo25.CodeType[1] = Code;
}
inline void Row25ClassB(Global_Module& g, AISObject& v) {
    Row25<3>(g, v);
    // In bulk the 3-bit BC class comes first, so the IMDG class lies in bits 20 to 26 instead of
    // 17 to 23, although it is stored in the same IMDGClass item. That is why this item has two
    // rows.
    v.DGCargo25.BCClass[1] = 2;
}

// The code of every bit set, whatever the field's width.
constexpr long kAllOnes = -2;

// Works in four steps: the whole-number rows, the scaled rows, the 38 WMO rows made in a loop, and
// the copies under other numbers, which come last so that they can draw on the rest. The vector is
// built anew on each call, so a caller that needs it repeatedly does well to keep it.
inline std::vector<WholeField> WholeFields() {
    using S = SensorReportType::Value;
    using A = AreaShape::Value;
    // Ranges 0-n with "not available" as -9999 (FI 11: all ones; FI 31: its own code).
    const auto upTo = [](long n) { return std::array<long, 4>{0, 0, n, n}; };
    // Ranges whose one-above value is the field's not-available code.
    const auto na = [](long n, long code) { return std::array<long, 4>{0, 0, code, n}; };
    // Months and days start at code 1, so values below the range end there and code 0 is left to
    // the n/a row. Hours, minutes and directions turn the value one above the range into "not
    // available", yet 32767 into the highest real value: a stored hour of 24 stays 24, while 32767
    // becomes 23.
    const std::array<long, 4> month = {1, 1, 12, 12}, day = {1, 1, 31, 31}, hour = na(23, 24),
                              minute = na(59, 60), direction = na(359, 360);
    // 18 bits whose all ones is "not available": 32767 lies within them.
    const std::array<long, 4> wide18 = {0, 0, 262143, 32767};
    // The fields' own "not available": a stored -9999 sets every bit of a
    // field written with the not-available request, or goes out as the
    // content's own code; the n/a row of a month or day list and the
    // linkage ID's n/a are 0. A value above an 18-bit field's not-available
    // code is the highest code that carries one.
    using NA = std::vector<std::pair<double, long>>;
    // For fields where a stored -9999 comes out as set bits in whatever width they have: 127 in a
    // 7-bit wind speed, 511 in a 9-bit direction.
    const NA request = {{BlockNA::Value, kAllOnes}};
    // Needs a pair of its own because the four standard probes never store 0, and the lowest code
    // they show for a month or day is 1.
    const NA naRow0 = {{0, 0}};
    // For fields with two different codes of this kind: in FI 18 a stored -9999 gives month 15,
    // four bits set, while a stored 0 gives month 0.
    const NA requestNaRow0 = {{BlockNA::Value, kAllOnes}, {0, 0}};
    // In an 18-bit field 262143 is itself the not-available code and serves as the value one above
    // the range, so the value past it needs a pair. The FI 22 duration sends 262143 unchanged but
    // 262144 as 262142, so an overlong time is not mistaken for a missing one.
    const NA beyond18 = {{262144, 262142}};
    // For contents with a fixed code that can differ from all bits set: 360 in a 9-bit direction,
    // where all ones would be 511, or 0 in the amount of FI 25.
    const auto code = [](long c) { return NA{{BlockNA::Value, c}}; };
    // To write a row, choose upTo when one above the range and 32767 end at the same code, and na
    // when the first of them has a code of its own; pairs add what these four probes do not reach.
    // The same item can differ by content: Met.AvgWindSpeed of -9999 is expected as 127 under FI
    // 11 through request and under FI 31 through code(127), but Met.WindDirection as 511 under FI
    // 11 and 360 under FI 31. Some rows name a code that StoredNotAvailableCode would also derive,
    // such as the FI 14 current direction.
    std::vector<WholeField> f = {
        // FI 11 (IMO SN/Circ.236).
        {11, "average wind speed", Nothing, STORE(Met.AvgWindSpeed), 66, 72, 127, upTo(126), request},
        {11, "wind gust", Nothing, STORE(Met.WindGust), 73, 79, 127, upTo(126), request},
        {11, "wind direction", Nothing, STORE(Met.WindDirection), 80, 88, 360, upTo(359), request},
        {11, "wind gust direction", Nothing, STORE(Met.WindGustDirection), 89, 97, 360, upTo(359), request},
        {11, "relative humidity", Nothing, STORE(Met.RelHumidity), 109, 115, 101, upTo(100), request},
        {11, "air pressure", Nothing, STORE(Met.AirPressure), 126, 134, 1201, upTo(400), request},
        {11, "air pressure tendency", Nothing, STORE(Met.AirPressureTendency), 135, 136, 3, upTo(2), request},
        {11, "water level trend", Nothing, STORE(Met.WaterLevelTrend), 154, 155, 3, upTo(2), request},
        {11, "surface current direction", Nothing, STORE(Met.CurrentDirection), 164, 172, 360, upTo(359),
         request},
        {11, "current 2 direction", Nothing, STORE(Met.Current2Direction), 181, 189, 360, upTo(359), request},
        {11, "current 2 level", Nothing, STORE(Met.Current2Level), 190, 194, 31, upTo(30), request},
        {11, "current 3 direction", Nothing, STORE(Met.Current3Direction), 203, 211, 360, upTo(359), request},
        {11, "current 3 level", Nothing, STORE(Met.Current3Level), 212, 216, 31, upTo(30), request},
        {11, "wave period", Nothing, STORE(Met.WavePeriod), 225, 230, 61, upTo(60), request},
        {11, "wave direction", Nothing, STORE(Met.WaveDirection), 231, 239, 360, upTo(359), request},
        {11, "swell period", Nothing, STORE(Met.SwellPeriod), 248, 253, 61, upTo(60), request},
        {11, "swell direction", Nothing, STORE(Met.SwellDirection), 254, 262, 360, upTo(359), request},
        {11, "sea state", Nothing, STORE(Met.SeaState), 263, 266, 13, upTo(12), request},
        {11, "precipitation", Nothing, STORE(Met.Precipitation), 277, 279, 7, upTo(6), request},
        {11, "ice", Nothing, STORE(Met.Ice), 289, 290, 2, upTo(1), request},

        // FI 12 (IMO SN/Circ.236): times of departure and arrival, and 13-,
        // 10- and 2-bit values.
        {12, "departure month", Nothing, STORE(DGCargo.ETDMonth), 31, 34, 13, month, naRow0},
        {12, "departure day", Nothing, STORE(DGCargo.ETDDay), 35, 39, 32, day, naRow0},
        {12, "departure hour", Nothing, STORE(DGCargo.ETDHour), 40, 44, 24, hour},
        {12, "departure minute", Nothing, STORE(DGCargo.ETDMinute), 45, 50, 60, minute},
        {12, "arrival month", Nothing, STORE(DGCargo.ETAMonth), 81, 84, 13, month, naRow0},
        {12, "arrival day", Nothing, STORE(DGCargo.ETADay), 85, 89, 32, day, naRow0},
        {12, "arrival hour", Nothing, STORE(DGCargo.ETAHour), 90, 94, 24, hour},
        {12, "arrival minute", Nothing, STORE(DGCargo.ETAMinute), 95, 100, 60, minute},
        {12, "UN number", Nothing, STORE(DGCargo.UNNumber), 245, 257, 8192, upTo(8191)},
        {12, "amount", Nothing, STORE(DGCargo.Quantity), 258, 267, 1024, upTo(1023)},
        {12, "unit", Nothing, STORE(DGCargo.QuantityUnit), 268, 269, 4, upTo(3), request},

        // FI 13 (IMO SN/Circ.236).
        {13, "radius extension", Nothing, STORE(Fairway.RadiusExtension), 361, 370, 1024, upTo(1023)},
        {13, "radius unit", Nothing, STORE(Fairway.RadiusUnit), 371, 372, 4, upTo(3)},
        {13, "from day", Nothing, STORE(Fairway.FromDay), 373, 377, 32, day, naRow0},
        {13, "from month", Nothing, STORE(Fairway.FromMonth), 378, 381, 13, month, naRow0},
        {13, "from hour", Nothing, STORE(Fairway.FromHour), 382, 386, 24, hour},
        {13, "from minute", Nothing, STORE(Fairway.FromMinute), 387, 392, 60, minute},
        {13, "to day", Nothing, STORE(Fairway.ToDay), 393, 397, 32, day, naRow0},
        {13, "to month", Nothing, STORE(Fairway.ToMonth), 398, 401, 13, month, naRow0},
        {13, "to hour", Nothing, STORE(Fairway.ToHour), 402, 406, 24, hour},
        {13, "to minute", Nothing, STORE(Fairway.ToMinute), 407, 412, 60, minute},

        // FI 14 (IMO SN/Circ.236), position 1 from data bit 10.
        {14, "month", Nothing, STORE(TidalWindow.Month), 1, 4, 13, month, naRow0},
        {14, "day", Nothing, STORE(TidalWindow.Day), 5, 9, 32, day, naRow0},
        {14, "from hour", Nothing, STORE_EACH(TidalWindow.FromHour, 1), 65, 69, 24, hour},
        {14, "from minute", Nothing, STORE_EACH(TidalWindow.FromMinute, 1), 70, 75, 60, minute},
        {14, "to hour", Nothing, STORE_EACH(TidalWindow.ToHour, 1), 76, 80, 24, hour},
        {14, "to minute", Nothing, STORE_EACH(TidalWindow.ToMinute, 1), 81, 86, 60, minute},
        {14, "current direction", Nothing, STORE_EACH(TidalWindow.CurrentDirection, 1), 87, 95, 360,
         direction, code(360)},

        // FI 16 (IMO SN/Circ.236): 8191 persons or more.
        {16, "persons on board", Nothing, STORE(PersonsOnBoard), 1, 13, 8192, upTo(8191)},

        // FI 18 (IMO SN.1/Circ.289).
        {18, "linkage ID", Nothing, STORE(LinkageId), 1, 10, 1024, upTo(1023), naRow0},
        {18, "month", Nothing, STORE(Clearance.UTCMonth), 11, 14, 13, month, requestNaRow0},
        {18, "day", Nothing, STORE(Clearance.UTCDay), 15, 19, 32, day, requestNaRow0},
        {18, "hour", Nothing, STORE(Clearance.UTCHour), 20, 24, 24, hour, request},
        {18, "minute", Nothing, STORE(Clearance.UTCMinute), 25, 30, 60, minute, request},

        // FI 19: the rows of the lists, status n/a, regular, irregular or
        // reserved; n/a, 13 signals and the reserved ones up to 31.
        {19, "linkage ID", Nothing, STORE(LinkageId), 1, 10, 1024, upTo(1023), naRow0},
        {19, "status", Nothing, STORE(TrafficSignal.Status), 180, 181, 4, upTo(3), request},
        {19, "signal in service", Nothing, STORE(TrafficSignal.SignalInService), 182, 186, 32, upTo(31),
         request},
        {19, "hour", Nothing, STORE(TrafficSignal.UTCHour), 187, 191, 24, hour, request},
        {19, "minute", Nothing, STORE(TrafficSignal.UTCMinute), 192, 197, 60, minute, request},
        {19, "next signal", Nothing, STORE(TrafficSignal.NextSignal), 198, 202, 32, upTo(31), request},

        // FI 20, service 1 from data bit 52.
        {20, "linkage ID", Nothing, STORE(LinkageId), 1, 10, 1024, upTo(1023), naRow0},
        {20, "berth length", Nothing, STORE(Berthing.BerthLength), 11, 19, 512, upTo(511)},
        {20, "mooring position", Nothing, STORE(Berthing.MooringPosition), 28, 30, 8, upTo(7)},
        {20, "month", Nothing, STORE(Berthing.UTCMonth), 31, 34, 13, month, requestNaRow0},
        {20, "day", Nothing, STORE(Berthing.UTCDay), 35, 39, 32, day, requestNaRow0},
        {20, "hour", Nothing, STORE(Berthing.UTCHour), 40, 44, 24, hour, request},
        {20, "minute", Nothing, STORE(Berthing.UTCMinute), 45, 50, 60, minute, request},
        {20, "services availability", Nothing, STORE(Berthing.ServicesAvailability), 51, 51, 2, upTo(1)},
        {20, "service status", Nothing, STORE_EACH(Berthing.ServiceStatus, 1), 52, 53, 4, upTo(3)},

        // FI 21: any type but 0 is the WMO report.
        {21, "type of report", Nothing, STORE(Weather.ReportType), 1, 1, 2, {1, 1, 1, 1}},

        // FI 21, type 0 (the block holds each field's not-available code).
        {21, "day", Nothing, STORE(Weather.UTCDay), 171, 175, 32, day, naRow0},
        {21, "hour", Nothing, STORE(Weather.UTCHour), 176, 180, 24, hour},
        {21, "minute", Nothing, STORE(Weather.UTCMinute), 181, 186, 60, minute},
        {21, "present weather", Nothing, STORE(Weather.PresentWeather), 187, 190, 16, upTo(15), code(8)},
        {21, "relative humidity", Nothing, STORE(Weather.RelHumidity), 199, 205, 101, na(100, 101)},
        {21, "average wind speed", Nothing, STORE(Weather.AvgWindSpeed), 206, 212, 127, na(126, 127)},
        {21, "wind direction", Nothing, STORE(Weather.WindDirection), 213, 221, 360, direction},
        {21, "air pressure", Nothing, STORE(Weather.AirPressure), 222, 230, 1202, upTo(401), code(403)},
        {21, "air pressure tendency", Nothing, STORE(Weather.AirPressureTendency), 231, 234, 16, upTo(15),
         code(15)},
        {21, "wave period", Nothing, STORE(Weather.WavePeriod), 256, 261, 61, upTo(60), code(63)},
        {21, "wave direction", Nothing, STORE(Weather.WaveDirection), 270, 278, 360, direction},
        {21, "swell direction", Nothing, STORE(Weather.SwellDirection), 287, 295, 360, direction},
        {21, "swell period", Nothing, STORE(Weather.SwellPeriod), 296, 301, 61, upTo(60), code(63)},
        // Type 1 (WMO): its own not-available codes, 15, 63, 31 and 7.
        {21, "WMO month", Wmo, STORE(Weather.UTCMonth), 33, 36, 13, month, {{0, 15}}},
        {21, "WMO day", Wmo, STORE(Weather.UTCDay), 37, 42, 32, day, {{0, 63}}},
        {21, "WMO hour", Wmo, STORE(Weather.UTCHour), 43, 47, 24, na(23, 31)},
        {21, "WMO minute (tens)", Wmo, STORE(Weather.UTCMinute), 48, 50, 60, na(6, 7)},

        // FI 22 and 23, the header and the first sub-area from data bit 56.
        {22, "linkage ID", Nothing, STORE(LinkageId), 1, 10, 1024, upTo(1023), naRow0},
        {22, "notice description", Nothing, STORE(AreaNotice.NoticeType), 11, 17, 128, upTo(127), code(127)},
        {22, "month", Nothing, STORE(AreaNotice.UTCMonth), 18, 21, 13, month, naRow0},
        {22, "day", Nothing, STORE(AreaNotice.UTCDay), 22, 26, 32, day, naRow0},
        {22, "hour", Nothing, STORE(AreaNotice.UTCHour), 27, 31, 24, hour},
        {22, "minute", Nothing, STORE(AreaNotice.UTCMinute), 32, 37, 60, minute},
        {22, "duration", Nothing, STORE(AreaNotice.Duration), 38, 55, 262143, wide18, beyond18},
        {22, "shape", Nothing, STORE(AreaNotice.SubAreaType), 56, 58, 8, upTo(7)},
        {22, "scale factor", Nothing, STORE(AreaNotice.ScaleFactor), 59, 60, 4, upTo(3)},
        {22, "precision", Nothing, STORE(AreaNotice.Precision), 110, 112, 5, upTo(4)},
        {22, "radius", Nothing, STORE(AreaNotice.Radius), 113, 124, 4096, upTo(4095)},
        {22, "dimension east", Shape22<AreaShape::Rectangle>, STORE(AreaNotice.DimE), 113, 120, 256,
         upTo(255)},
        {22, "dimension north", Shape22<AreaShape::Rectangle>, STORE(AreaNotice.DimN), 121, 128, 256,
         upTo(255)},
        {22, "orientation", Shape22<AreaShape::Rectangle>, STORE(AreaNotice.Orientation), 129, 137, 360,
         upTo(359)},
        {22, "left boundary", Shape22<AreaShape::Sector>, STORE(AreaNotice.LeftBoundary), 125, 133, 360,
         upTo(359)},
        {22, "right boundary", Shape22<AreaShape::Sector>, STORE(AreaNotice.RightBoundary), 134, 142, 360,
         upTo(359)},
        // Degrees sent in half degrees; 360 is "not available".
        {22, "point angle", Shape22<AreaShape::Polyline>, STORE_EACH(AreaNotice.PointAngle, 1), 61, 70, 360,
         na(719, 720)},
        {22, "point distance", Shape22<AreaShape::Polygon>, STORE_EACH(AreaNotice.PointDistance, 1), 71, 80,
         1024, upTo(1023)},

        // The user's sub-area 2 from data bit 143, one set of fields per shape.
        {22, "sub-area 2 shape", SubArea2, SUB_AREA(AreaType), 143, 145, 8, upTo(7)},
        {22, "circle scale factor", SubArea2Shape<A::Circle>, SUB_AREA(CircleScale), 146, 147, 4, upTo(3)},
        {22, "circle precision", SubArea2Shape<A::Circle>, SUB_AREA(CirclePrecision), 197, 199, 5, upTo(4)},
        {22, "circle radius", SubArea2Shape<A::Circle>, SUB_AREA(CircleRadius), 200, 211, 4096, upTo(4095)},
        {22, "rectangle scale factor", SubArea2Shape<A::Rectangle>, SUB_AREA(RectScale), 146, 147, 4,
         upTo(3)},
        {22, "rectangle precision", SubArea2Shape<A::Rectangle>, SUB_AREA(RectPrecision), 197, 199, 5,
         upTo(4)},
        {22, "rectangle east", SubArea2Shape<A::Rectangle>, SUB_AREA(RectEDim), 200, 207, 256, upTo(255)},
        {22, "rectangle north", SubArea2Shape<A::Rectangle>, SUB_AREA(RectNDim), 208, 215, 256, upTo(255)},
        {22, "rectangle orientation", SubArea2Shape<A::Rectangle>, SUB_AREA(RectOrientation), 216, 224, 360,
         upTo(359)},
        {22, "sector scale factor", SubArea2Shape<A::Sector>, SUB_AREA(SectorScale), 146, 147, 4, upTo(3)},
        {22, "sector precision", SubArea2Shape<A::Sector>, SUB_AREA(SectorPrecision), 197, 199, 5, upTo(4)},
        {22, "sector radius", SubArea2Shape<A::Sector>, SUB_AREA(SectorRadius), 200, 211, 4096, upTo(4095)},
        {22, "sector left boundary", SubArea2Shape<A::Sector>, SUB_AREA(SectorLeftBound), 212, 220, 360,
         upTo(359)},
        {22, "sector right boundary", SubArea2Shape<A::Sector>, SUB_AREA(SectorRightBound), 221, 229, 360,
         upTo(359)},
        {22, "polyline scale factor", SubArea2Shape<A::Polyline>, SUB_AREA(PolylineScale), 146, 147, 4,
         upTo(3)},
        {22, "polyline distance", SubArea2Shape<A::Polyline>, SUB_AREA_EACH(PolylineDist, 1), 158, 167, 1024,
         upTo(1023)},
        {22, "polygon scale factor", SubArea2Shape<A::Polygon>, SUB_AREA(PolygonScale), 146, 147, 4, upTo(3)},
        {22, "polygon distance", SubArea2Shape<A::Polygon>, SUB_AREA_EACH(PolygonDist, 1), 158, 167, 1024,
         upTo(1023)},

        // FI 24 (IMO SN.1/Circ.289). Horse power, tonnage and bunker oil: all
        // ones is "not available".
        {24, "linkage ID", Nothing, STORE(LinkageId), 1, 10, 1024, upTo(1023), naRow0},
        {24, "SOLAS status", Nothing, STORE_EACH(ExtShip.SOLASStatus, 1), 114, 115, 4, upTo(3)},
        {24, "ice class", Nothing, STORE(ExtShip.IceClass), 166, 169, 16, upTo(15), code(15)},
        {24, "shaft horse power", Nothing, STORE(ExtShip.ShaftHorsePower), 170, 187, 262143, wide18,
         NA{{BlockNA::Value, 262143}, {262144, 262142}}},
        {24, "VHF channel", Nothing, STORE(ExtShip.VHFChannel), 188, 199, 4096, upTo(4095)},
        {24, "gross tonnage", Nothing, STORE(ExtShip.GrossTonnage), 242, 259, 262143, wide18,
         NA{{BlockNA::Value, 262143}, {262144, 262142}}},
        {24, "laden or ballast", Nothing, STORE(ExtShip.LadenBallast), 260, 261, 3, upTo(2)},
        {24, "heavy fuel oil", Nothing, STORE(ExtShip.HeavyFuelOil), 262, 263, 4, upTo(3)},
        {24, "light fuel oil", Nothing, STORE(ExtShip.LightFuelOil), 264, 265, 4, upTo(3)},
        {24, "diesel", Nothing, STORE(ExtShip.Diesel), 266, 267, 4, upTo(3)},
        {24, "bunker oil", Nothing, STORE(ExtShip.BunkerOil), 268, 281, 16383, na(16382, 16383),
         NA{{BlockNA::Value, 16383}, {16384, 16382}}},
        {24, "persons on board", Nothing, STORE(PersonsOnBoard), 282, 294, 8192, upTo(8191)},

        // FI 25 (IMO SN.1/Circ.289), one cargo row from data bit 13.
        {25, "amount unit", Nothing, STORE(DGCargo25.AmountUnit), 1, 2, 4, upTo(3)},
        {25, "amount", Nothing, STORE(DGCargo25.TotalAmount), 3, 12, 1024, upTo(1023), code(0)},
        {25, "code", Row25<0>, STORE_EACH(DGCargo25.CodeType, 1), 13, 16, 7, upTo(6)},
        {25, "IMDG class", Row25<1>, STORE_EACH(DGCargo25.IMDGClass, 1), 17, 23, 128, upTo(127)},
        {25, "UN number", Row25<2>, STORE_EACH(DGCargo25.UNNumber, 1), 17, 29, 3365, upTo(3364)},
        {25, "BC class", Row25<3>, STORE_EACH(DGCargo25.BCClass, 1), 17, 19, 5, upTo(4)},
        {25, "IMDG class in bulk", Row25ClassB, STORE_EACH(DGCargo25.IMDGClass, 1), 20, 26, 128, upTo(127)},
        {25, "oil type", Row25<4>, STORE_EACH(DGCargo25.OilType, 1), 17, 20, 9, upTo(8)},
        {25, "MARPOL category", Row25<5>, STORE_EACH(DGCargo25.MarpolCategory, 1), 17, 19, 5, upTo(4)},

        // FI 26, one report from data bit 1 (the header, then the type's fields).
        {26, "day", Report26<S::Wind>, STORE(Sensor.UTCDay), 5, 9, 32, day, naRow0},
        {26, "hour", Report26<S::Wind>, STORE(Sensor.UTCHour), 10, 14, 24, hour},
        {26, "minute", Report26<S::Wind>, STORE(Sensor.UTCMinute), 15, 20, 60, minute},
        {26, "site ID", Report26<S::Wind>, STORE(Sensor.SiteId), 21, 27, 128, upTo(127)},
        {26, "sensor owner", Report26<S::SiteLocation>, STORE(Sensor.SensorOwner), 94, 97, 15, upTo(14)},
        {26, "data time-out", Report26<S::SiteLocation>, STORE(Sensor.DataTimeout), 98, 100, 8, upTo(7)},
        {26, "wind speed", Report26<S::Wind>, STORE(Sensor.WindSpeed), 28, 34, 122, na(121, 122)},
        {26, "wind gust", Report26<S::Wind>, STORE(Sensor.WindGust), 35, 41, 122, na(121, 122)},
        {26, "wind direction", Report26<S::Wind>, STORE(Sensor.WindDirection), 42, 50, 360, direction},
        {26, "wind gust direction", Report26<S::Wind>, STORE(Sensor.WindGustDirection), 51, 59, 360,
         direction},
        {26, "wind sensor description", Report26<S::Wind>, STORE(Sensor.SensorDescription[0]), 60, 62, 8,
         upTo(7), code(7)},
        {26, "forecast wind speed", Report26<S::Wind>, STORE(Sensor.ForecastWindSpeed), 63, 69, 122,
         na(121, 122)},
        {26, "forecast wind gust", Report26<S::Wind>, STORE(Sensor.ForecastWindGust), 70, 76, 122,
         na(121, 122)},
        {26, "forecast wind direction", Report26<S::Wind>, STORE(Sensor.ForecastWindDirection), 77, 85, 360,
         direction},
        {26, "wind forecast day", Report26<S::Wind>, STORE(Sensor.ForecastDay[0]), 86, 90, 32, day, naRow0},
        {26, "wind forecast hour", Report26<S::Wind>, STORE(Sensor.ForecastHour[0]), 91, 95, 24, hour},
        {26, "wind forecast minute", Report26<S::Wind>, STORE(Sensor.ForecastMinute[0]), 96, 101, 60, minute},
        {26, "wind forecast duration", Report26<S::Wind>, STORE(Sensor.ForecastDuration[0]), 102, 109, 256,
         upTo(255)},
        {26, "water level type", Report26<S::WaterLevel>, STORE(Sensor.WaterLevelType), 28, 28, 2, upTo(1)},
        {26, "water level trend", Report26<S::WaterLevel>, STORE(Sensor.WaterLevelTrend), 45, 46, 3,
         na(2, 3)},
        {26, "vertical datum", Report26<S::WaterLevel>, STORE(Sensor.VerticalDatum), 47, 51, 16, upTo(15),
         code(14)},
        {26, "water level sensor description", Report26<S::WaterLevel>, STORE(Sensor.SensorDescription[1]),
         52, 54, 8, upTo(7), code(7)},
        {26, "forecast level type", Report26<S::WaterLevel>, STORE(Sensor.ForecastLevelType), 55, 55, 2,
         upTo(1)},
        {26, "level forecast day", Report26<S::WaterLevel>, STORE(Sensor.ForecastDay[1]), 72, 76, 32, day,
         naRow0},
        {26, "level forecast hour", Report26<S::WaterLevel>, STORE(Sensor.ForecastHour[1]), 77, 81, 24, hour},
        {26, "level forecast minute", Report26<S::WaterLevel>, STORE(Sensor.ForecastMinute[1]), 82, 87, 60,
         minute},
        {26, "level forecast duration", Report26<S::WaterLevel>, STORE(Sensor.ForecastDuration[1]), 88, 95,
         256, upTo(255)},
        {26, "2D current direction", Report26<S::CurrentFlow2D>, STORE_EACH(Sensor.Current2DDirection, 0), 36,
         44, 360, direction},
        {26, "2D current level", Report26<S::CurrentFlow2D>, STORE_EACH(Sensor.Current2DLevel, 0), 45, 53,
         362, na(361, 362)},
        {26, "2D current sensor description", Report26<S::CurrentFlow2D>, STORE(Sensor.SensorDescription[2]),
         106, 108, 8, upTo(7), code(7)},
        {26, "3D current level", Report26<S::CurrentFlow3D>, STORE_EACH(Sensor.Current3DLevel, 0), 52, 60,
         361, na(360, 361)},
        {26, "3D current sensor description", Report26<S::CurrentFlow3D>, STORE(Sensor.SensorDescription[3]),
         94, 96, 8, upTo(7), code(7)},
        {26, "current bearing", Report26<S::HorizontalCurrentFlow>, STORE_EACH(Sensor.HorCurrentBearing, 0),
         28, 36, 360, direction},
        {26, "current distance", Report26<S::HorizontalCurrentFlow>, STORE_EACH(Sensor.HorCurrentDistance, 0),
         37, 43, 122, na(121, 122)},
        {26, "horizontal current direction", Report26<S::HorizontalCurrentFlow>,
         STORE_EACH(Sensor.HorCurrentDirection, 0), 52, 60, 360, direction},
        {26, "horizontal current level", Report26<S::HorizontalCurrentFlow>,
         STORE_EACH(Sensor.HorCurrentLevel, 0), 61, 69, 362, na(361, 362)},
        {26, "swell period", Report26<S::SeaState>, STORE(Sensor.SwellPeriod), 36, 41, 61, na(60, 61)},
        {26, "swell direction", Report26<S::SeaState>, STORE(Sensor.SwellDirection), 42, 50, 360, direction},
        {26, "sea state", Report26<S::SeaState>, STORE(Sensor.SeaState), 51, 54, 13, na(12, 13)},
        {26, "swell sensor description", Report26<S::SeaState>, STORE(Sensor.SensorDescription[4]), 55, 57, 8,
         upTo(7), code(7)},
        {26, "water temperature sensor description", Report26<S::SeaState>,
         STORE(Sensor.SensorDescription[5]), 75, 77, 8, upTo(7), code(7)},
        {26, "wave period", Report26<S::SeaState>, STORE(Sensor.WavePeriod), 86, 91, 61, na(60, 61)},
        {26, "wave direction", Report26<S::SeaState>, STORE(Sensor.WaveDirection), 92, 100, 360, direction},
        {26, "wave sensor description", Report26<S::SeaState>, STORE(Sensor.SensorDescription[6]), 101, 103,
         8, upTo(7), code(7)},
        {26, "salinity type", Report26<S::Salinity>, STORE(Sensor.SalinityType), 73, 74, 4, upTo(3)},
        {26, "salinity sensor description", Report26<S::Salinity>, STORE(Sensor.SensorDescription[7]), 75, 77,
         8, upTo(7), code(7)},
        {26, "air temperature sensor description", Report26<S::Weather>, STORE(Sensor.SensorDescription[8]),
         39, 41, 8, upTo(7), code(7)},
        {26, "precipitation type", Report26<S::Weather>, STORE(Sensor.PrecipitationType), 42, 43, 4, upTo(3)},
        {26, "dew point sensor description", Report26<S::Weather>, STORE(Sensor.SensorDescription[9]), 62, 64,
         8, upTo(7), code(7)},
        {26, "air pressure", Report26<S::Weather>, STORE(Sensor.AirPressure), 65, 73, 1201, upTo(400),
         code(403)},
        {26, "air pressure tendency", Report26<S::Weather>, STORE(Sensor.AirPressureTendency), 74, 75, 3,
         na(2, 3)},
        {26, "air pressure sensor description", Report26<S::Weather>, STORE(Sensor.SensorDescription[10]), 76,
         78, 8, upTo(7), code(7)},
        {26, "air gap trend", Report26<S::AirGap>, STORE(Sensor.AirGapTrend), 54, 55, 3, na(2, 3)},
        {26, "air gap forecast day", Report26<S::AirGap>, STORE(Sensor.ForecastDay[2]), 69, 73, 32, day,
         naRow0},
        {26, "air gap forecast hour", Report26<S::AirGap>, STORE(Sensor.ForecastHour[2]), 74, 78, 24, hour},
        {26, "air gap forecast minute", Report26<S::AirGap>, STORE(Sensor.ForecastMinute[2]), 79, 84, 60,
         minute},

        // FI 27 (IMO SN.1/Circ.289): sender ship, authority and the rows not
        // used up to 7; route types up to 31, cancellation; 262143 minutes
        // "not available".
        {27, "linkage ID", Nothing, STORE(LinkageId), 1, 10, 1024, upTo(1023), naRow0},
        {27, "sender classification", Nothing, STORE(Route.SenderClass), 11, 13, 8, upTo(7), request},
        {27, "route type", Nothing, STORE(Route.RouteType), 14, 18, 32, upTo(31), request},
        {27, "month", Nothing, STORE(Route.UTCMonth), 19, 22, 13, month, requestNaRow0},
        {27, "day", Nothing, STORE(Route.UTCDay), 23, 27, 32, day, requestNaRow0},
        {27, "hour", Nothing, STORE(Route.UTCHour), 28, 32, 24, hour, request},
        {27, "minute", Nothing, STORE(Route.UTCMinute), 33, 38, 60, minute, request},
        {27, "duration", Nothing, STORE(Route.Duration), 39, 56, 262143, wide18,
         NA{{BlockNA::Value, kAllOnes}, {262144, 262142}}},
        {27, "number of waypoints", Nothing, STORE(Route.WaypointCount), 57, 61, 17, upTo(16), request},

        // FI 29 (IMO SN.1/Circ.289).
        {29, "linkage ID", Nothing, STORE(LinkageId), 1, 10, 1024, upTo(1023), naRow0},

        // FI 31 (IMO SN.1/Circ.289).
        {31, "position accuracy", Nothing, STORE(PosAccuracy), 50, 50, 2, upTo(1)},
        {31, "day", Nothing, STORE(MetUTCDay), 51, 55, 32, day, naRow0},
        {31, "hour", Nothing, STORE(MetUTCHour), 56, 60, 24, hour},
        {31, "minute", Nothing, STORE(MetUTCMinute), 61, 66, 60, minute},
        {31, "average wind speed", Nothing, STORE(Met.AvgWindSpeed), 67, 73, 127, upTo(126), code(127)},
        {31, "wind gust", Nothing, STORE(Met.WindGust), 74, 80, 127, upTo(126), code(127)},
        {31, "wind direction", Nothing, STORE(Met.WindDirection), 81, 89, 360, upTo(359), code(360)},
        {31, "wind gust direction", Nothing, STORE(Met.WindGustDirection), 90, 98, 360, upTo(359), code(360)},
        {31, "relative humidity", Nothing, STORE(Met.RelHumidity), 110, 116, 101, upTo(100), code(101)},
        {31, "air pressure", Nothing, STORE(Met.AirPressure), 127, 135, 1202, upTo(402), code(511)},
        {31, "air pressure tendency", Nothing, STORE(Met.AirPressureTendency), 136, 137, 3, upTo(2), code(3)},
        {31, "water level trend", Nothing, STORE(Met.WaterLevelTrend), 158, 159, 3, upTo(2), code(3)},
        {31, "surface current direction", Nothing, STORE(Met.CurrentDirection), 168, 176, 360, upTo(359),
         code(360)},
        {31, "current 2 direction", Nothing, STORE(Met.Current2Direction), 185, 193, 360, upTo(359),
         code(360)},
        {31, "current 2 level", Nothing, STORE(Met.Current2Level), 194, 198, 31, upTo(30), code(31)},
        {31, "current 3 direction", Nothing, STORE(Met.Current3Direction), 207, 215, 360, upTo(359),
         code(360)},
        {31, "current 3 level", Nothing, STORE(Met.Current3Level), 216, 220, 31, upTo(30), code(31)},
        {31, "wave period", Nothing, STORE(Met.WavePeriod), 229, 234, 61, upTo(60), code(63)},
        {31, "wave direction", Nothing, STORE(Met.WaveDirection), 235, 243, 360, upTo(359), code(360)},
        {31, "swell period", Nothing, STORE(Met.SwellPeriod), 252, 257, 61, upTo(60), code(63)},
        {31, "swell direction", Nothing, STORE(Met.SwellDirection), 258, 266, 360, upTo(359), code(360)},
        {31, "sea state", Nothing, STORE(Met.SeaState), 267, 270, 13, upTo(12), code(13)},
        {31, "precipitation", Nothing, STORE(Met.Precipitation), 281, 283, 7, upTo(6), code(7)},
        {31, "ice", Nothing, STORE(Met.Ice), 293, 294, 2, upTo(1), code(3)},

        // FI 32 (IMO SN.1/Circ.289), position 1 from data bit 10.
        {32, "month", Nothing, STORE(TidalWindow.Month), 1, 4, 13, month, naRow0},
        {32, "day", Nothing, STORE(TidalWindow.Day), 5, 9, 32, day, naRow0},
        {32, "from hour", Nothing, STORE_EACH(TidalWindow.FromHour, 1), 59, 63, 24, hour},
        {32, "from minute", Nothing, STORE_EACH(TidalWindow.FromMinute, 1), 64, 69, 60, minute},
        {32, "to hour", Nothing, STORE_EACH(TidalWindow.ToHour, 1), 70, 74, 24, hour},
        {32, "to minute", Nothing, STORE_EACH(TidalWindow.ToMinute, 1), 75, 80, 60, minute},
        {32, "current direction", Nothing, STORE_EACH(TidalWindow.CurrentDirection, 1), 81, 89, 360,
         direction, code(360)},
    };
    // The scaled fields that have a not-available code, stored as the
    // editors store them (degrees, knots, metres): a stored -9999 goes out as
    // that code too. Codes of signed fields as their bits read.
    const auto raw = [](long code, int width) { return code < 0 ? code + (1L << width) : code; };
    // In tenths: 25.1 is past the top of 25.0 and clamps to 250, as 32767 does, and negative
    // values end at 0. As the last two codes agree, the not-available code has to come from the
    // row's pair: set bits in FI 11, 255 in FI 31.
    const std::array<long, 4> speed11 = {0, 0, 250, 250}, speed31 = speed11;
    // The speeds are in tenths: 24.7 is code 247, "not available", while 32767 falls back to 246,
    // the highest real value. The draughts are in hundredths of a metre: 81.92 and 32767 both
    // clamp to 8191, and values below the range end at 1, because code 0 means "not available".
    const std::array<long, 4> speed26 = {0, 0, 247, 246}, draught = {1, 1, 8191, 8191};
    // raw adds 2^width to a negative code, which is how its two's complement bits read as an
    // unsigned number: -1024 in 11 bits becomes -1024 + 2048 = 1024. Codes from 0 up pass through
    // unchanged.
    const NA airTemperatureNA = code(raw(-1024, 11));
    // In tenths of a degree: -1 is -10 and reads 2038, -30000 stops at -60.0, which is -600 and
    // reads 1448, and both 61 and 32767 stop at 600.
    const std::array<long, 4> airTemperature = {raw(-10, 11), raw(-600, 11), 600, 600};
    // Values below zero are sent in two ways. FI 11 adds an offset: -1 degree of air is (-1 + 60)
    // x 10 = 590. The temperatures of FI 21, 26 and 31 are signed and go through raw. The FI 31
    // water level has an offset but counts in hundredths: (-1 + 10) x 100 = 900. For the WMO
    // course, whole turns are dropped first: -30000 becomes 240 degrees and code 48, and 32767
    // becomes 7 degrees and code 1.
    const std::vector<WholeField> scaled = {
        // FI 11: (value + offset) x 10.
        {11,
         "air temperature",
         Nothing,
         STORE(Met.AirTemperature),
         98,
         108,
         61,
         {590, 0, 1200, 1200},
         request},
        {11, "dew point", Nothing, STORE(Met.DewPoint), 116, 125, 51, {190, 0, 700, 700}, request},
        {11, "visibility", Nothing, STORE(Met.Visibility), 137, 144, 25.1, speed11, request},
        {11, "water level", Nothing, STORE(Met.WaterLevel), 145, 153, 31, {90, 0, 400, 400}, request},
        {11, "surface current speed", Nothing, STORE(Met.CurrentSpeed), 156, 163, 25.1, speed11, request},
        {11, "current 2 speed", Nothing, STORE(Met.Current2Speed), 173, 180, 25.1, speed11, request},
        {11, "current 3 speed", Nothing, STORE(Met.Current3Speed), 195, 202, 25.1, speed11, request},
        {11, "wave height", Nothing, STORE(Met.WaveHeight), 217, 224, 25.1, speed11, request},
        {11, "swell height", Nothing, STORE(Met.SwellHeight), 240, 247, 25.1, speed11, request},
        {11,
         "water temperature",
         Nothing,
         STORE(Met.WaterTemperature),
         267,
         276,
         51,
         {90, 0, 600, 600},
         request},
        {11, "salinity", Nothing, STORE(Met.Salinity), 280, 288, 50.1, {0, 0, 500, 500}, request},

        // FI 14 and FI 32: 25.5 knots is "not available".
        {14,
         "current speed",
         Nothing,
         STORE_EACH(TidalWindow.CurrentSpeed, 1),
         96,
         102,
         25.5,
         {0, 0, 127, 126}},
        {32,
         "current speed",
         Nothing,
         STORE_EACH(TidalWindow.CurrentSpeed, 1),
         90,
         97,
         25.5,
         {0, 0, 255, 250}},

        // Air draughts and a water depth whose 0 is "not available".
        {15, "air draught", Nothing, STORE(AirDraught), 1, 11, 204.8, {1, 1, 2047, 2047}, code(0)},
        {20, "water depth", Nothing, STORE(Berthing.WaterDepth), 20, 27, 25.6, {1, 1, 255, 255}, code(0)},
        {24, "air draught", Nothing, STORE(ExtShip.AirDraught), 11, 23, 81.92, draught, code(0)},

        // FI 21, type 0: the block's own not-available values.
        {21, "visibility", Nothing, STORE(Weather.Visibility), 192, 198, 12.7, {0, 0, 127, 126}},
        {21, "air temperature", Nothing, STORE(Weather.AirTemperature), 235, 245, 61, airTemperature,
         airTemperatureNA},
        {21,
         "water temperature",
         Nothing,
         STORE(Weather.WaterTemperature),
         246,
         255,
         50.1,
         {raw(-10, 10), raw(-100, 10), 501, 500}},
        {21, "wave height", Nothing, STORE(Weather.WaveHeight), 262, 269, 25.5, {0, 0, 255, 250}},
        {21, "swell height", Nothing, STORE(Weather.SwellHeight), 279, 286, 25.5, {0, 0, 255, 250}},
        // Type 1: the ship's course and heading in 5 degree steps (whole
        // turns fall away: -1 degree is code 72), its speed in 0.5 m/s steps;
        // 127 and 31 as stored are "not available".
        {21, "WMO course", Wmo, STORE(Weather.WMOCOG), 51, 57, 127, {72, 48, 127, 1}},
        {21, "WMO speed", Wmo, STORE(Weather.WMOSOG), 58, 62, 31, {0, 0, 31, 30}},
        {21, "WMO heading", Wmo, STORE(Weather.WMOHeading), 63, 69, 127, {72, 48, 127, 1}},

        // FI 22: the user's sub-area 2 as a polyline and a polygon.
        {22, "polyline angle", SubArea2Shape<A::Polyline>, SUB_AREA_EACH(PolylineAngle, 1), 148, 157, 360,
         na(719, 720)},
        {22, "polygon angle", SubArea2Shape<A::Polygon>, SUB_AREA_EACH(PolygonAngle, 1), 148, 157, 360,
         na(719, 720)},

        // FI 26: the block's own not-available values.
        {26,
         "altitude",
         Report26<S::SiteLocation>,
         STORE(Sensor.Altitude),
         83,
         93,
         200.2,
         {0, 0, 2002, 2001}},
        {26,
         "water level",
         Report26<S::WaterLevel>,
         STORE(Sensor.WaterLevel),
         29,
         44,
         327.68,
         {raw(-100, 16), raw(-32767, 16), 32767, 32767},
         code(raw(-32768, 16))},
        {26,
         "forecast water level",
         Report26<S::WaterLevel>,
         STORE(Sensor.ForecastWaterLevel),
         56,
         71,
         327.68,
         {raw(-100, 16), raw(-32767, 16), 32767, 32767},
         code(raw(-32768, 16))},
        {26, "2D current speed", Report26<S::CurrentFlow2D>, STORE_EACH(Sensor.Current2DSpeed, 0), 28, 35,
         24.7, speed26},
        {26, "3D current north", Report26<S::CurrentFlow3D>, STORE_EACH(Sensor.Current3DNorth, 0), 28, 35,
         24.7, speed26},
        {26, "3D current east", Report26<S::CurrentFlow3D>, STORE_EACH(Sensor.Current3DEast, 0), 36, 43, 24.7,
         speed26},
        {26, "3D current up", Report26<S::CurrentFlow3D>, STORE_EACH(Sensor.Current3DUp, 0), 44, 51, 24.7,
         speed26},
        {26, "horizontal current speed", Report26<S::HorizontalCurrentFlow>,
         STORE_EACH(Sensor.HorCurrentSpeed, 0), 44, 51, 24.7, speed26},
        {26, "swell height", Report26<S::SeaState>, STORE(Sensor.SwellHeight), 28, 35, 24.7, speed26},
        {26,
         "sea state water temperature",
         Report26<S::SeaState>,
         STORE(Sensor.SeaWaterTemperature),
         58,
         67,
         60.1,
         {raw(-10, 10), raw(-100, 10), 601, 500}},
        {26,
         "water temperature depth",
         Report26<S::SeaState>,
         STORE(Sensor.WaterTempDepth),
         68,
         74,
         12.2,
         {0, 0, 122, 121}},
        {26, "wave height", Report26<S::SeaState>, STORE(Sensor.WaveHeight), 78, 85, 24.7, speed26},
        {26,
         "sea state salinity",
         Report26<S::SeaState>,
         STORE(Sensor.SeaSalinity),
         104,
         112,
         50.2,
         {0, 0, 502, 501}},
        {26,
         "salinity water temperature",
         Report26<S::Salinity>,
         STORE(Sensor.SalWaterTemperature),
         28,
         37,
         60.1,
         {raw(-10, 10), raw(-100, 10), 601, 500}},
        {26,
         "conductivity",
         Report26<S::Salinity>,
         STORE(Sensor.Conductivity),
         38,
         47,
         7.02,
         {0, 0, 702, 701}},
        {26,
         "water pressure",
         Report26<S::Salinity>,
         STORE(Sensor.WaterPressure),
         48,
         63,
         6000.2,
         {0, 0, 60002, 60001}},
        {26, "salinity", Report26<S::Salinity>, STORE(Sensor.SalSalinity), 64, 72, 50.2, {0, 0, 502, 501}},
        {26, "air temperature", Report26<S::Weather>, STORE(Sensor.AirTemperature), 28, 38, 61,
         airTemperature, airTemperatureNA},
        {26, "visibility", Report26<S::Weather>, STORE(Sensor.Visibility), 44, 51, 24.2, {0, 0, 242, 241}},
        {26,
         "dew point",
         Report26<S::Weather>,
         STORE(Sensor.DewPoint),
         52,
         61,
         50.1,
         {raw(-10, 10), raw(-200, 10), 501, 500}},
        {26,
         "weather salinity",
         Report26<S::Weather>,
         STORE(Sensor.WeatherSalinity),
         79,
         87,
         51.1,
         {0, 0, 511, 501}},
        {26, "air draught", Report26<S::AirGap>, STORE(Sensor.AirDraught), 28, 40, 81.92, draught, code(0)},
        {26, "air gap", Report26<S::AirGap>, STORE(Sensor.AirGap), 41, 53, 81.92, draught, code(0)},
        {26, "forecast air gap", Report26<S::AirGap>, STORE(Sensor.ForecastAirGap), 56, 68, 81.92, draught,
         code(0)},

        // FI 31: its own codes; 0 is -10 m of water.
        {31, "air temperature", Nothing, STORE(Met.AirTemperature), 99, 109, 61, airTemperature,
         airTemperatureNA},
        {31,
         "dew point",
         Nothing,
         STORE(Met.DewPoint),
         117,
         126,
         51,
         {raw(-10, 10), raw(-200, 10), 500, 500},
         code(501)},
        {31, "visibility", Nothing, STORE(Met.Visibility), 139, 145, 12.8, {0, 0, 127, 127}, code(127)},
        {31, "water level", Nothing, STORE(Met.WaterLevel), 146, 157, 31, {900, 0, 4000, 4000}, code(4001)},
        {31, "surface current speed", Nothing, STORE(Met.CurrentSpeed), 160, 167, 25.1, speed31, code(255)},
        {31, "current 2 speed", Nothing, STORE(Met.Current2Speed), 177, 184, 25.1, speed31, code(255)},
        {31, "current 3 speed", Nothing, STORE(Met.Current3Speed), 199, 206, 25.1, speed31, code(255)},
        {31, "wave height", Nothing, STORE(Met.WaveHeight), 221, 228, 25.1, speed31, code(255)},
        {31, "swell height", Nothing, STORE(Met.SwellHeight), 244, 251, 25.1, speed31, code(255)},
        {31,
         "water temperature",
         Nothing,
         STORE(Met.WaterTemperature),
         271,
         280,
         51,
         {raw(-10, 10), raw(-100, 10), 500, 500},
         code(501)},
        {31, "salinity", Nothing, STORE(Met.Salinity), 284, 292, 50.2, {0, 0, 501, 501}, code(511)},
    };
    // Joined before the copies are made: the polyline and polygon angles of FI 22 are among the
    // scaled rows and are needed under FI 23 as well.
    f.insert(f.end(), scaled.begin(), scaled.end());
    // FI 21's 38 WMO fields, list indices from data bit 70 in the widths of
    // the table: index 0 is "not available" (all ones), k the code k - 1.
    constexpr int kWidths[38] = {11, 10, 4, 7, 8, 7, 8, 8, 7, 10, 7, 9, 6, 9, 5, 5, 4, 4, 6,
                                 6,  6,  7, 5, 6, 6, 5, 6, 6, 5,  6, 7, 3, 3, 5, 4, 5, 5, 4};
    // Continues behind the WMO heading, which ends at bit 69. Field 0 takes 11 bits, 70 to 80,
    // field 1 the next 10, 81 to 90, and the widths add up to 235, so the last field ends at bit
    // 304.
    int first = 70;
    // k indexes kWidths and WMOValue alike, so both have to keep the same order. Each position
    // rests on the widths before it: one wrong width would shift all later rows.
    for (int k = 0; k < 38; ++k) {
        // An 11-bit field gives 2047 and a 3-bit field 7.
        const long allOnes = (1L << kWidths[k]) - 1;
        // Made by hand because the lambdas of STORE capture nothing, while these need k. They
        // capture it by value: the functions are called after the loop has ended, when a reference
        // to k would dangle.
        const Target wmo{
            [k](Global_Module&, AISObject& v, double x) { v.Weather.WMOValue[k] = static_cast<Single>(x); },
            [k](const Global_Module&, const AISObject& v) { return Bytes(v.Weather.WMOValue[k]); }};
        // In a 3-bit field index 0 gives code 7, index 1 gives 0 and index 7 gives 6, the highest
        // code that carries a value. One above the range is therefore index 8, allOnes + 1, and
        // goes out as 6, as 32767 does. Negative indices end at code 0, not at the not-available
        // code.
        f.push_back({21,
                     "WMO field " + std::to_string(k),
                     Wmo,
                     wmo,
                     first,
                     first + kWidths[k] - 1,
                     static_cast<double>(allOnes + 1),
                     upTo(allOnes - 1),
                     {{0, allOnes}}});
        // Moves on only after the row is stored, since both ends of its field are worked out from
        // first.
        first += kWidths[k];
    }
    // The addressed contents carry the broadcast ones' data, and FI 40 is
    // FI 16 under the other numbering.
    const std::pair<Integer, Integer> kSameData[] = {{16, 40}, {22, 23}, {27, 28}, {29, 30}};
    // Taken before copying starts, because f grows inside the loop; the copies themselves are not
    // visited.
    const std::size_t n = f.size();
    // An index stays good when push_back moves the elements to new memory, which an iterator or a
    // reference into f would not survive.
    for (std::size_t i = 0; i < n; ++i) {
        for (const auto& [fi, alsoFI] : kSameData) {
            if (f[i].fi != fi) continue;
            // Data bits count from the start of the application data, so the longer header of an
            // addressed message changes neither first nor last, and the row can be taken over
            // whole.
            WholeField same = f[i];
            // Only the number changes. The name stays, so a message about a failing row needs both
            // fi and name to tell the row from its copy.
            same.fi = alsoFI;
            f.push_back(same);
        }
    }
    // The copies stand behind the other rows, so the table as a whole is not sorted by fi, and a
    // search for one content has to run to the end.
    return f;
}

#undef STORE
#undef STORE_EACH
#undef SUB_AREA
#undef SUB_AREA_EACH

}  // namespace kw::test
