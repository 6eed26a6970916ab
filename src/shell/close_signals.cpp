#include "shell/close_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

namespace kw {

namespace {

constexpr std::array<int, 3> kCloseSignals = {SIGINT, SIGTERM, SIGHUP};

// A signal handler reaches only static storage, hence these: the socket
// pair (the handler writes to [0], the notifier reads [1]) and the actions
// to give back.
int pair_[2] = {-1, -1};
std::array<struct sigaction, kCloseSignals.size()> former_{};
std::array<bool, kCloseSignals.size()> installed_{};
// Requests written to the pair and not yet read (a signal may come on any
// thread, hence atomic).
std::atomic<int> unread_{0};
static_assert(std::atomic<int>::is_always_lock_free, "used in a signal handler");

// Async-signal-safe: one write, errno kept. A full pair already holds a
// request, so a byte that does not fit loses nothing.
extern "C" void OnCloseSignal(int signal) {
    const int saved = errno;
    if (unread_.fetch_add(1) > 0 && signal != SIGHUP) {
        // The default action, once this handler returns (the signal is
        // blocked until then).
        struct sigaction byDefault {};
        byDefault.sa_handler = SIG_DFL;
        sigemptyset(&byDefault.sa_mask);
        ::sigaction(signal, &byDefault, nullptr);
        ::raise(signal);
    } else {
        const char byte = 1;
        if (::write(pair_[0], &byte, 1) != 1) unread_.fetch_sub(1);
    }
    errno = saved;
}

}  // namespace

CloseSignals::CloseSignals(std::function<void()> request, QObject* parent)
    : QObject(parent), request_(std::move(request)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair_) != 0) {
        pair_[0] = pair_[1] = -1;
        return;  // the signals keep their default actions
    }
    notifier_ = new QSocketNotifier(pair_[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &CloseSignals::Read);

    struct sigaction action {};
    action.sa_handler = OnCloseSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kCloseSignals.size(); ++i) {
        if (::sigaction(kCloseSignals[i], nullptr, &former_[i]) != 0) continue;
        if (former_[i].sa_handler == SIG_IGN) continue;
        installed_[i] = ::sigaction(kCloseSignals[i], &action, nullptr) == 0;
    }
}

CloseSignals::~CloseSignals() {
    for (std::size_t i = 0; i < kCloseSignals.size(); ++i) {
        if (installed_[i]) ::sigaction(kCloseSignals[i], &former_[i], nullptr);
        installed_[i] = false;
    }
    delete notifier_;
    for (int& fd : pair_) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    unread_ = 0;
}

void CloseSignals::Read() {
    // Several signals before this read are one request.
    char bytes[64];
    for (ssize_t n; (n = ::read(pair_[1], bytes, sizeof bytes)) > 0;) unread_.fetch_sub(static_cast<int>(n));
    if (request_) request_();
}

}  // namespace kw
