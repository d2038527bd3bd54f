#pragma once

#include <QString>
#include <QStringList>

// Starting other programs and opening documents with the user's applications,
// behind interfaces that tests replace with recording fakes.

namespace qv {

class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;
    // Starts `program` with `arguments`, each handed over as one argument
    // exactly as given (no shell, nothing re-split or interpreted), without a
    // console window and without the caller's standard streams, in the
    // caller's environment and current folder; then waits, with no time
    // limit, until it ends. True when it started and ran to its end.
    virtual bool run_and_wait(const QString& program, const QStringList& arguments) = 0;
};

class QtProcessRunner final : public ProcessRunner {
public:
    bool run_and_wait(const QString& program, const QStringList& arguments) override;
};

class Shell {
public:
    virtual ~Shell() = default;
    // Opens a local file with the application the user has chosen for its type.
    virtual bool open_file(const QString& path) = 0;
    // Opens a link ("https://…", "mailto:…") with the user's application.
    virtual bool open_link(const QString& url) = 0;
};

class QtShell final : public Shell {
public:
    bool open_file(const QString& path) override;
    bool open_link(const QString& url) override;
};

ProcessRunner& process_runner();
// Installs `runner` (not owned) and returns the one it replaces; nullptr goes
// back to the Qt runner.
ProcessRunner* set_process_runner(ProcessRunner* runner);

Shell& shell();
// Installs `shell` (not owned) and returns the one it replaces; nullptr goes
// back to the Qt shell.
Shell* set_shell(Shell* shell);

// The folder of the running program's executable, with native separators and
// ending in a separator.
QString program_folder();

}  // namespace qv
