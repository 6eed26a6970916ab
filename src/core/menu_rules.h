#pragma once
// The main window's menu commands that change settings: talker, application
// MMSI, UTC offset by hand, acknowledgement mode, fault options, and the
// cascade order. Prompts and boxes go through the host; the window only
// moves its check marks and captions after them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/vb_types.h"

namespace kw {

struct Global_Module;

// "AI" or "BS" chosen: true when TalkerID changed. The own-ship sentence
// records take the talker in every case.
bool Select_Talker(Global_Module& g, const std::string& talker);

// The user-defined talker prompt, repeated until two capital letters are
// given (a longer answer is cut to two) or the answer is empty. True when
// TalkerID was set.
bool Ask_UserTalker(Global_Module& g);

// A typed number as a whole text (blanks around it allowed, "," or "." as
// decimal separator, an exponent): nothing when the text is not a number.
std::optional<double> NumberText(std::string_view text);

inline constexpr Long MaxMMSI = 999999999;

// The application MMSI prompt, repeated while the number is out of 0 to
// 999999999. True when ApplicationMMSI was set; an answer that is not a
// number (cancel included) changes nothing.
inline constexpr const char* ApplicationMMSIPrompt =
    "Enter connected application MMSI number. This is used as default MMSI for addressed text messages to "
    "connected application (ECDIS) and for acknowledgement of text messages from connected application.";
bool Ask_ApplicationMMSI(Global_Module& g);

// "Use computer time manually adjusted to UTC" with its new check state:
// checked asks for the offset in minutes (no number gives 0); unchecked
// takes the offset from the time zone again.
void Set_UTCAdjusted(Global_Module& g, bool checked);
std::string UTCAdjustedMenuCaption(const Global_Module& g);

// Acknowledgement mode 0-3, told in the program's own box.
void Set_AcknowledgementMode(Global_Module& g, int mode);
std::string AcknowledgementModeText(int mode);

// One of the four fault options (MessageFault) with its new check state;
// switching one on is told in a box.
void Set_FaultOption(Global_Module& g, int fault, bool checked);
bool FaultOption(const Global_Module& g, int fault);

// Cascade: the shown object windows of slots 1-14 in slot order, then the
// open monitor (slot 0), each 500 twips further down and right.
struct CascadePlacement {
    int Slot;   // 0: the monitor
    int Twips;  // top and left
};
std::vector<CascadePlacement> Cascade_Placements(const Global_Module& g, bool monitorOpen);

}  // namespace kw
