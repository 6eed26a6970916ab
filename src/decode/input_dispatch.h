#pragma once
// Input sentence dispatch: the one entry that every received line
// (or whole UDP datagram) goes to, routed by its sentence formatter; and the
// reporting of errors in received input.
#include <string>
#include <string_view>

namespace kw {

struct Global_Module;
struct ReceiveState;

// The handlers of received sentences, by the formatter found at characters 4 to 6.
enum class InputRoute { None, GGA, GNS, GLL, RMC, AIR, VSD, ACK, ABM, BBM, VDM, VDO };

// One row of the routing table. Handler: the handler's entry, called with the
// whole line and the formatter; nullptr while that handler is not built (the
// line is then dropped like an unknown one).
struct InputRouteRow {
    const char* Formatter;
    InputRoute Route;
    void (*Handler)(Global_Module& g, std::string& Sentence, std::string_view Formatter);
};

// The row whose formatter's first occurrence in the line (exact upper case)
// starts at character 4, trying the formatters in the table's order; nullptr
// when there is none. The talker, start character and fields are not examined.
const InputRouteRow* Find_InputRoute(std::string_view Sentence);

// Sentence: the received text as handed over, a line with its line end or a
// whole datagram. Routes it; a sentence carrying a wrong checksum is dropped
// and counted (Global_Module::Rx.ChecksumErrors) before its handler sees it.
// Replies leave through Output_Message from inside the call. Source: where
// the sentence came from (ReceiveState::Source), 0 when there is one source.
void Handle_InputSentence(Global_Module& g, std::string& Sentence, int Source = 0);

// The traffic monitor's status: the input dropped so far, empty when none.
std::string InputStatusText(const ReceiveState& rx);

// The box of a parser's error: only an OK button, no icon, the title given.
// It does not hold up the input: while it is open, further errors open no
// box; they are counted and the count shown in the second panel of the
// status bar.
void Report_InputError(Global_Module& g, const std::string& Title, const std::string& Text);

}  // namespace kw
