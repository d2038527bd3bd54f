#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/geometry.h"
#include "analysis/stage_forces.h"

// What the results sets of both codes do alike: the governing sections and
// their values (what the main window's results grid shows), and the check that
// a computed value is finite.
//
// A section result of either code begins with `node` (SpanNode) and
// `stress_state`, then `forces` (SectionForces), and offers the ratios
// `i_section_ratio`, `ratio_shear` and `get_bending_ratio()`. A stud row
// result offers `coord_sr` and `st_rat`.

namespace qv {

// Throws CalculationError saying that `quantity` (at the position x in mm,
// when given) came out as a number that is not finite: an input so large or so
// small that the calculation overflows.
[[noreturn]] void throw_not_finite(std::string_view quantity, const double* x);

// Returns `value` when it is finite; otherwise throws as throw_not_finite.
inline double require_finite(double value, std::string_view quantity, double x) {
    if (!std::isfinite(value)) [[unlikely]] throw_not_finite(quantity, &x);
    return value;
}
inline double require_finite(double value, std::string_view quantity) {
    if (!std::isfinite(value)) [[unlikely]] throw_not_finite(quantity, nullptr);
    return value;
}

// True when every value is finite; cheap enough to run on every result, so
// that the naming scan runs only when something is wrong. A double is not
// finite exactly when its eleven exponent bits are all set; adding one at the
// lowest exponent bit then carries into the sign bit. Integer operations
// without branches, which the compiler may combine freely.
template <class... Values>
bool all_finite(Values... values) {
    constexpr std::uint64_t exponent = 0x7FF0000000000000;
    constexpr std::uint64_t lowest_exponent_bit = 0x0010000000000000;
    const std::uint64_t carried = (((std::bit_cast<std::uint64_t>(values) & exponent) + lowest_exponent_bit) | ...);
    return (carried >> 63) == 0;
}

inline bool all_finite(const SectionForces& f) {
    return all_finite(f.M_1a, f.M_1b, f.M_2c, f.M_2d, f.M_total, f.Q_1a, f.Q_1b, f.Q_2c, f.Q_2d, f.Q_total, f.R_1a,
                      f.R_1b, f.R_2c, f.R_2d, f.R_total, f.f_1a, f.f_1b, f.f_2c, f.f_2d, f.f_total);
}

// The twenty force columns at x, each named when it is not finite.
void require_finite_forces(const SectionForces& forces, double x);

// Refuses a design resistance of one stud that is not a positive number (a
// yield strength, working-condition factor or concrete strength of 0).
void require_positive_stud_resistance(double P_rd);

// The first element with the largest key: an element replaces the candidate
// only when its key is strictly larger. nullptr for an empty list.
template <class T, class Key>
const T* find_first_largest(const std::vector<T>& items, Key key) {
    if (items.empty()) return nullptr;
    const T* best = &items.front();
    double best_key = key(*best);
    for (const T& item : items) {
        const double k = key(item);
        if (k > best_key) {
            best = &item;
            best_key = k;
        }
    }
    return best;
}

// The governing sections of a set: each the first section with the largest
// value of its ratio, as find_first_largest chooses; nullptr each for a set
// without section results. The rigid-plastic section only for a code that
// checks it (SP266).
template <class Result>
struct GoverningSections {
    const Result* erection = nullptr;       // i_section_ratio
    const Result* bending = nullptr;        // get_bending_ratio()
    const Result* shear = nullptr;          // ratio_shear
    const Result* rigid_plastic = nullptr;  // rigid_plastic_ratio
};

// A governing section (or stud row): its position along the span in mm and
// its utilisation ratio.
struct GoverningRatio {
    double x = 0;
    double ratio = 0;

    bool operator==(const GoverningRatio&) const = default;
};

// The governing section of the service bending check: its position in mm and
// its ratios of the upper and lower steel flanges and of the concrete.
struct GoverningBending {
    double x = 0;
    double upper_flange = 0;  // uf_ratio
    double lower_flange = 0;  // lf_ratio
    double concrete = 0;      // conc_ratio

    bool operator==(const GoverningBending&) const = default;
};

// What the governing sections of a set show: each check's position and
// ratios, taken from the section GoverningSections chooses. Each is empty for
// a set without section results; the rigid-plastic check only for a code that
// checks it (SP266).
struct GoverningValues {
    std::optional<GoverningRatio> erection;       // i_section_ratio
    std::optional<GoverningBending> bending;
    std::optional<GoverningRatio> rigid_plastic;  // rigid_plastic_ratio
    std::optional<GoverningRatio> shear;          // ratio_shear

    bool operator==(const GoverningValues&) const = default;
};

// The read operations of a results set over its `section_results` (a vector
// of `Result` in node order). Derived is the results set itself.
template <class Derived, class Result>
class SectionResultsReadout {
public:
    // Governing sections: the first of the largest ratios; nullptr for a set
    // without section results.
    const Result* find_governing_erection() const {
        return find_first_largest(results(), [](const Result& r) { return r.i_section_ratio; });
    }
    const Result* find_governing_bending() const {
        return find_first_largest(results(), [](const Result& r) { return r.get_bending_ratio(); });
    }
    const Result* find_governing_shear() const {
        return find_first_largest(results(), [](const Result& r) { return r.ratio_shear; });
    }

    // All governing sections in one pass over the section results: the same
    // sections the finders above give one by one.
    GoverningSections<Result> find_governing_sections() const {
        constexpr bool rigid_plastic = requires(const Result& r) { r.rigid_plastic_ratio; };
        GoverningSections<Result> g;
        const std::vector<Result>& items = results();
        if (items.empty()) return g;
        const Result& first = items.front();
        g.erection = g.bending = g.shear = &first;
        double erection = first.i_section_ratio;
        double bending = first.get_bending_ratio();
        double shear = first.ratio_shear;
        double plastic = 0;
        if constexpr (rigid_plastic) {
            g.rigid_plastic = &first;
            plastic = first.rigid_plastic_ratio;
        }
        for (const Result& r : items) {
            if (r.i_section_ratio > erection) {
                g.erection = &r;
                erection = r.i_section_ratio;
            }
            const double b = r.get_bending_ratio();
            if (b > bending) {
                g.bending = &r;
                bending = b;
            }
            if (r.ratio_shear > shear) {
                g.shear = &r;
                shear = r.ratio_shear;
            }
            if constexpr (rigid_plastic) {
                if (r.rigid_plastic_ratio > plastic) {
                    g.rigid_plastic = &r;
                    plastic = r.rigid_plastic_ratio;
                }
            }
        }
        return g;
    }

    // The positions and ratios of the governing sections (find_governing_sections).
    GoverningValues find_governing_values() const {
        const GoverningSections<Result> g = find_governing_sections();
        GoverningValues v;
        if (g.erection) v.erection = GoverningRatio{g.erection->node.x, g.erection->i_section_ratio};
        if (g.bending) {
            v.bending = GoverningBending{g.bending->node.x, g.bending->uf_ratio, g.bending->lf_ratio,
                                         g.bending->conc_ratio};
        }
        if constexpr (requires(const Result& r) { r.rigid_plastic_ratio; }) {
            if (g.rigid_plastic) {
                v.rigid_plastic = GoverningRatio{g.rigid_plastic->node.x, g.rigid_plastic->rigid_plastic_ratio};
            }
        }
        if (g.shear) v.shear = GoverningRatio{g.shear->node.x, g.shear->ratio_shear};
        return v;
    }

protected:
    const std::vector<Result>& results() const { return static_cast<const Derived&>(*this).section_results; }
};

// The most loaded stud row: the first of the largest |st_rat|; nullptr when
// there are no rows.
template <class Row>
const Row* find_critical_stud_row(const std::vector<Row>& rows) {
    return find_first_largest(rows, [](const Row& r) { return std::fabs(r.st_rat); });
}

// The position of the most loaded stud row and its ratio without sign (the
// row chosen by its magnitude); empty when there are no rows.
template <class Row>
std::optional<GoverningRatio> find_critical_stud_row_values(const std::vector<Row>& rows) {
    const Row* critical = find_critical_stud_row(rows);
    if (!critical) return std::nullopt;
    return GoverningRatio{critical->coord_sr, std::fabs(critical->st_rat)};
}

// The values both codes' section results hold, each named when it is not
// finite: the force columns, the slab stresses and the five ratios. Each code
// checks its own further values after these.
template <class Result>
void require_finite_common_values(const Result& r) {
    const double x = r.node.x;
    require_finite_forces(r.forces, x);
    require_finite(r.sigma_b, "напряжение в бетоне плиты σb", x);
    require_finite(r.sigma_s, "напряжение в арматуре плиты σs", x);
    require_finite(r.uf_ratio, "коэффициент использования верхнего пояса стального сечения", x);
    require_finite(r.lf_ratio, "коэффициент использования нижнего пояса стального сечения", x);
    require_finite(r.conc_ratio, "коэффициент использования железобетона", x);
    require_finite(r.ratio_shear, "коэффициент использования по поперечной силе", x);
    require_finite(r.i_section_ratio, "коэффициент использования стального сечения при монтаже", x);
}

// Throws CalculationError naming the first number of a stud check result
// (either code) that is not finite: the stud's resistance, the spacings and
// rows of the connection, the plotted shear flow, and every row result.
template <class StudResult>
void require_finite_stud_results(const StudResult& result) {
    const auto& connection = result.shear_connection;
    const auto& stud = connection.resistance;
    require_finite(stud.diameter, "диаметр упора");
    require_finite(stud.height, "высота упора");
    require_finite(stud.yield_strength, "предел текучести упора");
    require_finite(stud.P_rd, "несущая способность упора P_rd");
    require_finite(connection.span, "пролёт");
    require_finite(connection.edge_studs_dist, "шаг упоров в крайних третях");
    require_finite(connection.middle_studs_dist, "шаг упоров в средней трети");
    for (const auto& row : connection.rows) {
        require_finite(row.x, "координата ряда упоров");
        require_finite(row.x_left, "начало участка ряда упоров", row.x);
        require_finite(row.x_right, "конец участка ряда упоров", row.x);
        if constexpr (requires { row.k; }) require_finite(row.k, "коэффициент k ряда упоров", row.x);
    }
    for (std::size_t i = 0; i < result.shear_flow_values.size() && i < result.shear_flow_positions.size(); ++i) {
        const double x = require_finite(result.shear_flow_positions[i], "абсцисса эпюры сдвигающих усилий");
        require_finite(result.shear_flow_values[i], "сдвигающее погонное усилие", x);
    }
    for (const auto& row : result.row_results) {
        require_finite(row.coord_sr, "координата ряда упоров");
        require_finite(row.S_Ed_r, "сдвигающее усилие на ряд упоров S_Ed,r", row.coord_sr);
        if constexpr (requires { row.k; }) require_finite(row.k, "коэффициент k ряда упоров", row.coord_sr);
        require_finite(row.st_rat, "коэффициент использования ряда упоров", row.coord_sr);
    }
}

// A stud check's result, either code: every row of `connection` checked by
// `check_row` (row, connection) in row order, and the plotted ordinates of
// `flow`. Refused when the stud resists nothing or a number is not finite.
template <class StudResult, class Connection, class Flow, class CheckRow>
StudResult assemble_stud_result(Connection connection, const Flow& flow, CheckRow check_row) {
    StudResult result;
    result.shear_connection = std::move(connection);
    require_positive_stud_resistance(result.shear_connection.resistance.P_rd);
    result.row_results.reserve(result.shear_connection.rows.size());
    for (const auto& row : result.shear_connection.rows) {
        result.row_results.push_back(check_row(row, result.shear_connection));
    }
    result.shear_flow_values = flow.values;
    result.shear_flow_positions = flow.positions;
    require_finite_stud_results(result);
    return result;
}

}  // namespace qv
