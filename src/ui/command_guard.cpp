#include "ui/command_guard.h"

#include "analysis/beam_check_sp35.h"
#include "materials/calculation_error.h"
#include "platform/message_boxes.h"
#include "ui/numeric_input.h"

#include <exception>

namespace qv {
namespace {

void report_failure(const QString& command, const QString& reason) {
    message_boxes().show_error(QStringLiteral("Команда «") + command + QStringLiteral("» не выполнена: ") + reason,
                               QStringLiteral("Ошибка"));
}

}  // namespace

void run_command(const QString& command, const std::function<void()>& body) {
    try {
        body();
    } catch (const FieldRefused&) {
        // The check has shown its message.
    } catch (const FlatPlateNotApplicable& e) {
        message_boxes().show_warning(QString::fromStdString(e.what()), QStringLiteral("Предупреждение!"));
    } catch (const CalculationError& e) {
        message_boxes().show_message(QString::fromStdString(e.what()));
    } catch (const std::exception& e) {
        report_failure(command, QString::fromStdString(e.what()));
    } catch (...) {
        report_failure(command, QStringLiteral("непредвиденная ошибка"));
    }
}

}  // namespace qv
