#pragma once
// Runs libais (Debian's python3-ais), an AIS decoder independent of gpsd, on
// sentences: for the messages and fields that gpsdecode does not decode (the
// contents of FI 24, for one).
//
//   auto msgs = kw::test::LibaisDecode({sentence});
//   ASSERT_EQ(msgs.size(), 1u);
//   EXPECT_EQ(msgs[0].at("persons"), "25");
//
// Each decoded message is a key -> value map of its JSON text, as GpsDecode
// gives them; a message libais refuses gives {"error": why}.
#include <string>
#include <vector>

#include "support/gpsdecode.h"

namespace kw::test {

// True when libais can be run.
bool LibaisAvailable();

// Decodes the sentences (without line ends; multi-sentence messages in order).
std::vector<GpsdObject> LibaisDecode(const std::vector<std::string>& sentences);

}  // namespace kw::test
