#pragma once
// The rules of the communication setup: typed port numbers and addresses,
// the proposals for empty ports, and what OK stores. The same checks serve
// the link to Tidewell.
#include <optional>
#include <string>
#include <string_view>

#include "core/vb_types.h"

namespace kw {

struct Global_Module;

// Typed port: read with "," or "." as decimal separator; the value when it is
// a whole number in lo..hi.
std::optional<Long> Check_PortNumber(std::string_view text, Long lo, Long hi);
std::string PortNumberError(std::string_view text, Long lo, Long hi);

// Dotted IPv4 address of at most 15 characters, groups 1-255, 0-255, 0-255,
// 1-255 (leading zeros allowed).
bool Check_IPAddress(std::string_view text);
std::string IPAddressError(std::string_view text);

// The checks of a box that loses the focus. A refused text gives the error
// box (critical icon, the program's title) and no value; the caller returns
// the focus to the box. An accepted port is written back as Str(value).
std::optional<Long> Validate_PortBox(Global_Module& g, std::string& text, Long lo, Long hi);
bool Validate_IPAddressBox(Global_Module& g, const std::string& text);

inline constexpr Long FirstTCPPort = 1024;
inline constexpr Long FirstUDPPort = 1;
inline constexpr Long LastPort = 65535;

// TCP and UDP port boxes: an accepted value is also stored in TCPPort or UDPPort.
bool CommSetup_TCPPortLostFocus(Global_Module& g, std::string& text);
bool CommSetup_UDPPortLostFocus(Global_Module& g, std::string& text);

// On load: the proposals 8040 and 1000 for ports not set; they are stored
// whatever the user does next.
void CommSetup_ProposePorts(Global_Module& g);

// The option buttons' indexes.
namespace CommOption {
enum Value : int { None = -1, Serial = 0, TCP = 1, UDP = 3 };
}

// The option selected on load for the channel in CommType.
int CommSetup_InitialOption(const Global_Module& g);

// What the dialog holds when OK is pressed.
struct CommSetupChoice {
    int Option = CommOption::None;
    int Comport = 0;  // the selected port's number, 0 when none is selected
    Long BaudRate = 0;
    bool Unicast = false;
    std::string UnicastIP;
};

// OK: stores the choice in the channel settings. False (with the box "No
// comport selected", or the address error) when the serial port is chosen
// without a port or UDP unicast with an invalid address; the dialog then
// stays open. The caller opens the channel of the new CommType.
bool CommSetup_Apply(Global_Module& g, const CommSetupChoice& c);

// The baud rates offered, ascending.
inline constexpr Long CommBaudRates[] = {4800, 9600, 19200, 38400, 57600, 115200, 230400, 460800, 921600};

// Label of the TCP connection list window.
std::string TCPListeningText(const Global_Module& g, std::string_view localIP);

}  // namespace kw
