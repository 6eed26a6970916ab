#include "sim/comment_block.h"

#include "core/global_module.h"
#include "core/vb.h"
#include "encode/sentences.h"
#include "sim/utc_clock.h"

namespace kw {

namespace {

// "*", the checksum of everything after the opening "\", and the closing "\".
std::string CloseBlock(std::string text) {
    AppendChecksum(text);
    text += "\\";
    return text;
}

}  // namespace

std::string Remove_TagReservedChars(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\':
            case '*':
            case '!':
            case '$':
            case ',':
            case '^':
            case '~':
            case '\r':
            case '\n':
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string GenerateCommentBlock(Global_Module& g) {
    std::string block = "\\";
    bool any = false;
    auto add = [&](const std::string& field) {
        if (any) block += ",";
        block += field;
        any = true;
    };
    if (g.TagSourceOn) add("s:Kelpwind" + Str(g.AISObjects[15].MMSI));
    // The configuration reader has taken the reserved characters out of these.
    if (g.TagDestinationOn) add("d:" + g.TagDestinationText);
    if (g.TagInfoOn) add("i:" + g.TagInfoText);
    if (g.TagTimeOn) add("c:" + Str(static_cast<long long>(UTCSecondsSince1970(g))));
    if (g.TagCounterOn) {
        ++g.TagCounter;
        add("x:" + Str(g.TagCounter));
    }
    return CloseBlock(std::move(block));
}

std::string CommentBlockSplit(const Global_Module& g, const std::string& CommentBlock, Integer i,
                              Integer NoOfSplit) {
    // The fields: all but the opening "\" and the closing "*XX\".
    const std::string fields =
        CommentBlock.size() >= 5 ? CommentBlock.substr(1, CommentBlock.size() - 5) : "";
    std::string text = "\\" + std::to_string(i) + "G" + std::to_string(NoOfSplit) + ":" +
                       Str(g.TagGroupCounter) + (fields.empty() ? "" : "," + fields);
    return CloseBlock(std::move(text));
}

bool CommentBlockDue(const Global_Module& g, int slot) {
    const bool baseStation = slot >= UserSlots::FirstBaseStation && slot <= UserSlots::LastBaseStation;
    return g.CommentBlockOn && (baseStation || !g.CommentBlockBSOnly);
}

void Put_CommentBlock(Global_Module& g, const std::string& CommentBlock, AISMessageArray& AISMessage,
                      Integer NoOfSplit) {
    if (CommentBlock.empty() || NoOfSplit < 1) return;
    if (NoOfSplit == 1) {
        // A block of no field ("\\*XX\\") has no checksum a receiver can read,
        // and it would drop the sentence: a single sentence then goes out bare.
        if (CommentBlock.size() > 5) AISMessage[1] = CommentBlock + AISMessage[1];
        return;
    }
    // All parts of one message share one group number.
    ++g.TagGroupCounter;
    const Integer n = NoOfSplit > 3 ? Integer{3} : NoOfSplit;
    for (Integer i = 1; i <= n; ++i) AISMessage[i] = CommentBlockSplit(g, CommentBlock, i, n) + AISMessage[i];
}

}  // namespace kw
