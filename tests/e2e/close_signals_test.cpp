// Ctrl+C in the terminal (SIGINT), SIGTERM and SIGHUP close the real program
// as File Exit does: the exit save writes the configuration, the placement is
// kept, and the program returns from main rather than dying of the signal.
// A box the program shows when the signal comes is closed first, and the
// exit save keeps its rule for a file that must not be written over.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <csignal>
#include <functional>
#include <utility>

#include "core/global_module.h"
#include "core/settings.h"
#include "e2e/e2e_support.h"
#include "support/damaged_setup.h"

namespace kw::e2e {
namespace {

QByteArray Contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Ini(const QTemporaryDir& dir) { return dir.filePath("Kelpwind10.ini"); }

// The placement the close keeps, in the run's own settings directory.
QString MainLeft(const QTemporaryDir& dir) {
    QSettings s(dir.filePath("settings/Kelpwind/Kelpwind.conf"), QSettings::IniFormat);
    return s.value("Settings/MainLeft").toString();
}

class ProgramCloseSignals : public ::testing::Test {
  protected:
    void SetUp() override { EnsureApp(); }
};

TEST_F(ProgramCloseSignals, EachSignalClosesTheProgramWithTheExitSave) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE("signal " + std::to_string(signal));
        QTemporaryDir dir;
        Scenario s;
        const quint16 port = s.ServeTcp();
        ASSERT_TRUE(s.Write(dir.path()));

        ProgramRun run(dir.path());
        LineClient client;
        ASSERT_TRUE(client.Connect(port, run)) << run.Output();
        // Listening, it has started: its handlers are in place before.
        ASSERT_TRUE(run.Catches(signal)) << "the program leaves the signal to its default action";
        // Whatever is in the file now comes from the exit save.
        ASSERT_TRUE(QFile::remove(Ini(dir)));
        ASSERT_TRUE(MainLeft(dir).isEmpty());

        run.Signal(signal);
        ASSERT_TRUE(run.WaitForEnd(kUntilTheRunEnds)) << run.Output();
        EXPECT_TRUE(run.EndedNormally()) << run.Output();
        // A whole configuration, the session's channel in it, and the
        // placement: the main window closed as File Exit closes it (the
        // shell tests compare the file with File Exit's own).
        ASSERT_TRUE(QFileInfo::exists(Ini(dir)));
        test::RecordingHost host;
        const auto saved = ReadBack(Ini(dir), host);
        EXPECT_TRUE(saved->SaveSetupAtExit) << "read whole";
        EXPECT_EQ(saved->CommType, CommKind::TCPServer);
        EXPECT_EQ(saved->TCPPort, port);
        EXPECT_FALSE(MainLeft(dir).isEmpty());
    }
}

TEST_F(ProgramCloseSignals, ABoxOpenAtStartIsClosedAndADamagedFileIsNotWrittenOver) {
    // Files the program reads only in part: it says so in a box and keeps
    // the file at exit.
    const std::pair<const char*, std::function<QByteArray(const QByteArray&)>> damages[] = {
        {"cut short", [](const QByteArray& t) { return t.left(t.size() / 2); }},
        // The objects are not read without it.
        {"without its version line", [](const QByteArray& t) { return t.mid(t.indexOf("\r\n") + 2); }},
        // The objects of the sections above it are not read.
        {"with its version line at the end",
         [](const QByteArray& t) {
             const qsizetype first = t.indexOf("\r\n") + 2;
             return t.mid(first) + t.left(first);
         }},
        {"with its version line before the own ship's section",
         [](const QByteArray& t) {
             const qsizetype first = t.indexOf("\r\n") + 2;
             QByteArray rest = t.mid(first);
             return rest.insert(rest.indexOf("\"REM AIS Vessels - Own ship\"\r\n"), t.left(first));
         }},
        // Every later item of the section moves by one.
        {"with an empty line inside a section",
         [](QByteArray t) {
             const QByteArray header = "\"REM AIS Vessels - Own ship\"\r\n";
             return t.insert(t.indexOf(header) + header.size(), "\r\n");
         }},
        // Its Class A count, which the sections before it hold as 3, reads as 0.
        {"with the special manoeuvre section's count and values emptied",
         [](const QByteArray& t) {
             return QByteArray::fromStdString(test::SpecialManoeuvreEmptied(t.toStdString()));
         }},
        // The copy would be saved in the first one's place.
        {"with a copy of \"REM AIS Vessels\" at the end",
         [](const QByteArray& t) {
             return QByteArray::fromStdString(test::VesselsCopied(t.toStdString(), test::CopyAt::End));
         }},
        {"with a copy of \"REM AIS Vessels\" right after it",
         [](const QByteArray& t) {
             return QByteArray::fromStdString(
                 test::VesselsCopied(t.toStdString(), test::CopyAt::AfterTheSection));
         }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        Scenario s;
        ASSERT_TRUE(s.Write(dir.path()));
        const QByteArray damaged = damage(Contents(Ini(dir)));
        {
            QFile f(Ini(dir));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(damaged), damaged.size());
        }

        ProgramRun run(dir.path());
        ASSERT_TRUE(WaitUntil([&] { return run.Catches(SIGTERM) || !run.Running(); }, kUntilTheRunEnds))
            << run.Output();
        run.Signal(SIGTERM);
        ASSERT_TRUE(run.WaitForEnd(kUntilTheRunEnds)) << run.Output();
        EXPECT_TRUE(run.EndedNormally()) << run.Output();
        EXPECT_EQ(Contents(Ini(dir)), damaged);
        EXPECT_FALSE(MainLeft(dir).isEmpty()) << "the main window closed as File Exit closes it";
    }
}

// The exit save cannot write the file (a directory stands in its place): the
// first signal's close shows the failure, on standard error too, and waits;
// a second signal ends the program, its box closed as the close box would.
TEST_F(ProgramCloseSignals, ASecondSignalEndsACloseWhoseSaveFailed) {
    for (const int second : {SIGTERM, SIGINT}) {
        SCOPED_TRACE("second signal " + std::to_string(second));
        QTemporaryDir dir;
        Scenario s;
        const quint16 port = s.ServeTcp();
        ASSERT_TRUE(s.Write(dir.path()));
        ProgramRun run(dir.path());
        // Served, the program has read its file: the directory comes after.
        LineClient client;
        ASSERT_TRUE(client.Connect(port, run)) << run.Output();
        ASSERT_TRUE(WaitUntil([&] { return run.Catches(SIGTERM) || !run.Running(); }, kUntilTheRunEnds))
            << run.Output();
        ASSERT_TRUE(QFile::remove(Ini(dir)));
        ASSERT_TRUE(QDir(dir.path()).mkdir("Kelpwind10.ini"));

        run.Signal(SIGTERM);
        ASSERT_TRUE(WaitUntil(
            [&] {
                return run.Output().find("Setup file not stored!") != std::string::npos || !run.Running();
            },
            kUntilTheRunEnds))
            << run.Output();
        EXPECT_TRUE(run.Running()) << "the failure waits for a person";

        QElapsedTimer ending;
        ending.start();
        run.Signal(second);
        EXPECT_TRUE(run.WaitForEnd(5000)) << run.Output();
        EXPECT_LT(ending.elapsed(), 5000);
        EXPECT_TRUE(run.EndedNormally()) << run.Output();
        EXPECT_TRUE(QFileInfo(Ini(dir)).isDir());
    }
}

// Whether every thread of the process is stopped, as the system's table says.
bool Stopped(qint64 pid) {
    const QDir tasks(QString("/proc/%1/task").arg(pid));
    const QStringList ids = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return !ids.isEmpty() && std::all_of(ids.begin(), ids.end(), [&](const QString& id) {
        const QByteArray stat = Contents(tasks.filePath(id + "/stat"));
        // The state follows the command's closing parenthesis.
        return stat.mid(stat.lastIndexOf(')') + 2, 1) == "T";
    });
}

// A program that cannot answer (here stopped, so that both signals find the
// first one unread): a SIGTERM or SIGINT that comes while an earlier request
// to close has not been read ends it at once, by the signal's default action.
TEST_F(ProgramCloseSignals, ASecondSignalBeforeTheFirstIsReadEndsTheProgramAtOnce) {
    QTemporaryDir dir;
    Scenario s;
    ASSERT_TRUE(s.Write(dir.path()));
    ProgramRun run(dir.path());
    ASSERT_TRUE(WaitUntil([&] { return (run.Catches(SIGTERM) && run.Catches(SIGINT)) || !run.Running(); },
                          kUntilTheRunEnds))
        << run.Output();
    ASSERT_TRUE(QFile::remove(Ini(dir)));

    run.Signal(SIGSTOP);
    ASSERT_TRUE(WaitUntil([&] { return Stopped(run.Pid()) || !run.Running(); }, kUntilTheRunEnds));
    run.Signal(SIGTERM);
    run.Signal(SIGINT);
    run.Signal(SIGCONT);
    ASSERT_TRUE(run.WaitForEnd(kUntilTheRunEnds)) << run.Output();
    EXPECT_TRUE(run.EndingSignal() == SIGTERM || run.EndingSignal() == SIGINT) << run.Output();
    EXPECT_FALSE(QFileInfo::exists(Ini(dir))) << "no exit save";
}

}  // namespace
}  // namespace kw::e2e
