#pragma once
// Feeds NMEA sentences to a private gpsd (an independent NMEA parser) over
// loopback UDP and returns its debug log, in which it states what it decoded
// from each sentence, e.g.
//   gpsd:DATA: NMEA0183: GGA: hhmmss=113456 lat=55.50 lon=10.25 altMSL=0.00 mode=3 status=1
//   gpsd:DATA: NMEA0183: $HEHDT heading 7.300000.
// gpsd drops a sentence whose checksum is wrong ("bad checksum in NMEA packet").
#include <string>
#include <vector>

namespace kw::test {

// True when gpsd can be run.
bool GpsdAvailable();

// Sends the sentences (without line ends) in order and returns gpsd's log
// once it has read them all; empty when gpsd could not be started. Bounded
// to a few seconds.
std::string GpsdDecodeLog(const std::vector<std::string>& sentences);

}  // namespace kw::test
