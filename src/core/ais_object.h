#pragma once
// The record of one simulated station of any kind, user-controlled or random.
// Plain data read and written in place; a fresh record is all zeros, empty
// texts and false flags. A not-available state is stored as the AIS field's
// own not-available value (constants below), and the encoders send what is
// stored. Units: degrees, knots, degrees per minute, seconds unless noted.
#include <string>

#include "core/binary_blocks.h"
#include "core/vb_types.h"

namespace kw {

// Kinds of objects; the random arrays are indexed by kind in this order.
namespace ObjectKind {
enum Value : Integer {
    ClassA = 0,
    BaseStation = 1,
    SARAircraft = 2,
    ClassB_SO = 3,
    ClassB_CS = 4,
    AtoN = 5,
    AIS_SART = 6,
    LongRange = 7,
};
inline constexpr int Count = 8;
}  // namespace ObjectKind

struct AISObject {
    // Identity and test/schedule state.
    Long MMSI = 0;            // AIS-SART variant by the first digits: 970 SART, 972 MOB, 974 EPIRB-AIS
    std::string KindText;     // "AIS-SART" for AIS-SART objects, else empty
    bool OwnShip = false;     // reports go out as VDO
    bool ForceVDM = false;    // VDM although OwnShip, around one encoding
    bool SeqIdFixed = false;  // use SeqMsgId as it is, around one encoding
    Single ReportOffset = 0;  // s: first-report delay (user) or schedule phase (random)
    VBDate LastReportTime = 0;
    Single StaticOffset = 0;  // s: phase of the 6-minute static report (random)
    VBDate LastStaticTime = 0;
    Integer RepeatIndicator = 0;
    bool CommStateManual = false;  // communication state set by hand: leave it alone
    bool TLBOutput = false;        // send a TLB sentence every 10 s

    // Dynamic data.
    Integer NavStatus = 0;
    std::string NavStatusText;  // as received in a VSD sentence
    Single ROT = 0;             // deg/min, + to starboard; see the ROT constants below
    Single SOG = 0;             // knots
    Integer PosAccuracy = 0;
    std::string PosAccuracyText;  // written by the import of the older format only
    Double Lon = 0;
    Double Lat = 0;
    Single COG = 0;
    Single Heading = 0;
    Integer TimeStamp = 0;  // UTC second; 60-63 are sent as stored
    Integer SpecialManoeuvre = 0;
    Integer RAIM = 0;

    // Communication state, and the UTC fields of messages 4 and 11 (written by the encoder).
    Long Msg26CommState = 0;
    Integer SyncState = 0;
    Integer SlotTimeout = 0;
    Integer SubMessage = 0;  // SOTDMA sub-message value as last sent
    Integer UTCYear = 0;
    Integer UTCMonth = 0;
    Integer UTCDay = 0;
    Integer UTCHour = 0;
    Integer UTCMinute = 0;
    Integer TxControl = 0;  // base station: long-range transmission control, list index

    // Static and voyage data.
    Integer AISVersion = 0;
    Long IMONumber = 0;
    std::string CallSign;
    std::string Name;
    Integer ShipType = 0;
    Integer DimA = 0;
    Integer DimB = 0;
    Integer DimC = 0;
    Integer DimD = 0;
    Integer EPFDType = 0;
    std::string EPFDText;  // written by the import of the older format only
    VBDate ETA = 0;        // 0 = not available
    Single Draught = 0;    // metres
    std::string Destination;
    Integer DTE = 0;
    Integer Altitude = 0;  // SAR aircraft, metres
    Integer AltitudeSensor = 0;
    Integer AssignedModeFlag = 0;
    Integer CommStateSelector = 0;  // 0 SOTDMA, 1 ITDMA

    // Addressed and broadcast messages, interrogation, assigned mode.
    Integer AckRequired = 0;
    Long TextSeqNo = 0;
    std::string Text;  // messages 12, 14, 25, 26 and the FI 0 text
    Long DestMMSI1 = 0;
    Integer Msg15MsgId11 = 0;
    Integer Msg15SlotOffset11 = 0;
    Integer Msg15MsgId12 = 0;
    Integer Msg15SlotOffset12 = 0;
    Long DestMMSI2 = 0;
    Integer Msg15MsgId21 = 0;
    Integer Msg15SlotOffset21 = 0;
    Integer Msg16OffsetA = 0;
    Integer Msg16IncrementA = 0;
    Integer Msg16OffsetB = 0;
    Integer Msg16IncrementB = 0;

    // Class B.
    Integer ClassBUnitFlag = 0;  // 0 SOTDMA unit (SO), 1 carrier-sense unit (CS)
    Integer ClassBDisplayFlag = 0;
    Integer ClassBDSCFlag = 0;
    Integer ClassBBandFlag = 0;
    Integer ClassBMsg22Flag = 0;

    // Message 20 reservations 1-4.
    VBArray<Integer, 1, 4> Msg20Offset;
    VBArray<Integer, 1, 4> Msg20Slots;
    VBArray<Integer, 1, 4> Msg20Timeout;
    VBArray<Integer, 1, 4> Msg20Increment;

    // Aid to navigation.
    Integer AtoNType = 0;
    Integer AtoNOffPosition = 0;
    Integer AtoNStatusPage = 0;  // 7 sends Racon/Light/Health, 5 Movement/Monitored
    Integer AtoNRaconStatus = 0;
    Integer AtoNLightStatus = 0;
    Integer AtoNHealthAlarm = 0;
    Integer AtoNMovement = 0;
    Integer AtoNMonitored = 0;
    Integer AtoNVirtual = 0;
    std::string NameExtension;  // name characters beyond the 20th

    // Messages 22 and 23.
    Integer Msg22ChannelA = 0;
    Integer Msg22ChannelB = 0;
    Integer TxRxMode = 0;
    Integer Msg22Power = 0;
    Integer Msg22Addressed = 0;
    Integer Msg22BandwidthA = 0;
    Integer Msg22BandwidthB = 0;
    Integer Msg22ZoneSize = 0;
    Double AreaLon1 = 0;
    Double AreaLat1 = 0;
    Double AreaLon2 = 0;
    Double AreaLat2 = 0;
    Integer Msg23StationType = 0;
    Integer Msg23ReportInterval = 0;
    Integer Msg23QuietTime = 0;

    // Message 24 part A and B, messages 25-27.
    std::string Name24A;
    std::string VendorIdText;
    std::string ManufacturerId;
    Integer UnitModelCode = 0;
    Long SerialNumber = 0;
    Integer Msg25Addressed = 0;
    Integer BinaryDataFlag = 0;
    Integer GNSSPosStatus = 0;

    // Sentences, counters and schedule.
    Integer SeqMsgId = 0;  // 0-9, stepped before each multi-sentence message
    Integer AckSeqNo = 0;
    Double TTDRange = 0;  // no TTD sentence is sent; kept for its layout
    Double TTDBearing = 0;
    VBArray<Long, 1, 27> TxCount;           // messages of type m sent
    VBArray<Single, 1, 27> ReportInterval;  // s, of message m
    bool NextChannelB = false;
    Integer PosMsgId = 0;
    bool AssignedMode = false;
    Single AssignedModeMinutes = 0;
    Single AssignedInterval = 0;  // s
    bool Msg26Scheduled = false;
    Integer Msg26IntervalMinutes = 0;

    // Binary messages.
    Integer DAC = 0;
    Integer FI = 0;
    Integer RequestedDAC = 0;
    Integer RequestedFI = 0;
    VBArray<bool, 0, 63> FICapability;
    MetHydroData Met;
    DangerousCargoData DGCargo;
    FairwayClosedData Fairway;
    TidalWindowData TidalWindow;
    Single AirDraught = 0;
    Integer PersonsOnBoard = 0;
    DangerousCargo25Data DGCargo25;
    Integer MetUTCDay = 0;
    Integer MetUTCHour = 0;
    Integer MetUTCMinute = 0;
    AreaNoticeData AreaNotice;
    Integer LinkageId = 0;  // shared by every content that carries a linkage ID
    ExtShipData ExtShip;
    ClearanceTimeData Clearance;
    TrafficSignalData TrafficSignal;
    BerthingData Berthing;
    WeatherReportData Weather;
    SensorReportData Sensor;
    RouteInfoData Route;
    std::string TextDescription;  // FI 29/30

    // TTD sentence fields (no TTD sentence is sent).
    Integer TTDTargetNo = 0;
    Integer TTDStatus = 0;
    Integer TTDOperationMode = 0;
    Integer TTDSpeedMode = 0;
    Integer TTDStabilisationMode = 0;
    Integer TTDCorrelationNo = 0;

    // Repeated-report test.
    bool RepeatArmed = false;
    VBArray<std::string, 1, 3> RepeatSentence;  // copies with repeat indicator 1-3
    Integer RepeatLatency = 0;                  // s before the first copy
    Integer RepeatRate = 0;                     // s between copies
    Integer RepeatCount = 0;                    // 1-3, 999 = continuous

    std::string CommentBlock;  // TAG block for the next transmission

    // Not-available values, stored as the AIS fields' own codes. Latitude 0
    // and longitude 0 are a valid position.
    static constexpr Double LatNotAvailable = 91;
    static constexpr Double LonNotAvailable = 181;
    static constexpr Single SOGNotAvailable = 102.3f;   // Class A, Class B, AIS-SART
    static constexpr Single SOGNotAvailableSAR = 1023;  // SAR aircraft (whole knots)
    static constexpr Single SOGNotAvailableLongRange = 63;
    static constexpr Single COGNotAvailable = 360;
    static constexpr Single COGNotAvailableLongRange = 511;
    static constexpr Single HeadingNotAvailable = 511;
    static constexpr Integer TimeStampNotAvailable = 60;
    static constexpr Integer AltitudeNotAvailable = 4095;
    static constexpr Integer UTCHourNotAvailable = 24;  // year, month and day: 0
    static constexpr Integer UTCMinuteNotAvailable = 60;
    // Rate of turn: (128/4.733)^2 is "not available", +-(127/4.733)^2 "turning
    // more than 5 degrees per 30 s"; a magnitude from 709 up stops the heading update.
    static constexpr Single ROTNotAvailable = static_cast<Single>((128 / 4.733) * (128 / 4.733));
    static constexpr Single ROTTurningFast = static_cast<Single>((127 / 4.733) * (127 / 4.733));
    static constexpr Single ROTManualLimit = 708;
    static constexpr Integer RepeatContinuous = 999;

    bool operator==(const AISObject&) const = default;
};

// User-controlled slots by kind: the active objects of a kind occupy the
// first slots of its range. Slots 31-99 are never used; slot 100 sends a VTS
// target's binary messages.
namespace UserSlots {
inline constexpr int FirstClassA = 1, LastClassA = 10;
inline constexpr int FirstBaseStation = 11, LastBaseStation = 15;
inline constexpr int FirstSAR = 16, LastSAR = 18;
inline constexpr int FirstClassB = 19, LastClassB = 21;
inline constexpr int FirstAtoN = 22, LastAtoN = 24;
inline constexpr int FirstSART = 25, LastSART = 27;
inline constexpr int FirstLongRange = 28, LastLongRange = 30;
inline constexpr int Count = 30;
inline constexpr int VTSSenderSlot = 100;
}  // namespace UserSlots

}  // namespace kw
