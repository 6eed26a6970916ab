// Decoders of the base-station and other messages (10, 16, 17, 20, 22, 23,
// 27).
#include <algorithm>

#include "core/ais_tables.h"
#include "decode/message_decoders.h"
#include "encode/addressed_broadcast.h"
#include "encode/base_station_commands.h"
#include "encode/position_reports.h"

namespace kw {

namespace {

Integer I(const BitArray& b, BitField f, bool Signed = false) {
    return static_cast<Integer>(Bits_To_Value(b, f, Signed));
}
Long L(const BitArray& b, BitField f) { return static_cast<Long>(Bits_To_Value(b, f)); }
BitField At(BitField f, int first) { return {first + f.First, first + f.Last}; }

template <class R>
void Header(const BitArray& b, R& r) {
    namespace H = BSCommandHeaderLayout;
    r.MsgId = I(b, H::MessageID);
    r.RepeatIndicator = I(b, H::RepeatIndicator);
    r.SourceMMSI = L(b, H::SourceID);
}

template <class T>
const std::string& Entry(const T& table, int i) {
    static const std::string none;
    return i >= table.lbound() && i <= table.ubound() ? table[i] : none;
}

}  // namespace

void Decode_Msg10(const RxMessage& m, RxInquiry& r) {
    Header(m.Bits, r);
    r.DestMMSI = L(m.Bits, Msg10Layout::DestID);
    r.ReceiveTime = m.Now;
}

void Decode_Msg16(const RxMessage& m, RxAssignedModeCommand& r) {
    namespace F = Msg16Layout;
    const BitArray& b = m.Bits;
    Header(b, r);
    r.DestMMSIA = L(b, F::DestIDA);
    r.OffsetA = I(b, F::OffsetA);
    r.IncrementA = I(b, F::IncrementA);
    r.DestMMSIB = L(b, F::DestIDB);  // zeros in a message of one station
    r.OffsetB = I(b, F::OffsetB);
    r.IncrementB = I(b, F::IncrementB);
    r.ReceiveTime = m.Now;
}

void Decode_Msg17(const RxMessage& m, Msg17Record& r) {
    namespace F = Msg17Layout;
    const BitArray& b = m.Bits;
    Header(b, r);
    r.Lon = Rx_Lon(b, F::Lon, 10);
    r.Lat = Rx_Lat(b, F::Lat, 10);
    r.MsgType = I(b, F::MsgType);
    r.StationID = L(b, F::StationID);
    r.ZCount = static_cast<Single>(Bits_To_Value(b, F::ZCount) * 0.6);
    r.SeqNo = I(b, F::SeqNo);
    r.NoOfWords = I(b, F::NoOfWords);
    r.Health = I(b, F::Health);
    if (r.MsgType == 1 || r.MsgType == 9 || r.MsgType == 31 || r.MsgType == 34) {
        // Five 24-bit words carry three 40-bit corrections; 2 words one more,
        // 4 words two more. The record holds 17: a message of 30 or 31 words
        // would give 18, one more than it can hold.
        const int rest = r.NoOfWords % 5;
        const int n = 3 * (r.NoOfWords / 5) + (rest == 2 ? 1 : 0) + (rest == 4 ? 2 : 0);
        r.NoOfSat = static_cast<Integer>(std::min(n, Msg17Record::MaxSatellites));
        for (int i = 1; i <= r.NoOfSat; ++i) {
            const int s = F::DataFirst + F::SatelliteBits * (i - 1);
            r.ScaleFactor[i] = I(b, At(F::ScaleFactor, s));
            r.UDRE[i] = I(b, At(F::UDRE, s));
            r.SatID[i] = I(b, At(F::SatID, s));
            const bool coarse = r.ScaleFactor[i] == 1;
            r.PRC[i] = static_cast<Single>(Bits_To_Value(b, At(F::PRC, s), true) * (coarse ? 0.32 : 0.02));
            r.RRC[i] = static_cast<Single>(Bits_To_Value(b, At(F::RRC, s), true) * (coarse ? 0.032 : 0.002));
            r.IOD[i] = I(b, At(F::IOD, s));
        }
    } else if (r.MsgType == 3 || r.MsgType == 32) {
        r.X = Bits_To_Value(b, F::X, true) / 100;
        r.Y = Bits_To_Value(b, F::Y, true) / 100;
        r.Z = Bits_To_Value(b, F::Z, true) / 100;
    }
    r.ReceiveTime = m.Now;
}

void Decode_Msg20(const RxMessage& m, RxDataLinkManagement& r) {
    namespace F = Msg20Layout;
    const BitArray& b = m.Bits;
    Header(b, r);
    for (int i = 1; i <= F::Reservations; ++i) {
        const int s = F::ReservationFirst + F::ReservationBits * (i - 1);
        r.Offset[i] = I(b, At(F::Offset, s));
        r.Slots[i] = I(b, At(F::Slots, s));
        r.Timeout[i] = I(b, At(F::Timeout, s));
        r.Increment[i] = I(b, At(F::Increment, s));
    }
    r.ReceiveTime = m.Now;
}

void Decode_Msg22(const RxMessage& m, RxChannelManagement& r) {
    namespace F = Msg22Layout;
    const BitArray& b = m.Bits;
    Header(b, r);
    r.ChannelA = I(b, F::ChannelA);
    r.ChannelB = I(b, F::ChannelB);
    r.TxRxMode = I(b, F::TxRxMode);
    r.Power = I(b, F::Power);
    r.AreaLon1 = Bits_To_Value(b, F::Lon1);
    r.AreaLat1 = Bits_To_Value(b, F::Lat1);
    r.AreaLon2 = Bits_To_Value(b, F::Lon2);
    r.AreaLat2 = Bits_To_Value(b, F::Lat2);
    r.Addressed = I(b, F::Addressed);
    r.BandwidthA = I(b, F::BandwidthA);
    r.BandwidthB = I(b, F::BandwidthB);
    r.ZoneSize = I(b, F::ZoneSize);
    r.ReceiveTime = m.Now;
}

void Decode_Msg23(const RxMessage& m, RxGroupAssignment& r) {
    namespace F = Msg23Layout;
    const BitArray& b = m.Bits;
    Header(b, r);
    r.AreaLon1 = Bits_To_Value(b, F::Lon1);
    r.AreaLat1 = Bits_To_Value(b, F::Lat1);
    r.AreaLon2 = Bits_To_Value(b, F::Lon2);
    r.AreaLat2 = Bits_To_Value(b, F::Lat2);
    r.StationType = I(b, F::StationType);
    r.ShipType = I(b, F::ShipType);
    r.TxRxMode = I(b, F::TxRxMode);
    r.ReportInterval = I(b, F::ReportInterval);
    r.QuietTime = I(b, F::QuietTime);
    r.ReceiveTime = m.Now;
}

void Decode_Msg27(const RxMessage& m, RxLongRangeReport& r) {
    namespace F = Msg27Layout;
    const BitArray& b = m.Bits;
    Header(b, r);
    r.PosAccuracy = I(b, F::PosAccuracy);
    r.PosAccuracyText = Entry(m.Tables.PosAccuracyText, r.PosAccuracy);
    r.RAIM = I(b, F::RAIM);
    r.NavStatus = I(b, F::NavStatus);
    r.NavStatusText = Entry(m.Tables.NavStatusText, r.NavStatus);
    r.Lon = Rx_Lon(b, F::Lon, 10);
    r.Lat = Rx_Lat(b, F::Lat, 10);
    const double sog = Bits_To_Value(b, F::SOG);
    r.SOG = sog == 63 ? -9999.0f : static_cast<Single>(sog);
    const double cog = Bits_To_Value(b, F::COG);
    r.COG = cog == 511 ? -9999.0f : static_cast<Single>(cog);
    r.GNSSPosStatus = I(b, F::PositionLatency);
    r.ReceiveTime = m.Now;
}

}  // namespace kw
