// The process's open-files limit: raised to the hard limit, and what is
// left of it counted as the system counts it.
#include "shell/open_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <vector>

namespace kw {
namespace {

TEST(OpenFiles, TheSoftLimitIsRaisedToTheHardOne) {
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
    rlimit lowered = before;
    lowered.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
    RaiseOpenFilesLimit();
    rlimit after{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &after), 0);
    setrlimit(RLIMIT_NOFILE, &before);
    EXPECT_EQ(after.rlim_cur, before.rlim_max);
    EXPECT_EQ(after.rlim_max, before.rlim_max);
}

// Each descriptor opened is one fewer free; near the limit the count is
// what the system lets this process open.
TEST(OpenFiles, FreeDescriptorsAreTheLimitLessThoseOpen) {
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
    const long long free0 = FreeDescriptors();
    std::vector<int> opened;
    for (int i = 0; i < 5; ++i) opened.push_back(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    const long long free5 = FreeDescriptors();
    // The limit brought down near what is open: the count against what the
    // system then lets this process open.
    for (const long long room : {3LL, 1LL, 0LL}) {
        rlimit lowered = before;
        lowered.rlim_cur = before.rlim_cur - static_cast<rlim_t>(free5 - room);
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
        const long long counted = FreeDescriptors();
        std::vector<int> more;
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) more.push_back(fd);
        for (int fd : more) ::close(fd);
        setrlimit(RLIMIT_NOFILE, &before);
        EXPECT_EQ(counted, static_cast<long long>(more.size())) << "room " << room;
    }
    for (int fd : opened) ::close(fd);
    EXPECT_EQ(free0 - free5, 5);
    EXPECT_EQ(FreeDescriptors(), free0);
}

}  // namespace
}  // namespace kw
