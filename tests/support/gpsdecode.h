#pragma once
// Runs gpsd's gpsdecode (an independent AIS decoder) on sentences and returns
// its JSON output, one key -> value map per decoded message, so that tests can
// compare what the program sends field by field with a decoder nobody here wrote.
//
//   auto msgs = kw::test::GpsDecode({sentence});
//   ASSERT_EQ(msgs.size(), 1u);
//   EXPECT_EQ(msgs[0].at("mmsi"), "371798000");
//
// Values are the JSON text of each value: strings without their quotes (escapes
// resolved), numbers and true/false/null as written, arrays and objects as their
// raw JSON text.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kw::test {

using GpsdObject = std::map<std::string, std::string>;

// True when gpsdecode can be run.
bool GpsDecodeAvailable();

// Decodes the sentences (without line ends; multi-sentence messages in order).
// Unscaled by default (-u): numeric fields are the raw codes of the message
// (longitude in 1/10000 minute, speed in 0.1 knot, ...). Sentences with a wrong
// checksum are dropped by gpsdecode and yield no object. With split24, each
// part of a message 24 is decoded alone rather than waiting for its pair.
std::vector<GpsdObject> GpsDecode(const std::vector<std::string>& sentences, bool scaled = false,
                                  bool split24 = false);

// Parses one JSON object (one line of gpsdecode's output); nullopt when malformed.
std::optional<GpsdObject> ParseJsonObject(std::string_view text);

// The lines of a file of tests/data, as they are.
std::vector<std::string> TestDataLines(const std::string& file);

// gpsd's own decode of gpsd-sample.aivdm (gpsd-sample.aivdm.js.chk), one
// object per decoded message in the log's order; a malformed line fails the
// calling test.
std::vector<GpsdObject> GpsdSampleDecode();

}  // namespace kw::test
