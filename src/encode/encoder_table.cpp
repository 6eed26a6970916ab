// Every AIS message the program can build, by message code. Adding a message
// is adding its row here (with a one-line adapter when the encoder's own
// parameters differ from EncoderFn); Build_AISMessage and the framing stay as
// they are. Codes above 27 are the MsgType names of core/settings.h.
#include "core/global_module.h"
#include "encode/ais_message.h"
#include "encode/position_reports.h"

namespace kw {

namespace {

AISPayload Msg1to3(Global_Module& g, AISObject& v, const EncoderArgs& a) {
    return Encode_Msg1to3(g, v, a.MsgType);
}
AISPayload Msg9(Global_Module& g, AISObject& v, const EncoderArgs&) { return Encode_Msg9(g, v); }
AISPayload Msg18(Global_Module& g, AISObject& v, const EncoderArgs&) { return Encode_Msg18(g, v); }
AISPayload Msg19(Global_Module& g, AISObject& v, const EncoderArgs&) { return Encode_Msg19(g, v); }
AISPayload Msg27(Global_Module& g, AISObject& v, const EncoderArgs&) { return Encode_Msg27(g, v); }

// Code 24 has no row on purpose: message 24 always goes out as its parts 240 and 241.
constexpr EncoderRow kEncoders[] = {
    {1, Msg1to3}, {2, Msg1to3}, {3, Msg1to3},  // position reports, Class A
    {9, Msg9},                                 // SAR aircraft position report
    {18, Msg18},                               // Class B position report
    {19, Msg19},                               // extended Class B position report
    {27, Msg27},                               // long-range position report
};

}  // namespace

EncoderFn Find_Encoder(Integer MsgType) {
    for (const EncoderRow& row : kEncoders) {
        if (row.MsgType == MsgType) return row.Encode;
    }
    return nullptr;
}

}  // namespace kw
