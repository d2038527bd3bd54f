/*
 * Checks that every number entering a results set is finite, by passing each value with its
 * Russian label to require_finite. The public functions cover the system geometry, loads and
 * working-condition factors together, and each combined section by its code. A section's
 * transformed fields are always checked, but its materials and sections only when it holds them,
 * followed by the code's own fields. Derived values such as design strengths and stage loads are
 * checked beside their inputs, so finite inputs that combine into an infinite result are caught
 * too.
 */
#include "analysis/finite_results.h"

#include "analysis/results_common.h"

namespace qv {

namespace {

void require_finite_steel_section(const GeneralSteelSection& s) {
    // Raw dimensions come first, then the areas, moduli and fibre distances derived from them.
    require_finite(s.upper_flange_width(), "ширина верхнего пояса b_f2");
    require_finite(s.upper_flange_thickness(), "толщина верхнего пояса t_f2");
    require_finite(s.lower_flange_width(), "ширина нижнего пояса b_f1");
    require_finite(s.lower_flange_thickness(), "толщина нижнего пояса t_f1");
    require_finite(s.web_height(), "высота стенки h_w");
    require_finite(s.web_thickness(), "толщина стенки t_w");
    require_finite(s.section_height(), "высота стального сечения");
    require_finite(s.area(), "площадь стального сечения A_st");
    require_finite(s.web_area(), "площадь стенки A_w");
    require_finite(s.upper_flange_area(), "площадь верхнего пояса A_fu");
    require_finite(s.lower_flange_area(), "площадь нижнего пояса A_fl");
    require_finite(s.moment_of_inertia(), "момент инерции стального сечения I_st");
    require_finite(s.upper_section_modulus(), "момент сопротивления стального сечения для верхнего пояса W_u");
    require_finite(s.lower_section_modulus(), "момент сопротивления стального сечения для нижнего пояса W_l");
    require_finite(s.upper_fibre_distance(), "расстояние от центра тяжести до верхней грани стального сечения");
    require_finite(s.lower_fibre_distance(), "расстояние от центра тяжести до нижней грани стального сечения");
}

void require_finite_concrete_section(const GeneralConcreteSection& b) {
    require_finite(b.thickness(), "толщина плиты t_sl");
    require_finite(b.effective_width(), "эффективная ширина плиты b_eff");
    require_finite(b.h_n(), "высота h_n под плитой");
    require_finite(b.centroid_height(), "высота центра тяжести плиты");
    require_finite(b.area(), "площадь бетона плиты A_b");
    require_finite(b.moment_of_inertia(), "момент инерции плиты I_b");
    require_finite(b.rebar_area(), "площадь арматуры плиты A_s");
    // R_s is derived from the other material values, so it is checked separately from R_sn.
    const RebarMaterial bars = b.rebars().get_material();
    require_finite(bars.E_s, "модуль упругости арматуры E_s");
    require_finite(bars.R_sn, "нормативное сопротивление арматуры R_sn");
    require_finite(bars.diameter, "диаметр арматуры");
    require_finite(bars.R_s(), "расчётное сопротивление арматуры R_s");
}

void require_finite_steel_material(const SteelMaterial& m) {
    require_finite(m.R_yn, "нормативное сопротивление стали R_yn");
    require_finite(m.R_un, "временное сопротивление стали R_un");
    require_finite(m.E_st, "модуль упругости стали E_st");
    require_finite(m.G_st, "модуль сдвига стали G_st");
    require_finite(m.nu_st, "коэффициент Пуассона стали");
    require_finite(m.density, "плотность стали");
    require_finite(m.gamma_m, "коэффициент надёжности по материалу γm");
    // A finite R_yn with γm = 0 gives infinity, which only this derived check catches.
    require_finite(m.R_yn / m.gamma_m, "расчётное сопротивление стали R_y");
}

void require_finite_transformed(const TransformedSection& c) {
    require_finite(c.E_b_eff, "модуль упругости бетона в приведённом сечении");
    require_finite(c.n_s, "коэффициент приведения арматуры n_s");
    require_finite(c.n_b, "коэффициент приведения бетона n_b");
    require_finite(c.H_red, "высота комбинированного сечения H_red");
    require_finite(c.A_red, "площадь приведённого сечения A_red");
    require_finite(c.S_red, "статический момент приведённого сечения S_red");
    require_finite(c.I_red, "момент инерции приведённого сечения I_red");
    require_finite(c.W_b_red, "момент сопротивления приведённого сечения W_b_red");
    require_finite(c.W_st_b, "момент сопротивления стального сечения W_st_b");
    require_finite(c.z_u, "расстояние z_u до верхней арматуры");
    require_finite(c.z_l, "расстояние z_l до нижней арматуры");
    require_finite(c.z_b, "расстояние z_b между центрами тяжести стали и плиты");
    require_finite(c.e_red, "расстояние e_red до центра тяжести приведённого сечения");
    require_finite(c.d_b, "расстояние d_b от центра тяжести приведённого сечения до плиты");
    require_finite(c.d_u, "расстояние d_u до верхней арматуры");
    require_finite(c.d_l, "расстояние d_l до нижней арматуры");
}

void require_finite_concrete_material(const ConcreteMaterialSP266& k) {
    require_finite(k.E_b, "модуль упругости бетона E_b");
    require_finite(k.R_bn, "нормативное сопротивление бетона R_bn");
    require_finite(k.R_btn, "нормативное сопротивление бетона растяжению R_btn");
    require_finite(k.density, "плотность бетона");
    require_finite(k.R_bn / k.gamma_b, "расчётное сопротивление бетона R_b");
}

void require_finite_concrete_material(const ConcreteMaterialSP35& k) {
    require_finite(k.E_b, "модуль упругости бетона E_b");
    require_finite(k.R_b, "расчётное сопротивление бетона R_b");
    require_finite(k.R_bt, "расчётное сопротивление бетона растяжению R_bt");
    require_finite(k.density, "плотность бетона");
    // The SP35 material stores design values, and these products give the normative ones, which
    // are checked too.
    require_finite(k.R_b * k.gamma_b, "нормативное сопротивление бетона R_b·γb");
    require_finite(k.R_bt * k.gamma_bt, "нормативное сопротивление бетона растяжению R_bt·γbt");
}

// The transformed values always; materials and sections when the combined
// section holds them (the empty results set holds zeros).
template <class Section>
void require_finite_sections_of(const Section& c) {
    require_finite_transformed(c);
    // A default-constructed section holds zeros and no parts, and its accessors would throw, so
    // only the transformed fields are checked for it.
    if (!c.has_sections()) return;
    require_finite_steel_material(c.steel_material);
    require_finite_concrete_material(c.concrete_material);
    require_finite_steel_section(c.steel_section());
    require_finite_concrete_section(c.concrete_section());
}

void require_finite_geometry(const SystemGeometry& g) {
    require_finite(g.get_span(), "пролёт");
    require_finite(g.get_spacing_left(), "расстояние до балки слева");
    require_finite(g.get_spacing_right(), "расстояние до балки справа");
}

void require_finite_loads(const BeamLoads& l) {
    require_finite(l.steel_beam, "собственный вес стальной балки");
    require_finite(l.SW_sheets, "вес профилированного настила");
    require_finite(l.SW_concrete, "вес свежеуложенного бетона");
    require_finite(l.SW_add_concrete, "дополнительная нагрузка от веса бетона");
    require_finite(l.DL_I, "монтажная нагрузка");
    require_finite(l.DL_II, "постоянная нагрузка");
    require_finite(l.LL, "временная нагрузка");
    require_finite(l.trib_width, "грузовая ширина");
    // The stage loads are derived from the components above and are checked as well, as products
    // or sums can overflow.
    require_finite(l.design_stage1(), "расчётная погонная нагрузка первой стадии");
    require_finite(l.design_stage2(), "расчётная погонная нагрузка второй стадии");
    require_finite(l.normative_stage1(), "нормативная погонная нагрузка первой стадии");
    require_finite(l.normative_stage2(), "нормативная погонная нагрузка второй стадии");
}

void require_finite_working_conditions(const WorkingConditionFactors& w) {
    require_finite(w.gamma_bi, "коэффициент условий работы бетона γbi");
    require_finite(w.gamma_si, "коэффициент условий работы арматуры γsi");
    require_finite(w.gamma_c, "коэффициент условий работы балки γc");
}

}  // namespace

// This covers the parts of a results set other than the combined section, in the order geometry,
// loads, factors.
void require_finite_set_parts(const SystemGeometry& geometry, const BeamLoads& loads,
                              const WorkingConditionFactors& factors) {
    require_finite_geometry(geometry);
    require_finite_loads(loads);
    require_finite_working_conditions(factors);
}

void require_finite_combined_section(const CombinedSectionSP266& c) {
    require_finite_sections_of(c);
    // M_pl belongs only to the SP266 section, and it is checked even without sections, where it is
    // zero.
    require_finite(c.M_pl, "предельный момент по жёсткопластической схеме M_pl");
}

void require_finite_combined_section(const CombinedSectionSP35& c) {
    require_finite_sections_of(c);
    // These steel-and-bars fields exist only in the SP35 section and are zero when it holds no
    // sections.
    require_finite(c.z_b_sr, "расстояние z_b,sr");
    require_finite(c.e_sr, "расстояние e_sr");
    require_finite(c.A_sr, "площадь стали и арматуры A_sr");
    require_finite(c.S_sr, "статический момент стали и арматуры S_sr");
    require_finite(c.I_sr, "момент инерции стали и арматуры I_sr");
}

}  // namespace qv
