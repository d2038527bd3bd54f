#include "ui/command_guard.h"

#include "analysis/beam_check_sp35.h"
#include "files/project_file_error.h"
#include "materials/calculation_error.h"
#include "platform/message_boxes.h"
#include "ui/numeric_input.h"

#include <exception>

namespace qv {
namespace {

const QString error_caption = QStringLiteral("Ошибка");

void report_failure(const QString& command, const QString& reason) {
    QString text = QStringLiteral("Команда \"") + command + QStringLiteral("\" не выполнена.");
    if (!reason.isEmpty()) text += QStringLiteral("\n") + reason;
    message_boxes().show_error(text, error_caption);
}

}  // namespace

bool run_command(const QString& command, const std::function<void()>& body) {
    try {
        body();
        return true;
    } catch (const FieldRefused&) {
        // The check has already shown its message.
    } catch (const FlatPlateNotApplicable& e) {
        message_boxes().show_warning(QString::fromUtf8(e.what()), QStringLiteral("Предупреждение!"));
    } catch (const CalculationError& e) {
        message_boxes().show_message(QString::fromUtf8(e.what()));
    } catch (const ProjectFileError& e) {
        message_boxes().show_error(QString::fromUtf8(e.what()), error_caption);
    } catch (const std::exception& e) {
        report_failure(command, QString::fromUtf8(e.what()));
    } catch (...) {
        report_failure(command, QString());
    }
    return false;
}

}  // namespace qv
