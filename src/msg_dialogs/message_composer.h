#pragma once
// The message composer: a short text sent once from a user-controlled
// object as message 12, 14, 6 or 8 (text), 25 or 26, broadcast or addressed
// to ApplicationMMSI, which the composer also sets. A message 26 also
// starts the object's schedule that repeats it every 1 to 60 minutes until
// ceased here. The composer encodes and writes the message itself: no sent
// counter, table cell or monitor row of the object changes.
#include <array>
#include <string>

#include "core/vb_types.h"

namespace kw {

struct Global_Module;
struct AISObject;

// One entry of "Select message type".
struct ComposerType {
    const char* Caption;
    Integer Code;  // given to the encoder
    int MaxChars;
    bool Addressed;
    bool AckEnabled;       // "Acknowledge required"
    bool ScheduleEnabled;  // SOTDMA/ITDMA and the message 26 interval
};
inline constexpr int ComposerTypeCount = 8;
extern const std::array<ComposerType, ComposerTypeCount> ComposerTypes;

// The text rule of the message box: lower-case letters become capitals; any
// character below 32 or above 122 is reported and becomes "*"; a text
// longer than MaxChars is reported and cut to it.
std::string Composer_CheckText(Global_Module& g, std::string text, int MaxChars);

class MessageComposer {
  public:
    // The dialog's load for sending user slot `slot`.
    MessageComposer(Global_Module& g, int slot);

    static constexpr const char* InitialText = "WRITE YOUR MESSAGE HERE";
    static constexpr int MaxInterval = 60;  // minutes

    // The controls as the dialog shows them.
    std::string lblMMSI_Sender;
    std::string lblVesselName;
    std::string txtMessage = InitialText;
    std::string txtMMSI_Target = "000000000";
    bool TargetEnabled = false;
    int optMsgType = 1;
    int MaxChars = 0;
    bool chkReplyRequired = false;
    bool ReplyEnabled = false;
    int optCommStateFlag = 0;
    int cmbMsg26Schedule = 9;  // entry of "1" to "60"
    bool ScheduleEnabled = false;
    bool Msg26Active = false;  // "Msg 26 active" shown, "Cease Msg 26" enabled

    void optMsgType_Click(int Index);
    // Every change of the message box: the text rule, then the box shows
    // txtMessage.
    void txtMessage_Change(const std::string& text);
    // The target box left with `text`: false, having told the user, when it
    // is no MMSI (the focus then goes back to the box).
    bool txtMMSI_Target_LostFocus(const std::string& text);
    void optCommStateFlag_Click(int Index);
    // "SEND Ch A" (0) / "SEND Ch B" (1); the dialog then closes.
    void cmdSend_Click(int Index);
    void cmdCeaseMsg26_Click();

  private:
    AISObject& Sender();
    // The report in the status bar: the UTC time, then text.
    void Report(const std::string& text);

    Global_Module& g;
    int slot_;
};

}  // namespace kw
