/*
 * Builds the payloads of base-station command messages 16, 17, 20, 22 and 23 from the vessel
 * record. Each encoder sizes a bit array from its layout namespace, writes the shared header,
 * fills its own fields and passes the array to Armour_Bits, with an explicit length where the
 * message can be shorter than the array. Message 17 alone also changes its input: it stores the
 * time count, sequence number and word count in the DGNSS record, so the same record must be
 * passed from one broadcast to the next.
 */
#include "encode/base_station_commands.h"

#include <algorithm>

#include "core/ais_object.h"
#include "core/global_module.h"
#include "core/helpers.h"
#include "core/msg17_record.h"
#include "core/vb.h"

namespace kw {

namespace {

// The station's own MMSI goes out as the source. The spare bits 39-40 are not written.
void Write_Header(Integer MessageID, const AISObject& Vessel, BitArray& Bits) {
    namespace L = BSCommandHeaderLayout;
    Value_To_Bits(MessageID, L::MessageID, Bits);
    Value_To_Bits(Vessel.RepeatIndicator, L::RepeatIndicator, Bits);
    Value_To_Bits(Vessel.MMSI, L::SourceID, Bits);
}

// Data words of three satellites; one or two satellites more take 2 or 4 words.
Integer CorrectionWords(int NoOfSat) {
    // A satellite takes 40 bits and a word 24, so three satellites fill five words exactly. A
    // remainder is rounded up: 40 bits need 2 words (48) and 80 bits need 4 (96). Five satellites
    // give 5 * 1 + 4 = 9 words.
    static constexpr Integer kRemainderWords[] = {0, 2, 4};
    return static_cast<Integer>(5 * (NoOfSat / 3) + kRemainderWords[NoOfSat % 3]);
}

void Write_Corrections(const Msg17Record& DGNSS, int NoOfSat, BitArray& Bits) {
    namespace L = Msg17Layout;
    for (int e = 1; e <= NoOfSat; ++e) {
        // Satellites count from 1 and the layout's fields are offsets from c: satellite 2 starts
        // at 121 + 40 = 161, which puts its PRC at 169-184.
        const int c = L::DataFirst + L::SatelliteBits * (e - 1);
        // The factor that is sent also picks the step size, so the two have to come from the same
        // value. A PRC of 100 m is 5000 steps with factor 0 and 312.5 with any other.
        const bool coarse = DGNSS.ScaleFactor[e] != 0;
        Value_To_Bits(DGNSS.ScaleFactor[e], At(c, L::ScaleFactor), Bits);
        Value_To_Bits(DGNSS.UDRE[e], At(c, L::UDRE), Bits);
        Value_To_Bits(DGNSS.SatID[e], At(c, L::SatID), Bits);
        // Steps of 0.02 m (0.32 m) and 0.002 m/s (0.032 m/s), formed as the
        // other scaled fields are, so that a typed 0.10 m is 5 steps and not
        // 4.9999. Plain numbers: a correction that equals -9999 after scaling
        // is a correction.
        Value_To_Bits(ScaledSingle(DGNSS.PRC[e], coarse ? L::PRCStepsCoarse : L::PRCSteps), At(c, L::PRC),
                      Bits);
        Value_To_Bits(ScaledSingle(DGNSS.RRC[e], coarse ? L::RRCStepsCoarse : L::RRCSteps), At(c, L::RRC),
                      Bits);
        Value_To_Bits(DGNSS.IOD[e], At(c, L::IOD), Bits);
    }
}

// The bit ranges are parameters because messages 22 and 23 carry the same four corner values in
// different places, from bit 70 and from bit 41.
void Write_Area(const AISObject& Vessel, BitField Lon1, BitField Lat1, BitField Lon2, BitField Lat2,
                BitArray& Bits) {
    Value_To_Bits(AIS_PositionTenths(Vessel.AreaLon1), Lon1, Bits);
    Value_To_Bits(AIS_PositionTenths(Vessel.AreaLat1), Lat1, Bits);
    Value_To_Bits(AIS_PositionTenths(Vessel.AreaLon2), Lon2, Bits);
    Value_To_Bits(AIS_PositionTenths(Vessel.AreaLat2), Lat2, Bits);
}

}  // namespace

// One degree is 600 units, so 2.5 degrees gives 1500. At this scale 180 degrees is 108000, which
// fits an 18-bit field with its sign.
double AIS_PositionTenths(double Degrees) { return ScaledMinutes(Degrees, 10); }

AISPayload Encode_Msg16(const AISObject& Vessel) {
    namespace L = Msg16Layout;
    BitArray bits(L::NoOfBits);
    Write_Header(16, Vessel, bits);
    Value_To_Bits(Vessel.DestMMSI1, L::DestIDA, bits);
    Value_To_Bits(Vessel.Msg16OffsetA, L::OffsetA, bits);
    Value_To_Bits(Vessel.Msg16IncrementA, L::IncrementA, bits);
    // A zero second MMSI means one destination: the message ends after 96 bits, and the second
    // station's offset and increment are ignored even if they are set.
    if (Vessel.DestMMSI2 == 0) return Armour_Bits(bits, L::OneStationBits);
    Value_To_Bits(Vessel.DestMMSI2, L::DestIDB, bits);
    Value_To_Bits(Vessel.Msg16OffsetB, L::OffsetB, bits);
    Value_To_Bits(Vessel.Msg16IncrementB, L::IncrementB, bits);
    return Armour_Bits(bits, L::TwoStationsBits);
}

AISPayload Encode_Msg17(Global_Module& g, const AISObject& Vessel, Msg17Record& DGNSS) {
    namespace L = Msg17Layout;
    BitArray bits(L::NoOfBits);
    Write_Header(17, Vessel, bits);
    Value_To_Bits(AIS_PositionTenths(Vessel.Lon), L::Lon, bits);
    Value_To_Bits(AIS_PositionTenths(Vessel.Lat), L::Lat, bits);
    Value_To_Bits(DGNSS.MsgType, L::MsgType, bits);
    Value_To_Bits(DGNSS.StationID, L::StationID, bits);

    // Time within the hour in 0.6 s, from the computer clock as it stands.
    const VBDate now = g.host ? g.host->Now() : 0.0;
    // Half past the hour is 1800 s and gives 3000; the last second of the hour gives about 5998,
    // well inside the 13-bit field. Without a host the time is 0.0, which is midnight, and the
    // count is 0.
    DGNSS.ZCount = static_cast<Single>((Minute(now) * 60 + Second(now)) / 0.6);
    Value_To_Bits(DGNSS.ZCount, L::ZCount, bits);
    // Stepped before it is written, so the record holds the number last sent. After 7 it returns
    // to 0, as the field has three bits.
    DGNSS.SeqNo = static_cast<Integer>(DGNSS.SeqNo + 1 > L::MaxSeqNo ? 0 : DGNSS.SeqNo + 1);
    Value_To_Bits(DGNSS.SeqNo, L::SeqNo, bits);
    Value_To_Bits(DGNSS.Health, L::Health, bits);

    switch (DGNSS.MsgType) {
        case 1:
        case 9:
        case 31:
        case 34: {
            // The count bounds the loop over the record's satellite arrays, so it is limited
            // before both the writing and the word count.
            const int n = std::clamp<int>(DGNSS.NoOfSat, 0, Msg17Record::MaxSatellites);
            Write_Corrections(DGNSS, n, bits);
            DGNSS.NoOfWords = CorrectionWords(n);
            break;
        }
        case 3:
        case 32:
            // Centimetres: 0.29 m is 29, not the 28.999999999999996 of a plain product.
            Value_To_Bits(ScaledDouble(DGNSS.X, 100), L::X, bits);
            Value_To_Bits(ScaledDouble(DGNSS.Y, 100), L::Y, bits);
            Value_To_Bits(ScaledDouble(DGNSS.Z, 100), L::Z, bits);
            DGNSS.NoOfWords = L::StationWords;
            break;
        default:  // no data; the number of words stays as it was
            break;
    }
    // Written after the switch because the branches above decide the number of words.
    Value_To_Bits(DGNSS.NoOfWords, L::NoOfWords, bits);
    // A number of words kept from elsewhere never reaches past the array.
    const int words = std::clamp<int>(DGNSS.NoOfWords, 0, (L::NoOfBits - L::DataFirst + 1) / L::WordBits);
    // The 120 bits before the data and each 24-bit word are multiples of six, so no fill bits
    // arise. One satellite gives 120 + 48 = 168 bits, or 28 characters.
    return Armour_Bits(bits, L::DataFirst - 1 + L::WordBits * words);
}

AISPayload Encode_Msg20(const AISObject& Vessel) {
    namespace L = Msg20Layout;
    BitArray bits(L::NoOfBits);
    Write_Header(20, Vessel, bits);
    for (int r = 1; r <= L::Reservations; ++r) {
        // Reservation 4 starts at 41 + 90 = 131 and its increment ends at bit 160, the end of the
        // array. All four are written, whether or not they are in use.
        const int b = L::ReservationFirst + L::ReservationBits * (r - 1);
        Value_To_Bits(Vessel.Msg20Offset[r], At(b, L::Offset), bits);
        Value_To_Bits(Vessel.Msg20Slots[r], At(b, L::Slots), bits);
        Value_To_Bits(Vessel.Msg20Timeout[r], At(b, L::Timeout), bits);
        Value_To_Bits(Vessel.Msg20Increment[r], At(b, L::Increment), bits);
    }
    return Armour_Bits(bits);
}

AISPayload Encode_Msg22(const AISObject& Vessel) {
    namespace L = Msg22Layout;
    BitArray bits(L::NoOfBits);
    Write_Header(22, Vessel, bits);
    Value_To_Bits(Vessel.Msg22ChannelA, L::ChannelA, bits);
    Value_To_Bits(Vessel.Msg22ChannelB, L::ChannelB, bits);
    Value_To_Bits(Vessel.TxRxMode, L::TxRxMode, bits);
    Value_To_Bits(Vessel.Msg22Power, L::Power, bits);
    // The two forms share bits 70-139, so only one may be written. The flag at bit 140 tells the
    // decoder which one it has.
    if (Vessel.Msg22Addressed != 0) {
        Value_To_Bits(Vessel.DestMMSI1, L::DestID1, bits);
        Value_To_Bits(Vessel.DestMMSI2, L::DestID2, bits);
    } else {
        Write_Area(Vessel, L::Lon1, L::Lat1, L::Lon2, L::Lat2, bits);
    }
    Value_To_Bits(Vessel.Msg22Addressed, L::Addressed, bits);
    Value_To_Bits(Vessel.Msg22BandwidthA, L::BandwidthA, bits);
    Value_To_Bits(Vessel.Msg22BandwidthB, L::BandwidthB, bits);
    Value_To_Bits(Vessel.Msg22ZoneSize, L::ZoneSize, bits);
    return Armour_Bits(bits);
}

AISPayload Encode_Msg23(const AISObject& Vessel) {
    namespace L = Msg23Layout;
    BitArray bits(L::NoOfBits);
    Write_Header(23, Vessel, bits);
    Write_Area(Vessel, L::Lon1, L::Lat1, L::Lon2, L::Lat2, bits);
    Value_To_Bits(Vessel.Msg23StationType, L::StationType, bits);
    Value_To_Bits(Vessel.ShipType, L::ShipType, bits);
    // The same record field fills four bits in message 22 but two here, so only 0 to 3 fit.
    Value_To_Bits(Vessel.TxRxMode, L::TxRxMode, bits);
    Value_To_Bits(Vessel.Msg23ReportInterval, L::ReportInterval, bits);
    Value_To_Bits(Vessel.Msg23QuietTime, L::QuietTime, bits);
    return Armour_Bits(bits);
}

}  // namespace kw
