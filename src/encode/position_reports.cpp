/*
 * Packs the fields of one AIS object into the bit layouts of messages 1 to 3, 9, 18, 19 and 27 and
 * armours the bits into a payload. The encoders fill a bit array field by field; all but message
 * 27 also take one clock reading, which feeds the time stamp and, where the message has one, the
 * SOTDMA communication state. Encoding can change the record: the current second and the computed
 * sub message are stored back into it. Messages 18 and 19 share the writer of their first 139
 * bits.
 */
#include "encode/position_reports.h"

#include <cmath>
#include <cstdint>

#include "core/global_module.h"
#include "core/helpers.h"
#include "core/vb.h"
#include "encode/static_voyage.h"

namespace kw {

namespace {

// A slot lasts 60 s / 2250.
constexpr double kSlotSeconds = 0.026666666;
// One more than the highest slot number, 2249: an offset of a full frame, which leads to the same
// slot one minute later.
constexpr Integer kSlotOffsetDefault = 2250;

// Bits 1-139 of messages 18 and 19.
void Write_ClassBPosition(AISObject& Vessel, BitArray& Bits, int MsgId, const UTCClock& Clock) {
    namespace L = ClassBPositionLayout;
    Value_To_Bits(MsgId, L::MessageID, Bits);
    Value_To_Bits(Vessel.RepeatIndicator, L::RepeatIndicator, Bits);
    Value_To_Bits(Vessel.MMSI, L::UserID, Bits);
    // The SOG_n_a and COG_n_a switches that messages 1 to 3 obey are not consulted for Class B;
    // the stored speed and course go out.
    Value_To_Bits(AIS_Tenths(Vessel.SOG), L::SOG, Bits);
    Value_To_Bits(Vessel.PosAccuracy, L::PosAccuracy, Bits);
    Value_To_Bits(AIS_Position(Vessel.Lon), L::Lon, Bits);
    Value_To_Bits(AIS_Position(Vessel.Lat), L::Lat, Bits);
    Value_To_Bits(AIS_Tenths(Vessel.COG), L::COG, Bits);
    Value_To_Bits(Vessel.Heading, L::Heading, Bits);
    Value_To_Bits(Update_TimeStamp(Vessel, Clock), L::TimeStamp, Bits);
}

}  // namespace

double AIS_Position(double Degrees) { return ScaledMinutes(Degrees, 10000); }

double AIS_Tenths(Single Value) { return ScaledSingle(Value, 10); }

// Works on the size alone and puts the sign back at the end, so equal turns to either side get
// codes of equal size. For -10 the root 3.162 times 4.733 is 14.97, which rounds to 15 and returns
// -15.
int AIS_ROT(Single ROT) {
    const double magnitude = std::fabs(static_cast<double>(ROT));
    if (!(magnitude > 0)) return 0;                  // 0 and NaN
    Long code = CLng(std::sqrt(magnitude) * 4.733);  // a half to the even neighbour
    // 128 is "not available"; anything above it would wrap to a turn the other way.
    if (code > 128) code = 127;
    // A turn of -800 comes to 133.87, is rounded to 134, cut to 127 and returned as -127.
    return ROT < 0 ? -code : code;
}

// Splits the time of day with integer arithmetic on milliseconds, so hour, minute, second and
// fraction come from one number and cannot disagree.
UTCClock Read_UTCClock(Global_Module& g) {
    UTCClock c;
    // While the hub still shows the millisecond at which a time was held, that held time is used,
    // so messages encoded in the same hub millisecond share one instant. Otherwise the host is
    // asked, and without a host the clock starts from 0.
    const double local = g.HeldAtHubMs == g.hub.NowMs() ? g.HeldNow : g.host ? g.host->Now() : 0.0;
    // The offset is in minutes and dates count days, hence 1440. The sum may fall on another day
    // than the local time, so the day is split off only afterwards.
    const double utc = local + g.UTCOffset / 1440.0;
    // Whole milliseconds of the day, so that 12:00:30 does not read as 12:00:29.999.
    double day = std::floor(utc);
    auto ms = static_cast<std::int64_t>((utc - day) * 86400000.0 + 0.5);
    // Rounding can reach a full day: 23:59:59.9996 becomes 86400000 ms, which must turn into
    // 00:00:00 of the next day, not hour 24.
    if (ms >= 86400000) {
        ms -= 86400000;
        day += 1;
    }
    if (ms < 0) ms = 0;
    c.Date = day + static_cast<double>(ms / 1000) / 86400.0;
    // With ms = 45030250 these lines give hour 12, minute 30, second 30 and 30.25 seconds past the
    // minute.
    c.Hour = static_cast<int>(ms / 3600000);
    c.Minute = static_cast<int>(ms / 60000 % 60);
    c.Second = static_cast<int>(ms / 1000 % 60);
    c.SecondsPastMinute = static_cast<float>(ms % 60000) / 1000.0f;
    return c;
}

Integer Update_TimeStamp(AISObject& Vessel, const UTCClock& Clock) {
    // The stored second is itself below 60, so the next encoding replaces it again; a value of 60
    // or more is never touched here.
    if (Vessel.TimeStamp < 60) Vessel.TimeStamp = static_cast<Integer>(Clock.Second);
    return Vessel.TimeStamp;
}

// The slot time-out selects what the 14 bits of the sub message mean. Bit positions are fixed at
// 150 to 168, so this suits only layouts that keep the state there.
void Write_SOTDMACommState(Global_Module& g, AISObject& Vessel, BitArray& Bits, const UTCClock& Clock,
                           bool ClassARules) {
    namespace L = SOTDMALayout;
    Value_To_Bits(Vessel.SyncState, L::SyncState, Bits);
    Value_To_Bits(Vessel.SlotTimeout, L::SlotTimeout, Bits);
    const bool manual = Vessel.CommStateManual;
    switch (Vessel.SlotTimeout) {
        case 0:  // slot offset
            if (!manual) Vessel.SubMessage = kSlotOffsetDefault;
            break;
        case 1:  // UTC hour and minute; SubMessage is neither changed nor sent
            Value_To_Bits(Clock.Hour, L::UTCHour, Bits);
            Value_To_Bits(Clock.Minute, L::UTCMinute, Bits);
            // Leaves before the common write at the end, which would put SubMessage over the hour
            // and minute just written in bits 155 to 166.
            return;
        case 2:
        case 4:
        case 6:  // slot number
            if (!manual) {
                // Slots count from 0 at the start of the minute: 30.25 s gives 1134.375 and so
                // slot 1134. The latest reading, 59.999 s, gives 2249, which keeps the number
                // inside the frame.
                Vessel.SubMessage = static_cast<Integer>(Int(Clock.SecondsPastMinute / kSlotSeconds));
            }
            break;
        case 3:
        case 5:
        case 7:  // received stations
            // The count is the number of objects less one: five objects give 4.
            if (!manual) {
                if (ClassARules && Vessel.KindText == "AIS-SART") {
                    Vessel.SubMessage = 0;
                } else {
                    // Never a negative count (a state with no objects at all).
                    Vessel.SubMessage = static_cast<Integer>(g.NoOfObjects > 0 ? g.NoOfObjects - 1 : 0);
                }
            }
            break;
        default:
            // For a time-out outside 0 to 7 no sub message is written and the stored one is left
            // alone.
            return;
    }
    Value_To_Bits(Vessel.SubMessage, L::SubMessage, Bits);
}

// MsgType goes out unchecked in the message number field; the three types differ here in nothing
// else, so the caller must pass 1, 2 or 3.
AISPayload Encode_Msg1to3(Global_Module& g, AISObject& Vessel, Integer MsgType) {
    namespace L = Msg1to3Layout;
    BitArray bits(L::NoOfBits);
    // Read once and used for both the time stamp and the communication state, so a minute change
    // during encoding cannot set them apart.
    const UTCClock clock = Read_UTCClock(g);
    Value_To_Bits(MsgType, L::MessageID, bits);
    Value_To_Bits(Vessel.RepeatIndicator, L::RepeatIndicator, bits);
    Value_To_Bits(Vessel.MMSI, L::UserID, bits);
    Value_To_Bits(Vessel.NavStatus, L::NavStatus, bits);
    Value_To_Bits(AIS_ROT(Vessel.ROT), L::ROT, bits);
    // 1023 is the "not available" code of the speed field; the stored speed is kept and only the
    // sent value is replaced.
    Value_To_Bits(g.SOG_n_a ? 1023.0f : AIS_Tenths(Vessel.SOG), L::SOG, bits);
    Value_To_Bits(Vessel.PosAccuracy, L::PosAccuracy, bits);
    Value_To_Bits(AIS_Position(Vessel.Lon), L::Lon, bits);
    Value_To_Bits(AIS_Position(Vessel.Lat), L::Lat, bits);
    // 3600 tenths, or 360.0 degrees, is the "not available" code for course.
    Value_To_Bits(g.COG_n_a ? 3600.0f : AIS_Tenths(Vessel.COG), L::COG, bits);
    Value_To_Bits(Vessel.Heading, L::Heading, bits);
    Value_To_Bits(Update_TimeStamp(Vessel, clock), L::TimeStamp, bits);
    Value_To_Bits(Vessel.SpecialManoeuvre, L::SpecialManoeuvre, bits);
    Value_To_Bits(Vessel.RAIM, L::RAIM, bits);
    Write_SOTDMACommState(g, Vessel, bits, clock, true);
    return Armour_Bits(bits);
}

AISPayload Encode_Msg9(Global_Module& g, AISObject& Vessel) {
    namespace L = Msg9Layout;
    BitArray bits(L::NoOfBits);
    const UTCClock clock = Read_UTCClock(g);
    Value_To_Bits(9, L::MessageID, bits);
    Value_To_Bits(Vessel.RepeatIndicator, L::RepeatIndicator, bits);
    Value_To_Bits(Vessel.MMSI, L::UserID, bits);
    Value_To_Bits(Vessel.Altitude, L::Altitude, bits);
    // Unlike the other speeds here, this one is not scaled by ten; the course below still is.
    Value_To_Bits(Vessel.SOG, L::SOG, bits);  // whole knots
    Value_To_Bits(Vessel.PosAccuracy, L::PosAccuracy, bits);
    Value_To_Bits(AIS_Position(Vessel.Lon), L::Lon, bits);
    Value_To_Bits(AIS_Position(Vessel.Lat), L::Lat, bits);
    Value_To_Bits(AIS_Tenths(Vessel.COG), L::COG, bits);
    Value_To_Bits(Update_TimeStamp(Vessel, clock), L::TimeStamp, bits);
    Value_To_Bits(Vessel.AltitudeSensor, L::AltitudeSensor, bits);
    Value_To_Bits(Vessel.DTE, L::DTE, bits);
    Value_To_Bits(Vessel.AssignedModeFlag, L::AssignedModeFlag, bits);
    Value_To_Bits(Vessel.RAIM, L::RAIM, bits);
    Value_To_Bits(Vessel.CommStateSelector, L::CommStateSelector, bits);
    // False keeps the AIS-SART rule out, so such a record sends the ordinary station count in this
    // message.
    Write_SOTDMACommState(g, Vessel, bits, clock, false);
    return Armour_Bits(bits);
}

AISPayload Encode_Msg18(Global_Module& g, AISObject& Vessel) {
    namespace L = Msg18Layout;
    BitArray bits(L::NoOfBits);
    const UTCClock clock = Read_UTCClock(g);
    Write_ClassBPosition(Vessel, bits, 18, clock);
    Value_To_Bits(Vessel.ClassBUnitFlag, L::ClassBUnitFlag, bits);
    Value_To_Bits(Vessel.ClassBDisplayFlag, L::ClassBDisplayFlag, bits);
    Value_To_Bits(Vessel.ClassBDSCFlag, L::ClassBDSCFlag, bits);
    Value_To_Bits(Vessel.ClassBBandFlag, L::ClassBBandFlag, bits);
    Value_To_Bits(Vessel.ClassBMsg22Flag, L::ClassBMsg22Flag, bits);
    Value_To_Bits(Vessel.AssignedModeFlag, L::AssignedModeFlag, bits);
    Value_To_Bits(Vessel.RAIM, L::RAIM, bits);
    Value_To_Bits(Vessel.CommStateSelector, L::CommStateSelector, bits);
    // A non-zero flag marks a carrier-sense unit. Its constant fills all 19 bits of the state at
    // once, and the record's SyncState, SlotTimeout and SubMessage are neither read nor changed.
    if (Vessel.ClassBUnitFlag != 0) {
        Value_To_Bits(L::CSUnitCommState, L::CommState, bits);
    } else {
        Write_SOTDMACommState(g, Vessel, bits, clock, false);
    }
    return Armour_Bits(bits);
}

AISPayload Encode_Msg19(Global_Module& g, AISObject& Vessel) {
    namespace L = Msg19Layout;
    BitArray bits(L::NoOfBits);
    // The clock serves only the time stamp, as this message has no communication state.
    Write_ClassBPosition(Vessel, bits, 19, Read_UTCClock(g));
    Text_To_Bits(Vessel.Name, L::Name, bits);
    Value_To_Bits(Vessel.ShipType, L::ShipType, bits);
    Write_Dimensions(Vessel, L::DimA, L::DimB, L::DimC, L::DimD, bits);
    Value_To_Bits(Vessel.EPFDType, L::EPFDType, bits);
    Value_To_Bits(Vessel.RAIM, L::RAIM, bits);
    Value_To_Bits(Vessel.DTE, L::DTE, bits);
    Value_To_Bits(Vessel.AssignedModeFlag, L::AssignedModeFlag, bits);
    return Armour_Bits(bits);
}

// Has no time stamp or communication state, so it reads no clock and leaves the record unchanged.
AISPayload Encode_Msg27(Global_Module& /*g*/, AISObject& Vessel) {
    namespace L = Msg27Layout;
    BitArray bits(L::NoOfBits);
    Value_To_Bits(27, L::MessageID, bits);
    Value_To_Bits(L::RepeatIndicatorValue, L::RepeatIndicator, bits);
    Value_To_Bits(Vessel.MMSI, L::UserID, bits);
    Value_To_Bits(Vessel.PosAccuracy, L::PosAccuracy, bits);
    Value_To_Bits(Vessel.RAIM, L::RAIM, bits);
    Value_To_Bits(Vessel.NavStatus, L::NavStatus, bits);
    // Tenths of a minute make the field short enough for this message: 10.5 degrees is 630 minutes
    // and goes out as 6300.
    Value_To_Bits(ScaledMinutes(Vessel.Lon, 10), L::Lon, bits);
    Value_To_Bits(ScaledMinutes(Vessel.Lat, 10), L::Lat, bits);
    // A speed of 12.7 is sent as 12, not 13.
    Value_To_Bits(Int(Vessel.SOG), L::SOG, bits);  // rounded down to whole knots
    Value_To_Bits(Int(Vessel.COG), L::COG, bits);
    Value_To_Bits(Vessel.GNSSPosStatus, L::PositionLatency, bits);
    return Armour_Bits(bits);
}

}  // namespace kw
