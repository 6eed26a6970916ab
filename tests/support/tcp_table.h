#pragma once
// The system's table of TCP sockets on this machine, IPv4 and IPv6 (the
// program's dual-stack sockets are listed as IPv6 ones): for each socket its
// ports, the bytes in its queues and its state. Header-only, for the
// benchmarks too.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kw::test {

struct TcpSocketRow {
    unsigned localPort = 0;
    unsigned remotePort = 0;
    long long unsent = 0;  // written, not yet acknowledged by the peer
    long long unread = 0;  // received, not yet read by the socket's owner
    unsigned state = 0;    // the kernel's number for the TCP state (kTcpListen, ...)
};

inline constexpr unsigned kTcpListen = 0x0A;

inline std::vector<TcpSocketRow> TcpSockets() {
    const auto portOf = [](const std::string& address) {
        return static_cast<unsigned>(std::stoul(address.substr(address.rfind(':') + 1), nullptr, 16));
    };
    std::vector<TcpSocketRow> rows;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream in(table);
        std::string line;
        std::getline(in, line);  // the heading
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state, queues;
            if (!(fields >> slot >> local >> remote >> state >> queues)) continue;
            const std::size_t colon = queues.find(':');
            rows.push_back({portOf(local), portOf(remote), std::stoll(queues.substr(0, colon), nullptr, 16),
                            std::stoll(queues.substr(colon + 1), nullptr, 16),
                            static_cast<unsigned>(std::stoul(state, nullptr, 16))});
        }
    }
    return rows;
}

}  // namespace kw::test
