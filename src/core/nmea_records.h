#pragma once
// The sentences of a position, heading and time sensor as records: the own
// ship's sensor output is built from them, and the parsers of received
// sentences fill records of the same layouts. Talkers are two characters;
// one-letter fields are one-character texts, empty when not set.
#include <string>

#include "core/vb_types.h"

namespace kw {

struct GGARecord {
    std::string Talker;
    std::string UTCTime;  // as received; the builder takes the time from the clock
    Double Lat = 0;       // degrees, north positive
    Double Lon = 0;       // degrees, east positive
    Integer Quality = 0;  // GPS quality indicator
    Integer NoOfSat = 0;
    Single HDOP = 0;
    Single Altitude = 0;  // antenna altitude, m
    std::string AltitudeUnit;
    Single GeoidSep = 0;  // m
    std::string GeoidSepUnit;
    Single DGPSAge = 0;  // s
    Long DGPSStation = 0;
};

struct GNSRecord {
    std::string Talker;
    std::string UTCTime;
    Double Lat = 0;
    Double Lon = 0;
    std::string Mode;  // one letter per satellite system
    Integer NoOfSat = 0;
    Single HDOP = 0;
    Single Altitude = 0;
    Single GeoidSep = 0;
    Single DGPSAge = 0;
    Long DGPSStation = 0;
};

struct GLLRecord {
    std::string Talker;
    Double Lat = 0;
    Double Lon = 0;
    std::string UTCTime;
    std::string Status;
    std::string Mode;
};

struct VTGRecord {
    std::string Talker;
    Single COGTrue = 0;  // degrees true
    Single COGMag = 0;   // degrees magnetic
    Single SOGKnots = 0;
    Single SOGKmh = 0;
    std::string Mode;
};

struct RMCRecord {
    std::string Talker;
    std::string UTCTime;
    std::string Status;
    Double Lat = 0;
    Double Lon = 0;
    Single SOG = 0;  // knots
    Single COG = 0;  // degrees true
    std::string DateText;
    Single MagVar = 0;  // degrees
    std::string MagVarEW;
    std::string Mode;
    std::string NavStatus;
};

// HDT (true heading, degrees) and ROT (rate of turn, degrees per minute).
struct NMEAValueRecord {
    std::string Talker;
    Single Value = 0;
    std::string Status;  // ROT only
};

struct ZDARecord {
    std::string Talker;
    std::string UTCTime;
    Integer Day = 0;
    Integer Month = 0;
    Integer Year = 0;
    Integer ZoneHours = 0;
    Integer ZoneMinutes = 0;
};

}  // namespace kw
