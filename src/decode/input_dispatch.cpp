#include "decode/input_dispatch.h"

namespace kw {

// Received sentences are not decoded yet: every line is ignored.
void Handle_InputSentence(Global_Module& /*g*/, std::string& /*Sentence*/) {}

}  // namespace kw
