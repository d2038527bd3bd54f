/*
 * Runs a command's body inside a catch boundary and returns whether the body completed. Expected
 * exception types get their own message boxes. Memory, file-system and system-call failures, and
 * any other exception, become a generic error that names the command, with a Russian cause where
 * one can be built.
 */
#include "ui/commands/command_guard.h"

#include "analysis/beam_check_sp35.h"
#include "files/file_io.h"
#include "files/message_text.h"
#include "files/project_file_error.h"
#include "materials/calculation_error.h"
#include "platform/message_boxes.h"
#include "ui/widgets/numeric_input.h"

#include <exception>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>

namespace qv {
namespace {

void report_failure(const QString& command_name, const QString& cause) noexcept {
    try {
        QString text = QStringLiteral("Команда «%1» прервана из-за непредвиденной ошибки.").arg(command_name);
        if (!cause.isEmpty()) text += QStringLiteral("\n\n") + cause;
        message_boxes().show_error(text, QStringLiteral("Ошибка"));
    } catch (...) {
        // Nothing is left to tell the user with.
    }
}

// The failed file operation's reason in Russian words, with the file it
// concerns; the library's own text is English.
QString file_failure_text(const std::filesystem::filesystem_error& e) {
    // For example, a failure on a non-empty path1 gives the base text, the quoted path, a colon
    // and the system reason with a full stop; an empty path1 leaves the quoted path out.
    std::string text = "Ошибка при работе с файлом";
    if (!e.path1().empty()) text += " «" + path_text(e.path1()) + "»";
    text += ": " + with_full_stop(system_error_text(e.code()));
    return QString::fromStdString(text);
}

}  // namespace

bool run_command(const QString& command_name, const std::function<void()>& body) noexcept {
    try {
        try {
            body();
            // This is reached only when the body finished without throwing.
            return true;
        } catch (const FieldRefused&) {
        } catch (const FlatPlateNotApplicable& e) {
            message_boxes().show_warning(QString::fromUtf8(e.what()), QStringLiteral("Предупреждение!"));
        } catch (const CalculationError& e) {
            message_boxes().show_message(QString::fromUtf8(e.what()));
        } catch (const ProjectFileError& e) {
            message_boxes().show_error(QString::fromUtf8(e.what()), command_name);
        }
    } catch (const std::bad_alloc&) {
        report_failure(command_name, QStringLiteral("Недостаточно памяти."));
    } catch (const std::filesystem::filesystem_error& e) {
        // filesystem_error derives from system_error, so it is caught before it to keep the file
        // name in the message.
        report_failure(command_name, file_failure_text(e));
    } catch (const std::system_error& e) {
        QString cause = QString::fromStdString(with_full_stop(system_error_text(e.code())));
        // Capitalises the first character, so that the reason reads as its own sentence after the
        // blank line.
        cause[0] = cause[0].toUpper();
        report_failure(command_name, cause);
    } catch (const std::exception& e) {
        report_failure(command_name, QString::fromUtf8(e.what()));
    } catch (...) {
        report_failure(command_name, QString());
    }
    // Reached after every catch, including the silent FieldRefused one, so any exception makes the
    // result false.
    return false;
}

}  // namespace qv
