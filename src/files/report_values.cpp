/*
 * Builds the JSON report values for one beam calculated under SP266 or SP35 and writes them to a
 * file. Each write function first checks that a calculation filled the results. It then checks
 * that the result sets hold only finite numbers and assembles the named groups from small
 * builders, each turning a quantity into text in its report unit. Finally it scans those texts for
 * the formatters' not-finite marker and writes a document of a version key and the groups. The two
 * codes share most builders: SP266 adds the rigid-plastic group, the rib flags, the
 * sheeting-continuity factor and the rib factor, and SP35 shows plate sizes in centimetres.
 */
#include "files/report_values.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "analysis/number_text.h"
#include "analysis/stage_forces.h"
#include "files/file_io.h"
#include "files/json_writing.h"
#include "files/project_file_error.h"
#include "materials/calculation_error.h"

namespace qv {

namespace {

using Json = nlohmann::ordered_json;

// Written by document_of as the document's top-level "version" key, ahead of the groups.
constexpr const char* report_version = "2.3";
// One of these two texts becomes the "sp" value of the norms group; each write function passes the
// one for its code.
constexpr const char* norms_sp266 = "СП 266.1325800.2016 Изм.1-3";
constexpr const char* norms_sp35 = "СП 35.13330.2011 Изм.1-3";

// ------------------------------------------------------------ value texts --
// Each value in its report unit, with its decimals.

std::string whole_millimetres(double mm) { return format_length(mm, 1, 0); }
// Centimetres with two decimals: plate sizes under SP35, and the fibre and composite distances in
// the section-property groups under both codes.
std::string plate_centimetres(double mm) { return format_length(mm, 10, 2); }
// Used for the slab's h_n and thickness and for its effective width and centroid height.
std::string slab_centimetres(double mm) { return format_centimetres(mm, 2, 10); }
// The coordinate along the span for every cs_x and x_ key of the governing sections and for the
// critical stud row.
std::string position(double x) { return format_coordinate(x, 0, 1); }
// The decimals differ by quantity: 0 for steel strengths, moduli and stresses, 2 for the concrete
// strengths.
std::string megapascals(double stress, int decimals) { return format_stress(stress, decimals, 1, 1); }
std::string area_load(double n_per_mm2) { return format_area_load(n_per_mm2, 1000, 1000, 2); }
// One kN·m is 10^6 N·mm, so a moment of 2.5e8 N·mm is reported as 250 kN·m.
std::string kilonewton_metres(double n_mm) { return format_moment(n_mm, 2, 1000, 1000); }
// Shear forces and the stud capacity and design force, from newtons: 15000 N is 15 kN.
std::string kilonewtons(double n) { return format_force(n, 2, 1000); }
// Used for every utilisation ratio, from the erection and bending checks to the critical stud row.
std::string ratio(double value) { return format_ratio(value, 2); }
// Used for the load factors, the working-condition factors and SP266's rib factor k.
std::string factor(double value) { return format_fixed(value, 2); }

// ----------------------------------------------------------------- groups --
// Each builds one group, its keys in the order the layout files expect.

Json syst_geom_group(const SystemGeometry& g) {
    // An ordered_json object keeps keys in the order they are assigned, so the assignment order in
    // each builder is the key order in the file.
    Json group = Json::object();
    // The end-beam flag goes out as yes/no text, not as a JSON boolean.
    group["end_beam"] = format_yes_no(g.get_end_beam());
    group["span"] = whole_millimetres(g.get_span());
    group["spacing_left"] = whole_millimetres(g.get_spacing_left());
    group["spacing_right"] = whole_millimetres(g.get_spacing_right());
    return group;
}

Json loads_group(const BeamLoads& l) {
    Json group = Json::object();
    group["steel_beam"] = format_line_load(l.steel_beam, 1000, 1000, 2);  // N/mm is kN/m
    // All area loads share one conversion; only the steel beam's own weight above is a line load.
    group["SW_sheets"] = area_load(l.SW_sheets);
    group["SW_concrete"] = area_load(l.SW_concrete);
    group["SW_add_concrete"] = area_load(l.SW_add_concrete);
    group["DL_I"] = area_load(l.DL_I);
    group["DL_II"] = area_load(l.DL_II);
    group["LL"] = area_load(l.LL);
    return group;
}

Json load_factors_group(const BeamLoads& l) {
    Json group = Json::object();
    group["gamma_f_st_SW"] = factor(l.gamma_f_st_SW);
    group["gamma_f_concrete_SW"] = factor(l.gamma_f_concrete_SW);
    group["SW gamma_f_add_concr"] = factor(l.gamma_f_add_concrete_SW);  // a blank, as the layouts spell it
    group["gamma_f_DL_I"] = factor(l.gamma_f_DL_I);
    group["gamma_f_DL_II"] = factor(l.gamma_f_DL_II);
    group["gamma_f_LL"] = factor(l.gamma_f_LL);
    return group;
}

// Plate sizes in whole millimetres, or in centimetres with two decimals.
Json steel_sect_group(const GeneralSteelSection& s, bool in_centimetres) {
    // Chooses the unit once for all seven sizes. SP266 passes false and gets whole millimetres,
    // SP35 passes true and gets centimetres, so a 12 mm plate reads 12 or 1.20.
    const auto size = [in_centimetres](double mm) {
        return in_centimetres ? plate_centimetres(mm) : whole_millimetres(mm);
    };
    Json group = Json::object();
    group["name"] = s.name();
    group["sect_height"] = size(s.section_height());
    group["upper_fl_width"] = size(s.upper_flange_width());
    group["upper_fl_thick"] = size(s.upper_flange_thickness());
    group["lower_fl_width"] = size(s.lower_flange_width());
    group["lower_fl_thick"] = size(s.lower_flange_thickness());
    group["web_height"] = size(s.web_height());
    group["web_thick"] = size(s.web_thickness());
    return group;
}

Json steel_group(const SteelMaterial& m) {
    Json group = Json::object();
    group["steel_grade"] = m.steel_grade;
    // The design strength, under the key the layouts use for it.
    group["R_yn"] = megapascals(m.R_yn / m.gamma_m, 0);
    group["R_un"] = megapascals(m.R_un, 0);
    group["E_st"] = megapascals(m.E_st, 0);
    group["G_st"] = megapascals(m.G_st, 0);
    group["nu_st"] = format_coefficient(m.nu_st, 2);
    // Three decimals so that a factor such as 1.025 keeps its last digit.
    group["gamma_m"] = format_fixed(m.gamma_m, 3);
    return group;
}

Json conc_sect_group(const GeneralConcreteSection& b) {
    Json group = Json::object();
    group["slab_type"] = b.name();
    // Both slab heights are stored in millimetres and shown in centimetres.
    group["h_n"] = slab_centimetres(b.h_n());
    group["t_sl"] = slab_centimetres(b.thickness());
    return group;
}

Json conc_group_sp266(const ConcreteMaterialSP266& k) {
    Json group = Json::object();
    group["conc_grade"] = k.conc_grade;
    group["R_bn"] = megapascals(k.R_bn, 2);
    group["R_btn"] = megapascals(k.R_btn, 2);
    group["density"] = k.density;  // kg/mm³, a number
    group["phi_b_cr"] = format_coefficient(k.phi_b_cr, 2);
    group["E_b"] = megapascals(k.E_b, 0);
    group["gamma_b"] = format_coefficient(k.gamma_b, 2);
    group["gamma_bt"] = format_coefficient(k.gamma_bt, 2);
    group["epsilon_b_lim"] = format_coefficient(k.epsilon_b_lim, 4);
    return group;
}

// The SP35 class table holds design strengths: the report shows them times
// their material factors. c_n (1/MPa, 39e-6 to 115e-6) needs eight places.
Json conc_group_sp35(const ConcreteMaterialSP35& k) {
    Json group = Json::object();
    group["conc_grade"] = k.conc_grade;
    // For example, a table value of 10 with gamma_b 1.3 is shown as 13.00.
    group["R_b"] = megapascals(k.R_b * k.gamma_b, 2);
    group["R_bt"] = megapascals(k.R_bt * k.gamma_bt, 2);
    group["density"] = k.density;  // kg/mm³, a number
    // With eight places 39e-6 reads 0.00003900, where two places would show 0.00.
    group["c_n"] = format_coefficient(k.c_n, 8);
    group["E_b"] = megapascals(k.E_b, 0);
    group["gamma_b"] = format_coefficient(k.gamma_b, 2);
    group["gamma_bt"] = format_coefficient(k.gamma_bt, 2);
    group["epsilon_b_lim"] = format_coefficient(k.epsilon_b_lim, 4);
    return group;
}

Json rebars_group(const GeneralConcreteSection& b) {
    // The reinforcement is taken from the slab section's own reinforcement, so its grade and
    // diameter always match the slab reported above.
    const RebarMaterial bars = b.rebars().get_material();
    Json group = Json::object();
    group["grade"] = bars.get_grade();
    group["d"] = whole_millimetres(bars.get_diameter());
    group["R_sn"] = megapascals(bars.get_R_sn(), 0);
    return group;
}

// The keys both codes write; SP266 appends the two rib flags.
template <class Connection>
Json studs_group(const Connection& n) {
    Json group = Json::object();
    // The template needs only these members, so it accepts the shear connection of either code.
    group["stud_name"] = n.resistance.part_number;
    group["l_1"] = whole_millimetres(n.resistance.height);
    group["d_1"] = whole_millimetres(n.resistance.diameter);
    group["R_y"] = megapascals(n.resistance.yield_strength, 0);
    group["dis_e"] = whole_millimetres(n.edge_studs_dist);
    group["dis_m"] = whole_millimetres(n.middle_studs_dist);
    // The two counts are stored as JSON floating-point numbers, not as formatted text like the
    // values around them.
    group["st_re_num"] = static_cast<double>(n.edge_stud_rows_count);
    group["st_rm_num"] = static_cast<double>(n.middle_stud_rows_count);
    return group;
}

Json work_cond_factrs_group(const WorkingConditionFactors& w) {
    Json group = Json::object();
    group["gamma_c"] = factor(w.gamma_c);
    group["gamma_bi"] = factor(w.gamma_bi);
    group["gamma_si"] = factor(w.gamma_si);
    return group;
}

// "temp_supp" of both codes; SP266 appends the sheeting-continuity factor.
Json constr_conds_group(const SystemGeometry& g) {
    Json group = Json::object();
    // The count of propping supports is stored as a raw number, not as formatted text.
    group["temp_supp"] = g.get_propp_supps_count();
    return group;
}

Json steel_sect_props_group(const GeneralSteelSection& s) {
    Json group = Json::object();
    group["area"] = format_area(s.area(), 10, 2);
    group["inertia"] = format_inertia(s.moment_of_inertia(), 10, 2);
    group["modulus_upper_fl"] = format_section_modulus(s.upper_section_modulus(), 10, 2);
    group["modulus_lower_fl"] = format_section_modulus(s.lower_section_modulus(), 10, 2);
    group["GC_upper_fl_dist"] = plate_centimetres(s.upper_fibre_distance());
    group["GC_lower_fl_dist"] = plate_centimetres(s.lower_fibre_distance());
    return group;
}

Json conc_sect_props_group(const GeneralConcreteSection& b) {
    Json group = Json::object();
    group["slab_type"] = b.name();
    group["effect_width"] = slab_centimetres(b.effective_width());
    group["GC_b"] = slab_centimetres(b.centroid_height());
    group["area_b"] = format_area(b.area(), 10, 2);
    group["inertia_b"] = format_inertia(b.moment_of_inertia(), 10, 2);
    return group;
}

Json comp_sect_props_group(const TransformedSection& c) {
    Json group = Json::object();
    group["area_quorvel"] = format_area(c.A_red, 10, 2);
    group["inertia_quorvel"] = format_inertia(c.I_red, 10, 2);
    group["modulus_b_quorvel"] = format_section_modulus(c.W_b_red, 10, 2);
    group["dist_b_quorvel"] = plate_centimetres(c.d_b);
    group["dist_st_quorvel"] = plate_centimetres(c.e_red);
    group["dist_b_st"] = plate_centimetres(c.z_b);
    return group;
}

template <class Result>
Json erection_forces_group(const Result& e) {
    Json group = Json::object();
    // Only the M_1a moment is written for the erection section, while section_forces_group writes
    // every action.
    group["cs_x"] = position(e.node.x);
    group["M_1a"] = kilonewton_metres(e.forces.M_1a);
    return group;
}

// "cs_x" and the five moments (or shear forces) of one section, keyed by the
// action's name: "M_1a" … "M_total".
template <class Result>
Json section_forces_group(const Result& r, bool shear) {
    Json group = Json::object();
    group["cs_x"] = position(r.node.x);
    // Actions are walked in enum order from 0 to impact_count − 1, so the keys follow that order.
    // shear selects Q_ keys in kilonewtons, otherwise M_ keys in kilonewton-metres.
    for (int i = 0; i < impact_count; ++i) {
        const auto impact = static_cast<Impact>(i);
        if (shear) {
            group["Q_" + impact_name(impact)] = kilonewtons(r.forces.shear(impact));
        } else {
            group["M_" + impact_name(impact)] = kilonewton_metres(r.forces.moment(impact));
        }
    }
    return group;
}

template <class Result>
Json stresses_group(const Result& f) {
    Json group = Json::object();
    // Both stresses come from the governing bending section passed in and are shown with no
    // decimals.
    group["sigma_b"] = megapascals(f.sigma_b, 0);
    group["sigma_s"] = megapascals(f.sigma_s, 0);
    return group;
}

template <class Result>
Json direct_str_ratio_constr_group(const Result& e) {
    Json group = Json::object();
    // This group names its coordinate x_M_I instead of cs_x, and the next two use x_M and x_Q.
    group["x_M_I"] = position(e.node.x);
    group["i_section_ratio"] = ratio(e.i_section_ratio);
    return group;
}

template <class Result>
Json direct_str_sect_ratios_group(const Result& f) {
    Json group = Json::object();
    group["x_M"] = position(f.node.x);
    group["uf_ratio"] = ratio(f.uf_ratio);
    group["lf_ratio"] = ratio(f.lf_ratio);
    group["conc_ratio"] = ratio(f.conc_ratio);
    return group;
}

template <class Result>
Json shear_str_ratio_sect_group(const Result& q) {
    Json group = Json::object();
    group["x_Q"] = position(q.node.x);
    group["ratio_shear"] = ratio(q.ratio_shear);
    return group;
}

template <class Row>
Json critic_stud_row_group(const Row& r) {
    Json group = Json::object();
    group["coord_sr"] = position(r.coord_sr);
    // The critical row's stud count is written as it is held, without formatting.
    group["st_num"] = r.st_num;
    return group;
}

// "P_rd" of both codes; SP266 appends the critical row's rib factor.
template <class Connection>
Json stud_capacity_group(const Connection& n) {
    Json group = Json::object();
    group["P_rd"] = kilonewtons(n.resistance.P_rd);
    return group;
}

template <class Row>
Json critic_stud_row_design_force_group(const Row& r) {
    Json group = Json::object();
    group["S_Ed_r"] = kilonewtons(r.S_Ed_r);
    return group;
}

template <class Row>
Json critic_row_ratio_group(const Row& r) {
    Json group = Json::object();
    group["st_rat"] = ratio(r.st_rat);
    return group;
}

Json norms_group(const char* code_text) {
    Json group = Json::object();
    group["sp"] = code_text;
    return group;
}

// No number that is not finite reaches the file: the sets are checked first
// (naming the quantity and x), and a value that a conversion to report units
// took beyond the representable (the formatters' not_finite_text) refuses the
// document, naming its group and key.
template <class Results, class StudResults>
void require_finite_sets(const std::filesystem::path& path, const Results& results,
                         const StudResults& stud_results) {
    try {
        // Runs before any group is built, so a non-finite result stops the report before any
        // formatting. The CalculationError's message is kept after a prefix naming the file.
        require_finite_results(results);
        require_finite_stud_results(stud_results);
    } catch (const CalculationError& e) {
        throw ProjectFileError("Не удалось записать файл «" + path_text(path) + "»: " + e.what());
    }
}

void require_finite_texts(const std::filesystem::path& path, const Json& sections) {
    // Walks only two levels, groups and their keys, which is all the depth the builders produce.
    // Only string values are compared, so raw numbers such as density, the counts and the
    // sheeting-continuity factor are not checked here.
    for (const auto& [group_name, group] : sections.items()) {
        for (const auto& [key, value] : group.items()) {
            if (value.is_string() && value.get_ref<const std::string&>() == not_finite_text) {
                throw ProjectFileError("Не удалось записать файл «" + path_text(path) + "»: значение группы «" +
                                       group_name + "», ключ «" + key +
                                       "» не является конечным числом. Проверьте исходные данные.");
            }
        }
    }
}

Json document_of(Json sections) {
    // "version" comes before "sections" in the file because the object keeps insertion order;
    // sections is taken by value and moved in.
    Json document = Json::object();
    document["version"] = report_version;
    document["sections"] = std::move(sections);
    return document;
}

// A results set that no completed calculation has filled cannot be reported:
// its governing sections and stud rows do not exist.
[[noreturn]] void refuse_without_results(const std::filesystem::path& path, const char* code_name) {
    // The message names the code and asks for a calculation to be run before the report is written
    // again.
    throw ProjectFileError("Не удалось записать файл «" + path_text(path) + "»: нет результатов расчёта по " +
                           code_name + ". Выполните расчёт, затем повторите вывод отчёта.");
}

}  // namespace

// All three parts must be present: a combined section that has its sections, at least one section
// result and at least one stud row. If any one is missing, the write functions refuse.
bool has_report_results(const BeamResultsSP266& results, const StudCheckResultSP266& stud_results) {
    return results.combined_section.has_sections() && !results.section_results.empty() &&
           !stud_results.row_results.empty();
}

bool has_report_results(const BeamResultsSP35& results, const StudCheckResultSP35& stud_results) {
    // SP35 holds several combined sections; only the first, the one its report draws properties
    // from, is checked.
    return results.combined_sections[0].has_sections() && !results.section_results.empty() &&
           !stud_results.row_results.empty();
}

void write_report_values_sp266(const std::filesystem::path& path, const BeamResultsSP266& results,
                               const StudCheckResultSP266& stud_results) {
    const CombinedSectionSP266& c = results.combined_section;
    // The governing pointers and the critical row are looked up here but dereferenced only after
    // the results and finiteness checks below have passed.
    const GoverningSections<SectionResultSP266> governing = results.find_governing_sections();
    const SectionResultSP266* e = governing.erection;
    const SectionResultSP266* f = governing.bending;
    const SectionResultSP266* p = governing.rigid_plastic;
    const SectionResultSP266* q = governing.shear;
    const StudRowResultSP266* r = stud_results.find_critical_row();
    if (!has_report_results(results, stud_results)) {
        refuse_without_results(path, "СП 266.1325800.2016");
    }
    // Runs after the presence check, so the finiteness messages only concern sets that a
    // calculation filled.
    require_finite_sets(path, results, stud_results);

    const GeneralSteelSection& s = c.steel_section();
    const GeneralConcreteSection& b = c.concrete_section();
    const ShearConnectionSP266& n = stud_results.shear_connection;

    // The shared stud keys come first and the two SP266 rib flags are appended, so the flags end
    // the group.
    Json studs = studs_group(n);
    studs["is_not_one_stud_corr_e"] = format_yes_no(n.are_several_edge_stud_per_corrugation);
    studs["is_not_one_stud_corr_m"] = format_yes_no(n.are_several_middle_stud_per_corrugation);

    Json constr_conds = constr_conds_group(results.geometry);
    // Stored as a raw number from the loads, unformatted, after temp_supp.
    constr_conds["sheeting_continuity_coeff"] = results.loads.sheeting_continuity_coeff;

    Json rigid_pl_sect = Json::object();
    // Built inline because only SP266 has a rigid-plastic governing section.
    rigid_pl_sect["x_rigid_plastic"] = position(p->node.x);
    rigid_pl_sect["rigid_plastic_ratio"] = ratio(p->rigid_plastic_ratio);

    Json stud_capacity = stud_capacity_group(n);
    // The rib factor k comes from the critical stud row, not from the shear connection, and
    // follows P_rd.
    stud_capacity["k"] = factor(r->k);

    Json sections = Json::object();
    sections["norms"] = norms_group(norms_sp266);
    sections["syst_geom"] = syst_geom_group(results.geometry);
    sections["loads"] = loads_group(results.loads);
    sections["load_factors"] = load_factors_group(results.loads);
    // false: SP266 shows plate sizes in whole millimetres.
    sections["steel_sect"] = steel_sect_group(s, false);
    sections["steel"] = steel_group(c.steel_material);
    sections["conc_sect"] = conc_sect_group(b);
    sections["conc"] = conc_group_sp266(c.concrete_material);
    sections["rebars"] = rebars_group(b);
    sections["studs"] = std::move(studs);
    sections["work_cond_factrs"] = work_cond_factrs_group(results.working_conditions);
    sections["constr_conds"] = std::move(constr_conds);
    sections["steel_sect_props"] = steel_sect_props_group(s);
    sections["conc_sect_props"] = conc_sect_props_group(b);
    sections["comp_sect_props"] = comp_sect_props_group(c);
    sections["inter_forces_max_direct_str_ratio_sect_constr"] = erection_forces_group(*e);
    // The bending section supplies the moments, the stresses and the direct-stress ratios, so
    // these groups report the same x.
    sections["inter_forces_max_direct_str_sect"] = section_forces_group(*f, false);
    sections["stresses"] = stresses_group(*f);
    sections["inter_forces_max_rigid_pl_sect"] = section_forces_group(*p, false);
    sections["inter_forces_max_shear_str_ratio_sect"] = section_forces_group(*q, true);
    sections["direct_str_ratio_constr"] = direct_str_ratio_constr_group(*e);
    sections["direct_str_sect_ratios"] = direct_str_sect_ratios_group(*f);
    sections["rigid_pl_sect"] = std::move(rigid_pl_sect);
    sections["shear_str_ratio_sect"] = shear_str_ratio_sect_group(*q);
    sections["critic_stud_row"] = critic_stud_row_group(*r);
    sections["stud_capacity"] = std::move(stud_capacity);
    sections["critic_stud_row_design_force"] = critic_stud_row_design_force_group(*r);
    sections["critic_row_ratio"] = critic_row_ratio_group(*r);

    // The text scan runs after every group is built and before the write, so a refused report
    // never reaches write_json_file.
    require_finite_texts(path, sections);
    write_json_file(path, document_of(std::move(sections)));
}

void write_report_values_sp35(const std::filesystem::path& path, const BeamResultsSP35& results,
                              const StudCheckResultSP35& stud_results) {
    const CombinedSectionSP35& c = results.combined_sections[0];  // modulus case 0, E_b
    const GoverningSections<SectionResultSP35> governing = results.find_governing_sections();
    const SectionResultSP35* e = governing.erection;
    const SectionResultSP35* f = governing.bending;
    // SP35 has no rigid-plastic governing section, so only three pointers are taken.
    const SectionResultSP35* q = governing.shear;
    const StudRowResultSP35* r = stud_results.find_critical_row();
    if (!has_report_results(results, stud_results)) {
        refuse_without_results(path, "СП 35.13330.2011");
    }
    require_finite_sets(path, results, stud_results);

    const GeneralSteelSection& s = c.steel_section();
    const GeneralConcreteSection& b = c.concrete_section();
    const ShearConnectionSP35& n = stud_results.shear_connection;

    Json sections = Json::object();
    sections["norms"] = norms_group(norms_sp35);
    sections["syst_geom"] = syst_geom_group(results.geometry);
    sections["loads"] = loads_group(results.loads);
    sections["load_factors"] = load_factors_group(results.loads);
    // true: SP35 shows plate sizes in centimetres with two decimals.
    sections["steel_sect"] = steel_sect_group(s, true);
    sections["steel"] = steel_group(c.steel_material);
    sections["conc_sect"] = conc_sect_group(b);
    sections["conc"] = conc_group_sp35(c.concrete_material);
    sections["rebars"] = rebars_group(b);
    // Only the shared stud keys. SP35 writes no rib flags, and its capacity group below has no k.
    sections["studs"] = studs_group(n);
    sections["work_cond_factrs"] = work_cond_factrs_group(results.working_conditions);
    sections["constr_conds"] = constr_conds_group(results.geometry);
    sections["steel_sect_props"] = steel_sect_props_group(s);
    sections["conc_sect_props"] = conc_sect_props_group(b);
    sections["comp_sect_props"] = comp_sect_props_group(c);
    sections["inter_forces_max_direct_str_ratio_sect_constr"] = erection_forces_group(*e);
    sections["inter_forces_max_direct_str_sect"] = section_forces_group(*f, false);
    sections["stresses"] = stresses_group(*f);
    // With no rigid-plastic group, the shear forces follow the stresses directly.
    sections["inter_forces_max_shear_str_ratio_sect"] = section_forces_group(*q, true);
    sections["direct_str_ratio_constr"] = direct_str_ratio_constr_group(*e);
    sections["direct_str_sect_ratios"] = direct_str_sect_ratios_group(*f);
    sections["shear_str_ratio_sect"] = shear_str_ratio_sect_group(*q);
    sections["critic_stud_row"] = critic_stud_row_group(*r);
    sections["stud_capacity"] = stud_capacity_group(n);
    sections["critic_stud_row_design_force"] = critic_stud_row_design_force_group(*r);
    sections["critic_row_ratio"] = critic_row_ratio_group(*r);

    require_finite_texts(path, sections);
    write_json_file(path, document_of(std::move(sections)));
}

}  // namespace qv
