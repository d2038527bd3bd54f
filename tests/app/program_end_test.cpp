#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <string>

#include "platform/qt_printers.h"

#ifndef _WIN32
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Whether the process has a handler of its own for the signal (the "SigCgt"
// mask of /proc/<pid>/status, Linux).
bool catches(pid_t pid, int signal) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (!line.startsWith("SigCgt:")) continue;
        bool ok = false;
        const qulonglong mask = line.mid(7).trimmed().toULongLong(&ok, 16);
        return ok && (mask >> (signal - 1) & 1u) != 0;
    }
    return false;
}

// The list the program finds: one project, the other four values missing.
const QByteArray found_settings = "[Quorvel_v_2.1]\nMRU1=/p/a.json\n";

// The program started as from a terminal, offscreen, with its settings in a
// folder of the test's own.
class ProgramEnd : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(config_home.path()).mkpath(QStringLiteral("Quorvel")));
        QFile settings(settings_file());
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        ASSERT_EQ(settings.write(found_settings), found_settings.size());
        settings.close();

        const std::string config = "XDG_CONFIG_HOME=" + config_home.path().toStdString();
        std::vector<std::string> environment = {config, "QT_QPA_PLATFORM=offscreen"};
        for (char** variable = environ; *variable != nullptr; ++variable) {
            const std::string text = *variable;
            if (!text.starts_with("XDG_CONFIG_HOME=") && !text.starts_with("QT_QPA_PLATFORM=")) {
                environment.push_back(text);
            }
        }
        std::vector<char*> envp;
        for (std::string& text : environment) envp.push_back(text.data());
        envp.push_back(nullptr);
        char program[] = QUORVEL_PROGRAM;
        char* argv[] = {program, nullptr};
        // As a terminal starts it: no signal ignored or blocked.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        sigset_t signal_set;
        sigemptyset(&signal_set);
        posix_spawnattr_setsigmask(&attributes, &signal_set);
        sigfillset(&signal_set);
        posix_spawnattr_setsigdefault(&attributes, &signal_set);
        ASSERT_EQ(posix_spawn(&pid, program, nullptr, &attributes, argv, envp.data()), 0);
        posix_spawnattr_destroy(&attributes);
    }

    void TearDown() override {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

    // The program's wait status once it has ended; false when it is still
    // running after `milliseconds`.
    bool ended_within(int milliseconds, int& status) {
        const QDeadlineTimer deadline(milliseconds);
        for (;;) {
            const pid_t got = waitpid(pid, &status, WNOHANG);
            if (got == pid) {
                pid = 0;
                return true;
            }
            if (got < 0 || deadline.hasExpired()) return false;
            QThread::msleep(10);
        }
    }

    QString settings_file() const { return config_home.filePath(QStringLiteral("Quorvel/Quorvel_v_2.1.conf")); }

    QTemporaryDir config_home;
    pid_t pid = 0;
};

// SIGTERM, SIGHUP and SIGINT end the program the ordinary way: it asks
// nothing (the default project counts as changed, so closing its window
// would ask whether to save it), its windows are destroyed (the main window
// saves the recent-files list, here with the four values it read as empty),
// and it ends by that same signal.
TEST_P(ProgramEnd, ASignalEndsTheProgramTheOrdinaryWay) {
    const int number = GetParam();
    const QDeadlineTimer deadline(30000);
    while (!catches(pid, number) && !deadline.hasExpired()) QThread::msleep(10);
    ASSERT_TRUE(catches(pid, number)) << "the program never caught the signal";
    ASSERT_EQ(kill(pid, number), 0);

    int status = 0;
    ASSERT_TRUE(ended_within(20000, status)) << "the program did not end";
    EXPECT_TRUE(WIFSIGNALED(status)) << "exit code " << WEXITSTATUS(status);
    if (WIFSIGNALED(status)) {
        EXPECT_EQ(WTERMSIG(status), number);
    }
    QFile settings(settings_file());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_EQ(settings.readAll(), "[Quorvel_v_2.1]\nMRU1=/p/a.json\nMRU2=\nMRU3=\nMRU4=\nMRU5=\n");
}

INSTANTIATE_TEST_SUITE_P(Signals, ProgramEnd, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM  ? "SIGTERM"
                                                : info.param == SIGHUP ? "SIGHUP"
                                                                       : "SIGINT");
                         });

}  // namespace
#endif
