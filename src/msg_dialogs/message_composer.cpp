#include "msg_dialogs/message_composer.h"

#include <span>

#include "core/global_module.h"
#include "core/helpers.h"
#include "core/vb.h"
#include "encode/ais_message.h"
#include "msg_dialogs/dialog_send_buttons.h"
#include "sim/comment_block.h"
#include "sim/output_message.h"
#include "sim/utc_clock.h"

namespace kw {

const std::array<ComposerType, ComposerTypeCount> ComposerTypes = {{
    {"12 - Safety related Addressed Message ", 12, 156, true, false, false},
    {"14 - Safety related Broadcast Message", 14, 161, false, false, false},
    {"6 - Addressed Message - Normal text", 6, 151, true, true, false},
    {"8 - Broadcast Message - Normal text", 8, 154, false, false, false},
    {"25 - Broadcast Single Slot Binary Message", 25, 16, false, false, false},
    {"25 - Addressed Single Slot Binary Message", 25, 11, true, false, false},
    {"26 - Broadcast Multiple Slot Binary Message", 26, 162, false, false, true},
    {"26 - Addressed Multiple Slot Binary Message", 26, 157, true, false, true},
}};

std::string Composer_CheckText(Global_Module& g, std::string text, int MaxChars) {
    const bool tooLong = static_cast<int>(text.size()) > MaxChars;
    if (tooLong) text.resize(static_cast<std::size_t>(MaxChars));
    Check6BitText(g, text);
    // After the boxes of the characters within the limit.
    if (tooLong) g.host->MsgBox("Max" + Str(MaxChars) + " characters allowed!", vbInformation, ProgramTitle);
    return text;
}

MessageComposer::MessageComposer(Global_Module& gm, int slot) : g(gm), slot_(slot) {
    const AISObject& s = Sender();
    lblMMSI_Sender = Format(s.MMSI, "000000000");
    lblVesselName = s.Name;
    if (!s.Text.empty()) {
        txtMessage = s.Text;
        Check6BitText(g, txtMessage);
    }
    optMsgType_Click(1);
    chkReplyRequired = s.AckRequired == 1;
    optCommStateFlag = s.CommStateSelector == 1 ? 1 : 0;
    const Integer minutes = s.Msg26IntervalMinutes;
    if (minutes >= 1 && minutes <= MaxInterval) cmbMsg26Schedule = minutes - 1;
    Msg26Active = s.Msg26Scheduled;
}

AISObject& MessageComposer::Sender() { return g.AISObjects[slot_]; }

void MessageComposer::Report(const std::string& text) {
    g.host->SetStatusText(2, FormatDate(UTCNow(g), "hh:mm:ss") + text);
}

void MessageComposer::optMsgType_Click(int Index) {
    if (Index < 0 || Index >= ComposerTypeCount) return;
    const ComposerType& t = ComposerTypes[static_cast<std::size_t>(Index)];
    optMsgType = Index;
    MaxChars = t.MaxChars;
    TargetEnabled = t.Addressed;
    txtMMSI_Target = t.Addressed ? Format(g.ApplicationMMSI, "000000000") : "Broadcast";
    ReplyEnabled = t.AckEnabled;
    ScheduleEnabled = t.ScheduleEnabled;
    if (static_cast<int>(txtMessage.size()) > MaxChars) {
        g.host->MsgBox("Text message cutted to " + Str(MaxChars) + " characters", vbInformation,
                       ProgramTitle);
        txtMessage.resize(static_cast<std::size_t>(MaxChars));
    }
}

void MessageComposer::txtMessage_Change(const std::string& text) {
    txtMessage = Composer_CheckText(g, text, MaxChars);
}

bool MessageComposer::txtMMSI_Target_LostFocus(const std::string& text) {
    txtMMSI_Target = text;
    return Read_MMSIBox(g, text, 0, g.ApplicationMMSI, txtMMSI_Target);
}

void MessageComposer::optCommStateFlag_Click(int Index) {
    optCommStateFlag = Index;
    Sender().CommStateSelector = static_cast<Integer>(Index);
}

void MessageComposer::cmdSend_Click(int Index) {
    AISObject& s = Sender();
    const ComposerType& t = ComposerTypes[static_cast<std::size_t>(optMsgType)];
    const std::string to = " to MMSI" + Str(g.ApplicationMMSI);
    s.Text = txtMessage;
    s.DAC = 1;
    s.FI = 0;
    switch (t.Code) {
        case 12:
            Report(" - Addressed Safety Related message sent from " + s.Name + to);
            break;
        case 14:
            Report(" - Broadcast Safety Related message sent from " + s.Name);
            break;
        case 6:
            Report(" - Addressed text message sent from " + s.Name + to);
            s.AckRequired = chkReplyRequired ? 1 : 0;
            ++s.TextSeqNo;
            break;
        case 8:
            Report(" - Broadcast text message sent from " + s.Name);
            ++s.TextSeqNo;
            break;
        case 25:
        case 26:
            s.Msg25Addressed = t.Addressed ? 1 : 0;
            s.BinaryDataFlag = 0;
            if (t.Code == 25) {
                Report(std::string(t.Addressed ? " - Addressed" : " - Broadcast") + " message 25 sent from " +
                       s.Name);
                break;
            }
            g.VesselForm[slot_].Schedule_Msg26(static_cast<Integer>(cmbMsg26Schedule + 1));
            Report(std::string(t.Addressed ? " - Addressed" : " - Broadcast") +
                   " message 26 scheduled to be sent sent every " + std::to_string(cmbMsg26Schedule + 1) +
                   "minutes from " + s.Name);
            break;
        default:
            break;
    }

    AISMessageArray AISMessage;
    Integer NoOfSplit = 0;
    Build_AISMessage(g, g.TalkerID, SendChannel(Index), s, t.Code, g.ApplicationMMSI,
                     std::span(g.VTSTargets.a), g.NoOfVTSTargets, AISMessage, NoOfSplit, g.ChecksumDisabled);
    std::string block;
    if (CommentBlockDue(g, slot_)) {
        s.CommentBlock = g.VesselForm[slot_].GenerateCommentBlock();
        block = s.CommentBlock;
    }
    Put_CommentBlock(g, block, AISMessage, NoOfSplit);
    Output_Message(g, slot_, TypeOfTarget::ComposedMessage, AISMessage, NoOfSplit);
    if (!g.PopupMsgDisabled) {
        g.host->ShowMsgBox(
            g.CommType == CommKind::None ? "Comport has to be opened to send message !" : "Message sent",
            vbInformation);
    }
}

void MessageComposer::cmdCeaseMsg26_Click() {
    g.VesselForm[slot_].Cease_Msg26();
    g.host->SetStatusText(2, FormatDate(g.host->Now(), "hh:mm:ss") + " - Sceduled message 26 from " +
                                 Sender().Name + " ceased");
    Msg26Active = false;
}

}  // namespace kw
