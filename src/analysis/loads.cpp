/*
 * Builds the beam's loads from the user's input and combines them into factored (design) and
 * normative line loads in N/mm. The first-stage sums take the steel beam's own weight as a line
 * load and add the area loads times the tributary width and the sheeting continuity coefficient;
 * the second-stage sums use the width alone. Each combination reads only the stored fields, so
 * they rely on the constructor having already converted the four user area loads.
 */
#include "analysis/loads.h"

namespace qv {
namespace {

// kN/m² to N/mm².
double area_load(double kN_m2) { return kN_m2 * 1000.0 / 1000000.0; }

}  // namespace

// Only the four *_kN_m2 arguments are converted, by ×1000/10⁶ (2 kN/m² becomes 0.002 N/mm²);
// steel_beam, SW_sheets and SW_concrete are stored as given. is_set turns true only here.
BeamLoads::BeamLoads(double steel_beam, double SW_sheets, double SW_concrete, double SW_add_concrete_kN_m2,
                     double DL_I_kN_m2, double DL_II_kN_m2, double LL_kN_m2, double gamma_f_st_SW,
                     double gamma_f_concrete_SW, double gamma_f_add_concrete_SW, double gamma_f_DL_I,
                     double gamma_f_DL_II, double gamma_f_LL, double sheeting_continuity_coeff,
                     double quasi_perm_load_fact, double sigma_bi, double sigma_si, double trib_width)
    : steel_beam(steel_beam),
      SW_sheets(SW_sheets),
      SW_concrete(SW_concrete),
      SW_add_concrete(area_load(SW_add_concrete_kN_m2)),
      DL_I(area_load(DL_I_kN_m2)),
      DL_II(area_load(DL_II_kN_m2)),
      LL(area_load(LL_kN_m2)),
      sigma_bi(sigma_bi),
      sigma_si(sigma_si),
      gamma_f_st_SW(gamma_f_st_SW),
      gamma_f_concrete_SW(gamma_f_concrete_SW),
      gamma_f_add_concrete_SW(gamma_f_add_concrete_SW),
      gamma_f_DL_I(gamma_f_DL_I),
      gamma_f_DL_II(gamma_f_DL_II),
      gamma_f_LL(gamma_f_LL),
      sheeting_continuity_coeff(sheeting_continuity_coeff),
      quasi_perm_load_fact(quasi_perm_load_fact),
      trib_width(trib_width),
      is_set(true) {}

// The sheeting weight takes gamma_f_st_SW, the steel factor. With B = 3000 mm, k = 1, SW_concrete
// = 0.003 N/mm² at factor 1.3 and nothing else, this gives 3000 · 0.0039 = 11.7 N/mm.
double BeamLoads::design_stage1() const {
    return gamma_f_st_SW * steel_beam +
           sheeting_continuity_coeff * trib_width *
               (gamma_f_st_SW * SW_sheets + gamma_f_concrete_SW * SW_concrete +
                gamma_f_add_concrete_SW * SW_add_concrete + gamma_f_DL_I * DL_I);
}

// The same sum as design_stage1 without the first-stage erection load DL_I.
double BeamLoads::design_stage1_permanent() const {
    return gamma_f_st_SW * steel_beam +
           sheeting_continuity_coeff * trib_width *
               (gamma_f_st_SW * SW_sheets + gamma_f_concrete_SW * SW_concrete +
                gamma_f_add_concrete_SW * SW_add_concrete);
}

// Neither the continuity coefficient nor the steel beam's weight enters the second stage.
double BeamLoads::design_stage2() const { return trib_width * (gamma_f_DL_II * DL_II + gamma_f_LL * LL); }

double BeamLoads::design_DL_II() const { return trib_width * gamma_f_DL_II * DL_II; }

// The same sums as the design methods with every factor taken as 1.
double BeamLoads::normative_stage1() const {
    return steel_beam + sheeting_continuity_coeff * trib_width * (SW_sheets + SW_concrete + SW_add_concrete + DL_I);
}

double BeamLoads::normative_stage1_permanent() const {
    return steel_beam + sheeting_continuity_coeff * trib_width * (SW_sheets + SW_concrete + SW_add_concrete);
}

double BeamLoads::normative_stage2() const { return trib_width * (DL_II + LL); }

double BeamLoads::normative_DL_II() const { return trib_width * DL_II; }

}  // namespace qv
