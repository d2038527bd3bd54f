/*
 * Works out the forces of both construction stages for a beam on 0..3 equally spaced props. The
 * constructor checks the prop count, places the props, and caches each first-stage load together
 * with its continuous-beam reactions; every moment, shear, reaction and deflection at x then reads
 * those cached values. Stage one uses the propped beam. 2c loads the simple span with the props'
 * 1b reactions, and 2d with a uniform load. section_forces gathers everything at one node.
 */
#include "analysis/stage_forces.h"

#include "materials/calculation_error.h"

namespace qv {
namespace {

// Deflection integral of a simple span L under a uniform load p.
double uniform_deflection(double x, double p, double L) {
    // At mid-span the bracket is L³ − L³/2 + L³/8 = 5L³/8, so the value is −5pL⁴/384; it is 0 at
    // both ends.
    return -p * x * (L * L * L - 2.0 * L * x * x + x * x * x) / 24.0;
}

// Deflection integral of a simple span L under a downward point load P at a.
double point_deflection(double x, double P, double a, double L) {
    // With b = L − a this is −P·b·x·(L² − b² − x²)/(6L), since L² − b² = (2L − a)·a. Both branches
    // meet at x = a and vanish at 0 and L, so a positive P gives a downward (negative) value.
    if (x <= a) {
        return P * (L - a) / (6.0 * L) * (x * x * x - (2.0 * L - a) * a * x);
    }
    return P * a / (6.0 * L) * (a * a * L + 3.0 * L * x * x - x * x * x - (2.0 * L * L + a * a) * x);
}

// M(x) of the first-stage beam under q: the reactions r of the supports left
// of x (the left end always, prop i at a[i] when x > a[i]) less the load.
double moment_on_props(double x, double q, const SupportReactions& r, const std::array<double, 5>& a, int n) {
    // A prop exactly at x adds r[i]·0, so the moment does not depend on which side the prop is
    // counted.
    double m = r[0] * x;
    for (int i = 1; i <= n; ++i) {
        const double a_i = a[static_cast<std::size_t>(i)];
        if (x > a_i) m += r[i] * (x - a_i);
    }
    return m - 0.5 * q * x * x;
}

// Q(x) over the same supports.
double shear_on_props(double x, double q, const SupportReactions& r, const std::array<double, 5>& a, int n) {
    double v = r[0];
    for (int i = 1; i <= n; ++i) {
        // The strict > leaves out a prop standing at x, which gives the shear just left of it.
        if (x > a[static_cast<std::size_t>(i)]) v += r[i];
    }
    return v - q * x;
}

}  // namespace

std::string impact_name(Impact impact) {
    switch (impact) {
        case impact_1a: return "1a";
        case impact_1b: return "1b";
        case impact_2c: return "2c";
        case impact_2d: return "2d";
        case impact_total: return "total";
    }
    return {};
}

std::string impact_caption(Impact impact) {
    switch (impact) {
        case impact_1a: return "Воздействие 1a";
        case impact_1b: return "Воздействие 1b";
        case impact_2c: return "Воздействие 2c";
        case impact_2d: return "Воздействие 2d";
        case impact_total: return "Воздействие: 1b + 2c + 2d";
    }
    return {};
}

double SectionForces::moment(Impact impact) const {
    // The array follows the enum's order, so the cast enumerator is the index; at() throws
    // std::out_of_range for any value outside 0..4.
    const std::array<double, impact_count> v{M_1a, M_1b, M_2c, M_2d, M_total};
    return v.at(static_cast<std::size_t>(impact));
}

double SectionForces::shear(Impact impact) const {
    const std::array<double, impact_count> v{Q_1a, Q_1b, Q_2c, Q_2d, Q_total};
    return v.at(static_cast<std::size_t>(impact));
}

double SectionForces::reaction(Impact impact) const {
    const std::array<double, impact_count> v{R_1a, R_1b, R_2c, R_2d, R_total};
    return v.at(static_cast<std::size_t>(impact));
}

double SectionForces::deflection(Impact impact) const {
    const std::array<double, impact_count> v{f_1a, f_1b, f_2c, f_2d, f_total};
    return v.at(static_cast<std::size_t>(impact));
}

StageForces::StageForces(int propp_supps_count, double span, const BeamLoads& loads)
    : propp_supps_count_(propp_supps_count), span_(span), loads_(loads) {
    // The count is checked before it bounds the loop below, which fills prop_positions_ slots 1..n
    // (slot 0 stays 0), and before prop_load works out reactions for it.
    check_propp_supps_count(propp_supps_count);
    for (int i = 1; i <= propp_supps_count_; ++i) prop_positions_[static_cast<std::size_t>(i)] = prop_position(i);
    // Design loads feed the moments and shears, normative loads the deflections; only the
    // first-stage loads carry prop reactions.
    design_1a_ = prop_load(loads_.design_stage1());
    design_1b_ = prop_load(loads_.design_stage1_permanent());
    normative_1a_ = prop_load(loads_.normative_stage1());
    normative_1b_ = prop_load(loads_.normative_stage1_permanent());
    design_2d_ = loads_.design_stage2();
    design_DL_II_ = loads_.design_DL_II();
    normative_2d_ = loads_.normative_stage2();
    normative_DL_II_ = loads_.normative_DL_II();
}

// For example, n = 3 props on L = 8000 mm sit at 2000, 4000 and 6000 mm.
double StageForces::prop_position(int i) const { return i * span_ / (propp_supps_count_ + 1); }

StageForces::PropLoad StageForces::prop_load(double q) const { return {q, compute_reactions(q, propp_supps_count_)}; }

SupportReactions StageForces::compute_reactions(double q, int n) const {
    check_propp_supps_count(n);
    SupportReactions r;
    r.count = n + 2;
    const double l = span_ / (n + 1);  // length of one span of the continuous beam
    // Each set sums to q·L. For n = 1, q = 1 N/mm and L = 6000 mm, l = 3000 and the reactions are
    // 1125, 3750 and 1125 N.
    switch (n) {
        case 0:
            r.values = {0.5 * q * span_, 0.5 * q * span_};
            break;
        case 1:
            r.values = {0.375 * q * l, 1.25 * q * l, 0.375 * q * l};
            break;
        case 2:
            r.values = {0.4 * q * l, 1.1 * q * l, 1.1 * q * l, 0.4 * q * l};
            break;
        case 3:
            // Four equal spans: 11/28, 8/7, 13/14, 8/7, 11/28 of q·l.
            r.values = {11.0 / 28.0 * q * l, 8.0 / 7.0 * q * l, 13.0 / 14.0 * q * l, 8.0 / 7.0 * q * l,
                        11.0 / 28.0 * q * l};
            break;
    }
    return r;
}

double StageForces::propped_moment(double x, double q, int n) const {
    std::array<double, 5> a{};
    // Builds positions and reactions for the n passed, on every call, rather than using the cached
    // ones, so any prop count can be evaluated.
    for (int i = 1; i <= n; ++i) a[static_cast<std::size_t>(i)] = i * span_ / (n + 1);
    return moment_on_props(x, q, compute_reactions(q, n), a, n);
}

double StageForces::propped_shear(double x, double q, int n) const {
    std::array<double, 5> a{};
    for (int i = 1; i <= n; ++i) a[static_cast<std::size_t>(i)] = i * span_ / (n + 1);
    return shear_on_props(x, q, compute_reactions(q, n), a, n);
}

double StageForces::propped_moment(double x, const PropLoad& load) const {
    return moment_on_props(x, load.q, load.reactions, prop_positions_, propp_supps_count_);
}

double StageForces::propped_shear(double x, const PropLoad& load) const {
    return shear_on_props(x, load.q, load.reactions, prop_positions_, propp_supps_count_);
}

// The props push up with their reactions, hence −reactions[i] against point_deflection's downward
// sign.
double StageForces::propped_deflection(double x, const PropLoad& load) const {
    double f = uniform_deflection(x, load.q, span_);
    for (int i = 1; i <= propp_supps_count_; ++i) {
        f += point_deflection(x, -load.reactions[i], prop_positions_[static_cast<std::size_t>(i)], span_);
    }
    return f;
}

double StageForces::moment_1a(double x) const { return propped_moment(x, design_1a_); }

double StageForces::moment_1b(double x) const { return propped_moment(x, design_1b_); }

double StageForces::moment_2c(double x) const {
    const SupportReactions& r = design_1b_.reactions;
    // Each prop's whole term first, then the sum over the props: adding the
    // parts to the running sum one by one rounds differently, and on a
    // symmetric beam the mirror sections would no longer match.
    double m = 0.0;
    for (int i = 1; i <= propp_supps_count_; ++i) {
        const double P = r[i];
        const double a = prop_positions_[static_cast<std::size_t>(i)];
        // A removed prop is a downward point load P on the simple span. Left of it the moment is
        // the left reaction P·(L − a)/L times x; right of it, P·(x − a) comes off.
        m += x < a ? P * (span_ - a) * x / span_ : P * (span_ - a) * x / span_ - P * (x - a);
    }
    return m;
}

double StageForces::moment_2d(double x) const {
    const double q = design_2d_;
    return 0.5 * q * span_ * x - 0.5 * q * x * x;
}

double StageForces::moment_DL_II(double x) const {
    const double q = design_DL_II_;
    return 0.5 * q * span_ * x - 0.5 * q * x * x;
}

double StageForces::shear_1a(double x) const { return propped_shear(x, design_1a_); }

double StageForces::shear_1b(double x) const { return propped_shear(x, design_1b_); }

double StageForces::shear_2c(double x) const {
    const SupportReactions& r = design_1b_.reactions;
    double v = 0.0;
    for (int i = 1; i <= propp_supps_count_; ++i) {
        const double P = r[i];
        const double a = prop_positions_[static_cast<std::size_t>(i)];
        // At x = a the value left of the load is taken, as propped_shear does at a prop.
        v += x <= a ? P * (span_ - a) / span_ : P * (span_ - a) / span_ - P;
    }
    return v;
}

double StageForces::shear_2d(double x) const {
    const double q = design_2d_;
    return 0.5 * q * span_ - q * x;
}

double StageForces::reaction_1a(int support_no) const { return design_1a_.reactions[support_no]; }

double StageForces::reaction_1b(int support_no) const { return design_1b_.reactions[support_no]; }

// The support number is not needed, because both ends of the simple span carry half the load.
double StageForces::reaction_simple_1b(int /*support_no*/) const { return 0.5 * design_1b_.q * span_; }

double StageForces::reaction_2d(int /*support_no*/) const { return 0.5 * design_2d_ * span_; }

double StageForces::deflection_1a(double x) const { return propped_deflection(x, normative_1a_); }

double StageForces::deflection_1b(double x) const { return propped_deflection(x, normative_1b_); }

double StageForces::deflection_2c(double x) const {
    // The props are gone, so their normative 1b reactions act downward on the composite span.
    const SupportReactions& r = normative_1b_.reactions;
    double f = 0.0;
    for (int i = 1; i <= propp_supps_count_; ++i) {
        f += point_deflection(x, r[i], prop_positions_[static_cast<std::size_t>(i)], span_);
    }
    return f;
}

double StageForces::deflection_2d(double x) const { return uniform_deflection(x, normative_2d_, span_); }

double StageForces::deflection_DL_II(double x) const { return uniform_deflection(x, normative_DL_II_, span_); }

SectionForces StageForces::section_forces(const SpanNode& node, double stiffness_steel,
                                          double stiffness_combined) const {
    const double x = node.x;
    SectionForces s;
    s.M_1a = moment_1a(x);
    s.M_1b = moment_1b(x);
    s.M_2c = moment_2c(x);
    s.M_2d = moment_2d(x);
    s.M_total = s.M_1b + s.M_2c + s.M_2d;

    s.Q_1a = shear_1a(x);
    s.Q_1b = shear_1b(x);
    s.Q_2c = shear_2c(x);
    s.Q_2d = shear_2d(x);
    s.Q_total = s.Q_1b + s.Q_2c + s.Q_2d;

    // Away from supports the R fields stay 0, so R_total is 0 there too.
    if (node.is_support) {
        s.R_1a = reaction_1a(node.support_no);
        s.R_1b = reaction_1b(node.support_no);
        // After prop removal the end carries the simple-span reaction, and 2c takes the
        // difference: for n = 1, q_1b = 1 N/mm and L = 6000 mm this is 3000 − 1125 = 1875 N.
        s.R_2c = reaction_simple_1b(node.support_no) - s.R_1b;
        s.R_2d = reaction_2d(node.support_no);
    } else if (node.is_temp_support) {
        s.R_1a = reaction_1a(node.support_no);
        s.R_1b = reaction_1b(node.support_no);
        // A removed prop loses its whole reaction and takes no second-stage load, so R_total =
        // R_1b − R_1b + 0 = 0.
        s.R_2c = -s.R_1b;
        s.R_2d = 0.0;
    }
    s.R_total = s.R_1b + s.R_2c + s.R_2d;

    s.f_1a = deflection_1a(x) / stiffness_steel;
    s.f_1b = deflection_1b(x) / stiffness_steel;
    s.f_2c = deflection_2c(x) / stiffness_combined;
    s.f_2d = deflection_2d(x) / stiffness_combined;
    const double f_DL = deflection_DL_II(x) / stiffness_combined;
    // f_DL counts in full and the factor scales only the rest of 2d; f_1a, which includes the
    // erection load, stays out of the total.
    s.f_total = s.f_1b + s.f_2c + f_DL + loads_.quasi_perm_load_fact * (s.f_2d - f_DL);
    return s;
}

}  // namespace qv
