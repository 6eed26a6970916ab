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
    // The system's list of this process's descriptors; the listing's own is
    // not counted.
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir) return errno == EMFILE || errno == ENFILE ? 0 : kUnknown;
    const int own = ::dirfd(dir);
    long long open = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9') continue;
        if (std::atoi(entry->d_name) != own) ++open;
    }
    ::closedir(dir);
    const auto soft = static_cast<long long>(limit.rlim_cur);
    return soft > open ? soft - open : 0;
}

}  // namespace kw
