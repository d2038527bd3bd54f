#pragma once

#include <array>
#include <string>

#include "analysis/geometry.h"
#include "analysis/loads.h"

// Forces of the two construction stages. In the first stage the steel beam
// alone rests on its end supports and on 0..3 equally spaced temporary
// supports (props); in the second the props are removed and the composite
// beam spans simply between its ends.
//
// Units: x and L in mm, line loads N/mm, moments N·mm, forces N. A sagging
// moment is positive, the shear at x is the sum of the upward forces left of x,
// reactions are positive upward, deflections negative downward.

namespace qv {

// The actions, in the order of every result column.
enum Impact : int {
    impact_1a = 0,     // first stage with the erection load
    impact_1b = 1,     // first stage without the erection load
    impact_2c = 2,     // removal of the props: their 1b reactions as point loads
    impact_2d = 3,     // second-stage load on the simple span
    impact_total = 4,  // 1b + 2c + 2d
};
inline constexpr int impact_count = 5;

// "1a", "1b", "2c", "2d", "total": the endings of the report's keys.
std::string impact_name(Impact impact);
// The caption of the action in the main window's list.
std::string impact_caption(Impact impact);

// Reactions of the first-stage continuous beam, left to right: the left end,
// the props in order, the right end.
struct SupportReactions {
    std::array<double, 5> values{};
    int count = 0;

    double operator[](int i) const { return values[static_cast<std::size_t>(i)]; }
    int size() const { return count; }
};

// The twenty force columns of one calculation section.
struct SectionForces {
    double M_1a = 0, M_1b = 0, M_2c = 0, M_2d = 0, M_total = 0;  // N·mm
    double Q_1a = 0, Q_1b = 0, Q_2c = 0, Q_2d = 0, Q_total = 0;  // N
    double R_1a = 0, R_1b = 0, R_2c = 0, R_2d = 0, R_total = 0;  // N, 0 away from supports
    double f_1a = 0, f_1b = 0, f_2c = 0, f_2d = 0, f_total = 0;  // mm

    double moment(Impact impact) const;
    double shear(Impact impact) const;
    double reaction(Impact impact) const;
    double deflection(Impact impact) const;

    bool operator==(const SectionForces&) const = default;
};

// The forces of one calculation. The line loads and the first-stage reactions
// are the same at every section: the constructor works them out once, with
// the expressions the operations below would otherwise evaluate at each x.
class StageForces {
public:
    StageForces() = default;
    // Throws CalculationError for a number of props outside 0..3.
    StageForces(int propp_supps_count, double span, const BeamLoads& loads);

    int get_propp_supps_count() const { return propp_supps_count_; }
    double get_span() const { return span_; }
    const BeamLoads& get_loads() const { return loads_; }

    // Position of prop i (1..n).
    double prop_position(int i) const;

    // Reactions of the first-stage beam under a uniform q with n props: the
    // exact coefficients of a continuous beam of n + 1 equal spans. Throws
    // CalculationError for n outside 0..3.
    SupportReactions compute_reactions(double q, int n) const;
    double propped_moment(double x, double q, int n) const;
    // At a prop's own position the prop is not yet counted (value left of it).
    double propped_shear(double x, double q, int n) const;

    double moment_1a(double x) const;
    double moment_1b(double x) const;
    double moment_2c(double x) const;
    double moment_2d(double x) const;
    double moment_DL_II(double x) const;

    double shear_1a(double x) const;
    double shear_1b(double x) const;
    double shear_2c(double x) const;
    double shear_2d(double x) const;

    // By support number (0 left end, 1..n props, n + 1 right end).
    double reaction_1a(int support_no) const;
    double reaction_1b(int support_no) const;
    // Reactions of the simple span at either end.
    double reaction_simple_1b(int support_no) const;
    double reaction_2d(int support_no) const;

    // Deflection integrals E·I·f, N·mm³, under the normative loads.
    double deflection_1a(double x) const;
    double deflection_1b(double x) const;
    double deflection_2c(double x) const;
    double deflection_2d(double x) const;
    double deflection_DL_II(double x) const;

    // The twenty columns at a node. The first-stage deflections are divided by
    // the steel section's stiffness, the second-stage ones (and the permanent
    // part f_DL of 2d) by the composite stiffness; the total deflection holds
    // the permanent loads in full and the long-term part of the live load.
    SectionForces section_forces(const SpanNode& node, double stiffness_steel, double stiffness_combined) const;

private:
    // A uniform load with the first-stage reactions it gives.
    struct PropLoad {
        double q = 0;
        SupportReactions reactions;
    };

    PropLoad prop_load(double q) const;
    double propped_moment(double x, const PropLoad& load) const;
    double propped_shear(double x, const PropLoad& load) const;
    // The first-stage deflection integral of `load` on its props.
    double propped_deflection(double x, const PropLoad& load) const;

    int propp_supps_count_ = 0;
    double span_ = 0;
    BeamLoads loads_;

    // Worked out once by the constructor.
    std::array<double, 5> prop_positions_{};  // index i: prop i (1..n)
    PropLoad design_1a_;      // q_1a, factored first stage
    PropLoad design_1b_;      // q_1b, factored first-stage permanent load
    PropLoad normative_1a_;   // p_1a
    PropLoad normative_1b_;   // p_1b
    double design_2d_ = 0;    // q_2d
    double design_DL_II_ = 0;
    double normative_2d_ = 0;
    double normative_DL_II_ = 0;
};

}  // namespace qv
