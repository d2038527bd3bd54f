#pragma once

#include <array>
#include <string>
#include <vector>

#include "analysis/beam_model.h"
#include "analysis/combined_section.h"
#include "analysis/geometry.h"
#include "analysis/loads.h"
#include "analysis/results_common.h"
#include "analysis/stage_forces.h"

// The SP266 strength check at every calculation section: the forces of all
// actions, the stresses in the slab from the long-term combined section, the
// stress state of the slab, and the utilisation ratios of the steel section
// during erection, of the steel flanges and the concrete in the final state, of
// the rigid-plastic resistance and of the web in shear.

namespace qv {

// Stress state of the slab: which of concrete and bars reached its strength.
enum SlabStressState : int {
    slab_elastic = 0,         // neither
    slab_concrete_limit = 1,  // the concrete only
    slab_both_limit = 2,      // both
    slab_bars_limit = 3,      // the bars only
};

// The outcome at one calculation section. The six ratios are absolute values.
struct SectionResultSP266 {
    SpanNode node;
    int stress_state = 0;
    SectionForces forces;     // the twenty force columns
    double sigma_b = 0;       // MPa, concrete of the slab
    double sigma_s = 0;       // MPa, slab reinforcement
    double sigma_bi = 0;      // MPa, self-equilibrated stresses of the loads
    double sigma_si = 0;
    double uf_ratio = 0;      // upper steel flange, final state
    double lf_ratio = 0;      // lower steel flange, final state
    double conc_ratio = 0;    // concrete strain (state 2 only, else 0)
    double rigid_plastic_ratio = 0;  // M_total / M_pl
    double ratio_shear = 0;   // web in shear, final state
    double i_section_ratio = 0;  // steel section alone during erection

    // The largest of the two flange ratios and the concrete ratio.
    double get_bending_ratio() const;

    bool operator==(const SectionResultSP266&) const = default;
};

// The results set of one SP266 run. Default-constructed it is the empty set
// kept before the first successful run: no sections, zero factors, and a
// combined section without steel or concrete. Movable, not copyable.
class BeamResultsSP266 : public SectionResultsReadout<BeamResultsSP266, SectionResultSP266> {
public:
    SystemGeometry geometry;
    BeamLoads loads;
    WorkingConditionFactors working_conditions;
    CombinedSectionSP266 combined_section;  // long-term
    std::vector<SectionResultSP266> section_results;  // one per node, in node order

    // The first section with the largest rigid-plastic ratio; nullptr when
    // there are no section results.
    const SectionResultSP266* find_governing_rigid_plastic() const;

    // Column 1 of the steel and concrete property grids (empty texts for the
    // empty set).
    std::array<std::string, 6> fill_steel_grid() const { return combined_section.fill_steel_grid(); }
    std::array<std::string, 4> fill_concrete_grid() const { return combined_section.fill_concrete_grid(); }
};

// Throw CalculationError naming the first quantity (and x where there is one)
// that is not a finite number: of one section result, and of a whole set (its
// geometry, loads, factors, combined section with its materials and sections,
// and every section result). A set made by a calculation passes
// (calculation.h); the report writer checks a set before it writes anything.
void require_finite_section_result(const SectionResultSP266& result);
void require_finite_results(const BeamResultsSP266& results);

// The strength check on the objects of one calculation (the model, which
// must outlive the check): reads the values that are the same at every
// section once and reuses them at every section.
class BeamCheckSP266 {
public:
    explicit BeamCheckSP266(const BeamModelSP266& model);

    // Checks every node of the model's geometry in order into
    // `section_results`, which is emptied first and keeps its storage. Throws
    // CalculationError when a number the sections share, or any number of a
    // section result, comes out not finite (the message names the first), so
    // the results hold finite numbers only; the model's set parts (geometry,
    // loads, factors, combined section) are checked before the first section.
    // After a throw `section_results` holds what was checked so far.
    void check_all_sections(std::vector<SectionResultSP266>& section_results) const;

    SectionResultSP266 check_section(const SpanNode& node) const;

    // The state for slab stresses σ_b, σ_s and the limits R_b·γ_bi, R_s·γ_si.
    static int classify_stress_state(double sigma_b, double sigma_s, double concrete_limit, double bars_limit);

private:
    // check_section into a result as a default-constructed one is, where the
    // section results keep it (no copy of each result).
    void check_section(const SpanNode& node, SectionResultSP266& result) const;

    // Values that are the same at every section.
    struct Constants {
        double R_y = 0, R_b = 0, R_s = 0;
        double gamma_c = 0, gamma_bi = 0, gamma_si = 0;
        double A_st = 0, A_w = 0, A_fu = 0, W_u = 0, W_l = 0;
        double A_b = 0, A_s = 0;
        double n_b = 0, n_s = 0, z_b = 0, W_b_red = 0, W_st_b = 0;
        double M_pl = 0, E_st = 0, epsilon_b_lim = 0;
        double stiffness_steel = 0;     // E_st·I_st
        double stiffness_combined = 0;  // n_b·E_b,eff·I_red
        double sigma_bi = 0, sigma_si = 0;
    };

    const BeamModelSP266& model_;
    Constants c_;
};

}  // namespace qv
