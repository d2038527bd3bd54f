/*
 * Holds the numeric field tables of the six records as constant arrays and hands each out as a
 * span, and implements the range rule that every entry's check names, together with the text
 * messages show for that range. Generic code reaches a table through number_fields<Record>() and
 * finds a single entry with number_field, which scans the span in order and compares member
 * pointers, so every double member a caller asks about needs exactly one row here or the lookup
 * throws std::logic_error. Row order is the order the owning window validates its edits in, so
 * reordering rows changes which invalid field is reported first.
 */
#include "records/record_fields.h"

#include <cmath>

namespace qv {

namespace {

// Short aliases for the two enumerators, so that the check column of each table row stays brief;
// they are the same values as NumberCheck's.
constexpr NumberCheck positive = NumberCheck::positive;
constexpr NumberCheck non_negative = NumberCheck::non_negative;

// Zero is refused wherever it divides or makes a result meaningless: the span
// and spacings, the working-condition factors, the spacing of calculation
// sections, the slab thicknesses, every material factor and modulus, the
// steel's density and Poisson's ratio, the stud yield strength and the bar
// spacing.
constexpr NumberField<ProjectRecord> project_fields[] = {
    {&ProjectRecord::span, "span", "edt_span", "lbl_span", "Пролёт, мм", positive},
    {&ProjectRecord::spacing_left, "spacing_left", "edt_width_left", "lbl_trib_width_left",
     "Расстояние до балки слева, мм", positive},
    {&ProjectRecord::spacing_right, "spacing_right", "edt_width_right", "lbl_trib_width_right",
     "Расстояние до балки справа, мм", positive},
    {&ProjectRecord::SW_add_concrete, "SW_add_concrete", "edt_SW_add_concrete", "lbl_SW_add_concrete",
     "Доп. нагр. от веса бетона,  кН/м2", non_negative},
    {&ProjectRecord::DL_I, "DL_I", "edt_dead_load_first_stage", "lbl_dead_load_first_stage",
     "Монтажная  нагрузка,  кН/м2", non_negative},
    {&ProjectRecord::DL_II, "DL_II", "edt_dead_load_second_stage", "lbl_dead_load_second_stage",
     "Постоянная  нагрузка, кН/м2", non_negative},
    {&ProjectRecord::LL, "LL", "edt_live_load", "lbl_live_load", "Временная  нагрузка, кН/м2", non_negative},
    {&ProjectRecord::gamma_f_st_SW, "gamma_f_st_SW", "edt_gamma_f_st_SW", "lbl_gamma_f_st_SW",
     "Собственный вес стали", non_negative},
    {&ProjectRecord::gamma_f_concrete_SW, "gamma_f_concrete_SW", "edt_gamma_f_concrete_SW",
     "lbl_gamma_f_concrete_SW", "Свежеуложенный бетон", non_negative},
    {&ProjectRecord::gamma_f_add_concrete_SW, "gamma_f_add_concrete_SW", "edt_gamma_f_add_concrete_SW",
     "lbl_gamma_f_add_concrete_SW", "Доп. нагр. от веса бетона", non_negative},
    {&ProjectRecord::gamma_f_DL_I, "gamma_f_DL_I", "edt_gamma_f_DL_I", "lbl_gamma_f_DL_I", "Монтажная нагрузка",
     non_negative},
    {&ProjectRecord::gamma_f_DL_II, "gamma_f_DL_II", "edt_gamma_f_DL_II", "lbl_gamma_f_DL_II",
     "Постоянная  нагрузка", non_negative},
    {&ProjectRecord::gamma_f_LL, "gamma_f_LL", "edt_gamma_f_LL", "lbl_gamma_f_LL", "Временная  нагрузка",
     non_negative},
    {&ProjectRecord::gamma_c, "gamma_c", "edt_gamma_c", "lbl_gamma_c", "Композитная балка", positive},
    {&ProjectRecord::gamma_bi, "gamma_bi", "edt_gamma_bi", "lbl_gamma_bi", "Бетон", positive},
    {&ProjectRecord::gamma_si, "gamma_si", "edt_gamma_si", "lbl_gamma_si", "Арматура", positive},
    {&ProjectRecord::sheeting_continuity_coeff, "sheeting_continuity_coeff", "edt_sheeting_continuity_coefficient",
     "lbl_sheeting_continuity_coefficient", "Учёт неразрезности настила", non_negative},
    {&ProjectRecord::quasi_perm_load_fact, "quasi_perm_load_fact", "edt_fact_quasi_perm_load",
     "lbl_fact_quasi_perm_load", "Учёт длит. части врем. нагрузки 2 стадии", non_negative},
    {&ProjectRecord::max_elem_length, "max_elem_length", "edt_max_elem_length", "lbl_max_elem_length",
     "Максимальное расстояние между расчётными сечениями:", positive},
    {&ProjectRecord::h_f, "h_f", "edt_h_f", "lbl_h_f", "Толщина плиты над настилом, мм:", positive},
    {&ProjectRecord::h_f_flat, "h_f_flat", "edt_h_f_flat", "lbl_h_f_flat", "Толщина плиты, мм:", positive},
    {&ProjectRecord::gap, "gap", "edt_h_n", "lbl_h_n", "Зазор между плитой и полкой, мм:", non_negative},
};

// One row for each of the six plate sizes, all positive; the name and the integer choices of the
// record are not doubles and take no row.
constexpr NumberField<SteelSectionRecord> steel_section_fields[] = {
    {&SteelSectionRecord::upper_fl_width, "upper_fl_width", "edt_b_f2", "lbl_b_f2", "Ширина верхней полки, мм:",
     positive},
    {&SteelSectionRecord::upper_fl_thick, "upper_fl_thick", "edt_t_f2", "lbl_t_f2", "Толщина верхней полки, мм:",
     positive},
    {&SteelSectionRecord::lower_fl_width, "lower_fl_width", "edt_b_f1", "lbl_b_f1", "Ширина нижней полки, мм: ",
     positive},
    {&SteelSectionRecord::lower_fl_thick, "lower_fl_thick", "edt_t_f1", "lbl_t_f1", "Толщина нижней полки, мм: ",
     positive},
    {&SteelSectionRecord::web_height, "web_height", "edt_h_w", "lbl_h_w", "Высота стенки, мм:", positive},
    {&SteelSectionRecord::web_thick, "web_thick", "edt_t_w", "lbl_t_w", "Толщина стенки, мм:", positive},
};

// The first four rows are read_only: the steel grade supplies them and only project files change
// them, so the dialog shows them in edits the user cannot type into. Only gamma_m has a
// label_text, because its label leaves a gap where the window draws the γ, while caption still
// holds the whole name for messages.
constexpr NumberField<SteelRecord> steel_fields[] = {
    {&SteelRecord::E, "E", "edt_E", "lbl_E", "Модуль Юнга, E (МПа)", positive, true},
    {&SteelRecord::G, "G", "edt_G", "lbl_G", "Модуль сдвига, G (МПа)", positive, true},
    {&SteelRecord::nu, "nu", "edt_nu", "lbl_nu", "Коэффициент Пуассона, nu", positive, true},
    {&SteelRecord::density, "density", "edt_dens", "lbl_dens", "Плотность (кг/м3)", positive, true},
    // The dialog draws the γ over the gap its label's text leaves for it.
    {&SteelRecord::gamma_m, "gamma_m", "edt_gamma_m", "lbl_gamma_m", "Коэффициент надежности по материалу γm",
     positive, false, "Коэффициент надежности по материалу    m"},
};

// The rows follow the dialog's validation order, not the member order of ConcreteRecord. The
// concrete density is non_negative, whereas the steel density in the table above is positive.
constexpr NumberField<ConcreteRecord> concrete_fields[] = {
    {&ConcreteRecord::phi_b_cr, "phi_b_cr", "edt_phi_b_cr", "lbl_phi_b_cr", "Коэффициент ползучести бетона:",
     non_negative},
    {&ConcreteRecord::density, "density", "edt_density", "lbl_density", "Удельный вес бетонной смеси, кг/м3:",
     non_negative},
    {&ConcreteRecord::gamma_b, "gamma_b", "edt_gamma_b", "lbl_gamma_b",
     "Коэффициент надёжности по бетону при сжатии γb", positive},
    {&ConcreteRecord::gamma_bt, "gamma_bt", "edt_gamma_bt", "lbl_gamma_bt",
     "Коэффициент надёжности по бетону при растяжении γbt", positive},
    {&ConcreteRecord::epsilon_b_lim, "epsilon_b_lim", "edt_epsilon_b_lim", "lbl_epsilon_b_lim",
     "Предельная относительная деформация бетона εlim", positive},
};

// Diameter and both covers accept zero; the bar spacing b must be positive. The rows follow the
// dialog's validation order, not the struct's member order.
constexpr NumberField<RebarRecord> rebar_fields[] = {
    {&RebarRecord::diameter, "diameter", "edt_diameter", "lbl_diameter", "Номинальный диаметр арматуры, мм:",
     non_negative},
    {&RebarRecord::E_s, "E_s", "edt_E_s", "lbl_E_s", "Модуль упругости, МПа:", positive},
    {&RebarRecord::safety_factor, "safety_factor", "edt_safety_factor", "lbl_safety_factor",
     "Коэффициент надёжности по арматуре:", positive},
    {&RebarRecord::a_u, "a_u", "edt_a_u", "lbl_a_u", "Защитный слой верхней арматуры, мм:", non_negative},
    {&RebarRecord::a_l, "a_l", "edt_a_l", "lbl_a_l", "Защитный слой нижней арматуры, мм:", non_negative},
    {&RebarRecord::b, "b", "edt_b", "lbl_b", "Шаг арматуры, мм:", positive},
};

// All four stud values are positive; the row indices and counts are integers and take no row.
constexpr NumberField<StudRecord> stud_fields[] = {
    {&StudRecord::yield_strength, "yield_strength", "edt_stud_yield_strength", "lbl_stud_yield_strength",
     "Предел текучести, [МПа]", positive},
    {&StudRecord::safety_factor, "safety_factor", "edt_stud_safety_factor", "lbl_stud_safety_factor",
     "Коэффициент условий работы", positive},
    {&StudRecord::edge_studs_dist, "edge_studs_dist", "edt_edge_studs_dist", "lbl_edge_studs_dist",
     "Шаг упоров в крайних третях, мм", positive},
    {&StudRecord::middle_studs_dist, "middle_studs_dist", "edt_middle_studs_dist", "lbl_middle_studs_dist",
     "Шаг упоров в средней трети, мм", positive},
};

}  // namespace

// Each span covers the whole array, its length deduced from the initializer, and refers to static
// storage, so callers may keep it for the life of the program.
std::span<const NumberField<ProjectRecord>> project_number_fields() { return project_fields; }
std::span<const NumberField<SteelSectionRecord>> steel_section_number_fields() { return steel_section_fields; }
std::span<const NumberField<SteelRecord>> steel_number_fields() { return steel_fields; }
std::span<const NumberField<ConcreteRecord>> concrete_number_fields() { return concrete_fields; }
std::span<const NumberField<RebarRecord>> rebar_number_fields() { return rebar_fields; }
std::span<const NumberField<StudRecord>> stud_number_fields() { return stud_fields; }

// NaN and both infinities fail std::isfinite before any comparison, so they are refused whatever
// the check. Worked cases: 1e16 passes and anything larger fails; for positive, 1e-6 itself fails
// because the bound is strict while 2e-6 passes; for non_negative, 0 passes (so does -0.0, which
// compares equal to 0) and -1e-9 fails.
bool number_accepted(NumberCheck check, double value) {
    if (!std::isfinite(value) || value > number_upper_bound) return false;
    return check == NumberCheck::positive ? value > positive_lower_bound : value >= 0;
}

// The texts are written out by hand and repeat positive_lower_bound and number_upper_bound;
// changing those constants leaves these messages as they are, so the two must be edited together.
std::string_view range_text(NumberCheck check) {
    return check == NumberCheck::positive ? "+1e-6 : +1e16" : "0 : +1e16";
}

}  // namespace qv
