#include "shell/open_files.h"

#include <dirent.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace kw {

void RaiseOpenFilesLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);  // left as it was when refused
}

long long FreeDescriptors() {
    constexpr long long kUnknown = std::numeric_limits<long long>::max();
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return kUnknown;
    const auto soft = static_cast<long long>(limit.rlim_cur);
    // The system's list of this process's descriptors; the listing's own is
    // not counted, nor those at or above the limit (inherited, or opened
    // before it came down), as a new one is numbered below it.
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir) return errno == EMFILE || errno == ENFILE ? 0 : kUnknown;
    const int own = ::dirfd(dir);
    long long open = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9') continue;
        const long long fd = std::atoll(entry->d_name);
        if (fd != own && fd < soft) ++open;
    }
    ::closedir(dir);
    return soft > open ? soft - open : 0;
}

}  // namespace kw
