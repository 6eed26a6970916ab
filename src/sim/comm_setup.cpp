#include "sim/comm_setup.h"

#include <algorithm>
#include <cmath>

#include "core/global_module.h"
#include "core/helpers.h"
#include "core/vb.h"

namespace kw {

std::optional<Long> Check_PortNumber(std::string_view text, Long lo, Long hi) {
    const double v = ValDecimal(text);
    if (v != std::floor(v) || v < lo || v > hi) return std::nullopt;
    return static_cast<Long>(v);
}

std::string PortNumberError(std::string_view text, Long lo, Long hi) {
    return std::string(text) + " is not a valid port number! Has to be an integer value in the range " +
           std::to_string(lo) + "-" + std::to_string(hi);
}

bool Check_IPAddress(std::string_view text) {
    if (text.empty() || text.size() > 15 || text.front() == '.') return false;
    int groups[4] = {0, 0, 0, 0};
    int group = 0;
    int digits = 0;
    for (char c : text) {
        if (c == '.') {
            if (digits == 0 || ++group > 3) return false;
            digits = 0;
        } else if (c >= '0' && c <= '9') {
            // A group of up to 15 digits: held at 256 once past 255, it
            // cannot overflow and is refused all the same.
            groups[group] = std::min(groups[group] * 10 + (c - '0'), 256);
            ++digits;
        } else {
            return false;
        }
    }
    if (group != 3 || digits == 0) return false;
    return groups[0] >= 1 && groups[0] <= 255 && groups[1] <= 255 && groups[2] <= 255 && groups[3] >= 1 &&
           groups[3] <= 255;
}

std::string IPAddressError(std::string_view text) {
    return std::string(text) +
           " is not a valid IP address! Has to be in the range 1.0.0.1 to 255.255.255.255";
}

std::optional<Long> Validate_PortBox(Global_Module& g, std::string& text, Long lo, Long hi) {
    const auto v = Check_PortNumber(text, lo, hi);
    if (!v) {
        g.host->MsgBox(PortNumberError(text, lo, hi), vbCritical, ProgramTitle);
        return std::nullopt;
    }
    text = Str(*v);
    return v;
}

bool Validate_IPAddressBox(Global_Module& g, const std::string& text) {
    if (Check_IPAddress(text)) return true;
    g.host->MsgBox(IPAddressError(text), vbCritical, ProgramTitle);
    return false;
}

bool CommSetup_TCPPortLostFocus(Global_Module& g, std::string& text) {
    const auto v = Validate_PortBox(g, text, FirstTCPPort, LastPort);
    if (v) g.TCPPort = *v;
    return v.has_value();
}

bool CommSetup_UDPPortLostFocus(Global_Module& g, std::string& text) {
    const auto v = Validate_PortBox(g, text, FirstUDPPort, LastPort);
    if (v) g.UDPPort = *v;
    return v.has_value();
}

void CommSetup_ProposePorts(Global_Module& g) {
    if (g.TCPPort == 0) g.TCPPort = 8040;
    if (g.UDPPort == 0) g.UDPPort = 1000;
}

int CommSetup_InitialOption(const Global_Module& g) {
    if (g.CommType == CommKind::TCPServer) return CommOption::TCP;
    if (g.CommType == CommKind::UDP) return CommOption::UDP;
    return CommOption::Serial;
}

bool CommSetup_Apply(Global_Module& g, const CommSetupChoice& c) {
    switch (c.Option) {
        case CommOption::Serial:
            if (c.Comport == 0) {
                g.host->MsgBox("No comport selected", vbCritical, ProgramTitle);
                return false;
            }
            g.CommType = static_cast<Integer>(c.Comport);
            g.BaudRate = c.BaudRate;
            break;
        case CommOption::TCP:
            g.CommType = CommKind::TCPServer;
            break;
        case CommOption::UDP:
            // An address refused when its box lost the focus is not stored.
            if (c.Unicast && !Validate_IPAddressBox(g, c.UnicastIP)) return false;
            g.CommType = CommKind::UDP;
            g.UDPUnicast = c.Unicast;
            if (c.Unicast) g.UnicastIP = c.UnicastIP;
            break;
        default:
            break;
    }
    return true;
}

std::string TCPListeningText(const Global_Module& g, std::string_view localIP) {
    return "Connect TCP/IP listeners to " + std::string(localIP) + " port" + Str(g.TCPPort);
}

}  // namespace kw
