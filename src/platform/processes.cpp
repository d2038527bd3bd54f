#include "platform/processes.h"

#include "platform/installable.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProgressDialog>
#include <QTimer>
#include <QUrl>

#include "platform/child_program.h"

namespace qv {
namespace {

ChildProgram::NativeString native(const QString& text) {
#ifdef Q_OS_WIN
    return text.toStdWString();
#else
    return QFile::encodeName(text).toStdString();
#endif
}

// Starts the program; the system's reason, in words, when it cannot.
QString started(ChildProgram& child, const QString& program, const QStringList& arguments) {
    std::vector<ChildProgram::NativeString> native_arguments;
    native_arguments.reserve(static_cast<std::size_t>(arguments.size()));
    for (const QString& argument : arguments) native_arguments.push_back(native(argument));
    const int error = child.start(native(program), native_arguments);
    return error == 0 ? QString() : QString::fromStdString(start_error_text(error));
}

}  // namespace

ProcessRun QtProcessRunner::run_with_progress(const QString& program, const QStringList& arguments,
                                              const QString& caption, const QString& label) {
    ChildProgram child;
    const QString start_error = started(child, program, arguments);
    if (!start_error.isEmpty()) return {ProcessRun::Status::not_started, 0, start_error};

    // A busy indicator over the active window: its own event loop keeps every
    // window painted while the modality keeps the user from starting anything.
    QEventLoop wait;
    QProgressDialog progress(label, QStringLiteral("Отмена"), 0, 0, QApplication::activeWindow());
    progress.setWindowTitle(caption);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    QObject::connect(&progress, &QProgressDialog::canceled, &wait, &QEventLoop::quit);
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &wait, [&child, &wait] {
        if (child.ended()) wait.quit();
    });
    progress.show();
    poll.start();
    // The loop also ends when the application quits, a loop started after
    // that does not wait at all (QCoreApplication::exit() ends every loop):
    // the program is then stopped as by "Отмена".
    if (!child.ended()) wait.exec();
    poll.stop();
    progress.hide();

    if (!child.ended()) {
        child.stop();
        return {ProcessRun::Status::cancelled, 0, QString()};
    }
    if (child.end().abnormal) {
        return {ProcessRun::Status::crashed, 0, QString::fromStdString(abnormal_end_text(child.end()))};
    }
    return {ProcessRun::Status::finished, child.end().code, QString()};
}

bool QtShell::open_file(const QString& path) {
    // A local-file URL: the path is never taken for a link or a command.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtShell::open_link(const QString& url) {
    return QDesktopServices::openUrl(QUrl(url, QUrl::StrictMode));
}

ProcessRunner& process_runner() { return Installable<ProcessRunner, QtProcessRunner>::current(); }

ProcessRunner* set_process_runner(ProcessRunner* runner) {
    return Installable<ProcessRunner, QtProcessRunner>::install(runner);
}

Shell& shell() { return Installable<Shell, QtShell>::current(); }

Shell* set_shell(Shell* shell) { return Installable<Shell, QtShell>::install(shell); }

QString program_folder() {
    QString folder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    if (!folder.endsWith(QDir::separator())) folder += QDir::separator();
    return folder;
}

}  // namespace qv
