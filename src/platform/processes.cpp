#include "platform/processes.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QProgressDialog>
#include <QUrl>

namespace qv {
namespace {

ProcessRunner* installed_runner = nullptr;
Shell* installed_shell = nullptr;

// The program with its arguments, no console window, no standard streams of
// ours.
void prepare(QProcess& process, const QString& program, const QStringList& arguments) {
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
#ifdef Q_OS_WIN
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* args) {
        args->flags |= 0x08000000;  // CREATE_NO_WINDOW
    });
#endif
}

}  // namespace

bool QtProcessRunner::run_and_wait(const QString& program, const QStringList& arguments) {
    QProcess process;
    prepare(process, program, arguments);
    process.start();
    if (!process.waitForStarted(-1)) return false;
    process.waitForFinished(-1);
    return process.exitStatus() == QProcess::NormalExit;
}

ProcessRun QtProcessRunner::run_with_progress(const QString& program, const QStringList& arguments,
                                              const QString& caption, const QString& label) {
    QProcess process;
    prepare(process, program, arguments);
    QEventLoop wait;
    QObject::connect(&process, &QProcess::finished, &wait, &QEventLoop::quit);
    process.start();
    if (!process.waitForStarted(-1)) return {ProcessRun::Status::not_started, 0, process.errorString()};

    // A busy indicator over the active window: its own event loop keeps every
    // window painted while the modality keeps the user from starting anything.
    QProgressDialog progress(label, QStringLiteral("Отмена"), 0, 0, QApplication::activeWindow());
    progress.setWindowTitle(caption);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    QObject::connect(&progress, &QProgressDialog::canceled, &wait, &QEventLoop::quit);
    progress.show();
    if (process.state() != QProcess::NotRunning) wait.exec();
    progress.hide();

    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(-1);
        return {ProcessRun::Status::cancelled, 0, QString()};
    }
    if (process.exitStatus() == QProcess::CrashExit) return {ProcessRun::Status::crashed, 0, QString()};
    return {ProcessRun::Status::finished, process.exitCode(), QString()};
}

bool QtShell::open_file(const QString& path) {
    // A local-file URL: the path is never taken for a link or a command.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtShell::open_link(const QString& url) {
    return QDesktopServices::openUrl(QUrl(url, QUrl::StrictMode));
}

ProcessRunner& process_runner() {
    static QtProcessRunner qt_runner;
    return installed_runner ? *installed_runner : qt_runner;
}

ProcessRunner* set_process_runner(ProcessRunner* runner) {
    ProcessRunner* previous = installed_runner;
    installed_runner = runner;
    return previous;
}

Shell& shell() {
    static QtShell qt_shell;
    return installed_shell ? *installed_shell : qt_shell;
}

Shell* set_shell(Shell* shell) {
    Shell* previous = installed_shell;
    installed_shell = shell;
    return previous;
}

QString program_folder() {
    QString folder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    if (!folder.endsWith(QDir::separator())) folder += QDir::separator();
    return folder;
}

}  // namespace qv
