// The program's entry point: the application, the ten windows in their
// order, and the project named on the command line.
#include <QApplication>
#include <QMessageBox>

#include <exception>
#include <string>

#include "analysis/number_text.h"
#include "platform/locale_text.h"
#include "platform/qt_texts.h"
#include "platform/settings_store.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/program_windows.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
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
        return QApplication::exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Quorvel"),
                              QStringLiteral("Программа остановлена из-за ошибки:\n") + QString::fromUtf8(e.what()));
    } catch (...) {
        QMessageBox::critical(nullptr, QStringLiteral("Quorvel"), QStringLiteral("Программа остановлена из-за ошибки."));
    }
    return 1;
}
