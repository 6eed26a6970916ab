#pragma once
// ABM and BBM from the connected application: the own ship transmits the
// addressed (6, 12) or broadcast (8, 14) message handed over, the application
// gets ABK sentences as the acknowledgement mode asks, and every complete
// message is reported in the status bar and a pop-up.
#include <string_view>

namespace kw {

struct Global_Module;

// Formatter: "ABM" or "BBM"; anything else returns at once. The parts of a
// message of several sentences are gathered per sentence type and sequential
// identifier; a part that does not follow on drops the message. Once whole:
// - the message is decoded and reported whether or not an own ship is set;
// - with an own ship, mode No Transmit answers with an ABK of type 2; modes
//   Transmit and Transmit and Receive make the own ship send it (on A, B
//   for channel field "2", on A then B for "3") and answer with an ABK of
//   type 1 (addressed, Transmit), 0 (addressed, Transmit and Receive, after
//   the addressed station's simulated acknowledgement 7 or 13 to the own
//   ship) or 3 (broadcast); type 2 when the own ship had nothing to send;
// - an addressed FI 2 interrogation is sent by the own ship and answered by
//   the addressed simulated station in every mode.
void Handle_ABM_BBM(Global_Module& g, std::string_view Sentence, std::string_view Formatter);

}  // namespace kw
