// Decoders of the position and static reports (messages 1 to 5, 9, 18, 19,
// 21, 24).
#include <algorithm>
#include <cmath>

#include "core/ais_tables.h"
#include "core/vb.h"
#include "decode/message_decoders.h"
#include "encode/base_station_reports.h"
#include "encode/position_reports.h"
#include "encode/static_voyage.h"

namespace kw {

namespace {

Integer I(const BitArray& b, BitField f, bool Signed = false) {
    return static_cast<Integer>(Bits_To_Value(b, f, Signed));
}
Long L(const BitArray& b, BitField f) { return static_cast<Long>(Bits_To_Value(b, f)); }

template <class T>
const std::string& Entry(const T& table, int i) {
    static const std::string none;
    return i >= table.lbound() && i <= table.ubound() ? table[i] : none;
}

// Bits 150-168 in the SOTDMA layout.
void Decode_CommState(const BitArray& b, RxCommState& c) {
    namespace S = SOTDMALayout;
    c.SyncState = I(b, S::SyncState);
    c.SlotTimeout = I(b, S::SlotTimeout);
    c.SubMessage = I(b, S::SubMessage);
    switch (c.SlotTimeout) {
        case 0:
            c.SlotOffset = c.SubMessage;
            break;
        case 1:
            c.UTCHour = I(b, S::UTCHour);
            c.UTCMinute = I(b, S::UTCMinute);
            break;
        case 2:
        case 4:
        case 6:
            c.SlotNumber = c.SubMessage;
            break;
        default:
            c.ReceivedStations = c.SubMessage;
            break;
    }
}

std::string Cargo(const AISTables& t, Integer ShipType) {
    if ((ShipType >= 30 && ShipType <= 39) || (ShipType >= 50 && ShipType <= 59)) return "n/a";
    return Entry(t.CargoTypeText, ShipType % 10);
}

}  // namespace

double Rx_Lon(const BitArray& Bits, BitField f, double Units) {
    const double v = Bits_To_Value(Bits, f, true);
    return v == 181 * 60 * Units ? -9999 : v / Units / 60;
}
double Rx_Lat(const BitArray& Bits, BitField f, double Units) {
    const double v = Bits_To_Value(Bits, f, true);
    return v == 91 * 60 * Units ? -9999 : v / Units / 60;
}
Single Rx_SOG(const BitArray& Bits, BitField f) {
    const double v = Bits_To_Value(Bits, f);
    return v >= 1023 ? -9999.0f : static_cast<Single>(v / 10);
}
Single Rx_COG(const BitArray& Bits, BitField f) {
    const double v = Bits_To_Value(Bits, f);
    return v == 3600 ? -9999.0f : static_cast<Single>(v / 10);
}
Single Rx_Heading(const BitArray& Bits, BitField f) {
    const double v = Bits_To_Value(Bits, f);
    return v == 511 ? -9999.0f : static_cast<Single>(v);
}
Single Rx_ROT(const BitArray& Bits, BitField f) {
    const double v = Bits_To_Value(Bits, f, true);
    if (std::fabs(v) == 128) return -9999.0f;
    const double r = (v / 4.733) * (v / 4.733);
    return static_cast<Single>(v < 0 ? -r : r);
}

void Rx_ShipType(const AISTables& t, Integer& ShipType, std::string& ShipTypeText, std::string& CargoText) {
    if (ShipType > 99 || ShipType < 0) ShipType = 0;
    ShipTypeText = Entry(t.ShipTypeShortText, ShipType);
    CargoText = Cargo(t, ShipType);
}

void Decode_Msg123(const RxMessage& m, RxPositionReport& r) {
    namespace F = Msg1to3Layout;
    const BitArray& b = m.Bits;
    r.MsgId = I(b, F::MessageID);
    r.RepeatIndicator = I(b, F::RepeatIndicator);
    r.MMSI = L(b, F::UserID);
    r.NavStatus = I(b, F::NavStatus);
    r.NavStatusText = Entry(m.Tables.NavStatusText, r.NavStatus);
    r.ROT = Rx_ROT(b, F::ROT);
    r.SOG = Rx_SOG(b, F::SOG);
    r.PosAccuracy = I(b, F::PosAccuracy);
    r.PosAccuracyText = Entry(m.Tables.PosAccuracyText, r.PosAccuracy);
    r.Lon = Rx_Lon(b, F::Lon, 10000);
    r.Lat = Rx_Lat(b, F::Lat, 10000);
    r.COG = Rx_COG(b, F::COG);
    r.Heading = Rx_Heading(b, F::Heading);
    r.TimeStamp = I(b, F::TimeStamp);
    r.SpecialManoeuvre = I(b, F::SpecialManoeuvre);
    r.Spare = I(b, F::Spare);
    r.RAIM = I(b, F::RAIM);
    Decode_CommState(b, r);
    r.ReceiveTime = m.Now;
}

void Decode_Msg4(const RxMessage& m, RxBaseStationReport& r) {
    namespace F = Msg4Layout;
    const BitArray& b = m.Bits;
    r.MsgId = I(b, F::MessageID);
    r.RepeatIndicator = I(b, F::RepeatIndicator);
    r.MMSI = L(b, F::UserID);
    r.UTCYear = I(b, F::UTCYear);
    r.UTCMonth = I(b, F::UTCMonth);
    r.UTCDay = I(b, F::UTCDay);
    r.UTCHour = I(b, F::UTCHour);
    r.UTCMinute = I(b, F::UTCMinute);
    r.UTCSecond = I(b, F::UTCSecond);
    r.PosAccuracy = I(b, F::PosAccuracy);
    r.PosAccuracyText = Entry(m.Tables.PosAccuracyText, r.PosAccuracy);
    r.Lon = Rx_Lon(b, F::Lon, 10000);
    r.Lat = Rx_Lat(b, F::Lat, 10000);
    r.EPFDType = I(b, F::EPFDType);
    r.EPFDText = Entry(m.Tables.EPFSTypeText, r.EPFDType);
    r.TxControl = I(b, F::TxControl);
    r.Spare = I(b, F::Spare);
    r.RAIM = I(b, F::RAIM);
    Decode_CommState(b, r);  // slot time-out 1 overwrites hour and minute
    r.ReceiveTime = m.Now;
}

void Decode_Msg5(const RxMessage& m, RxStaticVoyageData& r) {
    namespace F = Msg5Layout;
    const BitArray& b = m.Bits;
    r.MsgId = I(b, F::MessageID);
    r.RepeatIndicator = I(b, F::RepeatIndicator);
    r.MMSI = L(b, F::UserID);
    r.AISVersion = I(b, F::AISVersion);
    r.IMONumber = L(b, F::IMONumber);
    r.CallSign = Bits_To_Text(b, F::CallSign);
    r.Name = Bits_To_Text(b, F::Name);
    r.ShipType = I(b, F::ShipType);
    Rx_ShipType(m.Tables, r.ShipType, r.ShipTypeText, r.CargoText);
    r.DimA = I(b, F::DimA);
    r.DimB = I(b, F::DimB);
    r.DimC = I(b, F::DimC);
    r.DimD = I(b, F::DimD);
    r.EPFDType = I(b, F::EPFDType);
    r.EPFDText = Entry(m.Tables.EPFSTypeText, r.EPFDType);
    const int month = I(b, F::ETAMonth);
    if (month == 0) {
        r.ETA = 0;
    } else {
        // The computer's year; days, hours and minutes beyond their range roll over.
        r.ETA = DateSerial(Year(m.Now), month, I(b, F::ETADay)) +
                TimeSerial(I(b, F::ETAHour), I(b, F::ETAMinute), 0);
    }
    r.Draught = static_cast<Single>(Bits_To_Value(b, F::Draught) / 10);
    r.Destination = Bits_To_Text(b, F::Destination);
    r.DTE = I(b, F::DTE);
    r.ReceiveTime = m.Now;
}

void Decode_Msg9(const RxMessage& m, RxSARPositionReport& r) {
    namespace F = Msg9Layout;
    const BitArray& b = m.Bits;
    r.MsgId = I(b, F::MessageID);
    r.RepeatIndicator = I(b, F::RepeatIndicator);
    r.MMSI = L(b, F::UserID);
    r.Altitude = I(b, F::Altitude);
    const double sog = Bits_To_Value(b, F::SOG);
    r.SOG = sog >= 1023 ? -9999.0f : static_cast<Single>(sog);
    r.PosAccuracy = I(b, F::PosAccuracy);
    r.PosAccuracyText = Entry(m.Tables.PosAccuracyText, r.PosAccuracy);
    r.Lon = Rx_Lon(b, F::Lon, 10000);
    r.Lat = Rx_Lat(b, F::Lat, 10000);
    r.COG = Rx_COG(b, F::COG);
    r.TimeStamp = I(b, F::TimeStamp);
    r.AltitudeSensor = I(b, F::AltitudeSensor);
    r.DTE = I(b, F::DTE);
    r.Spare = I(b, F::Spare2);
    r.AssignedModeFlag = I(b, F::AssignedModeFlag);
    r.RAIM = I(b, F::RAIM);
    r.CommStateSelector = I(b, F::CommStateSelector);
    Decode_CommState(b, r);
    r.ReceiveTime = m.Now;
}

namespace {

template <class R>
void Decode_ClassBPosition(const RxMessage& m, R& r) {
    namespace F = ClassBPositionLayout;
    const BitArray& b = m.Bits;
    r.MsgId = I(b, F::MessageID);
    r.RepeatIndicator = I(b, F::RepeatIndicator);
    r.MMSI = L(b, F::UserID);
    r.Reserved = I(b, F::Spare1);
    r.SOG = Rx_SOG(b, F::SOG);
    r.PosAccuracy = I(b, F::PosAccuracy);
    r.PosAccuracyText = Entry(m.Tables.PosAccuracyText, r.PosAccuracy);
    r.Lon = Rx_Lon(b, F::Lon, 10000);
    r.Lat = Rx_Lat(b, F::Lat, 10000);
    r.COG = Rx_COG(b, F::COG);
    r.Heading = Rx_Heading(b, F::Heading);
    r.TimeStamp = I(b, F::TimeStamp);
}

}  // namespace

void Decode_Msg18(const RxMessage& m, RxClassBPositionReport& r) {
    namespace F = Msg18Layout;
    const BitArray& b = m.Bits;
    Decode_ClassBPosition(m, r);
    r.ClassBUnitFlag = I(b, F::ClassBUnitFlag);
    r.ClassBDisplayFlag = I(b, F::ClassBDisplayFlag);
    r.ClassBDSCFlag = I(b, F::ClassBDSCFlag);
    r.ClassBBandFlag = I(b, F::ClassBBandFlag);
    r.ClassBMsg22Flag = I(b, F::ClassBMsg22Flag);
    r.AssignedModeFlag = I(b, F::AssignedModeFlag);
    r.RAIM = I(b, F::RAIM);
    r.CommStateSelector = I(b, F::CommStateSelector);
    Decode_CommState(b, r);  // read as SOTDMA whatever the selector says
    r.ReceiveTime = m.Now;
}

void Decode_Msg19(const RxMessage& m, RxClassBExtendedReport& r) {
    namespace F = Msg19Layout;
    const BitArray& b = m.Bits;
    Decode_ClassBPosition(m, r);
    r.Reserved2 = I(b, F::Spare2);
    r.Name = Bits_To_Text(b, F::Name);
    r.ShipType = I(b, F::ShipType);
    r.ShipTypeLongText = Entry(m.Tables.ShipTypeText, r.ShipType);  // before the correction
    Rx_ShipType(m.Tables, r.ShipType, r.ShipTypeText, r.CargoText);
    r.DimA = I(b, F::DimA);
    r.DimB = I(b, F::DimB);
    r.DimC = I(b, F::DimC);
    r.DimD = I(b, F::DimD);
    r.EPFDType = I(b, F::EPFDType);
    r.EPFDText = Entry(m.Tables.EPFSTypeText, r.EPFDType);
    r.RAIM = I(b, F::RAIM);
    r.DTE = I(b, F::DTE);
    r.ReceiveTime = m.Now;
}

void Decode_Msg21(const RxMessage& m, RxAtoNReport& r) {
    namespace F = Msg21Layout;
    const BitArray& b = m.Bits;
    r.MsgId = I(b, F::MessageID);
    r.RepeatIndicator = I(b, F::RepeatIndicator);
    r.MMSI = L(b, F::UserID);
    r.AtoNType = I(b, F::AtoNType);
    r.AtoNTypeText = Entry(m.Tables.AtoNTypeText, r.AtoNType);
    r.Name = Bits_To_Text(b, F::Name);
    r.PosAccuracy = I(b, F::PosAccuracy);
    r.PosAccuracyText = Entry(m.Tables.PosAccuracyText, r.PosAccuracy);
    r.Lon = Rx_Lon(b, F::Lon, 10000);
    r.Lat = Rx_Lat(b, F::Lat, 10000);
    r.DimA = I(b, F::DimA);
    r.DimB = I(b, F::DimB);
    r.DimC = I(b, F::DimC);
    r.DimD = I(b, F::DimD);
    r.EPFDType = I(b, F::EPFDType);
    r.EPFDText = Entry(m.Tables.EPFSTypeText, r.EPFDType);
    r.TimeStamp = I(b, F::TimeStamp);
    r.AtoNOffPosition = I(b, F::OffPosition);
    r.AtoNStatusPage = I(b, F::StatusPage);
    // Both layouts of the status bits, whatever the page says.
    r.AtoNMovement = I(b, F::Movement);
    r.AtoNMonitored = I(b, F::Monitored);
    r.AtoNRaconStatus = I(b, F::Racon);
    r.AtoNLightStatus = I(b, F::Light);
    r.AtoNHealthAlarm = I(b, F::Health);
    r.RAIM = I(b, F::RAIM);
    r.AtoNVirtual = I(b, F::VirtualAtoN);
    r.AssignedModeFlag = I(b, F::AssignedMode);
    // The extension is the whole characters that the message holds past the
    // spare bit; the fill bits that round it up to a byte are none.
    const int extensionEnd =
        std::min(Rx_MessageEnd(m, m.FillBits), F::NameExtensionFirst - 1 + 6 * F::MaxNameExtension);
    const int chars = std::max(0, (extensionEnd - (F::NameExtensionFirst - 1)) / 6);
    r.NameExtension = Bits_To_Text(b, F::NameExtensionFirst, F::NameExtensionFirst + 6 * chars - 1);
    r.NameExtension.resize(F::MaxNameExtension, ' ');  // blanks where the message has no characters
    r.ReceiveTime = m.Now;
}

void Decode_Msg24(const RxMessage& m, RxStaticDataReport& r) {
    namespace F = Msg24Layout;
    const BitArray& b = m.Bits;
    r.MsgId = I(b, F::MessageID);
    r.RepeatIndicator = I(b, F::RepeatIndicator);
    r.MMSI = L(b, F::UserID);
    r.PartNumber = I(b, F::PartNumber);
    if (r.PartNumber == Msg24ALayout::PartNumberValue) {
        r.Name = Bits_To_Text(b, Msg24ALayout::Name);
    } else {
        namespace B = Msg24BLayout;
        r.ShipType = I(b, B::ShipType);
        Rx_ShipType(m.Tables, r.ShipType, r.ShipTypeText, r.CargoText);
        r.VendorIdText = Bits_To_Text(b, B::ManufacturerId.First, B::SerialNumber.Last);
        r.ManufacturerId = Bits_To_Text(b, B::ManufacturerId);
        r.UnitModelCode = I(b, B::UnitModelCode);
        r.SerialNumber = L(b, B::SerialNumber);
        r.CallSign = Bits_To_Text(b, B::CallSign);
        r.DimA = I(b, B::DimA);
        r.DimB = I(b, B::DimB);
        r.DimC = I(b, B::DimC);
        r.DimD = I(b, B::DimD);
    }
    r.ReceiveTime = m.Now;
}

}  // namespace kw
