#pragma once

#include <QString>
#include <QStringList>

// Starting other programs and opening documents with the user's applications,
// behind interfaces that tests replace with recording fakes.

namespace qv {

// How a run with a progress dialog ended.
struct ProcessRun {
    enum class Status {
        not_started,  // the program could not be started (missing, not executable, …)
        finished,     // it ended by itself; see exit_code
        crashed,      // it ended abnormally (killed by a signal, crashed)
        cancelled,    // "Отмена" was pressed, or our program is ending: the program was stopped
    };
    Status status = Status::not_started;
    int exit_code = 0;  // the program's exit code when finished
    // In Russian words: why it was not started ("нет прав на запуск этого
    // файла"), or how it crashed ("процесс завершён сигналом 9 (…)").
    QString error_text;
};

class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;
    // Starts `program` (a full path) with `arguments`, each handed over as
    // one argument exactly as given (no shell, nothing re-split or
    // interpreted), without a console window and without the caller's
    // standard streams, in the caller's environment and current folder; then
    // waits, with no time limit, until it ends, while a modal progress dialog
    // (window title `caption`, text `label`, button "Отмена") keeps the
    // program's windows painted and blocks their input. The program leads a
    // process group (on Windows: a job) of its own: whatever it leaves
    // running when it ends is ended with it. "Отмена" stops the program and
    // every process it started at once, and so does the end of every event
    // loop (QCoreApplication::exit(), as when our program is ending).
    virtual ProcessRun run_with_progress(const QString& program, const QStringList& arguments,
                                         const QString& caption, const QString& label) = 0;
};

class QtProcessRunner final : public ProcessRunner {
public:
    ProcessRun run_with_progress(const QString& program, const QStringList& arguments, const QString& caption,
                                 const QString& label) override;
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
