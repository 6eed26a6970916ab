// The real program raises its soft limit of open files to the hard one as
// it starts, so that a login's low default does not cap its TCP clients.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QFile>
#include <optional>
#include <string>

#include "e2e/e2e_support.h"

namespace kw::e2e {
namespace {

// Soft and hard limit of open files of a running process, as the system
// shows them ("unlimited" or a number).
struct ShownLimit {
    std::string soft, hard;
};
std::optional<ShownLimit> OpenFilesLimitOf(qint64 pid) {
    QFile limits(QString("/proc/%1/limits").arg(pid));
    if (pid <= 0 || !limits.open(QIODevice::ReadOnly)) return std::nullopt;
    for (const QByteArray& line : limits.readAll().split('\n')) {
        if (!line.startsWith("Max open files")) continue;
        const QList<QByteArray> fields = line.mid(14).simplified().split(' ');
        if (fields.size() >= 2) return ShownLimit{fields[0].toStdString(), fields[1].toStdString()};
    }
    return std::nullopt;
}

TEST(ProgramOpenFiles, TheSoftLimitIsRaisedToTheHardOneAtTheStart) {
    EnsureApp();
    rlimit own{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &own), 0);
    // A login's usual 1024 under this machine's hard limit; under a hard
    // limit not above it, half of that.
    const long hard = static_cast<long>(own.rlim_max);
    const OpenFilesLimit start{hard > 1024 ? 1024 : hard / 2, hard};
    // Fewer might not let the program load before it raises its limit.
    constexpr long kFewest = 16;
    if (start.soft < kFewest) GTEST_SKIP() << "hard limit of open files " << hard << ": no room below it";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Scenario s;
    const quint16 port = s.ServeTcp();
    ASSERT_TRUE(s.Write(dir.path()));

    ProgramRun run(dir.path(), {}, start);
    // Listening, it has started: its limit is the one it keeps.
    LineClient client;
    ASSERT_TRUE(client.Connect(port, run)) << run.Output();
    const std::optional<ShownLimit> shown = OpenFilesLimitOf(run.Pid());
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->soft, shown->hard);
    EXPECT_EQ(shown->hard, std::to_string(start.hard));
}

}  // namespace
}  // namespace kw::e2e
