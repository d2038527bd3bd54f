/*
 * Throws the refusals for a computed value that is not finite or a stud resistance that is not
 * positive.
 */
#include "analysis/results_common.h"

#include "analysis/number_text.h"
#include "materials/calculation_error.h"

namespace qv {

void throw_not_finite(std::string_view quantity, const double* x) {
    std::string message = "Расчёт невозможен: значение величины «" + std::string(quantity) + "»";
    // A null x leaves the position out of the message; a given x is printed with no decimals.
    if (x) message += " при x = " + format_fixed(*x, 0) + " мм";
    message +=
        " не является конечным числом. Проверьте исходные данные: нагрузки, коэффициенты, характеристики "
        "материалов и размеры сечений так велики или так малы, что расчёт выходит за пределы представимых чисел.";
    throw CalculationError(message);
}

// The bitwise test runs first; only on failure does the loop look for the name, throwing at the
// first non-finite column of each impact in turn: moment, shear, reaction, deflection.
void require_finite_forces(const SectionForces& f, double x) {
    if (all_finite(f)) return;
    for (int i = 0; i < impact_count; ++i) {
        const auto impact = static_cast<Impact>(i);
        const std::string action = impact_name(impact);
        require_finite(f.moment(impact), "изгибающий момент M_" + action, x);
        require_finite(f.shear(impact), "поперечная сила Q_" + action, x);
        require_finite(f.reaction(impact), "опорная реакция R_" + action, x);
        require_finite(f.deflection(impact), "прогиб f_" + action, x);
    }
}

void require_positive_stud_resistance(double P_rd) {
    // NaN fails P_rd > 0 and infinity fails isfinite, so both reach the throw.
    if (P_rd > 0 && std::isfinite(P_rd)) return;
    throw CalculationError("Несущая способность упора P_rd = " + format_fixed(P_rd, 2) +
                           " Н не больше нуля: проверьте предел текучести и коэффициент условий работы упора "
                           "и класс бетона.");
}

}  // namespace qv
