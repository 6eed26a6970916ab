#include "sim/tidewell.h"

#include <algorithm>

#include "core/global_module.h"
#include "core/vb.h"
#include "decode/replies.h"
#include "sim/comm_setup.h"

namespace kw {

namespace {

using namespace UserSlots;

// A whole number read as Val reads it, rounded halves to even; nothing when
// it lies outside lo..hi.
std::optional<Long> WholeNumber(std::string_view text, Long lo, Long hi) {
    const double v = Val(text);
    if (!(v >= lo - 0.5 && v <= hi + 0.5)) return std::nullopt;
    const Long n = CLng(v);
    if (n < lo || n > hi) return std::nullopt;
    return n;
}

constexpr Long kFirstMMSI = 1;
constexpr Long kLastMMSI = 999999999;

}  // namespace

std::vector<std::string> Tidewell_Receive(Global_Module& g, const std::string& s) {
    using namespace TidewellProtocol;
    std::vector<std::string> out;
    if (s == Connection) {
        out.push_back(std::string(NoOfAISTargets) + "," + Str(g.NoOfVessels) + "," + Str(g.NoOfClassB) + "," +
                      Str(g.NoOfAtoN));
        for (int slot :
             ActiveSlots(g, {{FirstClassA, LastClassA}, {FirstClassB, LastClassB}, {FirstAtoN, LastAtoN}})) {
            const AISObject& o = g.AISObjects[slot];
            out.push_back(std::string(List) + "," + Str(o.MMSI) + "," + o.Name);
        }
    } else if (s.starts_with(ConnectTarget)) {
        const auto mmsi = WholeNumber(Mid(s, 16, 9), kFirstMMSI, kLastMMSI);
        const auto link = WholeNumber(Mid(s, 28), FirstTidewellLink, LastTidewellLink);
        if (!mmsi || !link) return out;
        if (const int slot = Find_ObjectByMMSI(g, *mmsi)) g.TidewellLink[slot] = static_cast<Integer>(*link);
    } else if (s.starts_with(DisconnectTarget)) {
        const auto mmsi = WholeNumber(Mid(s, 19, 9), kFirstMMSI, kLastMMSI);
        if (!mmsi) return out;
        if (const int slot = Find_ObjectByMMSI(g, *mmsi)) g.TidewellLink[slot] = 0;
    }
    return out;
}

std::string Tidewell_UpdatedTarget(Integer link, const AISObject& o) {
    return std::string(TidewellProtocol::UpdatedTarget) + "," + Str(link) + "," + Str(o.Lat) + "," +
           Str(o.Lon) + "," + Str(o.SOG) + "," + Str(o.COG);
}

void Send_TidewellUpdate(Global_Module& g, int slot) {
    const bool reports = (slot >= FirstClassA && slot <= LastClassA) ||
                         (slot >= FirstClassB && slot <= LastClassB) ||
                         (slot >= FirstAtoN && slot <= LastAtoN);
    if (!g.TidewellConnected || !reports || g.TidewellLink[slot] == 0) return;
    g.host->SendTidewell(Tidewell_UpdatedTarget(g.TidewellLink[slot], g.AISObjects[slot]));
}

void Tidewell_ProposePorts(Global_Module& g) {
    if (g.TidewellLocalPort == 0) g.TidewellLocalPort = 1002;
    if (g.TidewellRemotePort == 0) g.TidewellRemotePort = 1001;
}

std::optional<TidewellEndpoint> Tidewell_PrepareConnect(Global_Module& g, bool otherPC,
                                                        const std::string& ipText,
                                                        const std::string& localPortText,
                                                        const std::string& remotePortText) {
    if (otherPC && !Validate_IPAddressBox(g, ipText)) return std::nullopt;
    std::string local = localPortText, remote = remotePortText;
    const auto localPort = Validate_PortBox(g, local, FirstUDPPort, LastPort);
    if (!localPort) return std::nullopt;
    const auto remotePort = Validate_PortBox(g, remote, FirstUDPPort, LastPort);
    if (!remotePort) return std::nullopt;

    g.TidewellOtherPC = otherPC;
    TidewellEndpoint e;
    e.LoopbackOnly = !otherPC;
    e.RemoteHost = "127.0.0.1";
    if (otherPC) {
        g.TidewellIP = ipText;
        e.RemoteHost = g.TidewellIP;
    }
    g.TidewellLocalPort = *localPort;
    g.TidewellRemotePort = *remotePort;
    e.LocalPort = static_cast<std::uint16_t>(*localPort);
    e.RemotePort = static_cast<std::uint16_t>(*remotePort);
    return e;
}

std::string TidewellButtonCaption(const Global_Module& g) {
    return g.TidewellConnected ? "DisConnect" : "CONNECT";
}

std::string TidewellMenuCaption(const Global_Module& g) {
    return g.TidewellConnected ? "Disconnect Tidewell" : "Connect to Tidewell";
}

}  // namespace kw
