#include "support/gpsd_nmea.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace kw::test {

namespace {

constexpr const char* kGpsd = "/usr/sbin/gpsd";
// Sent last: once gpsd has logged it, it has read everything before it.
constexpr const char* kEndMarker = "$GPTXT,01,01,02,KELPWIND END*";

// A loopback port that is free right now (the kernel's choice).
int FreePort(int type) {
    const int fd = ::socket(AF_INET, type, 0);
    if (fd < 0) return 0;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(fd);
    return port;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string WithChecksum(std::string s) {
    unsigned sum = 0;
    for (std::size_t i = 1; i + 1 < s.size(); ++i) sum ^= static_cast<unsigned char>(s[i]);
    static const char* hex = "0123456789ABCDEF";
    s += hex[(sum >> 4) & 15];
    s += hex[sum & 15];
    return s;
}

// Polls the log until it contains `what` or the deadline passes.
bool WaitForLog(const std::string& path, const std::string& what, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (ReadFile(path).find(what) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

}  // namespace

bool GpsdAvailable() { return ::access(kGpsd, X_OK) == 0; }

std::string GpsdDecodeLog(const std::vector<std::string>& sentences) {
    if (!GpsdAvailable()) return {};
    const int udpPort = FreePort(SOCK_DGRAM);
    const int controlPort = FreePort(SOCK_STREAM);
    if (udpPort == 0 || controlPort == 0) return {};

    char logPath[] = "/tmp/kw_gpsd_XXXXXX";
    const int logFd = ::mkstemp(logPath);
    if (logFd < 0) return {};
    // gpsd drops root for its own user, which must still write the log.
    ::fchmod(logFd, 0666);

    const std::string source = "udp://127.0.0.1:" + std::to_string(udpPort);
    const std::string control = std::to_string(controlPort);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(logFd, STDOUT_FILENO);
        ::dup2(logFd, STDERR_FILENO);
        // -N foreground, -n no client needed, -b read-only, -D 8 decode log.
        ::execl(kGpsd, kGpsd, "-N", "-n", "-b", "-D", "8", "-S", control.c_str(), source.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(logFd);
    std::string log;
    if (pid > 0 && WaitForLog(logPath, "activated GPS", std::chrono::seconds(5))) {
        const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<uint16_t>(udpPort));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        std::vector<std::string> all = sentences;
        all.push_back(WithChecksum(kEndMarker));
        for (const std::string& s : all) {
            const std::string line = s + "\r\n";
            ::sendto(fd, line.data(), line.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
            // One datagram at a time keeps gpsd's reads one sentence each.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ::close(fd);
        WaitForLog(logPath, "KELPWIND END", std::chrono::seconds(5));
        log = ReadFile(logPath);
    }
    if (pid > 0) {
        ::kill(pid, SIGTERM);
        int status = 0;
        for (int i = 0; i < 100 && ::waitpid(pid, &status, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (::waitpid(pid, &status, WNOHANG) == 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
        }
    }
    ::unlink(logPath);
    return log;
}

}  // namespace kw::test
