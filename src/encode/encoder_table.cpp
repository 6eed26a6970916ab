// Every AIS message the program can build, by message code. Adding a message
// is adding its row here (with a one-line adapter when the encoder's own
// parameters differ from EncoderFn); Build_AISMessage and the framing stay as
// they are. Codes above 27 are the MsgType names of core/settings.h.
#include "core/global_module.h"
#include "encode/addressed_broadcast.h"
#include "encode/ais_message.h"
#include "encode/base_station_commands.h"
#include "encode/base_station_reports.h"
#include "encode/binary_dispatch.h"
#include "encode/position_reports.h"
#include "encode/static_voyage.h"
#include "encode/vts_targets.h"

namespace kw {

namespace {

AISPayload Msg1to3(Global_Module& g, AISObject& v, const EncoderArgs& a) {
    return Encode_Msg1to3(g, v, a.MsgType);
}
AISPayload Msg9(Global_Module& g, AISObject& v, const EncoderArgs&) { return Encode_Msg9(g, v); }
AISPayload Msg18(Global_Module& g, AISObject& v, const EncoderArgs&) { return Encode_Msg18(g, v); }
AISPayload Msg19(Global_Module& g, AISObject& v, const EncoderArgs&) { return Encode_Msg19(g, v); }
AISPayload Msg27(Global_Module& g, AISObject& v, const EncoderArgs&) { return Encode_Msg27(g, v); }
AISPayload Msg4(Global_Module& g, AISObject& v, const EncoderArgs&) { return Encode_Msg4(g, v); }
AISPayload Msg5(Global_Module&, AISObject& v, const EncoderArgs&) { return Encode_Msg5(v); }
AISPayload Msg6(Global_Module&, AISObject& v, const EncoderArgs& a) { return Encode_Msg6(v, a.DestMMSI); }
AISPayload Msg7(Global_Module&, AISObject& v, const EncoderArgs& a) { return Encode_Msg7(v, a.DestMMSI); }
AISPayload Msg8(Global_Module&, AISObject& v, const EncoderArgs&) { return Encode_Msg8(v); }
AISPayload Msg10(Global_Module&, AISObject& v, const EncoderArgs&) { return Encode_Msg10(v); }
AISPayload Msg11(Global_Module& g, AISObject& v, const EncoderArgs&) { return Encode_Msg11(g, v); }
AISPayload Msg12(Global_Module&, AISObject& v, const EncoderArgs& a) { return Encode_Msg12(v, a.DestMMSI); }
AISPayload Msg13(Global_Module&, AISObject& v, const EncoderArgs& a) { return Encode_Msg13(v, a.DestMMSI); }
AISPayload Msg14(Global_Module&, AISObject& v, const EncoderArgs&) { return Encode_Msg14(v); }
AISPayload Msg15(Global_Module&, AISObject& v, const EncoderArgs&) { return Encode_Msg15(v); }
AISPayload Msg16(Global_Module&, AISObject& v, const EncoderArgs&) { return Encode_Msg16(v); }
AISPayload Msg17(Global_Module& g, AISObject& v, const EncoderArgs&) {
    return Encode_Msg17(g, v, g.Msg17Data);
}
AISPayload Msg20(Global_Module&, AISObject& v, const EncoderArgs&) { return Encode_Msg20(v); }
AISPayload Msg21(Global_Module& g, AISObject& v, const EncoderArgs&) { return Encode_Msg21(g, v); }
AISPayload Msg22(Global_Module&, AISObject& v, const EncoderArgs&) { return Encode_Msg22(v); }
AISPayload Msg23(Global_Module&, AISObject& v, const EncoderArgs&) { return Encode_Msg23(v); }
AISPayload Msg6FI(Global_Module& g, AISObject& v, const EncoderArgs& a) {
    return Encode_Msg6FI(g, v, a.DestMMSI);
}
AISPayload Msg8FI(Global_Module& g, AISObject& v, const EncoderArgs&) { return Encode_Msg8FI(g, v); }
AISPayload Msg24A(Global_Module&, AISObject& v, const EncoderArgs&) { return Encode_Msg24A(v); }
AISPayload Msg24B(Global_Module&, AISObject& v, const EncoderArgs&) { return Encode_Msg24B(v); }
AISPayload Msg25(Global_Module&, AISObject& v, const EncoderArgs& a) { return Encode_Msg25(v, a.DestMMSI); }
AISPayload Msg26(Global_Module&, AISObject& v, const EncoderArgs& a) { return Encode_Msg26(v, a.DestMMSI); }
AISPayload Msg6VTS(Global_Module& g, AISObject& v, const EncoderArgs& a) {
    return Encode_Msg6VTSTargets(g, v, a.DestMMSI, a.VTSTargets);
}
AISPayload Msg8VTS(Global_Module& g, AISObject& v, const EncoderArgs& a) {
    return Encode_Msg8VTSTargets(g, v, a.VTSTargets);
}

// Code 24 has no row on purpose: message 24 always goes out as its parts 240 and 241.
constexpr EncoderRow kEncoders[] = {
    {1, Msg1to3}, {2, Msg1to3}, {3, Msg1to3},  // position reports, Class A
    {9, Msg9},                                 // SAR aircraft position report
    {18, Msg18},                               // Class B position report
    {19, Msg19},                               // extended Class B position report
    {27, Msg27},                               // long-range position report
    {4, Msg4},                                 // base station report
    {5, Msg5},                                 // static and voyage related data
    {6, Msg6},                                 // addressed binary message (text, FI 15/16)
    {7, Msg7},                                 // binary acknowledge
    {8, Msg8},                                 // binary broadcast message (text, FI 15/16)
    {10, Msg10},                               // UTC and date inquiry
    {11, Msg11},                               // UTC and date response
    {12, Msg12},                               // addressed safety related message
    {13, Msg13},                               // safety related acknowledge
    {14, Msg14},                               // safety related broadcast message
    {15, Msg15},                               // interrogation
    {16, Msg16},                               // assigned mode command
    {17, Msg17},                               // DGNSS broadcast binary message
    {20, Msg20},                               // data link management
    {21, Msg21},                               // aid-to-navigation report
    {22, Msg22},                               // channel management
    {23, Msg23},                               // group assignment command
    {25, Msg25},                               // single slot binary message
    {26, Msg26},                               // multiple slot binary message
    {66, Msg6FI},                              // message 6 by the record's DAC and FI
    {88, Msg8FI},                              // message 8 by the record's DAC and FI
    {240, Msg24A},                             // static data report part A
    {241, Msg24B},                             // static data report part B
    {616, Msg6VTS},                            // VTS targets, addressed
    {816, Msg8VTS},                            // VTS targets, broadcast
};

}  // namespace

EncoderFn Find_Encoder(Integer MsgType) {
    for (const EncoderRow& row : kEncoders) {
        if (row.MsgType == MsgType) return row.Encode;
    }
    return nullptr;
}

}  // namespace kw
