#pragma once
// DecodedMsgRecord: one member per AIS message number, made zeroed
// for every received VDM or VDO sentence; the decoder of the message just
// received fills its member, the others stay zero.
#include "core/vb_types.h"

namespace kw {

// Messages of which only the time of reception is kept.
struct RxReceiveTimeOnly {
    VBDate ReceiveTime = 0;
};

struct DecodedMsgRecord {
    VBDate Msg7 = 0;  // binary acknowledge: receive time only
    RxReceiveTimeOnly Msg11;
    VBDate Msg13 = 0;  // safety acknowledge: receive time only
    RxReceiveTimeOnly Msg15;
};

}  // namespace kw
