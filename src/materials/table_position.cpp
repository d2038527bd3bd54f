/*
 * Turns a table position into a row index, or throws CalculationError with a Russian message
 * naming the table.
 */
#include "materials/table_position.h"

#include <string>

#include "materials/calculation_error.h"

namespace qv {

std::size_t checked_table_position(int position, std::size_t size, std::string_view table) {
    // The sign test comes first, so a negative position never reaches the unsigned cast, where −1
    // would become a huge index.
    if (position >= 0 && static_cast<std::size_t>(position) < size) {
        return static_cast<std::size_t>(position);
    }
    std::string message = "Таблица «";
    message += table;
    message += "»: ";
    if (position == -1) {
        message += "строка не выбрана.";
    } else {
        message += "нет строки с номером " + std::to_string(position) + " (допустимы номера от 0 до " +
                   std::to_string(static_cast<long long>(size) - 1) + ").";
    }
    message += " Выберите значение в списке заново.";
    throw CalculationError(message);
}

}  // namespace qv
