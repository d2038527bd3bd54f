/*
 * Lays out the stud rows along the span and computes one stud's design resistance for both codes.
 * Each connection constructor stores its inputs and calls layout_rows. layout_rows takes its rows
 * from plan_rows, which checks the span, spacings and counts first. On sheeting, the SP266 layout
 * adds a rib factor k to each row: one value for the end thirds and one for the middle third.
 */
#include "analysis/shear_connection.h"

#include <cmath>
#include <utility>

#include "materials/calculation_error.h"

namespace qv {
namespace {

// One row of the layout before the code's own fields are added.
struct PlannedRow {
    int st_num = 0;
    double x = 0;
    double x_left = 0;
    double x_right = 0;
    bool middle = false;  // in the middle third (takes the middle count and factor)
};

void check_span(double span) {
    if (!std::isfinite(span) || span <= 0) {
        throw CalculationError("Пролёт балки должен быть больше нуля.");
    }
}

void check_spacing(double spacing, const char* where) {
    // Written as !(spacing >= min) so that a NaN spacing is refused too; a spacing of at least 1
    // mm also keeps round(spacing) in spacing_count from being zero.
    if (!(spacing >= min_stud_spacing) || !std::isfinite(spacing)) {
        throw CalculationError(std::string("Шаг упоров ") + where +
                               " должен быть не меньше 1 мм. Измените шаг упоров.");
    }
}

void check_count(int count, const char* where) {
    if (count < 1 || count > 2) {
        throw CalculationError(std::string("Число упоров в ряду ") + where + " должно быть 1 или 2 (задано: " +
                               std::to_string(count) + "). Выберите число упоров заново.");
    }
}

// Spacings in a third T for a spacing s: the whole part of T/s when round(T)
// is a whole multiple of round(s), else one more.
double spacing_count(double third, double spacing) {
    // Example: T = 2000 and s = 500 give 2000 mod 500 = 0, which is exact, so trunc(4) = 4
    // spacings; T = 2100 leaves a remainder of 100, so trunc(4.2 + 1) = 5.
    const bool exact = std::fmod(std::round(third), std::round(spacing)) == 0.0;
    return std::trunc(third / spacing + (exact ? 0.0 : 1.0));
}

std::vector<PlannedRow> plan_rows(double span, double edge_dist, double middle_dist, int edge_count,
                                  int middle_count) {
    check_span(span);
    check_spacing(edge_dist, "в крайних третях пролёта");
    check_spacing(middle_dist, "в средней трети пролёта");
    check_count(edge_count, "в крайних третях пролёта");
    check_count(middle_count, "в средней трети пролёта");

    const double T = span / 3;
    const double p_e_count = spacing_count(T, edge_dist);
    const double p_m_count = spacing_count(T, middle_dist);
    // Checked on the double counts before the int casts below, so a tiny spacing on a long span is
    // refused before the cast; the bound is on the row count itself.
    if (!(2 * p_e_count + p_m_count + 1 <= max_stud_rows)) {
        throw CalculationError(too_many_stud_rows_message);
    }
    // A span so short that round(T) is 0 counts as exact and gives 0 spacings, which is caught
    // here.
    if (p_e_count < 1 || p_m_count < 1) {
        throw CalculationError("Пролёт балки слишком мал для расстановки упоров.");
    }
    const int p_e = static_cast<int>(p_e_count);
    const int p_m = static_cast<int>(p_m_count);
    // Half of each third's actual spacing, T/p_e or T/p_m, so each inner row takes the shear from
    // halfway to its neighbour on either side.
    const double h1 = (T / p_e) / 2;
    const double h2 = (T / p_m) / 2;

    std::vector<PlannedRow> rows;
    rows.reserve(static_cast<std::size_t>(2 * p_e + p_m + 1));
    // Worked: span 6000, edge 500 and middle 1000 give T = 2000, p_e = 4, p_m = 2 and 11 rows at
    // 0, 500, 1000, 1500, 2000, 3000, 4000, 4500, 5000, 5500, 6000, that is 2·p_e + p_m + 1. The
    // end rows have zones of zero width.
    rows.push_back({edge_count, 0.0, 0.0, 0.0, false});
    for (int i = 1; i < p_e; ++i) {
        const double x = i * T / p_e;
        rows.push_back({edge_count, x, x - h1, x + h1, false});
    }
    // The rows at T and 2T take the middle count, but their zones reach h1 into the end third and
    // h2 into the middle one, e.g. [1750, 2500] at T = 2000.
    rows.push_back({middle_count, T, T - h1, T + h2, true});
    for (int j = 1; j < p_m; ++j) {
        const double x = T + j * T / p_m;
        rows.push_back({middle_count, x, x - h2, x + h2, true});
    }
    rows.push_back({middle_count, 2 * T, 2 * T - h2, 2 * T + h1, true});
    for (int i = 1; i < p_e; ++i) {
        const double x = 2 * T + i * T / p_e;
        rows.push_back({edge_count, x, x - h1, x + h1, false});
    }
    rows.push_back({edge_count, span, span, span, false});
    return rows;
}

}  // namespace

double stud_design_resistance(double d, double h, double R_y, double R_b, double m) {
    const double ratio = h / d;
    // Example: d = 19 and h = 100 give h/d ≈ 5.3, which is above 4.2, so t = d = 19.
    const double t = (ratio > 2.5 && ratio <= 4.2) ? 0.24 * h : d;
    const double P1 = (t / 10) * (d / 10) * std::sqrt(10 * R_b) * 1000;
    const double P2 = 0.063 * (d / 10) * (d / 10) * m * R_y * 1000;
    return P1 <= P2 ? P1 : P2;
}

StudResistanceSP266::StudResistanceSP266(std::string part_number, double d, double h, double R_y, double R_b,
                                         double m)
    : part_number(std::move(part_number)),
      diameter(d),
      height(h),
      yield_strength(R_y),
      P_rd(stud_design_resistance(d, h, R_y, R_b, m)) {}

StudResistanceSP35::StudResistanceSP35(std::string part_number, double d, double h, double R_y, double R_b,
                                       double m)
    : part_number(std::move(part_number)),
      diameter(d),
      height(h),
      yield_strength(R_y),
      P_rd(stud_design_resistance(d, h, R_y, R_b, m)) {}

// on_sheeting reads `sheeting` before it is moved from; this holds because on_sheeting is declared
// before sheeting and so is initialised first.
ShearConnectionSP266::ShearConnectionSP266(const StudResistanceSP266& resistance, double span,
                                           double edge_studs_dist, double middle_studs_dist,
                                           int edge_stud_rows_count, int middle_stud_rows_count,
                                           bool are_several_edge_stud_per_corrugation,
                                           bool are_several_middle_stud_per_corrugation,
                                           std::optional<SheetingProfile> sheeting, bool is_wider_flange_up,
                                           bool is_oriented_along)
    : resistance(resistance),
      span(span),
      edge_studs_dist(edge_studs_dist),
      middle_studs_dist(middle_studs_dist),
      edge_stud_rows_count(edge_stud_rows_count),
      middle_stud_rows_count(middle_stud_rows_count),
      are_several_edge_stud_per_corrugation(are_several_edge_stud_per_corrugation),
      are_several_middle_stud_per_corrugation(are_several_middle_stud_per_corrugation),
      on_sheeting(sheeting.has_value()),
      sheeting(std::move(sheeting)),
      is_wider_flange_up(is_wider_flange_up),
      is_oriented_along(is_oriented_along) {
    // Runs last because the layout reads the members set above.
    layout_rows();
}

double ShearConnectionSP266::compute_rib_factor_k(double b0, double h_p, double h, bool is_oriented_along,
                                                  bool several) {
    const double h_sc = std::fmin(h, h_p + 75);
    // Negated so that a NaN height is refused as well. Example: h = 100 and h_p = 60 give h_sc =
    // min(100, 135) = 100, which is above 60.
    if (!(h_sc > h_p)) {
        throw CalculationError(
            "При равенстве высоты упора и настила, коэффициент k ф.(9.7а) или ф.(9.7б) равен нулю.\t\t\t"
            " Расчёт невозможен. Измените высоту упора и/или настила.");
    }
    double k = 0;
    if (is_oriented_along) {
        // Example along the beam: b0 = 150 and h_p = 60 give 2.5 ≥ 1.8, so k = 1; b0 = 90 gives
        // 1.5, so k = 0.6·90·40/3600 = 0.6.
        k = b0 / h_p >= 1.8 ? 1.0 : 0.6 * b0 * (h_sc - h_p) / (h_p * h_p);
    } else {
        const double n_r = several ? 2.0 : 1.0;
        k = (h_p >= 85 && b0 >= h_p) ? 1.0 : 0.7 * b0 * (h_sc - h_p) / (h_p * h_p * std::sqrt(n_r));
    }
    return std::fmin(std::fabs(k), 1.0);
}

void ShearConnectionSP266::layout_rows() {
    const std::vector<PlannedRow> planned =
        plan_rows(span, edge_studs_dist, middle_studs_dist, edge_stud_rows_count, middle_stud_rows_count);
    // Without sheeting both factors stay 1. With sheeting the two differ only across the ribs,
    // where each third's several-studs flag sets n_r; along the ribs the flag is not used.
    double k_e = 1.0;
    double k_m = 1.0;
    if (sheeting) {
        const double b0 = sheeting->mean_rib_width(is_wider_flange_up);
        k_e = compute_rib_factor_k(b0, sheeting->height, resistance.height, is_oriented_along,
                                   are_several_edge_stud_per_corrugation);
        k_m = compute_rib_factor_k(b0, sheeting->height, resistance.height, is_oriented_along,
                                   are_several_middle_stud_per_corrugation);
    }
    rows.clear();
    rows.reserve(planned.size());
    int index = 0;
    for (const PlannedRow& p : planned) {
        // index counts from 0 in the order plan_rows returns, which is the order of x.
        rows.push_back({index++, p.st_num, p.x, p.x_left, p.x_right, p.middle ? k_m : k_e});
    }
}

ShearConnectionSP35::ShearConnectionSP35(const StudResistanceSP35& resistance, double span,
                                         double edge_studs_dist, double middle_studs_dist, int edge_stud_rows_count,
                                         int middle_stud_rows_count)
    : resistance(resistance),
      span(span),
      edge_studs_dist(edge_studs_dist),
      middle_studs_dist(middle_studs_dist),
      edge_stud_rows_count(edge_stud_rows_count),
      middle_stud_rows_count(middle_stud_rows_count) {
    layout_rows();
}

void ShearConnectionSP35::layout_rows() {
    const std::vector<PlannedRow> planned =
        plan_rows(span, edge_studs_dist, middle_studs_dist, edge_stud_rows_count, middle_stud_rows_count);
    rows.clear();
    rows.reserve(planned.size());
    int index = 0;
    for (const PlannedRow& p : planned) {
        rows.push_back({index++, p.st_num, p.x, p.x_left, p.x_right});
    }
}

}  // namespace qv
