#pragma once
// Handle_VDM: every received VDM or VDO sentence. Decodes it and makes the
// simulated stations, or the own ship, answer what it carries.
#include <string_view>

namespace kw {

struct Global_Module;

// A message 10 is answered with message 11 by the addressed station, a
// message 6 with FI 2 or 3 with the binary reply. Anything else:
// - own ship set, acknowledgement mode Transmit or Transmit and Receive: a
//   received VDM message is passed back as the own ship's VDO once it is whole
//   (its own sentences only), and in Transmit and Receive a message 6 or 12
//   is then acknowledged with 7 or 13 from its destination. A received VDO
//   is the own ship's own traffic coming back and is neither passed on nor
//   acknowledged.
// - no own ship: the addressed active station acknowledges a message 6 or 12.
// Reports of the first two rules go to status-bar panel 2.
void Handle_VDM(Global_Module& g, std::string_view Sentence);

}  // namespace kw
