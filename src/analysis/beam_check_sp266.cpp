/*
 * Checks the SP266 strength of the combined beam at every calculation section. The constructor
 * reduces the model to one set of design constants; check_all_sections then fills one result per
 * span node, in node order, through check_section. Each section gets its stage forces, its slab
 * stresses and stress state, and the utilisation ratios for the flanges, concrete, steel section
 * alone, rigid-plastic scheme and shear. A non-finite value is turned into a message naming its
 * quantity and section: the values shared by all sections are checked before the first one, and
 * each result as it is made.
 */
#include "analysis/beam_check_sp266.h"

#include <algorithm>
#include <cmath>

#include "analysis/finite_results.h"

namespace qv {

// ---------------------------------------------------------------- results

namespace {

// Every value check_section computes after the forces; the forces are tested on their own, before
// the stresses are worked out from them.
bool all_finite_after_forces(const SectionResultSP266& r) {
    return all_finite(r.sigma_b, r.sigma_s, r.sigma_bi, r.sigma_si, r.uf_ratio, r.lf_ratio, r.conc_ratio,
                      r.rigid_plastic_ratio, r.ratio_shear, r.i_section_ratio);
}

// One cheap pass over a result, so the slower naming checks run only when something is not finite.
bool all_finite_fields(const SectionResultSP266& r) { return all_finite(r.forces) && all_finite_after_forces(r); }

// What is the same at every section.
void require_finite_set(const SystemGeometry& geometry, const BeamLoads& loads,
                        const WorkingConditionFactors& working_conditions, const CombinedSectionSP266& section) {
    // Run once per set rather than per section, since these inputs do not vary along the span.
    require_finite_set_parts(geometry, loads, working_conditions);
    require_finite_combined_section(section);
}

}  // namespace

// Adds the SP266-only values to the common ones. It is called only once a value has already
// failed, so it names the culprit at section x.
void require_finite_section_result(const SectionResultSP266& r) {
    require_finite_common_values(r);
    const double x = r.node.x;
    require_finite(r.sigma_bi, "самоуравновешенное напряжение в бетоне σbi", x);
    require_finite(r.sigma_si, "самоуравновешенное напряжение в арматуре σsi", x);
    require_finite(r.rigid_plastic_ratio, "коэффициент использования по жёсткопластической схеме", x);
}

void require_finite_results(const BeamResultsSP266& results) {
    require_finite_set(results.geometry, results.loads, results.working_conditions, results.combined_section);
    for (const SectionResultSP266& r : results.section_results) {
        // A result that passes the fast test is skipped, so a set of finite results costs one pass
        // with no messages built.
        if (!all_finite_fields(r)) require_finite_section_result(r);
    }
}

double SectionResultSP266::get_bending_ratio() const {
    // The largest of the three absolute bending ratios: the flange or concrete check that governs
    // the section.
    return std::max({std::fabs(uf_ratio), std::fabs(lf_ratio), std::fabs(conc_ratio)});
}

const SectionResultSP266* BeamResultsSP266::find_governing_rigid_plastic() const {
    return find_first_largest(section_results, [](const SectionResultSP266& r) { return r.rigid_plastic_ratio; });
}

// ---------------------------------------------------------------- check

BeamCheckSP266::BeamCheckSP266(const BeamModelSP266& model) : model_(model) {
    const CombinedSectionSP266& combined_section = model.combined_section;
    const WorkingConditionFactors& working_conditions = model.working_conditions;
    const GeneralSteelSection& st = combined_section.steel_section();
    const GeneralConcreteSection& cs = combined_section.concrete_section();
    // Design strengths are the normative ones divided by the material factors. Every later ratio
    // is built from these constants, so each section repeats none of this work.
    c_.R_y = combined_section.steel_material.R_yn / combined_section.steel_material.gamma_m;
    c_.R_b = combined_section.concrete_material.R_bn / combined_section.concrete_material.gamma_b;
    c_.R_s = combined_section.get_rebar_strength();
    c_.gamma_c = working_conditions.gamma_c;
    c_.gamma_bi = working_conditions.gamma_bi;
    c_.gamma_si = working_conditions.gamma_si;
    c_.A_st = st.area();
    c_.A_w = st.web_area();
    c_.A_fu = st.upper_flange_area();
    c_.W_u = st.upper_section_modulus();
    c_.W_l = st.lower_section_modulus();
    c_.A_b = cs.area();
    c_.A_s = combined_section.get_rebar_area();
    c_.n_b = combined_section.n_b;
    c_.n_s = combined_section.n_s;
    c_.z_b = combined_section.z_b;
    c_.W_b_red = combined_section.W_b_red;
    c_.W_st_b = combined_section.W_st_b;
    c_.M_pl = combined_section.M_pl;
    c_.E_st = combined_section.steel_material.E_st;
    c_.epsilon_b_lim = combined_section.concrete_material.epsilon_b_lim;
    // Both bending stiffnesses are passed to section_forces at each section, so they are worked
    // out here once.
    c_.stiffness_steel = c_.E_st * st.moment_of_inertia();
    c_.stiffness_combined = combined_section.n_b * combined_section.E_b_eff * combined_section.I_red;
    c_.sigma_bi = model.loads.sigma_bi;
    c_.sigma_si = model.loads.sigma_si;
}

void BeamCheckSP266::check_all_sections(std::vector<SectionResultSP266>& section_results) const {
    // What every section uses first, so that a message names the cause; each
    // section result is checked as it is made.
    require_finite_set(model_.geometry, model_.loads, model_.working_conditions, model_.combined_section);
    const std::vector<SpanNode>& nodes = model_.geometry.get_nodes();
    // clear keeps the vector's capacity, so a reused vector is refilled without a new allocation.
    // emplace_back hands check_section a new element to fill in place, with no copy.
    section_results.clear();
    section_results.reserve(nodes.size());
    for (const SpanNode& node : nodes) check_section(node, section_results.emplace_back());
}

int BeamCheckSP266::classify_stress_state(double sigma_b, double sigma_s, double concrete_limit,
                                          double bars_limit) {
    // A stress equal to its limit counts as having reached it. With σb exactly at R_b·γbi and σs
    // below R_s·γsi, the state is slab_concrete_limit.
    if (sigma_b < concrete_limit && sigma_s < bars_limit) return slab_elastic;
    if (sigma_b >= concrete_limit && sigma_s < bars_limit) return slab_concrete_limit;
    if (sigma_b >= concrete_limit && sigma_s >= bars_limit) return slab_both_limit;
    // The only case left: σb below its limit and σs at or above its own.
    return slab_bars_limit;
}

SectionResultSP266 BeamCheckSP266::check_section(const SpanNode& node) const {
    SectionResultSP266 r;
    check_section(node, r);
    return r;
}

void BeamCheckSP266::check_section(const SpanNode& node, SectionResultSP266& r) const {
    const Constants& c = c_;
    const double x = node.x;
    r.node = node;
    r.forces = model_.stage_forces.section_forces(node, c.stiffness_steel, c.stiffness_combined);
    const SectionForces& f = r.forces;
    // The check that names the bad force runs only when the fast test fails.
    if (!all_finite(f)) [[unlikely]] require_finite_forces(f, x);

    // The moment the combined section carries, and the slab stresses under it.
    const double M_s = f.M_2c + f.M_2d;
    r.sigma_bi = c.sigma_bi;
    r.sigma_si = c.sigma_si;
    // Checked before the max(), which would turn a NaN into 0.
    const double sigma_b = require_finite(M_s / (c.n_b * c.W_b_red) - c.sigma_bi, "напряжение в бетоне плиты σb", x);
    // A negative σb (tension in the concrete) is taken as zero. σs is not clamped.
    r.sigma_b = std::max(0.0, sigma_b);
    r.sigma_s = M_s / (c.n_s * c.W_b_red) + c.sigma_si;

    r.stress_state = classify_stress_state(r.sigma_b, r.sigma_s, c.R_b * c.gamma_bi, c.R_s * c.gamma_si);

    // Flanges and concrete; the slab's limit forces use R_b and R_s without
    // γ_bi and γ_si.
    const double R_y_c = c.R_y * c.gamma_c;
    const double M_total = f.M_total;
    double uf = 0;
    double lf = 0;
    double conc = 0;
    switch (r.stress_state) {
        case slab_elastic: {
            const double N = c.A_s * r.sigma_s + c.A_b * r.sigma_b;
            // The upper-flange factor grows with the concrete's spare strength but is capped at
            // 1.2. With σb at R_b·γbi, it is exactly 1.
            const double k = std::min(1.2, 1.0 + (c.R_b * c.gamma_bi - r.sigma_b) * c.A_b / (R_y_c * c.A_fu));
            uf = ((M_total - c.z_b * N) / c.W_u - N / c.A_st) / (R_y_c * k);
            lf = ((M_total - c.z_b * N) / c.W_l + N / c.A_st) / R_y_c;
            break;
        }
        case slab_concrete_limit: {
            const double N_u = c.A_s * c.R_s + c.A_b * c.R_b;
            const double N_1 = c.A_b * c.R_b + c.A_s * r.sigma_s;
            // The upper flange takes the slab's full limit force N_u. The lower flange takes N_1,
            // where the bars are still at their actual stress σs.
            uf = ((M_total - c.z_b * N_u) / c.W_u - N_u / c.A_st) / R_y_c;
            lf = ((M_total - c.z_b * N_1) / c.W_l + N_1 / c.A_st) / R_y_c;
            break;
        }
        case slab_both_limit: {
            const double N = c.A_s * c.R_s + c.A_b * c.R_b;
            uf = ((M_total - c.z_b * N) / c.W_u - N / c.A_st) / R_y_c;
            lf = ((M_total - c.z_b * N) / c.W_l + N / c.A_st) / R_y_c;
            // This is a strain, not a stress: it is divided by E_st and compared with the
            // concrete's limiting strain εb_lim.
            conc = ((M_s - c.z_b * N) / c.W_st_b - N / c.A_st) / c.E_st / c.epsilon_b_lim;
            break;
        }
        default:
            uf = M_total / (c.W_u * R_y_c);
            lf = M_total / (c.W_l * R_y_c);
            break;
    }
    // Ratios are kept as magnitudes, so a hogging moment is checked like a sagging one.
    r.uf_ratio = std::fabs(uf);
    r.lf_ratio = std::fabs(lf);
    r.conc_ratio = std::fabs(conc);

    // The steel section alone under the first stage with the erection load.
    r.i_section_ratio = std::fabs(f.M_1a / (std::min(c.W_u, c.W_l) * c.R_y * c.gamma_c));
    r.rigid_plastic_ratio = std::fabs(M_total / c.M_pl);
    // Shear is checked against the web area at 0.58·R_y·γc.
    r.ratio_shear = std::fabs(f.Q_total / (c.A_w * 0.58 * c.R_y * c.gamma_c));
    // Checked only after every ratio is set, so a message can name the first value that failed.
    if (!all_finite_after_forces(r)) [[unlikely]] require_finite_section_result(r);
}

}  // namespace qv
