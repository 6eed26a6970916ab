#pragma once
// The link to Tidewell, the companion program that simulates radar targets:
// a plain-text protocol, one message per UDP datagram, numbers written as by
// Str. Tidewell asks for the list of objects, links its targets to objects
// by MMSI, and then gets each linked object's position, speed and course
// after every position report. The socket is the shell's; this side turns
// received texts into replies and builds the updates.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/vb_types.h"

namespace kw {

struct Global_Module;
struct AISObject;

namespace TidewellProtocol {
inline constexpr const char* Connection = "CONNECTION";
inline constexpr const char* NoOfAISTargets = "NO OF AIS TARGETS";
inline constexpr const char* List = "LIST";
inline constexpr const char* ConnectTarget = "CONNECT TARGET";
inline constexpr const char* DisconnectTarget = "DISCONNECT TARGET";
inline constexpr const char* UpdatedTarget = "UPDATED TARGET";
}  // namespace TidewellProtocol

// Link numbers Tidewell may give; 0 stands for "not linked".
inline constexpr Integer FirstTidewellLink = 1;
inline constexpr Integer LastTidewellLink = 32767;

// One received datagram, handled whole; returns the datagrams to send back,
// in order. Anything not understood, or naming no active object that can be
// linked, is dropped silently.
std::vector<std::string> Tidewell_Receive(Global_Module& g, const std::string& s);

// "UPDATED TARGET, <link>, <lat>, <lon>, <sog>, <cog>" (Str numbers).
std::string Tidewell_UpdatedTarget(Integer link, const AISObject& o);

// After a position report of a Class A vessel, Class B vessel or aid to
// navigation: sends its update when the link is up and the slot is linked.
void Send_TidewellUpdate(Global_Module& g, int slot);

// ---- The connect dialog ------------------------------------------------------

// On load: the proposals 1002 (bind) and 1001 (remote) for ports not set.
void Tidewell_ProposePorts(Global_Module& g);

// Where the link socket binds and sends.
struct TidewellEndpoint {
    bool LoopbackOnly = true;  // same PC: bind to the loopback address only
    std::string RemoteHost;
    std::uint16_t LocalPort = 0;
    std::uint16_t RemotePort = 0;
};

// CONNECT pressed: the address (different PC) and the two ports are checked
// as when their boxes lose the focus (a refusal shows its box and gives
// nothing); then TidewellOtherPC, TidewellIP (different PC), TidewellLocalPort
// and TidewellRemotePort take the dialog's values.
std::optional<TidewellEndpoint> Tidewell_PrepareConnect(Global_Module& g, bool otherPC,
                                                        const std::string& ipText,
                                                        const std::string& localPortText,
                                                        const std::string& remotePortText);

// Captions that show the link's state.
std::string TidewellButtonCaption(const Global_Module& g);
std::string TidewellMenuCaption(const Global_Module& g);

}  // namespace kw
