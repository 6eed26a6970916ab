#pragma once
// The own ship's sensor sentences (GGA, GNS, GLL, RMC, VTG, HDT, ROT, ZDA),
// built from the records in Global_Module (OwnGGA ...) and the host's clock.
// Each builder returns one sentence without CR LF, ending with "*" and the
// checksum unless ChecksumDisabled. A -9999 in a number field gives an empty
// field; other values, not-available codes included, are written as given.
#include <string>

#include "core/nmea_records.h"
#include "core/vb_types.h"

namespace kw {

struct Global_Module;

// TimeSource: the computer clock is the only source there is (1); the
// builders read it whatever the value.
inline constexpr Integer TimeSourceComputerClock = 1;

// The talker of every own-ship record := TalkerID, and their fixed defaults.
// The sender's values (position, course, speed, heading, turn) stay.
void Init_OwnShipNMEA(Global_Module& g);

// "hhmmss" of the clock, plus UTCOffset minutes when ApplyOffset, followed
// for Decimals 1 to 3 by that many decimals of the second (".25"). The
// decimals are cut, not rounded, so they never reach a whole second.
std::string NMEATime(Global_Module& g, Integer Decimals, Integer TimeSource, bool ApplyOffset);

// PosDecimals: decimals of the minutes of a position (3-6); TimeDecimals:
// decimals of the seconds (0-3). The position sentences carry UTC while the
// UTC offset is automatic (UTCAuto), otherwise the clock as it is.
std::string GenerateGGA(Global_Module& g, const GGARecord& GGA, Integer PosDecimals, Integer TimeDecimals,
                        Integer TimeSource, bool ChecksumDisabled);
std::string GenerateGNS(Global_Module& g, const GNSRecord& GNS, Integer PosDecimals, Integer TimeDecimals,
                        Integer TimeSource, bool ChecksumDisabled);
std::string GenerateGLL(Global_Module& g, const GLLRecord& GLL, Integer PosDecimals, Integer TimeDecimals,
                        Integer TimeSource, bool ChecksumDisabled);
std::string GenerateRMC(Global_Module& g, const RMCRecord& RMC, Integer PosDecimals, Integer TimeDecimals,
                        Integer TimeSource, bool ChecksumDisabled);
std::string GenerateVTG(const VTGRecord& VTG, bool ChecksumDisabled);
// Decimals 0-3 of the value; any other number gives one.
std::string GenerateHDT(const NMEAValueRecord& HDT, Integer Decimals, bool ChecksumDisabled);
std::string GenerateROT(const NMEAValueRecord& ROT, Integer Decimals, bool ChecksumDisabled);
// Always UTC (clock plus UTCOffset); the zone fields are the whole hours of
// UTCOffset ("-01" for -60 minutes) and "00".
std::string GenerateZDA(Global_Module& g, const ZDARecord& ZDA, Integer TimeDecimals, Integer TimeSource,
                        bool ChecksumDisabled);

}  // namespace kw
