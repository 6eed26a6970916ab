#include "sim/object_message.h"

#include <span>

#include "core/global_module.h"
#include "encode/ais_message.h"
#include "sim/comment_block.h"
#include "sim/output_message.h"

namespace kw {

bool Send_ObjectMessage(Global_Module& g, int record, Integer MsgType, const std::string& cChannel,
                        int TypeOfTarget) {
    AISObject& v = g.AISObjects[record];
    AISMessageArray AISMessage;
    Integer NoOfSplit = 0;
    Build_AISMessage(g, g.TalkerID, cChannel, v, MsgType, g.ApplicationMMSI, std::span(g.VTSTargets.a),
                     g.NoOfVTSTargets, AISMessage, NoOfSplit, g.ChecksumDisabled);
    if (CommentBlockDue(g, record)) {
        v.CommentBlock = GenerateCommentBlock(g);
        Put_CommentBlock(g, v.CommentBlock, AISMessage, NoOfSplit);
    }
    if (g.CommType == CommKind::None) return false;
    return Output_Message(g, record, TypeOfTarget, AISMessage, NoOfSplit);
}

}  // namespace kw
