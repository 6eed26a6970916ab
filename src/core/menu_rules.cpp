/*
 * Carries out the settings commands of the main window's menu on the shared Global_Module state.
 * The two Ask functions loop on an input box, check the typed text before storing it, and hand
 * back whether a value was set. The Set functions store the new check state or mode and then
 * report it through a box, while the caption and state getters read the same fields back. A change
 * of talker goes on into Init_OwnShipNMEA, so TalkerID has to be stored before that call. The
 * cascade function changes nothing and only computes window positions.
 */
#include "core/menu_rules.h"

#include <cctype>
#include <cstdlib>

#include "core/global_module.h"
#include "core/helpers.h"
#include "core/msg_box.h"
#include "core/vb.h"
#include "encode/ownship_sentences.h"
#include "sim/main_window.h"

namespace kw {

namespace {

bool CapitalLetter(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

bool Select_Talker(Global_Module& g, const std::string& talker) {
    // Compared before the assignment, because afterwards the two would be equal and the result
    // lost.
    const bool changed = g.TalkerID != talker;
    if (changed) g.TalkerID = talker;
    Init_OwnShipNMEA(g);
    return changed;
}

bool Ask_UserTalker(Global_Module& g) {
    std::string proposal = g.TalkerID;
    for (;;) {
        const std::string answer = g.host->InputBox("Enter new talker. Has to be two capital letters.",
                                                    "Talker ID selection", proposal);
        // A rejected answer becomes the next proposal, so the user can correct it instead of
        // typing it again.
        proposal = answer;
        if (answer.empty()) return false;
        // The empty and one-character cases are dealt with first, so answer[1] below is a
        // character the user typed.
        if (answer.size() == 1) {
            g.host->MsgBox("A talker has to be 2 characters. Try again !", vbInformation, ProgramTitle);
            continue;
        }
        // Only the first two characters are tested, since the rest is cut off: "ABx9" is accepted
        // as "AB", while "aBC" is asked again.
        if (!CapitalLetter(answer[0]) || !CapitalLetter(answer[1])) {
            g.host->MsgBox("Only capital letters allowed! Try again!", vbCritical, ProgramTitle);
            continue;
        }
        const std::string talker = Left(answer, Global_Module::TalkerIDLength);
        if (answer.size() > talker.size())
            g.host->MsgBox("A talker is maximum 2 characters. Your input is cutted to " + talker,
                           vbInformation, ProgramTitle);
        g.TalkerID = talker;
        Init_OwnShipNMEA(g);
        return true;
    }
}

// The text is scanned by hand so that nothing may be left over after the number, and a comma is
// turned into a point on the way: "1,5e2" becomes "1.5e2" and gives 150. A second separator stops
// the scan, so "1,234.5" is no number.
std::optional<double> NumberText(std::string_view text) {
    std::string s = Trim(text);
    if (s.empty()) return std::nullopt;
    std::size_t i = 0;
    if (s[i] == '+' || s[i] == '-') ++i;
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if ((c == '.' || c == ',') && !point) {
            point = true;
            s[i] = '.';
        } else {
            break;
        }
    }
    // A sign or separator alone is no number, but ".5" and "5." both pass.
    if (!digits) return std::nullopt;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        const std::size_t first = j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
        // An exponent mark needs at least one digit after it, so "5e" and "5e+" are refused.
        if (j == first) return std::nullopt;
        i = j;
    }
    if (i != s.size()) return std::nullopt;
    return std::strtod(s.c_str(), nullptr);
}

bool Ask_ApplicationMMSI(Global_Module& g) {
    for (;;) {
        const std::string answer =
            g.host->InputBox(ApplicationMMSIPrompt, ProgramTitle, std::to_string(g.ApplicationMMSI));
        const auto v = NumberText(answer);
        // Keeps the value within what rounds to a 32-bit Long before CLng sees it. With halves
        // rounded to even, -2147483648.5 still fits, but 2147483647.5 would become 2147483648,
        // hence the open upper bound. An overflowing text such as "1e999" ends here too.
        if (!v || !(*v >= -2147483648.5 && *v < 2147483647.5)) return false;
        const Long mmsi = CLng(*v);
        if (mmsi < 0) {
            // An MMSI has no sign: a negative answer is asked again rather
            // than taken as its absolute value.
            g.host->MsgBox("MMSI number has to be in the range 0-999999999. Try again!",
                           vbOKCancel | vbCritical, ProgramTitle);
            continue;
        }
        if (mmsi > MaxMMSI) {
            g.host->MsgBox("MMSI number is max 9 digits. Try again!", vbOKCancel | vbCritical, ProgramTitle);
            continue;
        }
        g.ApplicationMMSI = mmsi;
        return true;
    }
}

void Set_UTCAdjusted(Global_Module& g, bool checked) {
    // Set before the prompt and not taken back, so cancelling the box still leaves the manual
    // offset in use.
    g.UseLocalComputerTime = checked;
    if (checked) {
        const std::string answer =
            g.host->InputBox("Enter UTC offset. (Minutes)", "UTC Offset selection", Str(g.UTCOffset));
        // A 16-bit number of minutes: larger answers are limited to its range.
        g.UTCOffset = CInt(ValDecimal(answer));
        g.UTCAuto = 0;
    } else {
        g.UTCOffset = Get_UTCOffset(g);
        g.UTCAuto = -1;
    }
}

std::string UTCAdjustedMenuCaption(const Global_Module& g) {
    if (g.UseLocalComputerTime) return UTCAdjustedCaption(g.UTCOffset);
    return "Use computer time manually adjusted to UTC (Default automatic)";
}

std::string AcknowledgementModeText(int mode) {
    switch (mode) {
        case AckMode::None:
            return "Acknowledgement disabled";
        case AckMode::NoTransmit:
            return "Acknowledgement Not Transmit mode enabled";
        case AckMode::Transmit:
            return "Acknowledgement Transmit mode enabled";
        case AckMode::TransmitAndReceive:
            return "Acknowledgement Transmit and Receive mode enabled";
        default:
            return {};
    }
}

void Set_AcknowledgementMode(Global_Module& g, int mode) {
    // An unknown mode leaves the setting alone and shows no box.
    if (mode < AckMode::None || mode > AckMode::TransmitAndReceive) return;
    g.AcknowledgementMode = static_cast<Integer>(mode);
    ShowMsgBox(g, AcknowledgementModeText(mode), vbInformation);
}

void Set_FaultOption(Global_Module& g, int fault, bool checked) {
    const char* notice = nullptr;
    switch (fault) {
        case MessageFault::ChecksumDisabled:
            g.ChecksumDisabled = checked;
            notice = "Checksum disabled. All simulated AIS messages will be without checksum";
            break;
        case MessageFault::FaultyChecksum:
            g.FaultyChecksum = checked;
            notice =
                "Faulty checksum enabled. All simulated AIS messages will be simulated with faulty checksum";
            break;
        case MessageFault::MergedMsgs:
            g.MergedMsgs = checked;
            notice =
                "Merged messages will be simulated. All simulated AIS messages will be without Carriage "
                "return/Line Feed";
            break;
        case MessageFault::CuttedMsgs:
            g.CuttedMsgs = checked;
            notice =
                "Cutted messages will be simulated. All simulated AIS messages will be cutted at a random "
                "character";
            break;
        default:
            // Returning here keeps a null notice from reaching the box below.
            return;
    }
    if (checked) g.host->MsgBox(notice, vbInformation, ProgramTitle);
}

bool FaultOption(const Global_Module& g, int fault) {
    switch (fault) {
        case MessageFault::ChecksumDisabled:
            return g.ChecksumDisabled;
        case MessageFault::FaultyChecksum:
            return g.FaultyChecksum;
        case MessageFault::MergedMsgs:
            return g.MergedMsgs;
        case MessageFault::CuttedMsgs:
            return g.CuttedMsgs;
        default:
            return false;
    }
}

// The step grows only for windows that are shown, so hidden slots leave no gap: with slots 2 and 5
// shown and the monitor open, the result is slot 2 at 500, slot 5 at 1000 and the monitor at 1500.
std::vector<CascadePlacement> Cascade_Placements(const Global_Module& g, bool monitorOpen) {
    constexpr int kStep = 500;
    std::vector<CascadePlacement> out;
    int step = 0;
    for (int slot = 1; slot <= 14; ++slot) {
        if (!g.VesselFormShown[slot]) continue;
        step += kStep;
        out.push_back({slot, step});
    }
    if (monitorOpen) out.push_back({0, step + kStep});
    return out;
}

}  // namespace kw
