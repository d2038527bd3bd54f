/*
 * Checks the writer of the report value file by running the SP266 and SP35 calculations on default
 * or altered project records, writing the file into the fixture's folder, then reading the bytes
 * back and parsing them as ordered JSON. The byte checks cover CRLF line ends, no leading mark and
 * no final line end. The parsed checks compare group and key order against the shared
 * `sp266_layout` and `sp35_layout` tables, compare chosen values against hand-worked texts, and
 * show that the decimal separator changes only text values. Other tests show that each governing
 * row is picked on its own, and that empty or non-finite sets are refused without touching an
 * existing file.
 */
#include "files/report_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "analysis/calculation.h"
#include "analysis/number_text.h"
#include "files/project_file_error.h"
#include "records/records.h"
#include "separator_scope.h"
#include "test_folder.h"

// Expected texts were worked out by hand from the catalogue and the code
// formulas (self-weights, effective width, transformed section, erection,
// bending and shear ratios, stud resistance), not taken from the writer.

#include "default_projects.h"

namespace qv {
namespace {

using Json = nlohmann::ordered_json;
using testing::contains;
using testing::read_bytes;
using testing::TestFolder;
using testing::write_bytes;

using GroupKeys = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Key list shared by the direct-stress and rigid-plastic force groups: the section coordinate
// first, then the moment parts and the total.
const std::vector<std::string> forces_M = {"cs_x", "M_1a", "M_1b", "M_2c", "M_2d", "M_total"};
// Key list for the shear force group, in the same shape as `forces_M` with shear forces in place
// of moments.
const std::vector<std::string> forces_Q = {"cs_x", "Q_1a", "Q_1b", "Q_2c", "Q_2d", "Q_total"};

// Every group of the SP266 document with its keys, in file order.
const GroupKeys sp266_layout = {
    {"norms", {"sp"}},
    {"syst_geom", {"end_beam", "span", "spacing_left", "spacing_right"}},
    {"loads", {"steel_beam", "SW_sheets", "SW_concrete", "SW_add_concrete", "DL_I", "DL_II", "LL"}},
    {"load_factors",
     {"gamma_f_st_SW", "gamma_f_concrete_SW", "SW gamma_f_add_concr", "gamma_f_DL_I", "gamma_f_DL_II", "gamma_f_LL"}},
    {"steel_sect",
     {"name", "sect_height", "upper_fl_width", "upper_fl_thick", "lower_fl_width", "lower_fl_thick", "web_height",
      "web_thick"}},
    {"steel", {"steel_grade", "R_yn", "R_un", "E_st", "G_st", "nu_st", "gamma_m"}},
    {"conc_sect", {"slab_type", "h_n", "t_sl"}},
    {"conc",
     {"conc_grade", "R_bn", "R_btn", "density", "phi_b_cr", "E_b", "gamma_b", "gamma_bt", "epsilon_b_lim"}},
    {"rebars", {"grade", "d", "R_sn"}},
    {"studs",
     {"stud_name", "l_1", "d_1", "R_y", "dis_e", "dis_m", "st_re_num", "st_rm_num", "is_not_one_stud_corr_e",
      "is_not_one_stud_corr_m"}},
    {"work_cond_factrs", {"gamma_c", "gamma_bi", "gamma_si"}},
    {"constr_conds", {"temp_supp", "sheeting_continuity_coeff"}},
    {"steel_sect_props",
     {"area", "inertia", "modulus_upper_fl", "modulus_lower_fl", "GC_upper_fl_dist", "GC_lower_fl_dist"}},
    {"conc_sect_props", {"slab_type", "effect_width", "GC_b", "area_b", "inertia_b"}},
    {"comp_sect_props",
     {"area_quorvel", "inertia_quorvel", "modulus_b_quorvel", "dist_b_quorvel", "dist_st_quorvel", "dist_b_st"}},
    {"inter_forces_max_direct_str_ratio_sect_constr", {"cs_x", "M_1a"}},
    {"inter_forces_max_direct_str_sect", forces_M},
    {"stresses", {"sigma_b", "sigma_s"}},
    {"inter_forces_max_rigid_pl_sect", forces_M},
    {"inter_forces_max_shear_str_ratio_sect", forces_Q},
    {"direct_str_ratio_constr", {"x_M_I", "i_section_ratio"}},
    {"direct_str_sect_ratios", {"x_M", "uf_ratio", "lf_ratio", "conc_ratio"}},
    {"rigid_pl_sect", {"x_rigid_plastic", "rigid_plastic_ratio"}},
    {"shear_str_ratio_sect", {"x_Q", "ratio_shear"}},
    {"critic_stud_row", {"coord_sr", "st_num"}},
    {"stud_capacity", {"P_rd", "k"}},
    {"critic_stud_row_design_force", {"S_Ed_r"}},
    {"critic_row_ratio", {"st_rat"}},
};

// The SP35 document: no rigid-plastic groups, no rib factor, rib flags or
// sheeting-continuity factor, its own concrete keys.
GroupKeys make_sp35_layout() {
    GroupKeys layout;
    // The structured binding copies each pair, so `keys` can be changed here without altering
    // `sp266_layout`.
    for (auto [group, keys] : sp266_layout) {
        // Dropping these two groups leaves 26 of the 28 SP266 groups, the count the SP35 test
        // expects.
        if (group == "inter_forces_max_rigid_pl_sect" || group == "rigid_pl_sect") continue;
        if (group == "conc") {
            // Replaces the whole list rather than renaming keys. It still has nine keys, but with
            // `R_b`, `R_bt` and `c_n` in place of `R_bn`, `R_btn` and `phi_b_cr`.
            keys = {"conc_grade", "R_b", "R_bt", "density", "c_n", "E_b", "gamma_b", "gamma_bt", "epsilon_b_lim"};
        }
        // Cuts the ten stud keys to eight, so the two rib flags `is_not_one_stud_corr_e` and
        // `is_not_one_stud_corr_m` go.
        if (group == "studs") keys.resize(8);
        // Keeps only the first key: `temp_supp` without the sheeting factor, and `P_rd` without
        // `k`.
        if (group == "constr_conds" || group == "stud_capacity") keys.resize(1);
        layout.emplace_back(group, keys);
    }
    return layout;
}
// Built at static initialisation from `sp266_layout`, which is defined earlier in this file and so
// is already filled when this runs.
const GroupKeys sp35_layout = make_sp35_layout();

// Gives one key count per group. Comparing these lists names the group whose size is wrong more
// plainly than a whole-layout mismatch would.
std::vector<std::size_t> group_sizes(const GroupKeys& layout) {
    std::vector<std::size_t> sizes;
    for (const auto& [group, keys] : layout) sizes.push_back(keys.size());
    return sizes;
}

struct Sp266Run {
    BeamResultsSP266 results;
    StudCheckResultSP266 studs;
};

// Moves both result sets out of the calculation's return value, so the run holds the only copy the
// tests then change or write.
Sp266Run run_sp266(const ProjectRecords& records) {
    ResultsSetsSP266 sets = calculate_project_sp266(records);
    return {std::move(sets.results), std::move(sets.stud_results)};
}

struct Sp35Run {
    BeamResultsSP35 results;
    StudCheckResultSP35 studs;
};

// The default project under SP35 with its first concrete class, B20.
ProjectRecords sp35_project() { return testing::default_sp35_project(); }

// Same as `run_sp266` for the SP35 calculation and its result types.
Sp35Run run_sp35(const ProjectRecords& records) {
    ResultsSetsSP35 sets = calculate_project_sp35(records);
    return {std::move(sets.results), std::move(sets.stud_results)};
}

// The groups and their keys, in file order, as the file holds them.
GroupKeys layout_of(const Json& document) {
    // Ordered JSON keeps members in the order the parser met them, so this list is the file's own
    // order. A sorted object would hide order faults.
    GroupKeys layout;
    // `at` throws if the document has no `sections` member, which fails the calling test.
    for (const auto& [group, values] : document.at("sections").items()) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : values.items()) keys.push_back(key);
        layout.emplace_back(group, std::move(keys));
    }
    return layout;
}

// Text values with every decimal comma turned into a point.
Json with_points(Json value) {
    // Only strings change, for example `"4,00"` becomes `"4.00"`. Numbers, booleans and arrays
    // come back as they were, and objects are walked recursively.
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        for (char& c : text) {
            if (c == ',') c = '.';
        }
        return text;
    }
    if (value.is_object()) {
        for (auto& [key, member] : value.items()) member = with_points(member);
    }
    return value;
}

class ReportValues : public ::testing::Test {
protected:
    // "." unless a test sets another, and back as it was after each test.
    testing::SeparatorScope separator{"."};

    // A fresh folder for each test. The refusal tests count its entries to show that nothing extra
    // was created.
    TestFolder folder;
};

TEST_F(ReportValues, DefaultSp266ProjectWritesEveryGroupAndKeyInOrder) {
    // Default records give the default project whose hand-worked values fill the table below.
    const Sp266Run run = run_sp266(ProjectRecords{});
    const auto path = folder / "quorvel_values.json";
    write_report_values_sp266(path, run.results, run.studs);

    const std::string bytes = read_bytes(path);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.front(), '{');  // no byte-order mark
    EXPECT_EQ(bytes.back(), '}');   // no line end after the closing brace
    // Every LF must have a CR just before it, so each line end is CRLF. The `i > 0` check keeps a
    // leading LF from reading before the buffer.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
        }
    }
    // Fixes four-space indentation and puts `version` before `sections`, with `norms` as the first
    // group.
    EXPECT_TRUE(contains(bytes, "{\r\n    \"version\": \"2.3\",\r\n    \"sections\": {\r\n        \"norms\": {\r\n"));
    // Raw UTF-8, numbers as the library writes them.
    EXPECT_TRUE(contains(bytes, "\"sp\": \"СП 266.1325800.2016 Изм.1-3\""));
    EXPECT_TRUE(contains(bytes, "\"name\": \"70Б2\""));
    // Density is written as a JSON number in the library's own short form, not as a formatted
    // text.
    EXPECT_TRUE(contains(bytes, "\"density\": 2.5e-06,"));
    EXPECT_TRUE(contains(bytes, "\"st_re_num\": 2.0,"));
    EXPECT_TRUE(contains(bytes, "\"temp_supp\": 0,"));
    // The last key of a group carries no comma, so the line end follows the value directly.
    EXPECT_TRUE(contains(bytes, "\"sheeting_continuity_coeff\": 1.0\r\n"));

    const Json document = Json::parse(bytes);
    // Only `version` and `sections` may appear at the top level.
    ASSERT_EQ(document.size(), 2u);
    EXPECT_EQ(document.begin().key(), "version");
    EXPECT_EQ(document.at("version"), "2.3");
    EXPECT_EQ(layout_of(document), sp266_layout);
    EXPECT_EQ(document.at("sections").size(), 28u);
    // Repeats the layout check as per-group counts, so a size fault shows which group differs.
    EXPECT_EQ(group_sizes(layout_of(document)),
              (std::vector<std::size_t>{1, 4, 7, 6, 8, 7, 3, 9, 3, 10, 3, 2, 6, 5, 6, 2, 6, 2, 6, 6, 2, 4, 2, 2, 2, 2, 1,
                                        1}));

    const Json& s = document.at("sections");
    // Each entry is group, key and the exact text expected. The numbers in the trailing comments
    // are the hand calculation behind the text.
    const std::vector<std::tuple<const char*, const char*, const char*>> texts = {
        {"syst_geom", "end_beam", "Нет"},
        {"syst_geom", "span", "17885"},
        {"loads", "steel_beam", "1.41"},  // 18364 mm² · 7850 kg/m³ · 9.81
        {"loads", "SW_sheets", "0.00"},
        {"loads", "SW_concrete", "2.21"},  // 2500 kg/m³ · 9.81 · 90 mm
        {"loads", "LL", "4.00"},
        {"load_factors", "SW gamma_f_add_concr", "1.10"},
        {"steel_sect", "sect_height", "697"},
        {"steel_sect", "upper_fl_thick", "19"},  // 18.5 rounded half away from zero
        {"steel_sect", "web_height", "660"},
        {"steel", "steel_grade", "С390Б"},
        {"steel", "R_yn", "380"},  // 390 / 1.025, the design strength
        {"steel", "R_un", "520"},
        {"steel", "nu_st", "0.30"},
        {"steel", "gamma_m", "1.025"},
        {"conc_sect", "slab_type", "Плоская плита"},
        {"conc_sect", "h_n", "0.00"},
        {"conc_sect", "t_sl", "9.00"},
        {"conc", "conc_grade", "B25"},
        {"conc", "R_bn", "18.50"},
        {"conc", "R_btn", "1.55"},
        {"conc", "phi_b_cr", "2.30"},
        {"conc", "E_b", "30000"},
        {"conc", "epsilon_b_lim", "0.0016"},
        {"rebars", "grade", "A240"},
        {"rebars", "d", "6"},
        {"rebars", "R_sn", "240"},
        {"studs", "stud_name", "SDx22x75"},
        {"studs", "l_1", "75"},
        {"studs", "dis_m", "250"},
        {"studs", "is_not_one_stud_corr_e", "Нет"},
        {"work_cond_factrs", "gamma_c", "1.00"},
        {"steel_sect_props", "area", "183.64"},
        {"steel_sect_props", "inertia", "145904.00"},
        {"steel_sect_props", "modulus_upper_fl", "4186.63"},
        {"steel_sect_props", "GC_lower_fl_dist", "34.85"},
        {"conc_sect_props", "slab_type", "Плоская плита"},
        {"conc_sect_props", "effect_width", "447.13"},  // 2·2235.625 mm, a tie rounded up
        {"conc_sect_props", "GC_b", "4.50"},
        {"comp_sect_props", "area_quorvel", "387.00"},
        {"comp_sect_props", "inertia_quorvel", "296756.43"},
        {"comp_sect_props", "modulus_b_quorvel", "15892.85"},
        {"comp_sect_props", "dist_b_quorvel", "18.67"},
        {"comp_sect_props", "dist_st_quorvel", "20.68"},
        {"comp_sect_props", "dist_b_st", "39.35"},
        // Mid-span node 8942.5 mm, rounded half away from zero.
        {"inter_forces_max_direct_str_ratio_sect_constr", "cs_x", "8943"},
        {"inter_forces_max_direct_str_ratio_sect_constr", "M_1a", "732.04"},
        {"inter_forces_max_direct_str_sect", "cs_x", "8943"},
        {"inter_forces_max_direct_str_sect", "M_2c", "0.00"},
        {"inter_forces_max_direct_str_sect", "M_total", "2149.28"},
        {"stresses", "sigma_b", "4"},
        {"stresses", "sigma_s", "99"},
        {"inter_forces_max_rigid_pl_sect", "cs_x", "8943"},
        {"inter_forces_max_shear_str_ratio_sect", "cs_x", "0"},
        {"inter_forces_max_shear_str_ratio_sect", "Q_total", "480.69"},
        {"direct_str_ratio_constr", "x_M_I", "8943"},
        {"direct_str_ratio_constr", "i_section_ratio", "0.46"},
        {"direct_str_sect_ratios", "x_M", "8943"},
        {"direct_str_sect_ratios", "uf_ratio", "0.48"},
        {"direct_str_sect_ratios", "lf_ratio", "1.14"},
        {"direct_str_sect_ratios", "conc_ratio", "0.00"},
        {"rigid_pl_sect", "x_rigid_plastic", "8943"},
        {"shear_str_ratio_sect", "x_Q", "0"},
        {"shear_str_ratio_sect", "ratio_shear", "0.26"},
        {"critic_stud_row", "coord_sr", "994"},  // the fifth row at 5961.67 / 30 spacing
        {"stud_capacity", "P_rd", "47.24"},      // concrete governs: 1.8 · 2.2 · √(10 · 18.5 / 1.3)
        {"stud_capacity", "k", "1.00"},
    };
    // A missing group or key makes `at` throw, so absence fails the test as well as a wrong text.
    for (const auto& [group, key, text] : texts) {
        EXPECT_EQ(s.at(group).at(key), text) << group << " / " << key;
    }
    // These members must keep JSON number types: floats for density and the stud count, integers
    // for the support count and the critical row's stud number.
    EXPECT_TRUE(s.at("conc").at("density").is_number_float());
    EXPECT_DOUBLE_EQ(s.at("conc").at("density").get<double>(), 2.5e-6);
    EXPECT_TRUE(s.at("studs").at("st_rm_num").is_number_float());
    EXPECT_EQ(s.at("studs").at("st_rm_num").get<double>(), 1.0);
    EXPECT_TRUE(s.at("constr_conds").at("temp_supp").is_number_integer());
    EXPECT_TRUE(s.at("critic_stud_row").at("st_num").is_number_integer());
    EXPECT_EQ(s.at("critic_stud_row").at("st_num"), 2);
}

TEST_F(ReportValues, DefaultSp35ProjectWritesItsTwentySixGroups) {
    const Sp35Run run = run_sp35(sp35_project());  // E_b·I_b = 7.3e12 ≤ 0.2·E_st·I_st = 6.0e13
    const auto path = folder / "quorvel_values.json";
    write_report_values_sp35(path, run.results, run.studs);

    const std::string bytes = read_bytes(path);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.front(), '{');
    EXPECT_EQ(bytes.back(), '}');
    EXPECT_TRUE(contains(bytes, "{\r\n    \"version\": \"2.3\",\r\n    \"sections\": {\r\n"));
    // No blank lines anywhere in the file.
    EXPECT_FALSE(contains(bytes, "\n\n"));
    // Equal CR and LF counts, together with no blank lines, hold the CRLF rule here without the
    // byte-by-byte loop.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), std::count(bytes.begin(), bytes.end(), '\r'));
    // `temp_supp` is the only `constr_conds` key under SP35, so no comma follows it.
    EXPECT_TRUE(contains(bytes, "\"temp_supp\": 0\r\n"));

    const Json document = Json::parse(bytes);
    EXPECT_EQ(document.at("version"), "2.3");
    EXPECT_EQ(layout_of(document), sp35_layout);
    EXPECT_EQ(group_sizes(layout_of(document)),
              (std::vector<std::size_t>{1, 4, 7, 6, 8, 7, 3, 9, 3, 8, 3, 1, 6, 5, 6, 2, 6, 2, 6, 2, 4, 2, 2, 1, 1, 1}));

    const Json& s = document.at("sections");
    const std::vector<std::tuple<const char*, const char*, const char*>> texts = {
        {"norms", "sp", "СП 35.13330.2011 Изм.1-3"},
        {"loads", "steel_beam", "1.41"},
        {"loads", "SW_concrete", "2.21"},
        {"steel_sect", "name", "70Б2"},
        {"steel_sect", "sect_height", "69.70"},  // centimetres under SP35
        {"steel_sect", "upper_fl_width", "26.00"},
        {"steel_sect", "upper_fl_thick", "1.85"},
        {"steel_sect", "web_height", "66.00"},
        {"steel_sect", "web_thick", "1.25"},
        {"steel", "R_yn", "380"},
        {"conc", "conc_grade", "B20"},
        {"conc", "R_b", "19.50"},   // 15.0 · 1.3
        {"conc", "R_bt", "2.03"},   // 1.35 · 1.5
        {"conc", "c_n", "0.00011500"},
        {"conc", "E_b", "27000"},
        {"studs", "stud_name", "SDx22x75"},
        {"conc_sect_props", "effect_width", "447.13"},
        // Short-term modulus: n_b = 206000 / 27000.
        {"comp_sect_props", "area_quorvel", "736.85"},
        {"comp_sect_props", "inertia_quorvel", "363181.23"},
        {"comp_sect_props", "modulus_b_quorvel", "37033.09"},
        {"comp_sect_props", "dist_b_quorvel", "9.81"},
        {"comp_sect_props", "dist_st_quorvel", "29.54"},
        {"comp_sect_props", "dist_b_st", "39.35"},
        {"inter_forces_max_direct_str_ratio_sect_constr", "cs_x", "8943"},
        {"inter_forces_max_direct_str_ratio_sect_constr", "M_1a", "732.04"},
        {"direct_str_ratio_constr", "x_M_I", "8943"},
        {"direct_str_ratio_constr", "i_section_ratio", "0.46"},
        {"inter_forces_max_shear_str_ratio_sect", "Q_total", "480.69"},
        {"shear_str_ratio_sect", "x_Q", "0"},
        {"shear_str_ratio_sect", "ratio_shear", "0.26"},
        {"critic_stud_row", "coord_sr", "994"},
        {"stud_capacity", "P_rd", "48.50"},  // 1.8 · 2.2 · √(10 · 15.0)
    };
    for (const auto& [group, key, text] : texts) {
        EXPECT_EQ(s.at(group).at(key), text) << group << " / " << key;
    }
    EXPECT_DOUBLE_EQ(s.at("conc").at("density").get<double>(), 2.5e-6);
    EXPECT_TRUE(s.at("constr_conds").at("temp_supp").is_number_integer());
    EXPECT_EQ(s.at("studs").at("st_re_num").get<double>(), 2.0);

    // Switches to a comma separator for the rest of this test. The fixture's scope restores it
    // afterwards.
    set_decimal_separator(",");
    // Overwrites the same path, so the new parse reads only the comma version.
    write_report_values_sp35(path, run.results, run.studs);
    const Json comma = Json::parse(read_bytes(path));
    EXPECT_EQ(comma.at("sections").at("conc").at("c_n"), "0,00011500");
    EXPECT_EQ(comma.at("sections").at("steel_sect").at("sect_height"), "69,70");
    // Once commas become points again the documents are equal, so the separator touched nothing
    // but text values.
    EXPECT_EQ(with_points(comma), document);
}

// The texts follow the user's decimal separator; JSON numbers, names and
// the code text do not.
TEST_F(ReportValues, TextsTakeTheDecimalSeparatorNumbersDoNot) {
    // Writes the same results twice, once with each separator, into two files.
    const Sp266Run run = run_sp266(ProjectRecords{});
    write_report_values_sp266(folder / "point.json", run.results, run.studs);
    set_decimal_separator(",");
    write_report_values_sp266(folder / "comma.json", run.results, run.studs);

    const std::string comma_bytes = read_bytes(folder / "comma.json");
    const Json point = Json::parse(read_bytes(folder / "point.json"));
    const Json comma = Json::parse(comma_bytes);
    EXPECT_EQ(comma.at("sections").at("loads").at("LL"), "4,00");
    EXPECT_EQ(comma.at("sections").at("conc_sect_props").at("effect_width"), "447,13");
    EXPECT_EQ(comma.at("sections").at("steel").at("gamma_m"), "1,025");
    // The code text has points but no commas and stays the same under either separator.
    EXPECT_EQ(comma.at("sections").at("norms").at("sp"), "СП 266.1325800.2016 Изм.1-3");
    // JSON numbers keep a point even when texts use a comma.
    EXPECT_TRUE(contains(comma_bytes, "\"density\": 2.5e-06,"));
    EXPECT_TRUE(contains(comma_bytes, "\"st_re_num\": 2.0,"));
    // Converting the comma file back must give the point file exactly, so no other value differs.
    EXPECT_EQ(with_points(comma), point);
}

// Slab on sheeting, welded section, props, edge beam, several studs per rib.
TEST_F(ReportValues, Sp266SheetingWeldedSectionAndProps) {
    // Changes several records from the default so that sheeting, a welded section, props, an edge
    // beam and several studs per rib all reach the file.
    ProjectRecords records;
    records.project.slab_type = slab_on_sheeting;  // "Н75-750-0.8", 95 mm above it
    // Two props, which the file later shows as the integer `temp_supp` value 2.
    records.project.propp_supps_count = 2;
    records.project.end_beam = true;
    records.project.spacing_left = 1000;
    records.steel_section.sect_type = section_welded;  // 500×24, 300×12, 1200×12
    records.stud.part_index = 56;                      // SDx22x125, higher than the 75 mm ribs
    records.stud.part_number = "SDx22x125";
    records.stud.are_several_edge_stud_per_corrugation = true;
    records.stud.are_several_middle_stud_per_corrugation = true;
    const Sp266Run run = run_sp266(records);
    write_report_values_sp266(folder / "v.json", run.results, run.studs);

    const Json document = Json::parse(read_bytes(folder / "v.json"));
    // The layout stays the same for a slab on sheeting; only the values change.
    EXPECT_EQ(layout_of(document), sp266_layout);
    const Json& s = document.at("sections");
    const std::vector<std::tuple<const char*, const char*, const char*>> texts = {
        {"syst_geom", "end_beam", "Да"},
        {"syst_geom", "spacing_left", "1000"},
        {"loads", "SW_sheets", "0.11"},    // 11.2 kg/m² · 9.81
        {"loads", "SW_concrete", "3.46"},  // (95 + 45.9 mm in the ribs) · 2500 kg/m³ · 9.81
        {"steel_sect", "name", "Св. 1236x500"},
        {"steel_sect", "sect_height", "1236"},
        {"steel_sect", "upper_fl_width", "500"},
        {"steel_sect", "lower_fl_thick", "12"},
        {"conc_sect", "slab_type", "Н75-750-0.8"},
        {"conc_sect", "h_n", "7.50"},
        {"conc_sect", "t_sl", "9.50"},
        {"conc_sect_props", "slab_type", "Н75-750-0.8"},
        {"studs", "stud_name", "SDx22x125"},
        {"studs", "is_not_one_stud_corr_e", "Да"},
        {"studs", "is_not_one_stud_corr_m", "Да"},
        {"stud_capacity", "P_rd", "57.74"},  // h/d > 4.2: t = d
        {"stud_capacity", "k", "0.50"},      // 0.7 · 114.75 · 50 / (75² · √2)
    };
    for (const auto& [group, key, text] : texts) {
        EXPECT_EQ(s.at(group).at(key), text) << group << " / " << key;
    }
    // The count of props passes through as an integer, not a formatted text.
    EXPECT_EQ(s.at("constr_conds").at("temp_supp"), 2);
    EXPECT_TRUE(s.at("constr_conds").at("temp_supp").is_number_integer());
    EXPECT_EQ(s.at("constr_conds").at("sheeting_continuity_coeff").get<double>(), 1.25);
}

// Each governing row is found on its own; values keep their signs.
TEST_F(ReportValues, GoverningRowsAreIndependentAndSignsAreKept) {
    // Not const, because the section and stud rows are changed below before writing.
    Sp266Run run = run_sp266(ProjectRecords{});
    auto& rows = run.results.section_results;
    ASSERT_GT(rows.size(), 400u);  // 1790 elements of 17885 / 1790 mm
    // Each row gets an outsized value for a different check, so each group must find its governing
    // row on its own. Row i lies at about i · 17885 / 1790 mm, for example 100 · 9.9916 = 999.2,
    // written as 999.
    rows[100].i_section_ratio = 5.0;
    // The moment in N·mm is shown in kN·m with its sign: -123456789 becomes -123.46.
    rows[100].forces.M_1a = -123456789.0;
    rows[200].uf_ratio = 6.0;
    // Stresses are written as whole numbers: 12.6 becomes 13 and -7.4 becomes -7.
    rows[200].sigma_b = 12.6;
    rows[200].sigma_s = -7.4;
    // Row 300 lies at 2997.49 mm, which rounds to 2997.
    rows[300].rigid_plastic_ratio = 7.0;
    rows[300].forces.M_total = -2000000.0;
    // Row 400 lies at 3996.6 mm, which rounds to 3997. The shear of -98764 N is written as -98.76
    // kN.
    rows[400].ratio_shear = 8.0;
    rows[400].forces.Q_total = -98764.0;
    auto& stud_rows = run.studs.row_results;
    ASSERT_GT(stud_rows.size(), 10u);
    // A negative ratio and force on row 10 must still be written with their signs; its coordinate
    // 17000.4 is written as 17000.
    stud_rows[10].st_rat = -3.0;
    stud_rows[10].S_Ed_r = -150000.0;
    stud_rows[10].coord_sr = 17000.4;
    stud_rows[10].st_num = 1;
    stud_rows[10].k = 0.75;

    write_report_values_sp266(folder / "v.json", run.results, run.studs);
    const Json s = Json::parse(read_bytes(folder / "v.json")).at("sections");
    const std::vector<std::tuple<const char*, const char*, const char*>> texts = {
        {"inter_forces_max_direct_str_ratio_sect_constr", "cs_x", "999"},
        {"inter_forces_max_direct_str_ratio_sect_constr", "M_1a", "-123.46"},
        {"direct_str_ratio_constr", "x_M_I", "999"},
        {"direct_str_ratio_constr", "i_section_ratio", "5.00"},
        {"inter_forces_max_direct_str_sect", "cs_x", "1998"},
        {"direct_str_sect_ratios", "x_M", "1998"},
        {"direct_str_sect_ratios", "uf_ratio", "6.00"},
        {"stresses", "sigma_b", "13"},
        {"stresses", "sigma_s", "-7"},
        {"inter_forces_max_rigid_pl_sect", "cs_x", "2997"},
        {"inter_forces_max_rigid_pl_sect", "M_total", "-2.00"},
        {"rigid_pl_sect", "x_rigid_plastic", "2997"},
        {"rigid_pl_sect", "rigid_plastic_ratio", "7.00"},
        {"inter_forces_max_shear_str_ratio_sect", "cs_x", "3997"},
        {"inter_forces_max_shear_str_ratio_sect", "Q_total", "-98.76"},
        {"shear_str_ratio_sect", "x_Q", "3997"},
        {"shear_str_ratio_sect", "ratio_shear", "8.00"},
        {"critic_stud_row", "coord_sr", "17000"},
        {"stud_capacity", "k", "0.75"},
        {"critic_stud_row_design_force", "S_Ed_r", "-150.00"},
        {"critic_row_ratio", "st_rat", "-3.00"},
    };
    for (const auto& [group, key, text] : texts) {
        EXPECT_EQ(s.at(group).at(key), text) << group << " / " << key;
    }
    // The stud count comes from the same changed row 10 and stays an integer.
    EXPECT_EQ(s.at("critic_stud_row").at("st_num"), 1);
}

// Sets that no completed calculation has filled are refused before the file
// is touched.
TEST_F(ReportValues, RefusesSetsWithoutResults) {
    // Known old content lets the test show that a refused write leaves the file as it was.
    const auto path = folder / "quorvel_values.json";
    write_bytes(path, "old report");

    // Returns true only when `ProjectFileError` is thrown, after checking that the message names
    // the code and the file name. Any other exception escapes and fails the test.
    const auto refused = [&](const BeamResultsSP266& results, const StudCheckResultSP266& studs) {
        try {
            write_report_values_sp266(path, results, studs);
        } catch (const ProjectFileError& e) {
            EXPECT_TRUE(contains(e.what(), "нет результатов расчёта по СП 266.1325800.2016")) << e.what();
            EXPECT_TRUE(contains(e.what(), path.filename().string())) << e.what();
            return true;
        }
        return false;
    };
    const Sp266Run run = run_sp266(ProjectRecords{});
    const BeamResultsSP266 no_results;
    const StudCheckResultSP266 no_studs;
    // Each set must hold results on its own. An empty set of either kind, or both, is refused.
    EXPECT_TRUE(refused(no_results, no_studs));
    EXPECT_TRUE(refused(run.results, no_studs));
    EXPECT_TRUE(refused(no_results, run.studs));

    const Sp35Run run35 = run_sp35(sp35_project());
    const BeamResultsSP35 no_results35;
    const StudCheckResultSP35 no_studs35;
    // Pointers let one list pair the filled and empty SP35 sets in the same three combinations as
    // above.
    for (const auto& [results, studs] : {std::pair{&no_results35, &no_studs35}, std::pair{&run35.results, &no_studs35},
                                         std::pair{&no_results35, &run35.studs}}) {
        try {
            write_report_values_sp35(path, *results, *studs);
            // Reached only when the write did not throw.
            ADD_FAILURE() << "SP35 sets without results were written";
        } catch (const ProjectFileError& e) {
            EXPECT_TRUE(contains(e.what(), "нет результатов расчёта по СП 35.13330.2011")) << e.what();
        }
    }
    // The old content survives and no second entry appeared, so a refused write leaves no partial
    // or side file.
    EXPECT_EQ(read_bytes(path), "old report");
    EXPECT_EQ(folder.entry_count(), 1u);


    // A folder that does not exist is a write failure of its own.
    EXPECT_THROW(write_report_values_sp266(folder / "missing" / "v.json", run.results, run.studs), ProjectFileError);
    // A complete write replaces the old content in place and still leaves one entry.
    write_report_values_sp266(path, run.results, run.studs);
    EXPECT_EQ(Json::parse(read_bytes(path)).at("version"), "2.3");
    EXPECT_EQ(folder.entry_count(), 1u);
}

// A number that is not finite never reaches the file: neither in the sets nor
// after the conversion to a report unit. No text reads "INF" or "NAN".
TEST_F(ReportValues, RefusesNumbersThatAreNotFinite) {
    const auto path = folder / "quorvel_values.json";
    write_bytes(path, "old report");
    // Returns the error text if `ProjectFileError` is thrown, or `written` if the call returns, so
    // each case below checks the message.
    const auto refusal = [&](auto write) -> std::string {
        try {
            write();
        } catch (const ProjectFileError& e) {
            return e.what();
        }
        return "written";
    };

    Sp266Run run = run_sp266(ProjectRecords{});
    // Row 895 lies at 895 · 9.9916 = 8942.5 mm, so the message must name x = 8943 mm, along with
    // the quantity and the file.
    run.results.section_results[895].sigma_s = std::numeric_limits<double>::quiet_NaN();
    std::string message = refusal([&] { write_report_values_sp266(path, run.results, run.studs); });
    EXPECT_TRUE(contains(message, "«напряжение в арматуре плиты σs» при x = 8943 мм")) << message;
    EXPECT_TRUE(contains(message, "Не удалось записать файл «")) << message;

    // Finite in the set, beyond the representable in kN/m².
    run = run_sp266(ProjectRecords{});
    // A load of 1e306 is finite in the set. With a tributary width of 0.5, its conversion to kN/m²
    // is expected to overflow, and the message names the group and key.
    run.results.loads.trib_width = 0.5;
    run.results.loads.DL_II = 1e306;
    message = refusal([&] { write_report_values_sp266(path, run.results, run.studs); });
    EXPECT_TRUE(contains(message, "группы «loads», ключ «DL_II»")) << message;

    Sp35Run run35 = run_sp35(sp35_project());
    // The SP35 stud rows are checked as well: an infinite design force must be refused, naming
    // S_Ed,r.
    run35.studs.row_results[5].S_Ed_r = -std::numeric_limits<double>::infinity();
    message = refusal([&] { write_report_values_sp35(path, run35.results, run35.studs); });
    EXPECT_TRUE(contains(message, "S_Ed,r")) << message;

    // None of the three refusals changed the old file or added an entry.
    EXPECT_EQ(read_bytes(path), "old report");
    EXPECT_EQ(folder.entry_count(), 1u);
}

}  // namespace
}  // namespace qv
