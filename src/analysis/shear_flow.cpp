#include "analysis/shear_flow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "analysis/number_text.h"
#include "analysis/results_common.h"
#include "materials/calculation_error.h"

namespace qv {
namespace {

// What the slab force of one combined section depends on.
struct SlabForceTerms {
    double n_s = 0;
    double n_b = 0;
    double W_b_red = 0;
    double R_s = 0;  // design strength of the bars
    double R_b = 0;  // design strength of the concrete
    double A_s = 0;  // both bar layers within the effective width
    double A_b = 0;  // b_eff·t_sl
    double b_eff = 0;
    double H_red = 0;
};

SlabForceTerms terms_sp266(const CombinedSectionSP266& section) {
    const GeneralConcreteSection& slab = section.concrete_section();
    return {section.n_s,
            section.n_b,
            section.W_b_red,
            section.get_rebar_strength(),
            section.concrete_material.R_bn / section.concrete_material.gamma_b,
            section.get_rebar_area(),
            slab.area(),
            slab.effective_width(),
            section.H_red};
}

SlabForceTerms terms_sp35(const CombinedSectionSP35& section) {
    const GeneralConcreteSection& slab = section.concrete_section();
    return {section.n_s,
            section.n_b,
            section.W_b_red,
            section.get_rebar_strength(),
            section.concrete_material.R_b,
            slab.rebar_area(),
            slab.area(),
            slab.effective_width(),
            section.H_red};
}

// The slab force under the second-stage moment at x: each material's stress
// from the transformed section, capped at its strength.
double slab_force(const StageForces& forces, const SlabForceTerms& t, double x) {
    const double M = forces.moment_2c(x) + forces.moment_2d(x);
    return std::min(t.R_s, M / (t.n_s * t.W_b_red)) * t.A_s + std::min(t.R_b, M / (t.n_b * t.W_b_red)) * t.A_b;
}

double increment(const StageForces& forces, const SlabForceTerms& t, double x_a, double x_b) {
    return slab_force(forces, t, x_b) - slab_force(forces, t, x_a);
}

ShearFlowDiagram build(const StageForces& forces, const SlabForceTerms& t, double L) {
    const double z = 0.36 * (t.b_eff + t.H_red);
    const double half = L / 2;
    if (!(z > 0) || !(z < half)) {
        throw CalculationError(
            "Длина концевого участка z = 0,36·(b_eff + H_red) = " + format_fixed(z, 0) +
            " мм не меньше половины пролёта (" + format_fixed(half, 0) +
            " мм): распределение сдвигающих усилий по длине балки построить нельзя. Увеличьте пролёт или уменьшите "
            "ширину или толщину плиты.");
    }

    ShearFlowDiagram d;
    d.positions = {0.0, z / 2, z + (half - z) / 2, half, half + (half - z) / 2, L - z / 2, L};
    const double x1 = d.positions[1];
    const double x2 = d.positions[2];
    const double x4 = d.positions[4];
    const double x5 = d.positions[5];

    // The 1.15 applies to the end zone only.
    const double q1 = require_finite(1.15 * increment(forces, t, 0.0, z) / z, "сдвигающее погонное усилие q1", x1);
    const double q2 = require_finite(increment(forces, t, z, half) / (half - z), "сдвигающее погонное усилие q2", x2);
    d.values = {0.0, q1, q2, 0.0, -q2, -q1, 0.0};

    const double s1 = q1 / (z / 2);
    const double s2 = (q2 - q1) / (x2 - x1);
    const double s3 = -q2 / ((half - z) / 2);
    d.pieces = {
        {{0.0, x1}, {s1, 0.0}},
        {{x1, x2}, {s2, q2 - s2 * x2}},
        {{x2, half}, {s3, -s3 * L / 2}},
        {{half, x4}, {s3, -s3 * L / 2}},
        {{x4, x5}, {s2, -q2 - s2 * x4}},
        {{x5, L}, {s1, -s1 * L}},
    };
    return d;
}

}  // namespace

double ShearFlowDiagram::value_at(double x) const {
    for (const auto& [interval, piece] : pieces) {
        if (interval.first <= x && x < interval.second) return piece.value_at(x);
    }
    return 0.0;
}

namespace {

[[noreturn]] void throw_stretch_too_long() {
    throw CalculationError("Участок интегрирования сдвигающих усилий слишком длинный (более " +
                           format_fixed(ShearFlowDiagram::max_samples, 0) + " мм): проверьте пролёт и шаг упоров.");
}

// The sum over one piece stays out of line: inlined into the walk, whose map
// steps are calls, the running sum is kept in memory, and each sample then
// waits for it to be stored and loaded again (twice the time per sample).
#if defined(_MSC_VER)
#define QV_SAMPLE_LOOP __declspec(noinline)
#elif defined(__GNUC__)
#define QV_SAMPLE_LOOP __attribute__((noinline))
#else
#define QV_SAMPLE_LOOP
#endif

// Adds the piece's values at x, x + 1, … to `sum` while x is below both b
// and hi, at least once and at most `allowed` times; moves x past the last
// sample and returns how many were added.
QV_SAMPLE_LOOP std::int64_t add_piece_samples(const LinearPiece piece, double hi, double b, std::int64_t allowed,
                                              double& x, double& sum) {
    double point = x;
    double running = sum;
    std::int64_t taken = 0;
    do {
        running += piece.value_at(point);
        point += 1.0;
        ++taken;
    } while (b > point && point < hi && taken < allowed);
    x = point;
    sum = running;
    return taken;
}

#undef QV_SAMPLE_LOOP

}  // namespace

double ShearFlowDiagram::integrate(double a, double b) const {
    // The sample points only grow, so the pieces are walked in key order
    // rather than searched at every sample: a piece that ends at or before a
    // sample point ends before every later one, and once a piece holds a
    // point it is the first holder (in key order) of every later point below
    // its end, since the pieces before it start no later and have ended. Each
    // sample adds the same value, in the same order, as value_at would give.
    //
    // The count of samples also ends a stretch so far out that adding a
    // millimetre no longer moves the sample point: the sample beyond
    // max_samples throws before it is added.
    constexpr auto sample_limit = static_cast<std::int64_t>(max_samples);
    double sum = 0.0;
    std::int64_t samples = 0;
    auto first_open = pieces.begin();  // every piece before it has ended
    const auto end = pieces.end();
    double x = a + 0.5;
    while (b > x) {
        if (samples == sample_limit) throw_stretch_too_long();
        while (first_open != end && first_open->first.second <= x) ++first_open;
        auto holder = first_open;
        while (holder != end && !(holder->first.first <= x && x < holder->first.second)) ++holder;
        if (holder == end) {
            // No piece holds this point: the shear flow is 0 there.
            ++samples;
            sum += 0.0;
            x += 1.0;
            continue;
        }
        // Every sample below the piece's end, within the limit.
        const double hi = holder->first.second;
        samples += add_piece_samples(holder->second, hi, b, sample_limit - samples, x, sum);
    }
    return sum;
}

void check_stud_check_span(double span) {
    if (span <= max_stud_check_span) return;
    throw CalculationError("Проверка упоров невозможна: пролёт " + format_fixed(span, 0) +
                           " мм слишком велик (сдвигающие усилия суммируются по каждому миллиметру пролёта; "
                           "допускается пролёт не более " +
                           format_fixed(max_stud_check_span, 0) + " мм).");
}

double slab_force_increment_sp266(const StageForces& forces, const CombinedSectionSP266& section, double x_a,
                                  double x_b) {
    return increment(forces, terms_sp266(section), x_a, x_b);
}

double slab_force_increment_sp35(const StageForces& forces, const CombinedSectionSP35& section, double x_a,
                                 double x_b) {
    return increment(forces, terms_sp35(section), x_a, x_b);
}

ShearFlowDiagram build_shear_flow_sp266(const StageForces& forces, const CombinedSectionSP266& section,
                                        double span) {
    return build(forces, terms_sp266(section), span);
}

ShearFlowDiagram build_shear_flow_sp35(const StageForces& forces, const CombinedSectionSP35& section, double span) {
    return build(forces, terms_sp35(section), span);
}

}  // namespace qv
