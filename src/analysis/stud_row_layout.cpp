/*
 * Lays out stud rows along a span in three zones: each end third gets evenly spaced rows from the
 * edge distance up to and including its third point, and the middle third gets rows strictly
 * between the two third points. linspace builds every zone's points, and the constructor joins
 * them in ascending order, recording how many rows fall in an end third and in the middle.
 */
#include "analysis/stud_row_layout.h"

#include <cmath>

#include "analysis/shear_connection.h"
#include "materials/calculation_error.h"

namespace qv {

std::vector<double> linspace(double a, double b, int n, bool include_a, bool include_b) {
    std::vector<double> out;
    out.reserve(static_cast<std::size_t>(n > 1 ? n + 1 : 2));
    if (include_a) out.push_back(a);
    // Each interior point is computed from a directly rather than by adding steps, so rounding
    // does not build up; a = 0, b = 1, n = 4 gives 0.25, 0.5, 0.75.
    for (int i = 1; i < n; ++i) out.push_back(a + i * (b - a) / n);
    if (include_b) out.push_back(b);
    return out;
}

StudRowLayout::StudRowLayout(double span, double edge_distance, double edge_studs_dist, double middle_studs_dist,
                             int studs_per_end_row, int studs_per_middle_row)
    : studs_per_middle_row(studs_per_middle_row), studs_per_end_row(studs_per_end_row) {
    if (!std::isfinite(span) || !std::isfinite(edge_distance) || !std::isfinite(edge_studs_dist) ||
        !std::isfinite(middle_studs_dist) || !(edge_studs_dist > 0) || !(middle_studs_dist > 0)) {
        throw CalculationError("Шаг упоров и пролёт балки должны быть конечными положительными числами.");
    }
    const double T = span / 3;
    const double T2 = 2 * span / 3;
    if (!(span > 0) || T - edge_distance < 0) throw CalculationError("Пролёт балки слишком мал для расстановки упоров.");

    // Counted in double first, so that a tiny spacing is refused before
    // anything is built.
    const double p_e = std::ceil((T - edge_distance) / edge_studs_dist);
    const double p_m = std::ceil((T2 - T) / middle_studs_dist);
    // The negated ≤ also refuses an infinite count from a vanishingly small spacing; s_m 600 in
    // the example gives p_m 5 and 2·11 + 4 = 26 rows.
    if (!(2 * (p_e + 1) + p_m - 1 <= max_stud_rows)) {
        throw CalculationError(too_many_stud_rows_message);
    }
    const int n_e = static_cast<int>(p_e);
    const int n_m = static_cast<int>(p_m);

    positions = linspace(edge_distance, T, n_e, true, true);
    const std::vector<double> middle = linspace(T, T2, n_m, false, false);
    positions.insert(positions.end(), middle.begin(), middle.end());
    const std::vector<double> right = linspace(T2, span - edge_distance, n_e, true, true);
    positions.insert(positions.end(), right.begin(), right.end());

    // Both third points belong to the end thirds, so the middle third holds one row fewer than its
    // spacings.
    end_third_rows = n_e + 1;
    middle_third_rows = n_m - 1;
}

}  // namespace qv
