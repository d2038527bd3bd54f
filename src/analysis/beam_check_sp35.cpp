/*
 * Runs the SP35 strength check section by section. The constructor calls read_constants once to
 * gather the steel, slab, modulus-case and working-condition values into k_. check_all_sections
 * then checks the shared inputs and the flat-plate condition before filling one result per node in
 * place. For each section the code gets the stage forces and adds shrinkage and creep stresses. It
 * then finds the slab stresses, the slab forces and their ratios, and the η factors. A stress
 * state chooses the flange formulas and which coefficients are stored. Finiteness is tested with
 * cheap boolean walks; the throwing, naming checks run only when one of those walks fails.
 */
#include "analysis/beam_check_sp35.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "analysis/coefficient_tables.h"
#include "analysis/finite_results.h"

namespace qv {
namespace {

// The largest slab-force ratio the η tables cover.
constexpr double max_tabulated_slab_force_ratio = 0.7;

}  // namespace

FlatPlateNotApplicable::FlatPlateNotApplicable()
    : std::runtime_error(
          "Условие применимости метода плоской плиты:\n"
          "Eb * Ib <= 0.2 Est * Is не выполняется.\n"
          "Необходимо изменить исходные данные!") {}

// ---------------------------------------------------------------- result

double SectionCoefficients::at(CoefficientKey key) const {
    // The names array is indexed by slot, so its order must follow the CoefficientKey values 0 to
    // 5. A key the section's stress state did not set throws here, for example omega_4 in state 1.
    if (!contains(key)) {
        static constexpr const char* names[key_count] = {"ω", "η_uf", "η_lf", "ω_3,uf", "ω_3,lf", "ω_4"};
        throw std::out_of_range(std::string("Коэффициент ") + names[slot(key)] +
                                " в этом напряжённом состоянии сечения не вычисляется.");
    }
    return values_[static_cast<std::size_t>(slot(key))];
}

namespace {

// The stresses, slab forces, factors and ratios. The coefficients are not
// walked here: their values are ω and the η (checked here), 1 + (ω − 1)·η and
// that divided by c ≥ 1, finite whenever those are.
bool all_finite_after_forces(const SectionResultSP35& r) {
    const SlabForcesSP35& N = r.slab_forces;
    const PlasticFactorsSP35& P = r.plastic_factors;
    return all_finite(r.sigma_b_shr, r.sigma_b_cr, r.sigma_s_shr, r.sigma_s_cr, r.sigma_b_add, r.sigma_s_add,
                      r.sigma_b, r.sigma_s, N.N_0, N.N_1, N.N_u, N.u_0, N.u_1, N.u_u, P.omega, P.eta_0, P.eta_1,
                      P.eta_u, r.uf_ratio, r.lf_ratio, r.conc_ratio, r.ratio_shear, r.i_section_ratio);
}

// Every value of a result, the coefficients included.
bool all_finite_fields(const SectionResultSP35& r) {
    // The && short-circuits, so the scalar walk is skipped once the forces fail.
    bool finite = all_finite(r.forces) && all_finite_after_forces(r);
    // Only keys that were set are visited; unset slots stay 0 and are not reported.
    for (const auto& [key, value] : r.coefficients) finite = finite && std::isfinite(value);
    return finite;
}

// What is the same at every section.
void require_finite_set(const SystemGeometry& geometry, const BeamLoads& loads,
                        const WorkingConditionFactors& working_conditions,
                        const std::array<CombinedSectionSP35, 3>& sections) {
    require_finite_set_parts(geometry, loads, working_conditions);
    for (const CombinedSectionSP35& section : sections) require_finite_combined_section(section);
}

}  // namespace

// The order of the calls decides which quantity the message names when several are not finite; x
// places it on the span.
void require_finite_section_result(const SectionResultSP35& r) {
    require_finite_common_values(r);
    const double x = r.node.x;
    require_finite(r.sigma_b_shr, "напряжение от усадки в бетоне σb,shr", x);
    require_finite(r.sigma_b_cr, "напряжение от ползучести в бетоне σb,cr", x);
    require_finite(r.sigma_s_shr, "напряжение от усадки в арматуре σs,shr", x);
    require_finite(r.sigma_s_cr, "напряжение от ползучести в арматуре σs,cr", x);
    require_finite(r.sigma_b_add, "дополнительное напряжение в бетоне", x);
    require_finite(r.sigma_s_add, "дополнительное напряжение в арматуре", x);
    const SlabForcesSP35& N = r.slab_forces;
    require_finite(N.N_0, "продольное усилие в плите N_0", x);
    require_finite(N.N_1, "продольное усилие в плите N_1", x);
    require_finite(N.N_u, "предельное продольное усилие в плите N_u", x);
    require_finite(N.u_0, "отношение усилий u_0", x);
    require_finite(N.u_1, "отношение усилий u_1", x);
    require_finite(N.u_u, "отношение усилий u_u", x);
    const PlasticFactorsSP35& P = r.plastic_factors;
    require_finite(P.omega, "коэффициент ω", x);
    require_finite(P.eta_0, "коэффициент η_0", x);
    require_finite(P.eta_1, "коэффициент η_1", x);
    require_finite(P.eta_u, "коэффициент η_u", x);
    // Every coefficient is reported under one shared name, without its key.
    for (const auto& [key, value] : r.coefficients) require_finite(value, "коэффициент пластической работы", x);
}

void require_finite_results(const BeamResultsSP35& results) {
    require_finite_set(results.geometry, results.loads, results.working_conditions, results.combined_sections);
    for (const SectionResultSP35& r : results.section_results) {
        // The throwing, naming walk runs only for a result that fails the combined boolean test.
        if (!all_finite_fields(r)) require_finite_section_result(r);
    }
}

double SectionResultSP35::get_bending_ratio() const {
    // Example: uf 0.82, lf 0.95 and conc 0 give 0.95.
    return std::max({std::fabs(uf_ratio), std::fabs(lf_ratio), std::fabs(conc_ratio)});
}

// ---------------------------------------------------------------- check

BeamCheckSP35::BeamCheckSP35(const BeamModelSP35& model) : model_(model) { read_constants(); }

// Case 0 supplies the materials, the steel and slab geometry and the case-0 reduced section. Case
// 1 supplies the shrinkage terms and case 2 the creep terms. Every check method reads k_, so this
// must run first, which the constructor does.
void BeamCheckSP35::read_constants() {
    const CombinedSectionSP35& cs0 = model_.combined_sections[0];
    const CombinedSectionSP35& cs1 = model_.combined_sections[1];
    const CombinedSectionSP35& cs2 = model_.combined_sections[2];
    const WorkingConditionFactors& working_conditions = model_.working_conditions;
    const GeneralSteelSection& st = cs0.steel_section();
    const GeneralConcreteSection& slab = cs0.concrete_section();
    Constants& k = k_;

    k.E_st = cs0.steel_material.E_st;
    // Design yield strength; for example R_yn 345 with gamma_m 1.05 gives about 328.6 MPa.
    k.R_y = cs0.steel_material.R_yn / cs0.steel_material.gamma_m;
    k.A_st = st.area();
    k.A_w = st.web_area();
    k.A_fu = st.upper_flange_area();
    k.A_fl = st.lower_flange_area();
    k.I_st = st.moment_of_inertia();
    k.W_u = st.upper_section_modulus();
    k.W_l = st.lower_section_modulus();
    k.f = st.flange_area_ratio();
    k.r = st.min_flange_web_ratio();
    k.s = st.web_min_flange_area_share();

    k.E_b = cs0.concrete_material.E_b;
    k.R_b = cs0.concrete_material.R_b;
    k.epsilon_b_lim = cs0.concrete_material.epsilon_b_lim;
    k.epsilon_shr = cs0.concrete_material.epsilon_shr;

    k.I_b = slab.moment_of_inertia();
    k.A_b = slab.area();
    k.A_s = slab.rebar_area();
    k.R_s = cs0.get_rebar_strength();
    k.E_s = cs0.get_rebar_modulus();

    k.n_s = cs0.n_s;
    k.n_b_0 = cs0.n_b;
    k.W_b_red_0 = cs0.W_b_red;
    k.W_st_b_0 = cs0.W_st_b;
    k.I_red_0 = cs0.I_red;
    k.z_b_0 = cs0.z_b;
    k.n_b_1 = cs1.n_b;
    k.A_red_1 = cs1.A_red;
    k.I_red_1 = cs1.I_red;
    k.e_red_1 = cs1.e_red;
    k.d_b_1 = cs1.d_b;
    k.A_sr = cs1.A_sr;
    k.e_sr = cs1.e_sr;
    k.n_b_2 = cs2.n_b;
    k.W_b_red_2 = cs2.W_b_red;

    k.gamma_bi = working_conditions.gamma_bi;
    k.gamma_si = working_conditions.gamma_si;
    k.gamma_c = working_conditions.gamma_c;

    // A welded section with flanges much heavier than its web lies beyond the
    // table's keys; the table then gives the value at its nearest edge.
    k.omega = interpolate_table_t1(k.r, k.s);
    // Equal flanges also choose the second table; the choice and f fix the η table used at every
    // section.
    k.use_t2 = k.A_fl <= k.A_fu;
    k.eta = EtaTable(k.f, k.use_t2);

    // These two stiffnesses are passed to stage_forces.section_forces at every node.
    k.stiffness_steel = k.E_st * k.I_st;
    // E_st·I_red,0, formed through the case-1 ratio.
    k.stiffness_combined = k.n_b_1 * 0.5 * k.E_b * k.I_red_0;

    // Shrinkage factor of the case-1 section, built from the A_sr and e_sr terms and the offset
    // between e_red_1 and e_sr.
    const double k_shr = k.A_sr / k.A_red_1 - (k.e_red_1 - k.e_sr) * k.A_sr * k.d_b_1 / k.I_red_1;
    // The concrete uses 0.5·E_b and the bars use E_s with k_shr − 1. Example: k_shr 0.3, E_b
    // 30000, E_s 200000 and ε_shr 0.0002 give {0.9, 28} MPa, stored as magnitudes.
    k.shrinkage = {std::fabs(k_shr * 0.5 * k.E_b * k.epsilon_shr), std::fabs((k_shr - 1.0) * k.E_s * k.epsilon_shr)};
}

// Equality passes. A NaN on either side fails, which is why check_all_sections tests finiteness
// before this.
bool BeamCheckSP35::is_flat_plate_applicable() const { return 0.2 * k_.E_st * k_.I_st >= k_.E_b * k_.I_b; }

// Computed once in read_constants, so a section only copies it.
std::array<double, 2> BeamCheckSP35::shrinkage_stresses() const { return k_.shrinkage; }

std::array<double, 2> BeamCheckSP35::creep_stresses(double M_perm) const {
    const Constants& k = k_;
    const double sigma_0 = M_perm / (k.n_b_0 * k.W_b_red_0);
    // The negated comparison also returns zeros for a negative or NaN σ_0. Example: R_b 17 gives a
    // threshold of 3.4 MPa, so σ_0 = 3 gives {0, 0}.
    if (!(sigma_0 > 0.2 * k.R_b)) return {0.0, 0.0};
    // The concrete creep stress is the gap between the case-0 and case-2 stresses. The bars use
    // n_s with W_b_red_2 and W_b_red_0.
    return {std::fabs(sigma_0 - M_perm / (k.n_b_2 * k.W_b_red_2)),
            std::fabs(M_perm / (k.n_s * k.W_b_red_2) - M_perm / (k.n_s * k.W_b_red_0))};
}

int BeamCheckSP35::classify_stress_state(double sigma_b, double sigma_s) const {
    const double R_bd = k_.R_b * k_.gamma_bi;
    const double R_sd = k_.R_s * k_.gamma_si;
    // The tests run in order and the first match wins. Example: R_bd 15.3 and R_sd 350 with σ_b 16
    // and σ_s 200 give state 1.
    if (0 <= sigma_b && sigma_b < R_bd && sigma_s < R_sd) return 0;
    if (sigma_b >= 0 && sigma_b >= R_bd && sigma_s < R_sd) return 1;
    if (sigma_b >= 0 && sigma_b >= R_bd && sigma_s >= R_sd) return 2;
    // This catches negative σ_b, bars at strength while the concrete is below it, and NaN.
    return 3;
}

SectionResultSP35 BeamCheckSP35::check_section(const SpanNode& node) const {
    SectionResultSP35 res;
    check_section(node, res);
    return res;
}

// Precondition: res starts default-constructed. Writing a coefficient through operator[] only adds
// keys, so a reused result would keep stale keys.
void BeamCheckSP35::check_section(const SpanNode& node, SectionResultSP35& res) const {
    const Constants& k = k_;
    const double x = node.x;

    res.node = node;
    res.forces = model_.stage_forces.section_forces(node, k.stiffness_steel, k.stiffness_combined);
    const SectionForces& F = res.forces;
    // Checked at once, so the message names the force and not a stress derived from it.
    if (!all_finite(F)) [[unlikely]] require_finite_forces(F, x);

    // Shrinkage and creep.
    res.sigma_b_shr = k.shrinkage[0];
    res.sigma_s_shr = k.shrinkage[1];
    const double M_perm = F.M_2c + model_.stage_forces.moment_DL_II(x);
    const std::array<double, 2> creep = creep_stresses(M_perm);
    res.sigma_b_cr = creep[0];
    res.sigma_s_cr = creep[1];
    res.sigma_b_add = res.sigma_b_cr + res.sigma_b_shr;
    res.sigma_s_add = res.sigma_s_cr + res.sigma_s_shr;

    // Slab stresses under the second-stage moment.
    const double M_s = F.M_2c + F.M_2d;
    // Checked before the max(), which would turn a NaN into 0.
    res.sigma_b = std::max(0.0, require_finite(M_s / (k.n_b_0 * k.W_b_red_0) - res.sigma_b_add,
                                               "напряжение в бетоне плиты σb", x));
    // The bar stress is not clamped at 0. The added stresses raise it, while they lower the
    // concrete stress.
    res.sigma_s = M_s / (k.n_s * k.W_b_red_0) + res.sigma_s_add;
    const double sigma_b = res.sigma_b;
    const double sigma_s = res.sigma_s;

    // Slab forces against the steel section's plastic force.
    SlabForcesSP35& N = res.slab_forces;
    // Steel plastic force. Dividing by it when A_st is 0 gives a non-finite u, which the final
    // check reports.
    const double N_st = k.A_st * k.gamma_c * k.R_y;
    N.N_0 = k.A_b * sigma_b + k.A_s * sigma_s;
    N.N_1 = k.A_s * sigma_s + k.A_b * k.R_b;
    N.N_u = k.A_s * k.R_s + k.A_b * k.R_b;
    N.u_0 = N.N_0 / N_st;
    N.u_1 = N.N_1 / N_st;
    N.u_u = N.N_u / N_st;

    PlasticFactorsSP35& P = res.plastic_factors;
    const auto eta = [&](double u) {
        // Above 0.7, η becomes 0, so 1 + (ω − 1)·η is 1 and the flanges get no plastic reserve.
        return u <= max_tabulated_slab_force_ratio ? k.eta.at(u) : 0.0;
    };
    P.omega = k.omega;
    P.eta_0 = eta(N.u_0);
    P.eta_1 = eta(N.u_1);
    P.eta_u = eta(N.u_u);
    const double omega = P.omega;

    res.stress_state = classify_stress_state(sigma_b, sigma_s);
    const double R_bd = k.R_b * k.gamma_bi;
    const double R_y_c = k.R_y * k.gamma_c;
    const double M = F.M_total;
    SectionCoefficients& coefficients = res.coefficients;
    // ω is stored in every state; state 3 stores nothing else.
    coefficients[CoefficientKey::omega] = omega;
    switch (res.stress_state) {
        case 0: {
            const double n = N.N_0;
            const double omega_3 = 1 + (omega - 1) * P.eta_0;
            // c is capped at 1.2, and it is at least 1 because state 0 has σ_b < R_bd. Example:
            // A_b 200000, R_bd − σ_b = 5, R_y_c 300 and A_fu 6000 give 1.56, so c is 1.2.
            const double c = std::min(1.2, 1.0 + k.A_b * (R_bd - sigma_b) / (R_y_c * k.A_fu));
            const double omega_4 = omega_3 / c;
            res.uf_ratio = ((M - k.z_b_0 * n) / (omega_4 * k.W_u) - n / k.A_st) / (R_y_c * c);
            res.lf_ratio = ((M - k.z_b_0 * n) / (omega_3 * k.W_l) + n / k.A_st) / R_y_c;
            res.conc_ratio = 0;
            coefficients[CoefficientKey::eta_lf] = P.eta_0;
            coefficients[CoefficientKey::omega_3_lf] = omega_3;
            coefficients[CoefficientKey::omega_4] = omega_4;
            break;
        }
        case 1: {
            // The upper flange takes the full slab force N_u; the lower flange takes N_1, with
            // bars as found.
            const double omega_3u = 1 + (omega - 1) * P.eta_u;
            const double omega_3l = 1 + (omega - 1) * P.eta_1;
            res.uf_ratio = ((M - k.z_b_0 * N.N_u) / (omega_3u * k.W_u) - N.N_u / k.A_st) / R_y_c;
            res.lf_ratio = ((M - k.z_b_0 * N.N_1) / (omega_3l * k.W_l) + N.N_1 / k.A_st) / R_y_c;
            res.conc_ratio = 0;
            coefficients[CoefficientKey::eta_uf] = P.eta_u;
            coefficients[CoefficientKey::eta_lf] = P.eta_1;
            coefficients[CoefficientKey::omega_3_uf] = omega_3u;
            coefficients[CoefficientKey::omega_3_lf] = omega_3l;
            break;
        }
        case 2: {
            const double n = N.N_u;
            const double omega_3 = 1 + (omega - 1) * P.eta_u;
            res.uf_ratio = ((M - k.z_b_0 * n) / (omega_3 * k.W_u) - n / k.A_st) / R_y_c;
            res.lf_ratio = ((M - k.z_b_0 * n) / (omega_3 * k.W_l) + n / k.A_st) / R_y_c;
            // Uses M_s, not M_total. The stress is turned into a strain by E_st and compared with
            // ε_b,lim.
            res.conc_ratio = ((M_s - k.z_b_0 * n) / k.W_st_b_0 - n / k.A_st) / k.E_st / k.epsilon_b_lim;
            coefficients[CoefficientKey::eta_uf] = P.eta_u;
            coefficients[CoefficientKey::eta_lf] = P.eta_u;
            coefficients[CoefficientKey::omega_3_uf] = omega_3;
            coefficients[CoefficientKey::omega_3_lf] = omega_3;
            break;
        }
        // State 3 ignores the slab force: bare ω·W resistance.
        default:
            res.uf_ratio = M / (omega * k.W_u * R_y_c);
            res.lf_ratio = M / (omega * k.W_l * R_y_c);
            res.conc_ratio = 0;
            break;
    }
    res.uf_ratio = std::fabs(res.uf_ratio);
    res.lf_ratio = std::fabs(res.lf_ratio);
    res.conc_ratio = std::fabs(res.conc_ratio);
    // The smaller modulus gives the more stressed fibre under the first-stage moment M_1a.
    res.i_section_ratio = std::fabs(F.M_1a / (std::min(k.W_u, k.W_l) * k.R_y * k.gamma_c));
    // The web area alone carries the whole Q_total.
    res.ratio_shear = std::fabs(F.Q_total / (k.A_w * 0.58 * k.R_y * k.gamma_c));

    // Catches non-finite derived values, such as a zero modulus or section modulus, before the
    // result is kept.
    if (!all_finite_after_forces(res)) [[unlikely]] require_finite_section_result(res);
}

void BeamCheckSP35::check_all_sections(std::vector<SectionResultSP35>& section_results) const {
    // What every section uses first, so that a message names the cause; each
    // section result is checked as it is made.
    require_finite_set(model_.geometry, model_.loads, model_.working_conditions, model_.combined_sections);
    if (!is_flat_plate_applicable()) throw FlatPlateNotApplicable();
    const std::vector<SpanNode>& nodes = model_.geometry.get_nodes();
    section_results.clear();
    // With the storage reserved, the loop never reallocates.
    section_results.reserve(nodes.size());
    // emplace_back supplies the default-constructed result that the private overload needs. A
    // throw leaves that partly filled result in place.
    for (const SpanNode& node : nodes) check_section(node, section_results.emplace_back());
}

}  // namespace qv
