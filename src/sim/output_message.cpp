#include "sim/output_message.h"

#include <algorithm>

#include "core/global_module.h"
#include "encode/sentences.h"
#include "sim/utc_clock.h"

namespace kw {

void Add_IEC450_TagBlock(Global_Module& g, int TargetNo, int TypeOfTarget, AISMessageArray& AISMessage,
                         int NoOfSplit) {
    if (TargetNo == 0 || TypeOfTarget == 0) return;
    const IEC450Settings& s = g.IEC450;
    NoOfSplit = std::clamp(NoOfSplit, 0, 3);
    for (int i = 1; i <= NoOfSplit; ++i) {
        std::string fields;
        if (s.SourceOn) fields += "s:" + s.Source + ",";
        if (s.Destination1On) fields += "d:" + s.Destination1 + ",";
        if (s.Destination2On) fields += "d:" + s.Destination2 + ",";
        if (s.LineCountOn) {
            if (++g.IEC450LineCount >= 1000) g.IEC450LineCount = 1;
            fields += "n:" + std::to_string(g.IEC450LineCount) + ",";
        }
        if (NoOfSplit > 1 && s.GroupOn) {
            if (i == 1 && ++g.IEC450GroupID >= 100) g.IEC450GroupID = 1;
            fields += "g:" + std::to_string(i) + "-" + std::to_string(NoOfSplit) + "-" +
                      std::to_string(g.IEC450GroupID) + ",";
        }
        if (s.TimeOn) fields += "c:" + std::to_string(UTCSecondsSince1970(g)) + ",";
        if (s.TextOn) fields += "t:" + s.Text + ",";
        std::string framed = s.UdPbC ? std::string("UdPbC\0", 6) : std::string();
        // No field, no tag block: an empty one would carry "*" and a checksum
        // of nothing, which receivers drop.
        if (!fields.empty()) {
            fields.pop_back();
            std::string block = "\\" + fields;
            AppendChecksum(block);
            framed += block + "\\";
        }
        AISMessage[i] = framed + AISMessage[i];
    }
}

bool Output_Message(Global_Module& g, int TargetNo, int TypeOfTarget, AISMessageArray& AISMessage,
                    int NoOfSplit) {
    NoOfSplit = std::clamp(NoOfSplit, 0, 3);
    if (g.IEC450.Enabled) Add_IEC450_TagBlock(g, TargetNo, TypeOfTarget, AISMessage, NoOfSplit);
    if (g.CommType == CommKind::None) return false;

    const bool merged = g.MergedMsgs && TypeOfTarget == TypeOfTarget::UserObject;
    bool written = NoOfSplit > 0;
    for (int i = 1; i <= NoOfSplit; ++i) {
        std::string& sentence = AISMessage[i];
        if (merged) {
            written = g.host->WriteChannel(sentence) && written;
            continue;
        }
        // The line end goes on for the write only (no copy of the sentence).
        const std::size_t size = sentence.size();
        sentence += "\r\n";
        written = g.host->WriteChannel(sentence) && written;
        sentence.resize(size);
    }

    if (g.MonitorOutput) {
        // The NUL of the UdPbC header would end the text in the monitor: show
        // a blank at its place instead.
        const auto nul = AISMessage[1].find('\0');
        for (int i = 1; i <= NoOfSplit; ++i) {
            std::string shown = AISMessage[i] + "\r\n";
            if (nul != std::string::npos && nul < shown.size()) shown[nul] = ' ';
            g.host->EchoOutput(shown);
        }
    }
    return written;
}

void Send_Heartbeat(Global_Module& g) {
    AISMessageArray msg;
    msg[1] = HeartbeatSentence;
    Output_Message(g, TypeOfTarget::NoObject, TypeOfTarget::NoObject, msg, 1);
}

}  // namespace kw
