#include "platform/ending_signals.h"
#include "platform/qt_printers.h"

#include <gtest/gtest.h>

#include <csignal>

#ifndef Q_OS_WIN
#include <signal.h>

namespace qv {
namespace {

struct sigaction action_of(int signal) {
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    return action;
}

// A signal the program was started with ignored (nohup, a background job's
// Ctrl+C) stays ignored; the others are caught while the handling lasts and
// have their earlier handling back after it.
TEST(EndingSignals, AreCaughtUnlessIgnoredAtStart) {
    const struct sigaction hangup_before = action_of(SIGHUP);
    const struct sigaction terminate_before = action_of(SIGTERM);
    std::signal(SIGHUP, SIG_IGN);
    end_program_on_signals();
    EXPECT_EQ(action_of(SIGHUP).sa_handler, SIG_IGN);
    EXPECT_NE(action_of(SIGTERM).sa_handler, SIG_IGN);
    EXPECT_NE(action_of(SIGTERM).sa_handler, SIG_DFL);
    EXPECT_EQ(ending_signal(), 0);
    stop_ending_program_on_signals();
    EXPECT_EQ(action_of(SIGTERM).sa_handler, terminate_before.sa_handler);
    sigaction(SIGHUP, &hangup_before, nullptr);
}

}  // namespace
}  // namespace qv
#endif
