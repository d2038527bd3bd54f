#include "platform/processes.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QUrl>

namespace qv {
namespace {

ProcessRunner* installed_runner = nullptr;
Shell* installed_shell = nullptr;

}  // namespace

bool QtProcessRunner::run_and_wait(const QString& program, const QStringList& arguments) {
    QProcess process;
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
    process.start();
    if (!process.waitForStarted(-1)) return false;
    process.waitForFinished(-1);
    return process.exitStatus() == QProcess::NormalExit;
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
