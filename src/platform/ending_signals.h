#pragma once

// The signals that ask a program to end: SIGTERM (kill, a system shutdown),
// SIGHUP (its terminal went away) and SIGINT (Ctrl+C in its terminal). Our
// program ends on them the ordinary way instead of dying on the spot, so that
// a report generator it runs is stopped with everything it started and the
// document it began is removed. POSIX systems only: on Windows these do
// nothing (there a running generator's job ends with our program anyway).

namespace qv {

// From now on, for as long as the application exists, such a signal ends the
// program; one the program was started with ignored (nohup, a background
// job's Ctrl+C) stays ignored. The signal's handler only writes the signal's
// number into a pipe; the event loop reads it and leaves every running event
// loop, nested ones included (QCoreApplication::exit with 128 + the
// signal's number), asking nothing: a report in progress stops its generator
// as "Отмена" does and removes what it began, a modal dialog that is open
// closes unanswered, a dialog opened after that closes at once, and
// QApplication::exec() returns. The application must exist.
void end_program_on_signals();

// The signal that is ending the program; 0 while none has arrived.
int ending_signal();

// The last step of a program that a signal ended: after the ordinary
// clean-up, it ends by that same signal (at its default action), as its
// parent expects of a program that the signal ended; nothing when no signal
// arrived. main() registers it with std::atexit before anything else, so that
// it runs after every other exit handler (the stop of the child programs
// included).
void end_by_ending_signal();

// For tests: the signals' previous handling back, the signal received
// forgotten.
void stop_ending_program_on_signals();

}  // namespace qv
