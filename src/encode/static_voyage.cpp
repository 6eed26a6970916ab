/*
 * Encodes the data that describes a ship rather than its movement: message 5 and parts A and B of
 * message 24. Each encoder fills a bit array from the record, which it only reads, and armours it
 * into a payload. The two parts of message 24 share a header writer, and the dimension writer also
 * serves message 19.
 */
#include "encode/static_voyage.h"

#include "core/ais_object.h"
#include "core/vb.h"
#include "encode/position_reports.h"

namespace kw {

// The caller passes the four fields because they lie at different bits in each message: A starts
// at 241 in message 5, at 133 in message 24 part B and at 272 in message 19.
void Write_Dimensions(const AISObject& Vessel, BitField DimA, BitField DimB, BitField DimC, BitField DimD,
                      BitArray& Bits) {
    Value_To_Bits(Vessel.DimA, DimA, Bits);
    Value_To_Bits(Vessel.DimB, DimB, Bits);
    Value_To_Bits(Vessel.DimC, DimC, Bits);
    Value_To_Bits(Vessel.DimD, DimD, Bits);
}

AISPayload Encode_Msg5(const AISObject& Vessel) {
    namespace L = Msg5Layout;
    BitArray bits(L::NoOfBits);
    Value_To_Bits(5, L::MessageID, bits);
    Value_To_Bits(Vessel.RepeatIndicator, L::RepeatIndicator, bits);
    Value_To_Bits(Vessel.MMSI, L::UserID, bits);
    Value_To_Bits(Vessel.AISVersion, L::AISVersion, bits);
    Value_To_Bits(Vessel.IMONumber, L::IMONumber, bits);
    Text_To_Bits(Vessel.CallSign, L::CallSign, bits);
    Text_To_Bits(Vessel.Name, L::Name, bits);
    Value_To_Bits(Vessel.ShipType, L::ShipType, bits);
    Write_Dimensions(Vessel, L::DimA, L::DimB, L::DimC, L::DimD, bits);
    Value_To_Bits(Vessel.EPFDType, L::EPFDType, bits);
    // The year of the ETA is not sent.
    if (Vessel.ETA != 0) {
        // The parts are taken from the ETA as stored; no UTC offset is applied here.
        Value_To_Bits(Month(Vessel.ETA), L::ETAMonth, bits);
        Value_To_Bits(Day(Vessel.ETA), L::ETADay, bits);
        Value_To_Bits(Hour(Vessel.ETA), L::ETAHour, bits);
        Value_To_Bits(Minute(Vessel.ETA), L::ETAMinute, bits);
    } else {
        // An ETA of 0 means that none is set. Hour 24 and minute 60 must be written, while month
        // and day need no write because their code is 0.
        Value_To_Bits(L::ETAHourNotAvailable, L::ETAHour, bits);
        Value_To_Bits(L::ETAMinuteNotAvailable, L::ETAMinute, bits);
    }
    // The draught shares the scaling of speed and course: 7.4 m is sent as 74.
    Value_To_Bits(AIS_Tenths(Vessel.Draught), L::Draught, bits);
    Text_To_Bits(Vessel.Destination, L::Destination, bits);
    Value_To_Bits(Vessel.DTE, L::DTE, bits);
    return Armour_Bits(bits);
}

namespace {

// PartNumber tells a receiver how to read the bits from 41 on, so it must match the layout the
// caller fills next.
void Write_Msg24Header(const AISObject& Vessel, Integer PartNumber, BitArray& Bits) {
    namespace L = Msg24Layout;
    Value_To_Bits(24, L::MessageID, Bits);
    Value_To_Bits(Vessel.RepeatIndicator, L::RepeatIndicator, Bits);
    Value_To_Bits(Vessel.MMSI, L::UserID, Bits);
    Value_To_Bits(PartNumber, L::PartNumber, Bits);
}

}  // namespace

AISPayload Encode_Msg24A(const AISObject& Vessel) {
    namespace L = Msg24ALayout;
    BitArray bits(L::NoOfBits);
    Write_Msg24Header(Vessel, L::PartNumberValue, bits);
    // Reads Name24A, not Name, so a change to Name alone does not show in this message.
    Text_To_Bits(Vessel.Name24A, L::Name, bits);
    return Armour_Bits(bits);
}

// Carries no name; a receiver can join it to part A by the MMSI, which both headers hold.
AISPayload Encode_Msg24B(const AISObject& Vessel) {
    namespace L = Msg24BLayout;
    BitArray bits(L::NoOfBits);
    Write_Msg24Header(Vessel, L::PartNumberValue, bits);
    Value_To_Bits(Vessel.ShipType, L::ShipType, bits);
    Text_To_Bits(Vessel.ManufacturerId, L::ManufacturerId, bits);
    Value_To_Bits(Vessel.UnitModelCode, L::UnitModelCode, bits);
    Value_To_Bits(Vessel.SerialNumber, L::SerialNumber, bits);
    Text_To_Bits(Vessel.CallSign, L::CallSign, bits);
    Write_Dimensions(Vessel, L::DimA, L::DimB, L::DimC, L::DimD, bits);
    Value_To_Bits(Vessel.EPFDType, L::EPFDType, bits);
    return Armour_Bits(bits);
}

}  // namespace kw
