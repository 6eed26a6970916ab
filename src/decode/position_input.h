#pragma once
// Position sentences from the connected application (GGA, GNS, GLL, RMC):
// while position input is on, each one moves the reference position to the
// position it carries; the first one after the switch changed asks whether
// every user object moves along.
#include <string>
#include <string_view>

#include "core/nmea_records.h"

namespace kw {

struct Global_Module;

// A latitude field (ddmm.mmm) or longitude field (dddmm.mmm) with its
// hemisphere letter as signed radians. Only "S" and "W" (exactly) are
// negative; an empty field gives 0.
double NMEALatToRad(std::string_view field, std::string_view hemisphere);
double NMEALonToRad(std::string_view field, std::string_view hemisphere);

// The parsers: the sentence (with or without checksum and line end) into a
// record with latitude and longitude in radians. A field that does not fit
// its record field is reported in the box "Error ExtractGGA" (...GNS, GLL,
// RMC) and left as it was.
void ExtractGGA(Global_Module& g, std::string_view Sentence, GGARecord& GGA);
void ExtractGNS(Global_Module& g, std::string_view Sentence, GNSRecord& GNS);
void ExtractGLL(Global_Module& g, std::string_view Sentence, GLLRecord& GLL);
void ExtractRMC(Global_Module& g, std::string_view Sentence, RMCRecord& RMC);

// Formatter: "GGA", "GNS", "GLL" or "RMC". Nothing happens while position
// input (NMEAFromECDIS) is off. A sentence without a position (empty
// latitude or longitude field, as an application sends it without a fix) or
// with one off the globe changes nothing. Otherwise RefLat and RefLon take
// the position; an armed question (AskMoveTargets) is asked once, and Yes
// puts every slot 1-30 with a position at the range and bearing it has from
// the reference as it was before this sentence, taken from the reference
// current at the answer (the object table and the shown object windows then
// show the positions); the object table shows the new reference.
void Update_RefPosition(Global_Module& g, std::string_view Sentence, std::string_view Formatter);

}  // namespace kw
