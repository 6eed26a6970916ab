#pragma once
// The one entry that every received line (or whole UDP datagram) goes to.
#include <string>

namespace kw {

struct Global_Module;

// Sentence: the received text as handed over, a line with its line end or a
// whole datagram. Replies leave through Output_Message from inside the call.
void Handle_InputSentence(Global_Module& g, std::string& Sentence);

}  // namespace kw
