#include "analysis/results_common.h"

#include "analysis/number_text.h"
#include "materials/calculation_error.h"

namespace qv {

std::string results_grid_position(double x) { return format_fixed(x, 0); }

std::string results_grid_ratio(double ratio) { return format_fixed(ratio, 2); }

double require_finite(double value, std::string_view quantity, double x) {
    if (std::isfinite(value)) return value;
    throw CalculationError("Расчёт невозможен: значение величины «" + std::string(quantity) + "» при x = " +
                           format_fixed(x, 0) +
                           " мм не является конечным числом (деление на ноль). Проверьте коэффициенты условий "
                           "работы, прочность материалов и размеры сечений.");
}

}  // namespace qv
