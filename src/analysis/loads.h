#pragma once

// Loads of the beam and working-condition factors. Area loads are held in
// N/mm², line loads in N/mm, the tributary width in mm.

namespace qv {

struct BeamLoads {
    double steel_beam = 0;   // N/mm, self-weight of the steel beam
    double SW_sheets = 0;    // N/mm², profiled sheeting (0 for a flat slab)
    double SW_concrete = 0;  // N/mm², fresh concrete of the slab
    double SW_add_concrete = 0;
    double DL_I = 0;         // erection load, first stage
    double DL_II = 0;        // permanent load, second stage
    double LL = 0;           // live load
    double sigma_bi = 0;     // MPa, self-equilibrated stress in the concrete
    double sigma_si = 0;     // MPa, self-equilibrated stress in the reinforcement
    double gamma_f_st_SW = 0;  // also applied to the sheeting
    double gamma_f_concrete_SW = 0;
    double gamma_f_add_concrete_SW = 0;
    double gamma_f_DL_I = 0;
    double gamma_f_DL_II = 0;
    double gamma_f_LL = 0;
    double sheeting_continuity_coeff = 0;  // k on the first-stage area loads
    double quasi_perm_load_fact = 0;       // long-term part of the live load
    double trib_width = 0;                 // B, mm
    bool is_set = false;

    BeamLoads() = default;
    // The four user area loads are given in kN/m² and stored in N/mm²; the
    // two stresses follow the factors here although they precede them above.
    BeamLoads(double steel_beam, double SW_sheets, double SW_concrete, double SW_add_concrete_kN_m2,
              double DL_I_kN_m2, double DL_II_kN_m2, double LL_kN_m2, double gamma_f_st_SW,
              double gamma_f_concrete_SW, double gamma_f_add_concrete_SW, double gamma_f_DL_I, double gamma_f_DL_II,
              double gamma_f_LL, double sheeting_continuity_coeff, double quasi_perm_load_fact, double sigma_bi,
              double sigma_si, double trib_width);

    // Factored line loads, N/mm.
    double design_stage1() const;            // action 1a
    double design_stage1_permanent() const;  // actions 1b and 2c
    double design_stage2() const;            // action 2d
    double design_DL_II() const;
    // Normative line loads, N/mm.
    double normative_stage1() const;
    double normative_stage1_permanent() const;
    double normative_stage2() const;
    double normative_DL_II() const;

    bool operator==(const BeamLoads&) const = default;
};

struct WorkingConditionFactors {
    double gamma_bi = 0;  // concrete
    double gamma_si = 0;  // reinforcement
    double gamma_c = 0;   // steel beam

    WorkingConditionFactors() = default;
    WorkingConditionFactors(double gamma_bi, double gamma_si, double gamma_c)
        : gamma_bi(gamma_bi), gamma_si(gamma_si), gamma_c(gamma_c) {}

    bool operator==(const WorkingConditionFactors&) const = default;
};

}  // namespace qv
