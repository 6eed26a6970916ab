// Decoders of the binary, safety and text messages (6,
// 8, 12, 14, 25, 26) and of the binary contents they carry, chosen by the
// function identifier in either FI numbering.
#include <algorithm>

#include "core/settings.h"
#include "core/vb.h"
#include "decode/message_decoders.h"
#include "encode/addressed_broadcast.h"
#include "encode/fi_imo236.h"
#include "encode/fi_signal_berth_weather.h"

namespace kw {

namespace {

Integer I(const BitArray& b, BitField f, bool Signed = false, bool NA = false) {
    return static_cast<Integer>(Bits_To_Value(b, f, Signed, NA));
}
Long L(const BitArray& b, BitField f) { return static_cast<Long>(Bits_To_Value(b, f)); }
// A field of a content layout (1-based from the content's first bit) at its place in the message.
BitField At(BitField f, int first) { return {first - 1 + f.First, first - 1 + f.Last}; }
// A value with a not-available check, scaled: -9999 passes unchanged.
double NA(const BitArray& b, BitField f, double scale, double offset, bool Signed = false) {
    const double v = Bits_To_Value(b, f, Signed, true);
    return v == -9999 ? v : v * scale - offset;
}

// Six-bit text from First for as long as a whole character fits.
std::string Text(const RxMessage& m, int First, int End) { return Bits_To_Text(m.Bits, First, End - 5); }

enum class Content { Text, FI2, Met, DGCargo, Fairway, Tidal, AirDraught, Persons, Weather, None };

// The contents of an FI in the numbering of BinaryMsgStandard (0: IMO
// SN/Circ.236; any other: the later numbering).
Content ContentOf(Integer FI, Integer Standard) {
    if (Standard == BinaryStandard::IMOCirc236) {
        switch (FI) {
            case 0:
                return Content::Text;
            case 2:
                return Content::FI2;
            case 11:
                return Content::Met;
            case 12:
                return Content::DGCargo;
            case 13:
                return Content::Fairway;
            case 14:
                return Content::Tidal;
            case 15:
                return Content::AirDraught;
            case 16:
                return Content::Persons;
            case 21:
                return Content::Weather;
            default:
                return Content::None;
        }
    }
    switch (FI) {
        case 0:
            return Content::Text;
        case 2:
            return Content::FI2;
        case 32:
            return Content::Met;
        case 5:
            return Content::DGCargo;
        case 20:
            return Content::Fairway;
        case 33:
            return Content::Tidal;
        case 19:
            return Content::AirDraught;
        case 40:
            return Content::Persons;
        default:
            return Content::None;
    }
}

std::string NotDecodedText(Integer FI) {
    return "Message with FI (Function Identifier)" + Str(FI) +
           " received. FI is not decoded by this application! Please make sure you are using correct Binary "
           "Message Standard (IMO236 or IALA Proposal)";
}

// The structured contents of messages 6, 8 and 26 from BitPos (the first bit
// after the application identifier) into r; returns the text that describes them.
std::string Decode_Contents(const RxMessage& m, Content c, RxBinaryMessage& r, Integer FI, int BitPos) {
    int pos = BitPos;
    const std::string fi = "FI" + Str(FI);
    switch (c) {
        case Content::Met:
            Decode_FI11(m.Bits, r, pos);
            return fi + " - Meteorological & Hydrological Data";
        case Content::DGCargo:
            Decode_FI12(m.Bits, r, pos);
            return fi + " - Dangerous Cargo Indication";
        case Content::Fairway:
            Decode_FI13(m.Bits, r, pos);
            return fi + " - Fairway Closed";
        case Content::Tidal:
            Decode_FI14(m.Bits, r, pos);
            return fi + " - Tidal Window";
        case Content::AirDraught:
            r.AirDraught =
                static_cast<Single>(Bits_To_Value(m.Bits, At(AirDraughtLayout::AirDraught, pos + 1)) / 10);
            return "Height over keel :" + Str(r.AirDraught);
        case Content::Persons:
            r.Persons = I(m.Bits, At(PersonsOnBoardLayout::PersonsOnBoard, pos + 1));
            return "Passengers onboard :" + Str(r.Persons);
        case Content::Weather:
            Decode_FI21(m.Bits, r, pos);
            return "FI 21 - Weather Observation Report from Ship";
        default:
            return NotDecodedText(FI);
    }
}

// Messages 6 and 8 after their header: the contents from DataFirst.
void Decode_BinaryData(const RxMessage& m, RxBinaryMessage& r, int DataFirst, bool addressed) {
    const Content c = ContentOf(r.FI, m.BinaryMsgStandard);
    const int end = Rx_MessageEnd(m, m.FillBits);
    if (c == Content::Text) {
        r.Text = Text(m, DataFirst + FI0TextLayout::TextOffset, end);
    } else if (c == Content::FI2 && addressed) {
        int pos = DataFirst;
        Decode_FI2(m.Bits, r, pos);
        r.Text = "FI 2 - FI Interogation, DAC" + Str(r.RequestedDAC) + " FI" + Str(r.RequestedFI);
    } else if (c == Content::Weather && addressed) {
        r.Text = NotDecodedText(r.FI);  // FI 21 only in message 8
    } else if (c == Content::FI2) {
        r.Text = NotDecodedText(r.FI);
    } else {
        r.Text = Decode_Contents(m, c, r, r.FI, DataFirst);
    }
}

}  // namespace

// ---- Contents

void Decode_FI2(const BitArray& Bits, RxBinaryMessage& r, int& BitPos) {
    r.RequestedDAC = I(Bits, At(FI2Layout::RequestedDAC, BitPos));
    r.RequestedFI = I(Bits, At(FI2Layout::RequestedFI, BitPos));
    BitPos += FI2Layout::RequestedFI.First - 1;
}

void Decode_FI11(const BitArray& b, RxBinaryMessage& r, int& BitPos) {
    namespace F = FI11Layout;
    const int p = BitPos;
    MetHydroData& d = r.Met;
    const auto n = [&](BitField f, double scale = 1, double offset = 0, bool Signed = false) {
        return NA(b, At(f, p), scale, offset, Signed);
    };
    r.Lat = n(F::Lat, 1.0 / 60000, 0, true);
    r.Lon = n(F::Lon, 1.0 / 60000, 0, true);
    r.UTCDay = I(b, At(F::UTCDay, p));
    r.UTCHour = I(b, At(F::UTCHour, p));
    r.UTCMinute = I(b, At(F::UTCMinute, p));
    d.AvgWindSpeed = static_cast<Integer>(n(F::AvgWindSpeed));
    d.WindGust = static_cast<Integer>(n(F::WindGust));
    d.WindDirection = static_cast<Integer>(n(F::WindDirection));
    d.WindGustDirection = static_cast<Integer>(n(F::WindGustDirection));
    d.AirTemperature = static_cast<Single>(n(F::AirTemperature, 0.1, F::AirTemperatureOffset));
    d.RelHumidity = static_cast<Integer>(n(F::RelHumidity));
    d.DewPoint = static_cast<Single>(n(F::DewPoint, 0.1, F::DewPointOffset));
    d.AirPressure = static_cast<Integer>(n(F::AirPressure, 1, -F::AirPressureOffset));
    d.AirPressureTendency = static_cast<Integer>(n(F::AirPressureTendency));
    d.Visibility = static_cast<Single>(n(F::Visibility, 0.1));
    d.WaterLevel = static_cast<Single>(n(F::WaterLevel, 0.1, F::WaterLevelOffset));
    d.WaterLevelTrend = static_cast<Integer>(n(F::WaterLevelTrend));
    d.CurrentSpeed = static_cast<Single>(n(F::CurrentSpeed, 0.1));
    d.CurrentDirection = static_cast<Integer>(n(F::CurrentDirection));
    d.Current2Speed = static_cast<Single>(n(F::Current2Speed, 0.1));
    d.Current2Direction = static_cast<Integer>(n(F::Current2Direction));
    d.Current2Level = static_cast<Integer>(n(F::Current2Level));
    d.Current3Speed = static_cast<Single>(n(F::Current3Speed, 0.1));
    d.Current3Direction = static_cast<Integer>(n(F::Current3Direction));
    d.Current3Level = static_cast<Integer>(n(F::Current3Level));
    d.WaveHeight = static_cast<Single>(n(F::WaveHeight, 0.1));
    d.WavePeriod = static_cast<Integer>(n(F::WavePeriod));
    d.WaveDirection = static_cast<Integer>(n(F::WaveDirection));
    d.SwellHeight = static_cast<Single>(n(F::SwellHeight, 0.1));
    d.SwellPeriod = static_cast<Integer>(n(F::SwellPeriod));
    d.SwellDirection = static_cast<Integer>(n(F::SwellDirection));
    d.SeaState = static_cast<Integer>(n(F::SeaState));
    d.WaterTemperature = static_cast<Single>(n(F::WaterTemperature, 0.1, F::WaterTemperatureOffset));
    d.Precipitation = static_cast<Integer>(n(F::Precipitation));
    d.Salinity = static_cast<Single>(n(F::Salinity, 0.1));
    d.Ice = static_cast<Integer>(n(F::Ice));
    BitPos = p - 1 + F::Ice.First;
}

void Decode_FI12(const BitArray& b, RxBinaryMessage& r, int& BitPos) {
    namespace F = FI12Layout;
    const int p = BitPos;
    DangerousCargoData& d = r.DGCargo;
    d.LastPort = Bits_To_Text(b, At(F::LastPort, p));
    d.ETDMonth = I(b, At(F::ETDMonth, p));
    d.ETDDay = I(b, At(F::ETDDay, p));
    d.ETDHour = I(b, At(F::ETDHour, p));
    d.ETDMinute = I(b, At(F::ETDMinute, p));
    d.NextPort = Bits_To_Text(b, At(F::NextPort, p));
    d.ETAMonth = I(b, At(F::ETAMonth, p));
    d.ETADay = I(b, At(F::ETADay, p));
    d.ETAHour = I(b, At(F::ETAHour, p));
    d.ETAMinute = I(b, At(F::ETAMinute, p));
    d.MainDangerousGood = Bits_To_Text(b, At(F::MainDangerousGood, p));
    d.IMDCategory = Bits_To_Text(b, At(F::IMDCategory, p));
    d.UNNumber = I(b, At(F::UNNumber, p));
    d.Quantity = I(b, At(F::Quantity, p));
    d.QuantityUnit = I(b, At(F::QuantityUnit, p));
    BitPos = p - 1 + F::QuantityUnit.First;
}

void Decode_FI13(const BitArray& b, RxBinaryMessage& r, int& BitPos) {
    namespace F = FI13Layout;
    const int p = BitPos;
    FairwayClosedData& d = r.Fairway;
    d.Reason = Bits_To_Text(b, At(F::Reason, p));
    d.FromLocation = Bits_To_Text(b, At(F::FromLocation, p));
    d.ToLocation = Bits_To_Text(b, At(F::ToLocation, p));
    d.RadiusExtension = I(b, At(F::RadiusExtension, p));
    d.RadiusUnit = I(b, At(F::RadiusUnit, p));
    d.FromDay = I(b, At(F::FromDay, p));
    d.FromMonth = I(b, At(F::FromMonth, p));
    d.FromHour = I(b, At(F::FromHour, p));
    d.FromMinute = I(b, At(F::FromMinute, p));
    d.ToDay = I(b, At(F::ToDay, p));
    d.ToMonth = I(b, At(F::ToMonth, p));
    d.ToHour = I(b, At(F::ToHour, p));
    d.ToMinute = I(b, At(F::ToMinute, p));
    BitPos = p - 1 + F::ToMinute.First;
}

void Decode_FI14(const BitArray& b, RxBinaryMessage& r, int& BitPos) {
    namespace F = FI14Layout;
    namespace T = TidalPositionLayout;
    const int p = BitPos;
    TidalWindowData& d = r.TidalWindow;
    d.Month = I(b, At(F::Month, p));
    d.Day = I(b, At(F::Day, p));
    int q = p;
    for (int i = 1; i <= F::NoOfPositions; ++i) {
        q = p - 1 + F::PositionStart(i);
        d.Lat[i] = Bits_To_Value(b, At(T::Lat, q), true) / 10000 / 60;
        d.Lon[i] = Bits_To_Value(b, At(T::Lon, q), true) / 10000 / 60;
        d.FromHour[i] = I(b, At(T::FromHour, q));
        d.FromMinute[i] = I(b, At(T::FromMinute, q));
        d.ToHour[i] = I(b, At(T::ToHour, q));
        d.ToMinute[i] = I(b, At(T::ToMinute, q));
        d.CurrentDirection[i] = I(b, At(T::CurrentDirection, q));
        d.CurrentSpeed[i] = static_cast<Single>(Bits_To_Value(b, At(T::CurrentSpeed, q)) / 10);
    }
    BitPos = q - 1 + T::CurrentSpeed.First;
}

// The leading fields of the WMO report (type 1): position in 0.01 degree,
// time, the ship's data in the record's units, air pressure, its change and
// tendency.
void Decode_FI21(const BitArray& b, RxBinaryMessage& r, int& BitPos) {
    namespace F = FI21Type1Layout;
    const int p = BitPos;
    WeatherReportData& d = r.Weather;
    // Nothing of an earlier report stays: a plain report (type 0) is read only by its type.
    d = WeatherReportData{};
    d.ReportType = I(b, At(F::ReportType, p));
    if (d.ReportType != 1) return;
    d.Lon = static_cast<Single>(NA(b, At(F::Lon, p), 1 / F::PositionSteps, F::LonOffset));
    d.Lat = static_cast<Single>(NA(b, At(F::Lat, p), 1 / F::PositionSteps, F::LatOffset));
    d.UTCMonth = I(b, At(F::UTCMonth, p));
    d.UTCDay = I(b, At(F::UTCDay, p));
    d.UTCHour = I(b, At(F::UTCHour, p));
    d.UTCMinute = static_cast<Integer>(I(b, At(F::UTCMinute, p)) * 10);
    d.WMOCOG = WMO_Direction(L(b, At(F::COG, p)));
    d.WMOSOG = WMO_Speed(L(b, At(F::SOG, p)));
    d.WMOHeading = WMO_Direction(L(b, At(F::Heading, p)));
    d.WMOValue[0] = static_cast<Single>(NA(b, At(F::WMOField(0), p), F::PressureStep, -F::PressureOffset));
    d.WMOValue[1] =
        static_cast<Single>(NA(b, At(F::WMOField(1), p), F::PressureStep, F::PressureChangeOffset));
    d.WMOValue[2] = static_cast<Single>(Bits_To_Value(b, At(F::WMOField(2), p), false, true));
    BitPos = p - 1 + F::WMOField(2).First;
}

// ---- Messages

void Decode_Msg6(const RxMessage& m, RxBinaryMessage& r) {
    namespace F = Msg6Layout;
    const BitArray& b = m.Bits;
    r.MsgId = I(b, F::MessageID);
    r.RepeatIndicator = I(b, F::RepeatIndicator);
    r.SourceMMSI = L(b, F::SourceID);
    r.SeqNo = I(b, F::SeqNo);
    r.DestMMSI = L(b, F::DestID);
    r.DAC = I(b, F::DAC);
    r.FI = I(b, F::FI);
    Decode_BinaryData(m, r, F::DataFirst, true);
    r.ReceiveTime = m.Now;
}

void Decode_Msg8(const RxMessage& m, RxBinaryMessage& r) {
    namespace F = Msg8Layout;
    const BitArray& b = m.Bits;
    r.MsgId = I(b, F::MessageID);
    r.RepeatIndicator = I(b, F::RepeatIndicator);
    r.SourceMMSI = L(b, F::SourceID);
    r.DAC = I(b, F::DAC);
    r.FI = I(b, F::FI);
    Decode_BinaryData(m, r, F::DataFirst, false);
    r.ReceiveTime = m.Now;
}

void Decode_Msg12(const RxMessage& m, RxSafetyMessage& r) {
    namespace F = Msg12Layout;
    const BitArray& b = m.Bits;
    r.MsgId = I(b, F::MessageID);
    r.RepeatIndicator = I(b, F::RepeatIndicator);
    r.SourceMMSI = L(b, F::SourceID);
    r.SeqNo = I(b, F::SeqNo);
    r.DestMMSI = L(b, F::DestID);
    r.Retransmit = I(b, F::Retransmit);
    r.Spare = I(b, F::Spare);
    r.Text = Text(m, F::TextFirst, Rx_MessageEnd(m, m.FillBits));
    r.ReceiveTime = m.Now;
}

void Decode_Msg14(const RxMessage& m, RxBroadcastSafetyMessage& r) {
    namespace F = Msg14Layout;
    const BitArray& b = m.Bits;
    r.MsgId = I(b, F::MessageID);
    r.RepeatIndicator = I(b, F::RepeatIndicator);
    r.SourceMMSI = L(b, F::SourceID);
    r.Text = Text(m, F::TextFirst, Rx_MessageEnd(m, 2));  // a well-formed message 14 has 2 fill bits
    r.ReceiveTime = m.Now;
}

namespace {

// Steps 1-3 of messages 25 and 26: header, destination, application identifier.
// Returns the first bit of the contents.
int Decode_SlotHeader(const RxMessage& m, RxSlotBinary& r, int& DataFirst) {
    namespace F = Msg25Layout;
    const BitArray& b = m.Bits;
    r.MsgId = I(b, F::MessageID);
    r.RepeatIndicator = I(b, F::RepeatIndicator);
    r.SourceMMSI = L(b, F::SourceID);
    r.DestIndicator = I(b, F::Addressed);
    r.BinaryDataFlag = I(b, F::BinaryDataFlag);
    DataFirst = F::DataFirstBroadcast;
    if (r.DestIndicator == 1) {
        r.DestMMSI = L(b, F::DestID);
        DataFirst = F::DataFirstAddressed;
    }
    if (r.BinaryDataFlag != 1) return DataFirst;
    r.DAC = I(b, At(BitField{F::DAC.First + 1, F::DAC.Last + 1}, DataFirst));
    r.FI = I(b, At(BitField{F::FI.First + 1, F::FI.Last + 1}, DataFirst));
    return DataFirst + F::FI.Last + 1;
}

}  // namespace

void Decode_Msg25(const RxMessage& m, RxSingleSlotBinary& r) {
    int dataFirst = 0;
    const int contents = Decode_SlotHeader(m, r, dataFirst);
    const int end = Rx_MessageEnd(m, m.FillBits);
    const Content c = ContentOf(r.FI, m.BinaryMsgStandard);
    if (r.BinaryDataFlag != 1) {
        // Without an application identifier the data is the text itself.
        r.Text = Text(m, dataFirst, end);
    } else if (c == Content::Text) {
        // The text sequence number comes between the FI and the text.
        r.Text = Text(m, dataFirst + Msg25Layout::TextOffset, end);
    } else if (c == Content::AirDraught || c == Content::Persons) {
        RxBinaryMessage scratch;
        r.Text = Decode_Contents(m, c, scratch, r.FI, contents);
        r.AirDraught = scratch.AirDraught;
        r.Persons = scratch.Persons;
    } else {
        r.Text = NotDecodedText(r.FI);
    }
    r.ReceiveTime = m.Now;
}

void Decode_Msg26(const RxMessage& m, RxMultiSlotBinary& r) {
    int dataFirst = 0;
    const int contents = Decode_SlotHeader(m, r, dataFirst);
    // The data field ends before the communication-state selector and the
    // 19 bits of the communication state that close the message.
    const int end = Rx_MessageEnd(m, m.FillBits);
    const int dataEnd = end - Msg26Layout::CommStateBits;
    if (r.BinaryDataFlag == 1) {
        const Content c = ContentOf(r.FI, m.BinaryMsgStandard);
        if (c == Content::Text || c == Content::FI2 || c == Content::Weather) {
            r.Text = NotDecodedText(r.FI);
        } else {
            RxBinaryMessage scratch;  // dropped: only the text keeps the contents
            r.Text = Decode_Contents(m, c, scratch, r.FI, contents);
            r.AirDraught = scratch.AirDraught;
            r.Persons = scratch.Persons;
        }
    } else {
        r.Text = Text(m, dataFirst, dataEnd);
    }
    r.CommStateFlag = I(m.Bits, BitField{dataEnd + 1, dataEnd + 1});
    r.ReceiveTime = m.Now;
}

int Rx_MessageEnd(const RxMessage& m, int FillBits) {
    const long end = 6L * m.NoOfChars - FillBits;
    return static_cast<int>(std::clamp<long>(end, 0, kRxBits));
}

}  // namespace kw
