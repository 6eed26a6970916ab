#pragma once
// The one way out for every sentence the program emits: optional
// IEC 61162-450 framing, CR LF, the channel, and the echo in the monitor.
#include <string>

#include "encode/ais_message.h"

namespace kw {

struct Global_Module;

// The proprietary heartbeat sentence, sent as it stands (no checksum).
inline constexpr const char* HeartbeatSentence = "$PSHI,010,";

// Frames elements 1 to NoOfSplit in place when IEC 61162-450 framing is on,
// then writes each with CR LF to the channel of CommType and echoes it in the
// monitor. TargetNo and TypeOfTarget: 0 in either means "do not frame";
// TypeOfTarget 1 marks the object transmitters' sentences, which lose their
// CR LF while merged messages are simulated. NoOfSplit outside 1-3 is limited
// to that range (0 sends nothing). True when the channel took every
// sentence, false when no channel is open or it refused one.
bool Output_Message(Global_Module& g, int TargetNo, int TypeOfTarget, AISMessageArray& AISMessage,
                    int NoOfSplit);

// Puts the "UdPbC" header (when on) and a tag block in front of elements 1 to
// NoOfSplit, stepping the line counter per sentence and the group id per
// message of more than one sentence.
void Add_IEC450_TagBlock(Global_Module& g, int TargetNo, int TypeOfTarget, AISMessageArray& AISMessage,
                         int NoOfSplit);

// Sends the heartbeat sentence once through Output_Message.
void Send_Heartbeat(Global_Module& g);

}  // namespace kw
