/*
 * Builds the two combined steel-and-slab sections. Each constructor takes over the steel and
 * concrete sections, checks that both are present, and fills its inherited TransformedSection
 * fields through one shared transform step for a chosen concrete modulus. The SP266 section uses
 * the long-term or short-term modulus, then finds the plastic neutral axis and M_pl from design
 * strengths. The SP35 section first computes the steel-and-bars values, which the creep case
 * reads, and only then chooses the modulus and transforms. The grid texts are formatted from
 * section values and come back empty when the sections are missing.
 */
#include "analysis/combined_section.h"

#include <cmath>
#include <limits>
#include <utility>

#include "analysis/number_text.h"
#include "materials/calculation_error.h"
#include "materials/rebar.h"

namespace qv {
namespace {

void check_sections(const GeneralSteelSection* steel, const GeneralConcreteSection* concrete) {
    // Both constructors call this before any computation, because transform and the plastic steps
    // dereference both sections without checking them again.
    if (steel == nullptr || concrete == nullptr) {
        throw CalculationError("Комбинированное сечение: не задано стальное или железобетонное сечение.");
    }
}

// The accessors of both classes use this. A default-constructed section holds neither pointer, so
// reading its sections throws instead of dereferencing null.
[[noreturn]] void throw_no_sections() {
    throw CalculationError("Комбинированное сечение ещё не рассчитано: стальное и железобетонное сечения не заданы.");
}

// The transformed properties for a concrete modulus E_b_eff.
TransformedSection transform(const GeneralSteelSection& steel, const GeneralConcreteSection& concrete, double E_st,
                             double E_b_eff) {
    const RebarLayers bars = concrete.rebars();
    const double b_eff = concrete.effective_width();
    const double t_sl = concrete.thickness();
    const double h_n = concrete.h_n();
    const double A_b = concrete.area();
    const double I_b = concrete.moment_of_inertia();
    // Bar areas are stored per unit width and are scaled to the effective width here, giving mm²
    // for the slab strip.
    const double A_su = b_eff * bars.upper_area_per_width();
    const double A_sl = b_eff * bars.lower_area_per_width();
    const double A_st = steel.area();
    const double I_st = steel.moment_of_inertia();
    const double y_u = steel.upper_fibre_distance();

    TransformedSection t;
    t.E_b_eff = E_b_eff;
    // These are the modular ratios. For example, E_st = 210000 and E_b_eff = 30000 give n_b = 7,
    // so each mm² of concrete counts as 1/7 mm² of steel. Callers run check_modulus first, so
    // E_b_eff is positive and finite here.
    t.n_b = E_st / E_b_eff;
    t.n_s = E_st / bars.E_s;
    t.A_red = A_st + A_b / t.n_b + A_su / t.n_s + A_sl / t.n_s;
    t.H_red = steel.section_height() + h_n + t_sl;
    t.z_b = y_u + concrete.centroid_height();
    // Every z adds y_u, the distance from the steel centroid to its top fibre, to a height above
    // the steel top. The upper bars lie a_u below the level t_sl + h_n, and the lower bars lie a_l
    // above h_n.
    t.z_u = t_sl + h_n + y_u - bars.a_u;
    t.z_l = h_n + y_u + bars.a_l;
    // Moments are taken about the steel centroid, so the steel adds nothing to S_red. For example,
    // 10000 mm² of steel plus 10000 mm² of transformed slab at z_b = 300 give e_red = 3e6 / 20000
    // = 150 mm.
    t.S_red = A_b * t.z_b / t.n_b + A_su * t.z_u / t.n_s + A_sl * t.z_l / t.n_s;
    t.e_red = t.S_red / t.A_red;
    t.d_b = t.z_b - t.e_red;
    t.d_u = t.z_u - t.e_red;
    t.d_l = t.z_l - t.e_red;
    // The concrete in sheeting ribs is not counted.
    t.I_red = I_st + A_st * t.e_red * t.e_red + I_b / t.n_b + A_b * t.d_b * t.d_b / t.n_b +
              A_su * t.d_u * t.d_u / t.n_s + A_sl * t.d_l * t.d_l / t.n_s;
    // The parallel-axis terms above move each part to the transformed centroid, and the steel's
    // own centroid lies e_red below it.
    t.W_b_red = t.I_red / t.d_b;
    // This uses the steel's own I_st, not the transformed one, over the distance to the slab
    // centroid.
    t.W_st_b = I_st / t.z_b;
    return t;
}

void check_modulus(double E_b_eff) {
    // The negated comparison also rejects NaN, which fails every comparison, and isfinite rejects
    // infinity. Either would otherwise turn n_b and every transformed value into NaN or infinity.
    if (!(E_b_eff > 0) || !std::isfinite(E_b_eff)) {
        throw CalculationError("Модуль упругости бетона для расчёта комбинированного сечения должен быть больше "
                               "нуля. Проверьте характеристики бетона.");
    }
}

std::array<std::string, 6> steel_texts(const GeneralSteelSection* steel) {
    std::array<std::string, 6> texts;
    // A null pointer gives six empty strings. The grids of a default-constructed section are empty
    // and do not throw.
    if (steel == nullptr) return texts;
    const std::array<double, 6> values = steel->properties_grid_values();
    // Each value is rounded to a whole number, so an area of 5234.6 is shown as 5235.
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = format_fixed(values[i], 0);
    return texts;
}

std::array<std::string, 4> concrete_texts(const GeneralConcreteSection* concrete) {
    std::array<std::string, 4> texts;
    if (concrete == nullptr) return texts;
    const std::array<double, 4> values = concrete->properties_grid_values();
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = format_fixed(values[i], 0);
    return texts;
}

std::array<std::string, 6> combined_texts(const TransformedSection& t, bool has_sections) {
    std::array<std::string, 6> texts;
    // The order follows the combined grid's rows: A_red, I_red, W_b_red, d_b, e_red, z_b.
    if (!has_sections) return texts;
    const double values[] = {t.A_red, t.I_red, t.W_b_red, t.d_b, t.e_red, t.z_b};
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = format_fixed(values[i], 0);
    return texts;
}

}  // namespace

// ---------------------------------------------------------------- SP266

CombinedSectionSP266::CombinedSectionSP266(const SteelMaterial& steel_material,
                                           std::unique_ptr<GeneralSteelSection> steel_section,
                                           const ConcreteMaterialSP266& concrete_material,
                                           std::unique_ptr<GeneralConcreteSection> concrete_section, bool long_term)
    : steel_material(steel_material),
      concrete_material(concrete_material),
      long_term(long_term),
      steel_section_(std::move(steel_section)),
      concrete_section_(std::move(concrete_section)) {
    // The checks must run first. The plastic moment reads only the materials and section
    // dimensions, not the transformed fields, so the two compute steps do not depend on each
    // other.
    check_sections(steel_section_.get(), concrete_section_.get());
    compute_properties();
    compute_plastic_moment();
}

const GeneralSteelSection& CombinedSectionSP266::steel_section() const {
    if (!steel_section_) throw_no_sections();
    return *steel_section_;
}

const GeneralConcreteSection& CombinedSectionSP266::concrete_section() const {
    if (!concrete_section_) throw_no_sections();
    return *concrete_section_;
}

double CombinedSectionSP266::get_rebar_area() const {
    if (!concrete_section_) return 0;
    const RebarLayers bars = concrete_section_->rebars();
    const double b_eff = concrete_section_->effective_width();
    // This is the same A_su + A_sl that transform counts, before it divides by n_s.
    return b_eff * bars.upper_area_per_width() + b_eff * bars.lower_area_per_width();
}

double CombinedSectionSP266::get_rebar_strength() const {
    if (!concrete_section_) return 0;
    return concrete_section_->rebars().R_s();
}

void CombinedSectionSP266::compute_properties() {
    const double E_b = concrete_material.E_b;
    // For example, E_b = 30000 and φ_b,cr = 2 give 10000. A φ_b,cr of −1 gives infinity, which
    // check_modulus rejects.
    const double E_b_eff = long_term ? E_b / (concrete_material.phi_b_cr + 1.0) : E_b;
    check_modulus(E_b_eff);
    // Assigning through the base-class reference replaces every TransformedSection field at once
    // and leaves M_pl and the materials untouched.
    static_cast<TransformedSection&>(*this) =
        transform(*steel_section_, *concrete_section_, steel_material.E_st, E_b_eff);
}

PlasticDimensions CombinedSectionSP266::plastic_dimensions() const {
    const GeneralSteelSection& st = steel_section();
    const GeneralConcreteSection& cs = concrete_section();
    PlasticDimensions d;
    // These are design strengths. Every force of the plastic analysis is one of them times an
    // area.
    d.R_y = steel_material.R_yn / steel_material.gamma_m;
    d.R_b = concrete_material.R_bn / concrete_material.gamma_b;
    d.b_eff = cs.effective_width();
    d.t_sl = cs.thickness();
    d.A_b = cs.area();
    d.D = cs.total_depth();
    d.b_f = st.upper_flange_width();
    d.t_f = st.upper_flange_thickness();
    d.t_fl = st.lower_flange_thickness();
    d.h_w = st.web_height();
    d.t_w = st.web_thickness();
    d.A_w = st.web_area();
    d.A_fu = st.upper_flange_area();
    d.A_fl = st.lower_flange_area();
    // The steel is taken to start at depth D directly below the slab, so the top of the lower
    // flange lies past the upper flange and the web.
    d.y3 = d.D + d.t_f + d.h_w;
    return d;
}

// Each location has its own force-balance depth, computed on the assumption that the axis lies
// there. The locations are tried from the top down, and the first depth that falls within its own
// range wins.
PlasticNeutralAxis CombinedSectionSP266::find_plastic_neutral_axis() const {
    const PlasticDimensions d = plastic_dimensions();
    const auto [R_y, R_b, b_eff, t_sl, A_b, D, b_f, t_f, t_fl, h_w, t_w, A_w, A_fu, A_fl, y3] = d;

    // A depth on a boundary between two ranges may come out a rounding error
    // beyond it in both formulas; the moment is the same either side. Each
    // range allows for that in proportion to its own slab or plate: a slab far
    // above the steel (a huge gap) must not let a depth beyond the slab pass
    // for one within it, which a tolerance scaled with the whole section would.
    // The depths within the steel are sums at the depth of the steel itself,
    // so their ranges also allow for the rounding at that depth (negligible
    // but for a gap of millions of millimetres). The steel ranges border on
    // each other, and a depth a rounding error into the neighbouring plate
    // gives the same moment; the slab range borders on the gap, where it
    // would not, and is computed at the slab's own size.
    const double steel_rounding = 16 * std::numeric_limits<double>::epsilon() * (y3 + t_fl);
    // For example, t_sl = 100 mm allows 1e-7 mm. The steel rounding scales with the depth of the
    // steel's bottom, y3 + t_fl.
    const double tol_slab = 1e-9 * t_sl;
    const double tol_upper_flange = 1e-9 * t_f + steel_rounding;
    const double tol_web = 1e-9 * h_w + steel_rounding;
    const double tol_lower_flange = 1e-9 * t_fl + steel_rounding;

    // With the axis in the slab, all the steel is in tension against concrete compressed over
    // b_eff·x. For example, 10000 mm² at R_y = 240 against b_eff = 2000 and R_b = 15 gives x0 =
    // 2.4e6 / 3e4 = 80 mm, which falls in the slab when t_sl ≥ 80.
    const double x0 = (A_w + A_fl + A_fu) * R_y / (b_eff * R_b);
    if (x0 >= -tol_slab && x0 <= t_sl + tol_slab) return {0, x0};

    // The whole slab and the flange part above x are in compression, and the rest of the flange,
    // the web and the lower flange are in tension. Equating the two sides gives this depth.
    const double x1 = (R_y * D * b_f + R_y * A_w + R_y * (D + t_f) * b_f + R_y * A_fl - R_b * A_b) / (2 * b_f * R_y);
    // The upper bound is strict and has no tolerance. A depth at D + t_f is left to the web range,
    // which starts there.
    if (x1 >= D - tol_upper_flange && x1 < D + t_f) return {1, x1};

    // The same balance applies with the web split at x and the whole upper flange now in
    // compression.
    const double x2 =
        (R_y * (D + t_f) * t_w + R_y * A_fl + R_y * y3 * t_w - R_b * A_b - R_y * A_fu) / (2 * t_w * R_y);
    if (x2 >= D + t_f - tol_web && x2 <= y3 + tol_web) return {2, x2};

    // The lower flange width is recovered from its area and thickness.
    const double b_fl = A_fl / t_fl;
    const double x3 = (R_y * b_fl * (2 * y3 + t_fl) - R_b * A_b - R_y * (A_fu + A_w)) / (2 * R_y * b_fl);
    if (x3 >= y3 - tol_lower_flange && x3 <= y3 + t_fl + tol_lower_flange) return {3, x3};

    // This is also reached when a depth is NaN, because every range comparison then fails.
    throw CalculationError(
        "Не удалось найти пластическую нейтральную ось комбинированного сечения: проверьте размеры сечений и "
        "прочность стали и бетона.");
}

void CombinedSectionSP266::compute_plastic_moment() {
    const PlasticDimensions d = plastic_dimensions();
    const auto [R_y, R_b, b_eff, t_sl, A_b, D, b_f, t_f, t_fl, h_w, t_w, A_w, A_fu, A_fl, y3] = d;

    const PlasticNeutralAxis axis = find_plastic_neutral_axis();
    const double x = axis.x;
    // Moments are taken about the neutral axis, so every force adds positively with its lever arm.
    // Compressed parts lie above x and tensioned parts below it. A rectangle cut by the axis
    // contributes width·part²/2 for each side.
    switch (axis.location) {
        case 0:
            M_pl = R_b * b_eff * x * x / 2 + R_y * A_fu * (D + t_f / 2 - x) + R_y * A_w * (D + t_f + h_w / 2 - x) +
                   R_y * A_fl * (y3 + t_fl / 2 - x);
            break;
        case 1:
            M_pl = R_b * A_b * (x - t_sl / 2) + R_y * b_f * (x - D) * (x - D) / 2 +
                   R_y * b_f * (D + t_f - x) * (D + t_f - x) / 2 + R_y * h_w * t_w * (D + t_f + h_w / 2 - x) +
                   R_y * A_fl * (y3 + t_fl / 2 - x);
            break;
        case 2:
            M_pl = R_b * A_b * (x - t_sl / 2) + R_y * A_fu * (x - D - t_f / 2) +
                   R_y * t_w * (x - D - t_f) * (x - D - t_f) / 2 + R_y * t_w * (y3 - x) * (y3 - x) / 2 +
                   R_y * A_fl * (y3 + t_fl / 2 - x);
            break;
        // find_plastic_neutral_axis returns only 0 to 3, so this branch is location 3, the lower
        // flange.
        default: {
            const double b_fl = A_fl / t_fl;
            M_pl = R_b * A_b * (x - t_sl / 2) + R_y * A_fu * (x - D - t_f / 2) + R_y * A_w * (x - y3 + h_w / 2) +
                   R_y * b_fl * ((x - y3) * (x - y3) + (y3 + t_fl - x) * (y3 + t_fl - x)) / 2;
            break;
        }
    }
    // NaN fails the comparison, so it is refused along with zero and negative moments.
    if (!(M_pl > 0) || !std::isfinite(M_pl)) {
        throw CalculationError(
            "Предельный пластический момент комбинированного сечения получился не больше нуля: проверьте размеры "
            "сечений и прочность стали и бетона.");
    }
}

// The raw pointer is passed so that a section without parts gives empty texts instead of throwing.
std::array<std::string, 6> CombinedSectionSP266::fill_steel_grid() const { return steel_texts(steel_section_.get()); }

std::array<std::string, 4> CombinedSectionSP266::fill_concrete_grid() const {
    return concrete_texts(concrete_section_.get());
}

std::array<std::string, 6> CombinedSectionSP266::fill_combined_grid() const {
    return combined_texts(*this, has_sections());
}

// ---------------------------------------------------------------- SP35

CombinedSectionSP35::CombinedSectionSP35(const SteelMaterial& steel_material,
                                         std::unique_ptr<GeneralSteelSection> steel_section,
                                         const ConcreteMaterialSP35& concrete_material,
                                         std::unique_ptr<GeneralConcreteSection> concrete_section, int modulus_case)
    : steel_material(steel_material),
      concrete_material(concrete_material),
      modulus_case(modulus_case),
      steel_section_(std::move(steel_section)),
      concrete_section_(std::move(concrete_section)) {
    check_sections(steel_section_.get(), concrete_section_.get());
    // Geometry must come before the modulus, because creep_modulus reads z_b_sr, I_sr and A_sr.
    compute_geometry();
    select_concrete_modulus(modulus_case);
}

const GeneralSteelSection& CombinedSectionSP35::steel_section() const {
    if (!steel_section_) throw_no_sections();
    return *steel_section_;
}

const GeneralConcreteSection& CombinedSectionSP35::concrete_section() const {
    if (!concrete_section_) throw_no_sections();
    return *concrete_section_;
}

double CombinedSectionSP35::get_rebar_strength() const {
    if (!concrete_section_) return 0;
    return concrete_section_->rebars().R_s();
}

double CombinedSectionSP35::get_rebar_modulus() const {
    if (!concrete_section_) return 0;
    return concrete_section_->rebars().E_s;
}

void CombinedSectionSP35::compute_geometry() {
    // This is called only after check_sections, so both dereferences are valid.
    const GeneralSteelSection& st = *steel_section_;
    const GeneralConcreteSection& cs = *concrete_section_;
    const RebarLayers bars = cs.rebars();
    const double b_eff = cs.effective_width();
    const double t_sl = cs.thickness();
    const double h_n = cs.h_n();
    const double A_su = b_eff * bars.upper_area_per_width();
    const double A_sl = b_eff * bars.lower_area_per_width();
    const double A_st = st.area();
    const double y_u = st.upper_fibre_distance();
    // One modular ratio serves both bar layers. The concrete is left out entirely here.
    const double n = steel_material.E_st / bars.E_s;
    const double z_u = t_sl + h_n + y_u - bars.a_u;
    const double z_l = h_n + y_u + bars.a_l;

    A_sr = A_st + A_su / n + A_sl / n;
    S_sr = z_u * A_su / n + z_l * A_sl / n;
    e_sr = S_sr / A_sr;
    // This is the slab centroid measured from the centroid of steel and bars rather than from the
    // steel centroid.
    z_b_sr = cs.centroid_height() + y_u - e_sr;
    I_sr = st.moment_of_inertia() + A_st * e_sr * e_sr + A_su / n * (z_u - e_sr) * (z_u - e_sr) +
           A_sl / n * (z_l - e_sr) * (z_l - e_sr);
}

double CombinedSectionSP35::creep_modulus() const {
    const double E_b = concrete_material.E_b;
    const double A_b = concrete_section().area();
    // μ is A_b·(z_b_sr²/I_sr + 1/A_sr) divided by E_st/E_b, the slab's area over the
    // steel-and-bars section's stiffness terms.
    const double mu = (z_b_sr * z_b_sr / I_sr + 1.0 / A_sr) * A_b / (steel_material.E_st / E_b);
    const double phi = 1.1 * E_b * concrete_material.c_n;
    // With φ = 0 this returns E_b, because the factor reduces to (μ+1)/(μ+1). For φ ≥ 0 and μ ≥ 0
    // the denominator stays positive, so the sign follows μ + 1 − φ/2.
    return E_b * (mu - 0.5 * phi + 1.0) / ((phi + 1.0) * mu + 0.5 * phi + 1.0);
}

void CombinedSectionSP35::select_concrete_modulus(int modulus_case) {
    const double E_b = concrete_material.E_b;
    double E_b_eff = 0;
    switch (modulus_case) {
        case 0:
            E_b_eff = E_b;
            break;
        case 1:
            E_b_eff = 0.5 * E_b;
            break;
        case 2:
            E_b_eff = creep_modulus();
            // NaN also fails this test, so it throws here with the creep explanation.
            // check_modulus below still catches infinity from this case and bad values of E_b from
            // cases 0 and 1.
            if (!(E_b_eff > 0)) {
                throw CalculationError(
                    "Модуль упругости бетона с учётом ползучести получается не больше нуля: характеристика "
                    "ползучести φ = 1,1·E_b·c_n слишком велика для такой плиты и стального сечения. Расчёт "
                    "невозможен. Увеличьте толщину плиты или измените класс бетона или стальное сечение.");
            }
            break;
        default:
            throw CalculationError("Комбинированное сечение: неизвестный способ выбора модуля упругости бетона (" +
                                   std::to_string(modulus_case) + ").");
    }
    check_modulus(E_b_eff);
    // This replaces every transformed field. The steel-and-bars fields set by compute_geometry are
    // kept.
    static_cast<TransformedSection&>(*this) =
        transform(*steel_section_, *concrete_section_, steel_material.E_st, E_b_eff);
}

std::array<std::string, 6> CombinedSectionSP35::fill_steel_grid() const { return steel_texts(steel_section_.get()); }

std::array<std::string, 4> CombinedSectionSP35::fill_concrete_grid() const {
    return concrete_texts(concrete_section_.get());
}

std::array<std::string, 6> CombinedSectionSP35::fill_combined_grid() const {
    return combined_texts(*this, has_sections());
}

}  // namespace qv
