// The program's entry point: the application, the ten windows in their
// order, and the project named on the command line.
#include <QApplication>
#include <QMessageBox>

#include <cstdlib>
#include <exception>
#include <new>
#include <string>
#include <system_error>

#include "analysis/number_text.h"
#include "files/message_text.h"
#include "platform/ending_signals.h"
#include "platform/locale_text.h"
#include "platform/qt_texts.h"
#include "platform/settings_store.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/program_windows.h"

namespace {

void show_stop(const QString& cause) {
    // A program that a signal is ending asks and shows nothing more.
    if (qv::ending_signal() != 0) return;
    QString text = QStringLiteral("Программа остановлена из-за ошибки");
    text += cause.isEmpty() ? QStringLiteral(".") : QStringLiteral(":\n") + cause;
    QMessageBox::critical(nullptr, QStringLiteral("Quorvel"), text);
}

}  // namespace

int main(int argc, char* argv[]) {
    // Registered before anything else, so that it runs after every other
    // exit handler: a program that a signal ended, once it has cleaned up
    // the ordinary way, ends by that signal.
    std::atexit(&qv::end_by_ending_signal);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    // SIGTERM, SIGHUP and SIGINT end the program the ordinary way, asking
    // nothing: a running report generator is stopped and its document
    // removed, the windows are closed, and the exit status is that of the
    // signal (ending_signals.h).
    qv::end_program_on_signals();
    // The windows speak Russian whatever the system's language, Qt's own
    // texts (file dialogs, standard buttons) included where its translation
    // is installed.
    qv::use_russian_qt_texts();
    // The recent-files list, read and written by the main window.
    const qv::ProgramSettingsStore settings;
    try {
        // Numbers meant for people use the decimal separator of the user's
        // locale settings.
        qv::set_decimal_separator(qv::user_decimal_separator());
        qv::ProgramWindows windows;
        windows.main_window().set_startup_project_path(qv::startup_project_path(QApplication::arguments()));
        windows.main_window().show();
        // A signal taken while the showing ran an event loop of its own (a
        // message box) has ended every loop there was; exec() would start
        // afresh.
        if (const int signal = qv::ending_signal(); signal != 0) return 128 + signal;
        return QApplication::exec();
    } catch (const std::bad_alloc&) {
        show_stop(QStringLiteral("недостаточно памяти."));
    } catch (const std::system_error& e) {
        // The library's own text is English.
        show_stop(QString::fromStdString(qv::with_full_stop(qv::system_error_text(e.code()))));
    } catch (const std::exception& e) {
        show_stop(QString::fromUtf8(e.what()));
    } catch (...) {
        show_stop(QString());
    }
    if (const int signal = qv::ending_signal(); signal != 0) return 128 + signal;
    return 1;
}
