/*
 * Runs a command's body inside a catch boundary. Each expected exception type gets its own message
 * box, and any other exception becomes a generic error box that names the command.
 */
#include "ui/command_guard.h"

#include "analysis/beam_check_sp35.h"
#include "files/project_file_error.h"
#include "materials/calculation_error.h"
#include "platform/message_boxes.h"
#include "ui/numeric_input.h"

#include <exception>

namespace qv {
namespace {

// Adds the cause after a blank line only when one is known, and swallows any exception from
// showing the box so that nothing leaves this noexcept function.
void report_failure(const QString& command_name, const QString& cause) noexcept {
    try {
        QString text = QStringLiteral("Команда «%1» прервана из-за непредвиденной ошибки.").arg(command_name);
        if (!cause.isEmpty()) text += QStringLiteral("\n\n") + cause;
        message_boxes().show_error(text, QStringLiteral("Ошибка"));
    } catch (...) {
        // Nothing is left to tell the user with.
    }
}

}  // namespace

void run_command(const QString& command_name, const std::function<void()>& body) noexcept {
    try {
        // The inner try handles the expected types, and anything thrown there or by those handlers
        // (a failing message box, say) reaches the outer catches.
        try {
            body();
        } catch (const FieldRefused&) {
        } catch (const FlatPlateNotApplicable& e) {
            message_boxes().show_warning(QString::fromUtf8(e.what()), QStringLiteral("Предупреждение!"));
        } catch (const CalculationError& e) {
            message_boxes().show_message(QString::fromUtf8(e.what()));
        } catch (const ProjectFileError& e) {
            message_boxes().show_error(QString::fromUtf8(e.what()), command_name);
        }
    } catch (const std::exception& e) {
        report_failure(command_name, QString::fromUtf8(e.what()));
    } catch (...) {
        report_failure(command_name, QString());
    }
}

}  // namespace qv
