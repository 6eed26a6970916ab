#pragma once
// A message of a user record sent outside its window's Send_Msg (the binary
// message editor's SEND, a base station's six-minute binary message): no
// repeat copies, no fault options, no counting.
#include <string>

#include "core/vb_types.h"

namespace kw {

struct Global_Module;

// Builds message MsgType of record `record` (a user slot, or 100 for a VTS
// target) on channel cChannel, to ApplicationMMSI when addressed; puts the
// comment block in front when CommentBlockDue (kept in the record); writes
// it through Output_Message as TypeOfTarget when a channel is open. True
// when the channel took every sentence.
bool Send_ObjectMessage(Global_Module& g, int record, Integer MsgType, const std::string& cChannel,
                        int TypeOfTarget);

}  // namespace kw
