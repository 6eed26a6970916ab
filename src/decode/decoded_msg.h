#pragma once
// DecodedMsgRecord: one member per AIS message number, made zeroed
// for every received VDM or VDO sentence; the decoder of the message just
// received fills its member, the others stay zero. The member types are those
// of the decoders (message_decoders.h). Not-available values are stored as
// -9999 where a field has one.
#include <string>

#include "core/binary_blocks.h"
#include "core/msg17_record.h"
#include "core/vb_types.h"

namespace kw {

// Messages of which only the time of reception is kept.
struct RxReceiveTimeOnly {
    VBDate ReceiveTime = 0;
};

// The SOTDMA communication state (bits 150-168) as the decoders read it, whatever
// the message's selector says: of SlotOffset, UTCHour and UTCMinute,
// SlotNumber and ReceivedStations only those of the slot time-out are written.
struct RxCommState {
    Integer SyncState = 0;
    Integer SlotTimeout = 0;
    Integer SubMessage = 0;
    Integer UTCHour = 0;  // slot time-out 1
    Integer UTCMinute = 0;
    Integer SlotNumber = 0;        // 2, 4, 6
    Integer SlotOffset = 0;        // 0
    Integer ReceivedStations = 0;  // 3, 5, 7
};

// Messages 1, 2, 3.
struct RxPositionReport : RxCommState {
    Integer MsgId = 0;
    Integer RepeatIndicator = 0;
    Long MMSI = 0;
    Integer NavStatus = 0;
    std::string NavStatusText;
    Single ROT = 0;  // degrees per minute; -9999 not available
    Single SOG = 0;  // knots; -9999 not available
    Integer PosAccuracy = 0;
    std::string PosAccuracyText;
    Double Lon = 0;  // degrees; -9999 not available
    Double Lat = 0;
    Single COG = 0;      // degrees; -9999 not available
    Single Heading = 0;  // degrees; -9999 not available
    Integer TimeStamp = 0;
    Integer SpecialManoeuvre = 0;
    Integer Spare = 0;
    Integer RAIM = 0;
    VBDate ReceiveTime = 0;
};

// Message 4. UTCHour and UTCMinute: those of the message, overwritten by the
// communication state's when its slot time-out is 1.
struct RxBaseStationReport : RxCommState {
    Integer MsgId = 0;
    Integer RepeatIndicator = 0;
    Long MMSI = 0;
    Integer UTCYear = 0;
    Integer UTCMonth = 0;
    Integer UTCDay = 0;
    Integer UTCSecond = 0;
    Integer PosAccuracy = 0;
    std::string PosAccuracyText;
    Double Lon = 0;
    Double Lat = 0;
    Integer EPFDType = 0;
    std::string EPFDText;
    Integer TxControl = 0;
    Integer Spare = 0;
    Integer RAIM = 0;
    VBDate ReceiveTime = 0;
};

// Message 5.
struct RxStaticVoyageData {
    Integer MsgId = 0;
    Integer RepeatIndicator = 0;
    Long MMSI = 0;
    Integer AISVersion = 0;
    Long IMONumber = 0;
    std::string CallSign;
    std::string Name;
    Integer ShipType = 0;
    std::string ShipTypeText;
    std::string CargoText;
    Integer DimA = 0;
    Integer DimB = 0;
    Integer DimC = 0;
    Integer DimD = 0;
    Integer EPFDType = 0;
    std::string EPFDText;
    VBDate ETA = 0;  // 0: no date
    Single Draught = 0;
    std::string Destination;
    Integer DTE = 0;
    VBDate ReceiveTime = 0;
};

// Message 9.
struct RxSARPositionReport : RxCommState {
    Integer MsgId = 0;
    Integer RepeatIndicator = 0;
    Long MMSI = 0;
    Integer Altitude = 0;
    Single SOG = 0;  // whole knots; -9999 not available
    Integer PosAccuracy = 0;
    std::string PosAccuracyText;
    Double Lon = 0;
    Double Lat = 0;
    Single COG = 0;
    Integer TimeStamp = 0;
    Integer AltitudeSensor = 0;
    Integer DTE = 0;
    Integer Spare = 0;
    Integer AssignedModeFlag = 0;
    Integer RAIM = 0;
    Integer CommStateSelector = 0;
    VBDate ReceiveTime = 0;
};

// Message 18.
struct RxClassBPositionReport : RxCommState {
    Integer MsgId = 0;
    Integer RepeatIndicator = 0;
    Long MMSI = 0;
    Integer Reserved = 0;
    Single SOG = 0;
    Integer PosAccuracy = 0;
    std::string PosAccuracyText;
    Double Lon = 0;
    Double Lat = 0;
    Single COG = 0;
    Single Heading = 0;
    Integer TimeStamp = 0;
    Integer ClassBUnitFlag = 0;
    Integer ClassBDisplayFlag = 0;
    Integer ClassBDSCFlag = 0;
    Integer ClassBBandFlag = 0;
    Integer ClassBMsg22Flag = 0;
    Integer AssignedModeFlag = 0;
    Integer RAIM = 0;
    Integer CommStateSelector = 0;
    VBDate ReceiveTime = 0;
};

// Message 19.
struct RxClassBExtendedReport {
    Integer MsgId = 0;
    Integer RepeatIndicator = 0;
    Long MMSI = 0;
    Integer Reserved = 0;
    Single SOG = 0;
    Integer PosAccuracy = 0;
    std::string PosAccuracyText;
    Double Lon = 0;
    Double Lat = 0;
    Single COG = 0;
    Single Heading = 0;
    Integer TimeStamp = 0;
    Integer Reserved2 = 0;
    std::string Name;
    Integer ShipType = 0;
    std::string ShipTypeLongText;
    std::string ShipTypeText;
    std::string CargoText;
    Integer DimA = 0;
    Integer DimB = 0;
    Integer DimC = 0;
    Integer DimD = 0;
    Integer EPFDType = 0;
    std::string EPFDText;
    Integer RAIM = 0;
    Integer DTE = 0;
    VBDate ReceiveTime = 0;
};

// Message 21.
struct RxAtoNReport {
    Integer MsgId = 0;
    Integer RepeatIndicator = 0;
    Long MMSI = 0;
    Integer AtoNType = 0;
    std::string AtoNTypeText;
    std::string Name;
    Integer PosAccuracy = 0;
    std::string PosAccuracyText;
    Double Lon = 0;
    Double Lat = 0;
    Integer DimA = 0;
    Integer DimB = 0;
    Integer DimC = 0;
    Integer DimD = 0;
    Integer EPFDType = 0;
    std::string EPFDText;
    Integer TimeStamp = 0;
    Integer AtoNOffPosition = 0;
    Integer AtoNStatusPage = 0;
    Integer AtoNMovement = 0;  // page-5 layout of bits 264-268
    Integer AtoNMonitored = 0;
    Integer AtoNRaconStatus = 0;  // page-7 layout of the same bits
    Integer AtoNLightStatus = 0;
    Integer AtoNHealthAlarm = 0;
    Integer RAIM = 0;
    Integer AtoNVirtual = 0;
    Integer AssignedModeFlag = 0;
    std::string NameExtension;  // 14 characters, blanks when the message has none
    VBDate ReceiveTime = 0;
};

// Message 24, part A (PartNumber 0: Name) or B (any other part number).
struct RxStaticDataReport {
    Integer MsgId = 0;
    Integer RepeatIndicator = 0;
    Long MMSI = 0;
    Integer PartNumber = 0;
    std::string Name;
    Integer ShipType = 0;
    std::string ShipTypeText;
    std::string CargoText;
    std::string VendorIdText;
    std::string ManufacturerId;
    Integer UnitModelCode = 0;
    Long SerialNumber = 0;
    std::string CallSign;
    Integer DimA = 0;
    Integer DimB = 0;
    Integer DimC = 0;
    Integer DimD = 0;
    VBDate ReceiveTime = 0;
};

// Messages 6 and 8 (and the scratch record of message 26's contents).
struct RxBinaryMessage {
    Integer MsgId = 0;
    Integer RepeatIndicator = 0;
    Long SourceMMSI = 0;
    Integer DAC = 0;
    Integer FI = 0;
    std::string Text;
    Integer SeqNo = 0;         // message 6
    Long DestMMSI = 0;         // message 6
    Integer RequestedDAC = 0;  // FI 2
    Integer RequestedFI = 0;
    // FI 11: position and time of the observation, then the data.
    Double Lon = 0;
    Double Lat = 0;
    Integer UTCDay = 0;
    Integer UTCHour = 0;
    Integer UTCMinute = 0;
    MetHydroData Met;
    DangerousCargoData DGCargo;   // FI 12
    FairwayClosedData Fairway;    // FI 13
    TidalWindowData TidalWindow;  // FI 14
    Single AirDraught = 0;        // FI 15 / 19, metres
    Integer Persons = 0;          // FI 16 / 40
    VBDate ReceiveTime = 0;
    WeatherReportData Weather;  // FI 21 (message 8)
};

// Message 12.
struct RxSafetyMessage {
    Integer MsgId = 0;
    Integer RepeatIndicator = 0;
    Long SourceMMSI = 0;
    Integer SeqNo = 0;
    Long DestMMSI = 0;
    Integer Retransmit = 0;
    Integer Spare = 0;
    std::string Text;
    VBDate ReceiveTime = 0;
};

// Message 14.
struct RxBroadcastSafetyMessage {
    Integer MsgId = 0;
    Integer RepeatIndicator = 0;
    Long SourceMMSI = 0;
    std::string Text;
    VBDate ReceiveTime = 0;
};

// Messages 25 and 26.
struct RxSlotBinary {
    Integer MsgId = 0;
    Integer RepeatIndicator = 0;
    Long SourceMMSI = 0;
    Integer DestIndicator = 0;
    Integer BinaryDataFlag = 0;
    Integer DAC = 0;
    Integer FI = 0;
    Long DestMMSI = 0;
    std::string Text;
    Integer CommStateFlag = 0;  // message 26
    Single AirDraught = 0;
    Integer Persons = 0;
    VBDate ReceiveTime = 0;
};
using RxSingleSlotBinary = RxSlotBinary;
using RxMultiSlotBinary = RxSlotBinary;

// Message 10.
struct RxInquiry {
    Integer MsgId = 0;
    Integer RepeatIndicator = 0;
    Long SourceMMSI = 0;
    Long DestMMSI = 0;
    VBDate ReceiveTime = 0;
};

// Message 16.
struct RxAssignedModeCommand {
    Integer MsgId = 0;
    Integer RepeatIndicator = 0;
    Long SourceMMSI = 0;
    Long DestMMSIA = 0;
    Integer OffsetA = 0;
    Integer IncrementA = 0;
    Long DestMMSIB = 0;
    Integer OffsetB = 0;
    Integer IncrementB = 0;
    VBDate ReceiveTime = 0;
};

// Message 20: reservations 1-4.
struct RxDataLinkManagement {
    Integer MsgId = 0;
    Integer RepeatIndicator = 0;
    Long SourceMMSI = 0;
    VBArray<Integer, 1, 4> Offset;
    VBArray<Integer, 1, 4> Slots;
    VBArray<Integer, 1, 4> Timeout;
    VBArray<Integer, 1, 4> Increment;
    VBDate ReceiveTime = 0;
};

// Message 22. The area values are the unsigned bit values, unscaled.
struct RxChannelManagement {
    Integer MsgId = 0;
    Integer RepeatIndicator = 0;
    Long SourceMMSI = 0;
    Integer ChannelA = 0;
    Integer ChannelB = 0;
    Integer TxRxMode = 0;
    Integer Power = 0;
    Double AreaLon1 = 0;
    Double AreaLat1 = 0;
    Double AreaLon2 = 0;
    Double AreaLat2 = 0;
    Integer Addressed = 0;
    Integer BandwidthA = 0;
    Integer BandwidthB = 0;
    Integer ZoneSize = 0;
    VBDate ReceiveTime = 0;
};

// Message 23. The area values are the unsigned bit values, unscaled.
struct RxGroupAssignment {
    Integer MsgId = 0;
    Integer RepeatIndicator = 0;
    Long SourceMMSI = 0;
    Double AreaLon1 = 0;
    Double AreaLat1 = 0;
    Double AreaLon2 = 0;
    Double AreaLat2 = 0;
    Integer StationType = 0;
    Integer ShipType = 0;
    Integer TxRxMode = 0;
    Integer ReportInterval = 0;
    Integer QuietTime = 0;
    VBDate ReceiveTime = 0;
};

// Message 27.
struct RxLongRangeReport {
    Integer MsgId = 0;
    Integer RepeatIndicator = 0;
    Long SourceMMSI = 0;
    Integer PosAccuracy = 0;
    std::string PosAccuracyText;
    Integer RAIM = 0;
    Integer NavStatus = 0;
    std::string NavStatusText;
    Double Lon = 0;  // -9999 not available
    Double Lat = 0;
    Single SOG = 0;  // whole knots; -9999 not available
    Single COG = 0;  // whole degrees; -9999 not available
    Integer GNSSPosStatus = 0;
    VBDate ReceiveTime = 0;
};

struct DecodedMsgRecord {
    RxPositionReport Msg1;
    RxPositionReport Msg2;
    RxPositionReport Msg3;
    RxBaseStationReport Msg4;
    RxStaticVoyageData Msg5;
    RxBinaryMessage Msg6;
    VBDate Msg7 = 0;  // binary acknowledge: receive time only
    RxBinaryMessage Msg8;
    RxSARPositionReport Msg9;
    RxInquiry Msg10;
    RxReceiveTimeOnly Msg11;
    RxSafetyMessage Msg12;
    VBDate Msg13 = 0;  // safety acknowledge: receive time only
    RxBroadcastSafetyMessage Msg14;
    RxReceiveTimeOnly Msg15;
    RxAssignedModeCommand Msg16;
    Msg17Record Msg17;
    RxClassBPositionReport Msg18;
    RxClassBExtendedReport Msg19;
    RxDataLinkManagement Msg20;
    RxAtoNReport Msg21;
    RxChannelManagement Msg22;
    RxGroupAssignment Msg23;
    RxStaticDataReport Msg24;
    RxSingleSlotBinary Msg25;
    RxMultiSlotBinary Msg26;
    RxLongRangeReport Msg27;
};

}  // namespace kw
