#include "decode/handle_vdm.h"

#include "core/global_module.h"
#include "decode/decoded_msg.h"
#include "decode/vdm_reception.h"

namespace kw {

void Handle_VDM(Global_Module& g, std::string_view Sentence) {
    VDMRecord fields;
    DecodedMsgRecord decoded;
    Integer msgId = -99;
    Receive_VDM(g, Sentence, fields, decoded, msgId);
}

}  // namespace kw
