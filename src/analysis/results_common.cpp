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

void require_positive_stud_resistance(double P_rd) {
    if (P_rd > 0 && std::isfinite(P_rd)) return;
    throw CalculationError("Несущая способность упора P_rd = " + format_fixed(P_rd, 2) +
                           " Н не больше нуля: проверьте предел текучести и коэффициент условий работы упора "
                           "и класс бетона.");
}

}  // namespace qv
