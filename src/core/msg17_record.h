#pragma once
// The next DGNSS broadcast (message 17): what the DGNSS dialog fills, and
// what the message 17 encoder keeps between messages. Starts at zeros and is
// not stored in the configuration file.
#include "core/vb_types.h"

namespace kw {

struct Msg17Record {
    static constexpr int MaxSatellites = 17;

    // Received messages only (the encoder takes the base station's own).
    Integer MsgId = 0;
    Integer RepeatIndicator = 0;
    Long SourceMMSI = 0;
    Double Lon = 0;  // reference station, degrees; -9999 not available
    Double Lat = 0;

    Integer MsgType = 0;  // RTCM message type: 1 or 31 corrections (GPS, GLONASS), 3 station data
    Long StationID = 0;   // reference station identifier, 10 bits used
    Integer Health = 0;   // station health, 3 bits
    Integer NoOfSat = 0;  // 0-17

    // Per satellite 1 to NoOfSat.
    VBArray<Integer, 1, MaxSatellites> SatID;
    VBArray<Integer, 1, MaxSatellites> ScaleFactor;  // 0 or 1
    VBArray<Integer, 1, MaxSatellites> UDRE;         // 0-3
    VBArray<Single, 1, MaxSatellites> PRC;           // pseudo-range correction, metres
    VBArray<Single, 1, MaxSatellites> RRC;           // range-rate correction, metres per second
    VBArray<Integer, 1, MaxSatellites> IOD;          // issue of data

    // Reference station position, earth-centred, metres (types 3 and 32).
    Double X = 0;
    Double Y = 0;
    Double Z = 0;

    // Written by the encoder.
    Single ZCount = 0;      // time within the hour in 0.6 s
    Integer SeqNo = 0;      // 0-7, stepped before each message
    Integer NoOfWords = 0;  // 24-bit data words of the last message

    VBDate ReceiveTime = 0;  // received messages: local date and time of decoding
};

}  // namespace kw
