// The binary contents by FI. A content gets its writer by filling in the
// Write column of its row (with a one-line adapter when the writer's own
// parameters differ from FIWriter); the lengths are those the message
// carries whatever the writer writes, the bits between staying zero.
#include <algorithm>

#include "core/binary_blocks.h"
#include "core/global_module.h"
#include "encode/addressed_broadcast.h"
#include "encode/binary_dispatch.h"
#include "encode/fi_area_notice.h"
#include "encode/fi_clearance_ship_cargo.h"
#include "encode/fi_imo236.h"
#include "encode/fi_route_text_met.h"
#include "encode/fi_sensor_reports.h"
#include "encode/fi_signal_berth_weather.h"

namespace kw {

namespace {

void FI15(Global_Module&, const AISObject& v, BitArray& b, Integer& position) {
    int p = position;
    Write_FI15(v, b, p);
    position = static_cast<Integer>(p);
}
void FI16(Global_Module&, const AISObject& v, BitArray& b, Integer& position) {
    int p = position;
    Write_FI16(v, b, p);
    position = static_cast<Integer>(p);
}
void FI22(Global_Module& g, const AISObject& v, BitArray& b, Integer& position) {
    Write_FI22(g, v, BinaryFI_Count(g, v, FICount::SubAreas, MaxSubAreas), b, position);
}

constexpr FILength Fixed(Integer n) { return {n, 0, FICount::None, 0}; }
constexpr FILength PerItem(Integer base, Integer perItem, FICount count, Integer maxCount) {
    return {base, perItem, count, maxCount};
}
constexpr FILength None{};

constexpr BinaryFIEntry kCatalogue[] = {
    // FI, title, writer, length in message 6, length in message 8[, message 6's own writer]
    {2, "Interrogation for a specific IFM", Write_FI2, Fixed(168), None},
    {3, "Capability interrogation", Write_FI3, Fixed(168), None},
    {4, "Capability reply", Write_FI4, Fixed(352), None},
    // Answered automatically, never composed: no message carries it from here.
    {5, "Acknowledgement to an addressed bin msg 6", nullptr, None, None},
    // 88 header bits + 290 data bits in message 6.
    {11, "Meteorological and hydrological data", Write_FI11, Fixed(378), Fixed(352)},
    {12, "Dangerous cargo indication", Write_FI12, Fixed(360), Fixed(360)},
    // 88 header bits + 412 data bits in message 6.
    {13, "Fairway closed", Write_FI13, Fixed(500), Fixed(472)},
    {14, "Tidal window", Write_FI14, Fixed(376), Fixed(376)},
    {15, "Air draught", FI15, Fixed(104), Fixed(72)},
    {16, "Number of persons on board", FI16, Fixed(136), Fixed(72)},
    // Sent as the VTS target messages (codes 616 and 816), not through this catalogue.
    {17, "VTS-generated/synthetic targets", nullptr, None, None},
    {18, "Clearance time to enter port (Base Stn only)", Write_FI18, Fixed(360), None},
    // Addressed, FI 19 is the air draught: the station's answer when asked for it.
    {19, "Marine traffic signal (Base Stn only)", Write_FI19, Fixed(104), Fixed(360), FI15},
    {20, "Berthing data", Write_FI20, Fixed(360), None},
    {21, "Weather observation report from ship", Write_FI21, None, Fixed(360)},
    {22, "Area notice - broadcast", FI22, None, PerItem(198, 87, FICount::SubAreas, MaxSubAreas)},
    {23, "Area notice - addressed", FI22, PerItem(230, 87, FICount::SubAreas, MaxSubAreas), None},
    {24, "Extended ship static and voyage data", Write_FI24, None, Fixed(360)},
    {25, "Dangerous cargo indication", Write_FI25, PerItem(100, 17, FICount::CargoRows, MaxCargoRows), None},
    {26, "Environmental", Write_FI26, None, PerItem(56, 112, FICount::SensorReports, MaxSensorReports)},
    {27, "Route information - broadcast", Write_FI27, None,
     PerItem(117, 55, FICount::Waypoints, MaxWaypoints)},
    {28, "Route information - addressed", Write_FI27, PerItem(149, 55, FICount::Waypoints, MaxWaypoints),
     None},
    {29, "Text description - broadcast", Write_FI29, None,
     PerItem(66, 6, FICount::TextChars, MaxTextDescriptionFI29)},
    {30, "Text description - addressed", Write_FI29,
     PerItem(98, 6, FICount::TextChars, MaxTextDescriptionFI30), None},
    {31, "Meteorological and Hydrographic data", Write_FI31, None, Fixed(360)},
    {32, "Tidal window", Write_FI32, Fixed(361), None},
    // FI 16's content under the other numbering, as message 6 sends it.
    {40, "Number of persons on board", FI16, Fixed(104), None},
};

}  // namespace

std::span<const BinaryFIEntry> BinaryFICatalogue() { return kCatalogue; }

const BinaryFIEntry* Find_BinaryFI(Integer FI) {
    const auto it = std::find_if(std::begin(kCatalogue), std::end(kCatalogue),
                                 [FI](const BinaryFIEntry& e) { return e.FI == FI; });
    return it == std::end(kCatalogue) ? nullptr : &*it;
}

}  // namespace kw
