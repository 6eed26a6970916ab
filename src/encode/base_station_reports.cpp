/*
 * Builds the base station report (4), the UTC and date response (11) and the aid-to-navigation
 * report (21). Each encoder reads the UTC clock once and uses that reading for every
 * time-dependent part, so the parts cannot disagree when a second passes during encoding. Encoding
 * also updates the vessel record, which is why it is not const.
 */
#include "encode/base_station_reports.h"

#include <algorithm>
#include <string_view>

#include "core/ais_object.h"
#include "core/global_module.h"
#include "core/vb.h"
#include "encode/position_reports.h"
#include "encode/static_voyage.h"

namespace kw {

namespace {

// Messages 4 and 11 differ only in the message number. The UTC fields are first stored in the
// record and then written from there, so the record shows what was sent.
AISPayload Encode_Msg4or11(Global_Module& g, AISObject& Vessel, Integer MessageID) {
    namespace L = Msg4Layout;
    BitArray bits(L::NoOfBits);
    const UTCClock clock = Read_UTCClock(g);
    // Kept apart from Vessel.TimeStamp, because a stamp of 61-63 is a status and not a second.
    // With a stored 61 and the clock at second 17, the message carries 17 and the record keeps 61.
    Integer second;
    if (Vessel.TimeStamp == AISObject::TimeStampNotAvailable) {
        Vessel.UTCYear = 0;
        Vessel.UTCMonth = 0;
        Vessel.UTCDay = 0;
        Vessel.UTCHour = AISObject::UTCHourNotAvailable;
        Vessel.UTCMinute = AISObject::UTCMinuteNotAvailable;
        second = AISObject::TimeStampNotAvailable;
    } else {
        Vessel.UTCYear = static_cast<Integer>(Year(clock.Date));
        Vessel.UTCMonth = static_cast<Integer>(Month(clock.Date));
        Vessel.UTCDay = static_cast<Integer>(Day(clock.Date));
        Vessel.UTCHour = static_cast<Integer>(clock.Hour);
        Vessel.UTCMinute = static_cast<Integer>(clock.Minute);
        // 61-63 were set by the user and stay; the message still tells the time.
        Update_TimeStamp(Vessel, clock);
        second = static_cast<Integer>(clock.Second);
    }
    Value_To_Bits(MessageID, L::MessageID, bits);
    Value_To_Bits(Vessel.RepeatIndicator, L::RepeatIndicator, bits);
    Value_To_Bits(Vessel.MMSI, L::UserID, bits);
    Value_To_Bits(Vessel.UTCYear, L::UTCYear, bits);
    Value_To_Bits(Vessel.UTCMonth, L::UTCMonth, bits);
    Value_To_Bits(Vessel.UTCDay, L::UTCDay, bits);
    Value_To_Bits(Vessel.UTCHour, L::UTCHour, bits);
    Value_To_Bits(Vessel.UTCMinute, L::UTCMinute, bits);
    Value_To_Bits(second, L::UTCSecond, bits);
    Value_To_Bits(Vessel.PosAccuracy, L::PosAccuracy, bits);
    Value_To_Bits(AIS_Position(Vessel.Lon), L::Lon, bits);
    Value_To_Bits(AIS_Position(Vessel.Lat), L::Lat, bits);
    Value_To_Bits(Vessel.EPFDType, L::EPFDType, bits);
    Value_To_Bits(Vessel.TxControl, L::TxControl, bits);
    Value_To_Bits(Vessel.RAIM, L::RAIM, bits);
    // Uses the real clock reading even when the date and time above were sent as not available.
    Write_SOTDMACommState(g, Vessel, bits, clock, false);
    return Armour_Bits(bits);
}

// The page number takes the first three of the eight status bits and decides how the other five
// are divided: 4 + 1 on page 5, 2 + 2 + 1 on page 7. Page 7 with racon 2, light 1 and health 0
// gives 111 10 01 0. For any other page just the page number is written.
void Write_AtoNStatus(const AISObject& Vessel, BitArray& Bits) {
    namespace L = Msg21Layout;
    Value_To_Bits(Vessel.AtoNStatusPage, L::StatusPage, Bits);
    if (Vessel.AtoNStatusPage == 5) {
        Value_To_Bits(Vessel.AtoNMovement, L::Movement, Bits);
        Value_To_Bits(Vessel.AtoNMonitored, L::Monitored, Bits);
    } else if (Vessel.AtoNStatusPage == 7) {
        Value_To_Bits(Vessel.AtoNRaconStatus, L::Racon, Bits);
        Value_To_Bits(Vessel.AtoNLightStatus, L::Light, Bits);
        Value_To_Bits(Vessel.AtoNHealthAlarm, L::Health, Bits);
    }
}

}  // namespace

AISPayload Encode_Msg4(Global_Module& g, AISObject& Vessel) { return Encode_Msg4or11(g, Vessel, 4); }

AISPayload Encode_Msg11(Global_Module& g, AISObject& Vessel) { return Encode_Msg4or11(g, Vessel, 11); }

AISPayload Encode_Msg21(Global_Module& g, AISObject& Vessel) {
    namespace L = Msg21Layout;
    BitArray bits(L::NoOfBits);
    const UTCClock clock = Read_UTCClock(g);
    Value_To_Bits(21, L::MessageID, bits);
    Value_To_Bits(Vessel.RepeatIndicator, L::RepeatIndicator, bits);
    Value_To_Bits(Vessel.MMSI, L::UserID, bits);
    Value_To_Bits(Vessel.AtoNType, L::AtoNType, bits);
    Text_To_Bits(Vessel.Name, L::Name, bits);
    Value_To_Bits(Vessel.PosAccuracy, L::PosAccuracy, bits);
    Value_To_Bits(AIS_Position(Vessel.Lon), L::Lon, bits);
    Value_To_Bits(AIS_Position(Vessel.Lat), L::Lat, bits);
    Write_Dimensions(Vessel, L::DimA, L::DimB, L::DimC, L::DimD, bits);
    Value_To_Bits(Vessel.EPFDType, L::EPFDType, bits);
    // The value returned by Update_TimeStamp is sent here, whereas messages 4 and 11 ignore it and
    // send the clock's second.
    Value_To_Bits(Update_TimeStamp(Vessel, clock), L::TimeStamp, bits);
    Value_To_Bits(Vessel.AtoNOffPosition, L::OffPosition, bits);
    Write_AtoNStatus(Vessel, bits);
    Value_To_Bits(Vessel.RAIM, L::RAIM, bits);
    Value_To_Bits(Vessel.AtoNVirtual, L::VirtualAtoN, bits);

    // The array holds 14 extension characters; a longer extension is cut there.
    const std::string_view extension =
        std::string_view(Vessel.NameExtension)
            .substr(0, std::min<std::size_t>(Vessel.NameExtension.size(), L::MaxNameExtension));
    // Last bit of the text. Three characters end at 272 + 18 = 290, padded to 296; fourteen end at
    // 356, padded to 360, the size of the array. With no extension it is 272, a whole number of
    // bytes, and the text range is empty.
    const int textEnd = L::NameExtensionFirst - 1 + 6 * static_cast<int>(extension.size());
    Text_To_Bits(extension, L::NameExtensionFirst, textEnd, bits);
    return Armour_Bits(bits, textEnd + Calc_BytePadding(textEnd));
}

}  // namespace kw
