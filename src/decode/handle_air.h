#pragma once
// AIR from the connected application: the interrogated simulated stations
// send the requested messages, and ABK sentences tell the application what
// happened, as the acknowledgement mode asks.
#include <string>
#include <string_view>

#include "core/vb_types.h"

namespace kw {

struct Global_Module;

// Mode None: nothing. Modes Transmit and Transmit and Receive: station 1's
// requests are answered, then one ABK for station 1 (message 15 when it was
// asked for two messages), then station 2's request and its ABK. An ABK has
// type 3 when its station sent something and type 2 otherwise; a station
// without a request (a message number outside 1-21 and 24) gets none. Mode No
// Transmit: no station answers, and one ABK of type 2 carries station 1 and
// its first message number as received, whatever they are.
void Handle_AIR(Global_Module& g, std::string_view Sentence);

// The active user object with the MMSI sends message MsgType on cChannel ("B"
// stays B, anything else is A) when its kind sends that message; message 24
// goes out as part A and then part B. The report goes to status-bar panel 2.
// True when the message was sent.
bool Reply_Interrogation(Global_Module& g, Long MMSI, Integer MsgType, const std::string& cChannel);

}  // namespace kw
