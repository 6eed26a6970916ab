#pragma once
// Handle_VDM: every received VDM or VDO sentence. Decodes it into a fresh
// record; the replies to what it decodes are not built yet.
#include <string_view>

namespace kw {

struct Global_Module;

void Handle_VDM(Global_Module& g, std::string_view Sentence);

}  // namespace kw
