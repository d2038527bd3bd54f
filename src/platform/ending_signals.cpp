#include "platform/ending_signals.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>

#ifndef Q_OS_WIN
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>
#endif

namespace qv {
namespace {

int received_signal = 0;

#ifndef Q_OS_WIN

constexpr int caught_signals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int caught_count = static_cast<int>(sizeof caught_signals / sizeof caught_signals[0]);

// The pipe from the handler to the event loop. Made once and never closed: a
// handler running in another thread at any moment never writes to a closed
// (or reused) descriptor.
volatile std::sig_atomic_t handoff_input = -1;
int handoff_output = -1;

struct sigaction previous_actions[caught_count];
bool handler_installed[caught_count] = {};
QPointer<QSocketNotifier> notifier;

// The handler: only the signal's number into the pipe (write() is
// async-signal-safe). Should the pipe be full, numbers waiting in it end the
// program already.
void hand_over_signal(int signal) {
    const int saved_errno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    const int input = handoff_input;
    if (input >= 0) {
        const ssize_t written = write(input, &number, 1);
        (void)written;
    }
    errno = saved_errno;
}

bool make_handoff_pipe() {
    if (handoff_output >= 0) return true;
    int ends[2];
    if (pipe(ends) != 0) return false;
    for (const int end : ends) {
        // Not inherited by started programs; the handler never blocks.
        fcntl(end, F_SETFD, FD_CLOEXEC);
        fcntl(end, F_SETFL, fcntl(end, F_GETFL) | O_NONBLOCK);
    }
    handoff_output = ends[0];
    handoff_input = ends[1];
    return true;
}

// Empties the pipe; the first signal read is the one that ends the program.
void take_handed_signals() {
    unsigned char numbers[32];
    for (;;) {
        const ssize_t got = read(handoff_output, numbers, sizeof numbers);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        if (received_signal == 0) received_signal = numbers[0];
    }
}

void restore_previous_actions() {
    for (int i = 0; i < caught_count; ++i) {
        if (handler_installed[i]) sigaction(caught_signals[i], &previous_actions[i], nullptr);
        handler_installed[i] = false;
    }
}

#endif

}  // namespace

void end_program_on_signals() {
#ifndef Q_OS_WIN
    if (notifier || QCoreApplication::instance() == nullptr || !make_handoff_pipe()) return;
    notifier = new QSocketNotifier(handoff_output, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        take_handed_signals();
        if (received_signal != 0) QCoreApplication::exit(128 + received_signal);
    });
    // Once the application is gone nothing reads the pipe: a signal then
    // takes its default action again.
    QObject::connect(notifier, &QObject::destroyed, [] { restore_previous_actions(); });

    for (int i = 0; i < caught_count; ++i) {
        struct sigaction previous {};
        if (sigaction(caught_signals[i], nullptr, &previous) != 0) continue;
        if ((previous.sa_flags & SA_SIGINFO) == 0 && previous.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = &hand_over_signal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        if (sigaction(caught_signals[i], &action, nullptr) != 0) continue;
        previous_actions[i] = previous;
        handler_installed[i] = true;
    }
#endif
}

int ending_signal() { return received_signal; }

void end_by_ending_signal() {
#ifndef Q_OS_WIN
    if (received_signal == 0) return;
    std::fflush(nullptr);
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(received_signal, &action, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, received_signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(received_signal);
    // Not reached: the exit goes on with main()'s status, 128 + the signal.
#endif
}

void stop_ending_program_on_signals() {
#ifndef Q_OS_WIN
    restore_previous_actions();
    delete notifier.data();
    if (handoff_output >= 0) take_handed_signals();
#endif
    received_signal = 0;
}

}  // namespace qv
