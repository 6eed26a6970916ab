#pragma once
// Codes of the program-wide settings, and the small records shared by
// several windows (VTS targets, alarms, IEC 61162-450 framing, own-ship
// sentence choice). The settings themselves are members of Global_Module.
#include <string>

#include "core/vb_types.h"

namespace kw {

// The codes are unscoped enums inside a namespace: written CommKind::TCPServer
// as elsewhere in the program, and compared directly with the Integer
// settings that hold them (the configuration file may hold any number).

// Values of CommType: the one channel in use.
namespace CommKind {
enum Value : Integer {
    None = 0,
    SerialPort = 1,     // 1 to 100: COMn at BaudRate
    TCPServer = -1,     // every connected client gets every sentence
    UDP = -2,           // to the broadcast address or UnicastIP
    VirtualPort = 101,  // 101 and above: virtual port (value - 100), no longer offered
};
inline constexpr Integer LastSerialPort = 100;
constexpr bool IsSerialPort(int v) { return v >= SerialPort && v <= LastSerialPort; }
constexpr bool IsVirtualPort(int v) { return v >= VirtualPort; }
}  // namespace CommKind

// Values of BinaryMsgStandard (items of the "Binary Message Standard" menu).
namespace BinaryStandard {
enum Value : Integer { IMOCirc236 = 0, IALAProposal = 1, ITU1371_1 = 2, IMOCirc289 = 3 };
}

// Values of AcknowledgementMode: handling of the connected application's sentences.
namespace AckMode {
enum Value : Integer { None = 0, NoTransmit = 1, Transmit = 2, TransmitAndReceive = 3 };
}

// Values of HeartbeatInterval: 0 off, 1 every 15 s, 2 every 30 s.
namespace HeartbeatRate {
enum Value : Integer { Off = 0, Interval15s = 1, Interval30s = 2 };
}

// The fault options of the Options menu, in menu order. ChecksumDisabled and
// the three others are the Global_Module flags of the same names.
namespace MessageFault {
enum Value : Integer { ChecksumDisabled = 0, FaultyChecksum = 1, MergedMsgs = 2, CuttedMsgs = 3 };
}

// What a call of Output_Message carries. 1 marks the object transmitters'
// sentences (merged-message fault); the framing only asks whether it is 0.
namespace TypeOfTarget {
enum Value : Integer {
    UserObject = 1,
    OwnShipSensor = 2,
    ComposedMessage = 4,
    BinaryMessage = 5,
    RepeatedCopy = 6,  // a copy of the repeated-report test
    NoObject = 99,
    RandomObject = 999,
};
}

// Message codes given to Build_AISMessage and Send_Msg: the message number
// itself (1-27), or one of these.
namespace MsgType {
enum Value : Integer {
    Msg6FI = 66,  // message 6 with the record's DAC/FI contents
    Msg8FI = 88,  // message 8 with the record's DAC/FI contents
    Msg24A = 240,
    Msg24B = 241,
    Msg6VTSTargets = 616,
    Msg8VTSTargets = 816,
};
}

// One synthetic target reported by a base station in a VTS binary message.
struct VTSTarget {
    Integer IdType = 0;  // 0 MMSI, 1 IMO number, 2 call sign, 3 other
    Long MMSI = 0;
    Long IMO = 0;
    std::string CallSign;   // at most 7 characters, upper case
    std::string OtherId;    // at most 7 characters
    Double Lon = 0;         // degrees, east positive
    Double Lat = 0;         // degrees, north positive
    Single SOG = 0;         // knots
    Single COG = 0;         // degrees
    Integer TimeStamp = 0;  // UTC second; replaced whenever the target is encoded

    // Not-available values of the fields.
    static constexpr Double LatNotAvailable = 91;
    static constexpr Double LonNotAvailable = 181;
    static constexpr Single SOGNotAvailable = 255;
    static constexpr Single COGNotAvailable = 360;
    static constexpr Integer IdTypeOther = 3;

    bool operator==(const VTSTarget&) const = default;
};

// State of one integrity alarm of the alarm dialog.
struct ALRSetting {
    std::string Condition;    // "A" threshold exceeded, "V" not exceeded
    std::string Acknowledge;  // "A" acknowledged, "V" not
    bool Send = false;        // goes out as an ALR sentence when the dialog sends

    bool operator==(const ALRSetting&) const = default;
};

// IEC 61162-450 framing options of the output.
struct IEC450Settings {
    bool Enabled = false;  // framing of every output sentence on
    bool UdPbC = false;    // every datagram starts with "UdPbC" and a NUL
    bool SourceOn = false;
    std::string Source;  // s:
    bool Destination1On = false;
    std::string Destination1;  // first d:
    bool Destination2On = false;
    std::string Destination2;  // second d:
    bool LineCountOn = false;  // n:
    bool GroupOn = false;      // g:
    bool TimeOn = false;       // c:
    bool TextOn = false;
    std::string Text;  // t:

    bool operator==(const IEC450Settings&) const = default;
};

// Which own-ship sensor sentences the own ship's window sends.
struct OwnShipNMEAOptions {
    bool GPS = false;         // position sentence(s) every second
    bool Gyro = false;        // HDT and ROT every second
    bool ZDA = false;         // ZDA every 10 s
    Integer PosSentence = 0;  // 0 GGA+VTG, 1 GNS+VTG, 2 GLL+VTG, 3 RMC alone

    bool operator==(const OwnShipNMEAOptions&) const = default;
};

}  // namespace kw
