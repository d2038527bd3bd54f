/*
 * Tests the JSON project reader and writer against a hand-written default document and against
 * each other: exact bytes, round trips, what the reader tolerates, and what both refuse, with
 * their Russian messages. The fixtures chain: sp266_welded_on_sheeting sets every stored field,
 * sp35_rolled_flat changes it to the other code, and previous_project also changes fields no file
 * holds. expected_after_read predicts a read by taking the written fields, restoring from the
 * target every field the format leaves out, and recomputing list positions from names. Refusal
 * cases read into previous_project, so any change made before the error would show.
 */
#include "files/project_json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "files/file_io.h"
#include "files/project_file_error.h"
#include "materials/concrete_classes.h"
#include "materials/rebar.h"
#include "materials/rolled_catalogue.h"
#include "materials/sheeting.h"
#include "materials/steel_grades.h"
#include "materials/studs.h"
#include "test_folder.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using testing::contains;
using testing::expect_file_refused;
using testing::read_bytes;
using testing::TestFolder;
using testing::with_crlf;
using testing::write_bytes;

// The default project as the file must hold it (written out by hand).
const char* const default_document = R"({
    "version": "2.3",
    "sections": {
        "calc_params": {
            "code": "SP266",
            "max_elem_lenght": 10.0
        },
        "syst_geom": {
            "span": 17885.0,
            "spacing_left": 5100.0,
            "spacing_right": 5100.0,
            "end_beam": false,
            "propp_supps_count": 0
        },
        "loads": {
            "SW_add_concrete": 0.0,
            "DL_I": 0.5,
            "DL_II": 2.0,
            "LL": 4.0
        },
        "load_factors": {
            "gamma_f_st_SW": 1.05,
            "gamma_f_concrete_SW": 1.2,
            "SW_gamma_f_add_concr": 1.1,
            "gamma_f_DL_I": 1.3,
            "gamma_f_DL_II": 1.2,
            "gamma_f_LL": 1.3
        },
        "work_cond_factrs": {
            "gamma_c": 1.0,
            "gamma_bi": 1.0,
            "gamma_si": 1.0
        },
        "mics_coeffs": {
            "sheeting_continuity_coeff": 1.25,
            "quasi_perm_load_fact": 1.0
        },
        "steel_sect": {
            "sect_type": "rolled",
            "rolled_sect_type": 0,
            "name": "70Б2"
        },
        "steel": {
            "standard_index": 0,
            "steel_grade": "С390Б",
            "gamma_m": 1.025
        },
        "conc_sect": {
            "slab_shape": "flat",
            "conc_depth": 90.0,
            "gap": 0.0
        },
        "conc": {
            "conc_grade": "B25",
            "density": 2500.0,
            "gamma_b": 1.3,
            "gamma_bt": 1.5,
            "epsilon_b_lim": 0.0016,
            "phi_b_cr": 2.3
        },
        "rebars": {
            "rebar": "A240",
            "E_s": 210000.0,
            "safety_factor": 1.15,
            "diameter": 6.0,
            "b": 100.0,
            "a_u": 15.0,
            "a_l": 15.0
        },
        "studs": {
            "part_number": "SDX22X75",
            "yield_strength": 350.0,
            "safety_factor": 1.3,
            "edge_studs_dist": 200.0,
            "edge_stud_rows_count": 2,
            "are_several_edge_stud_per_corrugation": false,
            "middle_studs_dist": 250.0,
            "middle_stud_rows_count": 1,
            "are_several_middle_stud_per_corrugation": false
        }
    }
})";

// ordered_json keeps keys in written order, so dumping this value gives the document's group and
// key order back.
Json default_json() { return Json::parse(default_document); }

// Indent 4 with spaces and ensure_ascii false keep Cyrillic as raw UTF-8, and with_crlf gives the
// writer's line ends, so an edited default keeps the writer's layout.
std::string as_file(const Json& document) { return with_crlf(document.dump(4, ' ', false)); }

// Every stored field away from its default but the code (a slab on sheeting
// is calculated under SP266 only); odd doubles that a short form would not
// carry.
ProjectRecords sp266_welded_on_sheeting() {
    ProjectRecords r;
    ProjectRecord& p = r.project;
    // Values like 17885.25, 0.1 + 0.2 and 1.0 / 3.0 need all their significant digits to come back
    // equal, so a writer that shortens doubles would fail the round trip.
    p.span = 17885.25;
    p.spacing_left = 0.1 + 0.2;
    p.spacing_right = 1.0 / 3.0;
    p.end_beam = true;
    p.propp_supps_count = 3;
    // 1e-300 exercises a three-digit negative exponent, and the next values sit one step from
    // round numbers.
    p.SW_add_concrete = 1e-300;
    p.DL_I = 123456789.125;
    p.DL_II = 2.0000000000000004;
    p.LL = 4.75;
    p.gamma_f_st_SW = 1.0500000000000003;
    p.gamma_f_concrete_SW = 1.25;
    p.gamma_f_add_concrete_SW = 1.15;
    p.gamma_f_DL_I = 1.35;
    p.gamma_f_DL_II = 1.1;
    p.gamma_f_LL = 1.4;
    p.gamma_c = 0.9;
    p.gamma_bi = 0.85;
    p.gamma_si = 0.95;
    p.sheeting_continuity_coeff = 1.1;
    p.quasi_perm_load_fact = 0.35;
    p.max_elem_length = 12.5;
    // h_f_flat and gap are set as well although this slab type does not store them;
    // expected_after_read takes those two from the target instead.
    p.slab_type = slab_on_sheeting;
    p.corrugated_sheeting_part_number = "Н114-600-0.8";
    p.h_f = 70.5;
    p.is_wider_flange_up = true;
    p.is_oriented_along = true;
    p.h_f_flat = 110;
    p.gap = 5;
    SteelSectionRecord& s = r.steel_section;
    s.sect_type = section_welded;
    s.upper_fl_width = 410.5;
    s.upper_fl_thick = 22;
    s.lower_fl_width = 320;
    s.lower_fl_thick = 16;
    s.web_height = 1150;
    s.web_thick = 10;
    r.steel.standard_index = 1;
    r.steel.steel_grade = "С345К";
    r.steel.gamma_m = 1.05;
    r.concrete.conc_grade = "B12.5";  // SP266 only
    r.concrete.density = 2450;
    r.concrete.gamma_b = 1.35;
    r.concrete.gamma_bt = 1.55;
    r.concrete.epsilon_b_lim = 0.0035;
    r.concrete.phi_b_cr = 1.9;
    r.rebar.rebar_grade = "A500";
    r.rebar.E_s = 200000;
    r.rebar.safety_factor = 1.2;
    r.rebar.diameter = 12;
    r.rebar.b = 150;
    r.rebar.a_u = 20;
    r.rebar.a_l = 25;
    StudRecord& d = r.stud;
    d.part_number = "SDx19x125";
    d.yield_strength = 320;
    d.safety_factor = 1.25;
    d.edge_studs_dist = 180;
    d.edge_stud_rows_count = 1;
    // Each index is one less than its count, the relation the reader restores in
    // WrittenStudRowsComeBackAsCountsAndIndexes.
    d.edge_stud_rows_index = 0;
    d.are_several_edge_stud_per_corrugation = true;
    d.middle_studs_dist = 300;
    d.middle_stud_rows_count = 2;
    d.middle_stud_rows_index = 1;
    d.are_several_middle_stud_per_corrugation = true;
    return r;
}

ProjectRecords sp35_rolled_flat() {
    ProjectRecords r = sp266_welded_on_sheeting();
    r.project.code = code_sp35;
    r.project.slab_type = slab_flat;
    // A negative zero tests that the sign survives. The flat slab stores gap, and the round trip
    // checks signbit on its own because -0.0 == 0.0.
    r.project.gap = -0.0;
    r.steel_section.sect_type = section_rolled;
    r.steel_section.rolled_sect_type = 1;
    r.steel_section.name = "20Ш3";
    r.concrete.conc_grade = "B27.5";  // SP35 only
    return r;
}

int position_of(const std::vector<std::string>& list, const std::string& name) {
    // Gives the list size when the name is absent, since find then returns end().
    return static_cast<int>(std::find(list.begin(), list.end(), name) - list.begin());
}

// What a read into `base` gives for a file written from `written`: the stored
// fields of `written`, the list positions of its names, the other fields the
// format does not hold from `base`.
ProjectRecords expected_after_read(const ProjectRecords& written, const ProjectRecords& base) {
    ProjectRecords e = written;
    // These three fields are never written, so a read leaves the target's values.
    e.project.impact = base.project.impact;
    e.project.internal_forces_type = base.project.internal_forces_type;
    e.project.corrugated_sheeting_index = base.project.corrugated_sheeting_index;
    // A flat slab has no sheeting fields in the file. A slab on sheeting has no h_f_flat or gap,
    // and its sheeting index follows from where its part number stands in the profile list.
    if (written.project.slab_type == slab_flat) {
        e.project.corrugated_sheeting_part_number = base.project.corrugated_sheeting_part_number;
        e.project.h_f = base.project.h_f;
        e.project.is_wider_flange_up = base.project.is_wider_flange_up;
        e.project.is_oriented_along = base.project.is_oriented_along;
    } else {
        e.project.h_f_flat = base.project.h_f_flat;
        e.project.gap = base.project.gap;
        e.project.corrugated_sheeting_index =
            position_of(sheeting_profile_names(), written.project.corrugated_sheeting_part_number);
    }
    const SteelSectionRecord& bs = base.steel_section;
    SteelSectionRecord& es = e.steel_section;
    // For a welded section the file holds plates but no name or series, and the index stays as it
    // was. For a rolled section the file holds no plates, and the index is the name's position in
    // its series list.
    es.profile_index = bs.profile_index;
    if (written.steel_section.sect_type == section_rolled) {
        es.profile_index = position_of(rolled_profile_names(written.steel_section.rolled_sect_type),
                                       written.steel_section.name);
        es.upper_fl_width = bs.upper_fl_width;
        es.upper_fl_thick = bs.upper_fl_thick;
        es.lower_fl_width = bs.lower_fl_width;
        es.lower_fl_thick = bs.lower_fl_thick;
        es.web_height = bs.web_height;
        es.web_thick = bs.web_thick;
    } else {
        es.name = bs.name;
        es.rolled_sect_type = bs.rolled_sect_type;
    }
    // Grade positions come from the list of the standard written in the file, not the target's.
    e.steel.grade_index =
        position_of(steel_standard(written.steel.standard_index).grade_names(), written.steel.steel_grade);
    e.steel.E = base.steel.E;
    e.steel.G = base.steel.G;
    e.steel.nu = base.steel.nu;
    e.steel.density = base.steel.density;
    // The concrete list is chosen by the written code, since SP266 and SP35 tables differ.
    e.concrete.grade_index =
        position_of(written.project.code == code_sp266 ? concrete_class_names_sp266() : concrete_class_names_sp35(),
                    written.concrete.conc_grade);
    e.concrete.code = base.concrete.code;
    // An SP35 file holds no creep factor (see the test below), so the target's phi_b_cr stays.
    if (written.project.code == code_sp35) e.concrete.phi_b_cr = base.concrete.phi_b_cr;
    e.rebar.grade_index = position_of(rebar_grade_names(), written.rebar.rebar_grade);
    e.stud.part_index = written.stud.part_index;  // "SDX22X75" of the defaults is found as "SDx22x75"
    if (written.stud.part_number != "SDX22X75") {
        e.stud.part_index = position_of(stud_part_numbers(), written.stud.part_number);
    }
    return e;
}

// A project unlike the default in every field, to see that a refused read
// changes nothing.
ProjectRecords previous_project() {
    ProjectRecords r = sp35_rolled_flat();
    // Fields no file holds are moved away from their defaults, so a read that overwrote them would
    // show.
    r.project.impact = 3;
    r.project.internal_forces_type = 2;
    r.steel.E = 1;
    r.concrete.code = code_sp35;
    return r;
}

// The whole file must equal the hand-written document with CRLF line ends.
TEST(ProjectJson, DefaultProjectIsWrittenByteForByte) {
    TestFolder folder;
    const fs::path path = folder / "проект.json";
    write_project_json(path, ProjectRecords{});
    const std::string bytes = read_bytes(path);
    EXPECT_EQ(bytes, with_crlf(default_document));
    // The size pins the byte count of that CRLF form on its own.
    EXPECT_EQ(bytes.size(), 2316u);
    // 24 bytes are "{", CRLF, four spaces, the quoted key, ": " and the quoted version with its
    // comma.
    EXPECT_EQ(bytes.substr(0, 24), "{\r\n    \"version\": \"2.3\",");
    EXPECT_TRUE(contains(bytes, "\"name\": \"70\xD0\x91" "2\""));  // Cyrillic Б as raw UTF-8
    // The last byte is the closing brace, with no line end after it.
    EXPECT_EQ(bytes.back(), '}');
    // No other file, temporary or backup, stays in the folder after the write.
    EXPECT_EQ(folder.entry_count(), 1u);
}

TEST(ProjectJson, Sp35ProjectHasNoCreepFactorAndKeepsTheCallersOnReading) {
    TestFolder folder;
    const fs::path path = folder / "p.json";
    ProjectRecords records;
    records.project.code = code_sp35;
    write_project_json(path, records);
    const Json written = Json::parse(read_bytes(path));
    EXPECT_EQ(written["sections"]["calc_params"]["code"], "SP35");
    Json conc_keys = Json::array();
    for (const auto& item : written["sections"]["conc"].items()) conc_keys.push_back(item.key());
    // Under SP35 the conc group lacks phi_b_cr, and the remaining keys keep their order.
    EXPECT_EQ(conc_keys, Json::parse(R"(["conc_grade", "density", "gamma_b", "gamma_bt", "epsilon_b_lim"])"));

    ProjectRecords read;
    // The preset 7.5 must survive the read, since the file has no value to give.
    read.concrete.phi_b_cr = 7.5;
    read_project_json(path, read);
    EXPECT_EQ(read.project.code, code_sp35);
    EXPECT_EQ(read.concrete.phi_b_cr, 7.5);
}

TEST(ProjectJson, RoundTripGivesTheRecordsAndTheFileBack) {
    // Covers both codes, both section types and both slab types, plus the defaults.
    for (const ProjectRecords& original : {sp266_welded_on_sheeting(), sp35_rolled_flat(), ProjectRecords{}}) {
        TestFolder folder;
        const fs::path first = folder / "a.json";
        write_project_json(first, original);

        // Reading into previous_project rather than defaults gives every field left out by the
        // file a value that differs from the written one.
        ProjectRecords read = previous_project();
        const ProjectRecords base = read;
        read_project_json(first, read);
        EXPECT_EQ(read, expected_after_read(original, base));
        // signbit is compared apart from the rest, since -0.0 and 0.0 compare equal as doubles.
        EXPECT_EQ(std::signbit(read.project.gap), std::signbit(expected_after_read(original, base).project.gap));

        const fs::path second = folder / "b.json";
        write_project_json(second, read);
        // Writing the records read back must reproduce the first file's bytes, so nothing was lost
        // or reformatted on the way.
        EXPECT_EQ(read_bytes(second), read_bytes(first));
    }
}

TEST(ProjectJson, WrittenStudRowsComeBackAsCountsAndIndexes) {
    TestFolder folder;
    // edge 1 gives edge and middle counts 1 and 2, and edge 2 gives 2 and 1, so each count is
    // written as both values.
    for (const int edge : {1, 2}) {
        ProjectRecords records;
        records.stud.edge_stud_rows_count = edge;
        records.stud.edge_stud_rows_index = edge - 1;
        records.stud.middle_stud_rows_count = 3 - edge;
        records.stud.middle_stud_rows_index = 2 - edge;
        write_project_json(folder / "s.json", records);
        ProjectRecords read;
        // Indexes preset to 7 show that the reader derives them from the counts instead of keeping
        // the caller's.
        read.stud.edge_stud_rows_index = 7;
        read.stud.middle_stud_rows_index = 7;
        read_project_json(folder / "s.json", read);
        EXPECT_EQ(read.stud.edge_stud_rows_count, edge);
        EXPECT_EQ(read.stud.edge_stud_rows_index, edge - 1);
        EXPECT_EQ(read.stud.middle_stud_rows_count, 3 - edge);
        EXPECT_EQ(read.stud.middle_stud_rows_index, 2 - edge);
    }
}

// Files the format always accepted keep opening.
TEST(ProjectJson, ReaderKeepsTheFormatsLeniency) {
    struct Case {
        const char* what;
        std::function<std::string()> file;
        std::function<void(const ProjectRecords&)> check;
    };
    const Case cases[] = {
        {"LF line ends, other key order, extra keys, another version, text after the document",
         [] {
             Json d = default_json();
             d["version"] = "9.9";
             // syst_geom is rebuilt with propp_supps_count first and an extra key, then the
             // default keys after it.
             Json geom = Json::object();
             geom["propp_supps_count"] = 1;
             geom["extra"] = "x";
             for (const auto& item : d["sections"]["syst_geom"].items()) {
                 if (item.key() != "propp_supps_count") geom[item.key()] = item.value();
             }
             d["sections"]["syst_geom"] = geom;
             d["sections"]["unknown_group"] = Json::array();
             // dump(2) gives LF line ends and two-space indents, and the text after the document
             // must not be parsed.
             return d.dump(2) + "\n{ not looked at";
         },
         [](const ProjectRecords& r) {
             EXPECT_EQ(r.project.propp_supps_count, 1);
             EXPECT_EQ(r.project.span, 17885);
         }},
        {"code other than exactly SP266 is SP35",
         [] {
             Json d = default_json();
             // "sp266" is not exactly "SP266", so the code reads as SP35. The file's phi_b_cr of
             // 9.0 is then ignored, and the 1.9 of sp35_rolled_flat stays.
             d["sections"]["calc_params"]["code"] = "sp266";
             d["sections"]["conc"]["phi_b_cr"] = 9.0;
             return as_file(d);
         },
         [](const ProjectRecords& r) {
             EXPECT_EQ(r.project.code, code_sp35);
             EXPECT_EQ(r.concrete.phi_b_cr, 1.9);  // the caller's, under SP35
         }},
        {"integer from a real (cut toward zero) and from a boolean",
         [] {
             Json d = default_json();
             // 2.9 becomes 2, true becomes 1, and 1.999 becomes a count of 1 with index 0.
             // steel_grade changes with the standard so that it is looked up in the list of
             // standard 1.
             d["sections"]["syst_geom"]["propp_supps_count"] = 2.9;
             d["sections"]["steel"]["standard_index"] = true;
             d["sections"]["steel"]["steel_grade"] = "С245";
             d["sections"]["studs"]["edge_stud_rows_count"] = 1.999;
             return as_file(d);
         },
         [](const ProjectRecords& r) {
             EXPECT_EQ(r.project.propp_supps_count, 2);
             EXPECT_EQ(r.steel.standard_index, 1);
             EXPECT_EQ(r.stud.edge_stud_rows_count, 1);
             EXPECT_EQ(r.stud.edge_stud_rows_index, 0);
         }},
        {"names found with letter case ignored, Cyrillic included, and kept as written",
         [] {
             Json d = default_json();
             // Each name differs from its catalogue entry in letter case only and is stored as
             // written. conc_depth_above_profile fills h_f.
             d["sections"]["steel_sect"]["name"] = "70б2";
             d["sections"]["steel"]["steel_grade"] = "с390б";
             d["sections"]["conc"]["conc_grade"] = "b25";
             d["sections"]["rebars"]["rebar"] = "a240";
             d["sections"]["studs"]["part_number"] = "sdx22x75";
             d["sections"]["conc_sect"] = Json::parse(
                 R"({"slab_shape": "corrugated", "part_number": "н75-750-0.8", "conc_depth_above_profile": 80,
                     "is_wider_flange_up": true, "is_oriented_along": false})");
             return as_file(d);
         },
         [](const ProjectRecords& r) {
             EXPECT_EQ(r.steel_section.name, "70б2");
             EXPECT_EQ(r.steel.steel_grade, "с390б");
             EXPECT_EQ(r.stud.part_number, "sdx22x75");
             EXPECT_EQ(r.project.slab_type, slab_on_sheeting);
             EXPECT_EQ(r.project.corrugated_sheeting_part_number, "н75-750-0.8");
             EXPECT_EQ(r.project.h_f, 80);
         }},
        {"other section and slab texts read as welded and on sheeting; flat slab leaves the sheeting",
         [] {
             Json d = default_json();
             // "Rolled" is not exactly "rolled", so the section reads as welded: its plates are
             // taken, and the name stays the caller's 20Ш3.
             d["sections"]["steel_sect"] = Json::parse(
                 R"({"sect_type": "Rolled", "upper_fl_width": 1, "upper_fl_thick": 2, "lower_fl_width": 3,
                     "lower_fl_thick": 4, "web_height": 5, "web_thick": 6, "name": "nonsense"})");
             // In the default flat slab a part_number is not read, so the caller's sheeting stays.
             d["sections"]["conc_sect"]["part_number"] = "nonsense";
             return as_file(d);
         },
         [](const ProjectRecords& r) {
             EXPECT_EQ(r.steel_section.sect_type, section_welded);
             EXPECT_EQ(r.steel_section.web_thick, 6);
             EXPECT_EQ(r.steel_section.name, "20Ш3");  // not read for a welded section
             EXPECT_EQ(r.project.slab_type, slab_flat);
             EXPECT_EQ(r.project.corrugated_sheeting_part_number, "Н114-600-0.8");
         }},
        {"byte-order mark before the document", [] { return "\xEF\xBB\xBF" + as_file(default_json()); },
         [](const ProjectRecords& r) { EXPECT_EQ(r.steel.steel_grade, "С390Б"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder folder;
        write_bytes(folder / "p.json", c.file());
        // The target is sp35_rolled_flat, so values that do not come from the file are easy to
        // tell apart.
        ProjectRecords records = sp35_rolled_flat();
        ASSERT_NO_THROW(read_project_json(folder / "p.json", records));
        c.check(records);
    }
}

TEST(ProjectJson, MalformedFilesAreRefusedAndChangeNothing) {
    struct Case {
        const char* what;
        std::function<std::string()> file;
        std::vector<std::string> message_parts;
    };
    // Turns an edit of the default document into a function producing the file's bytes.
    // in_sections builds on it to set one key in one group.
    auto edited = [](std::function<void(Json&)> edit) {
        return [edit] {
            Json d = default_json();
            edit(d);
            return as_file(d);
        };
    };
    auto in_sections = [&](const char* group, const char* key, Json value) {
        // The inner lambda copies group, key and value, so the function outlives the call.
        return edited([=](Json& d) { d["sections"][group][key] = value; });
    };
    // Each case lists pieces the message must contain. Range messages quote the field's caption
    // and its bounds, such as "+1e-6 : +1e16".
    const Case cases[] = {
        {"missing group", edited([](Json& d) { d["sections"].erase("studs"); }), {"группа «studs»: отсутствует"}},
        {"missing key", edited([](Json& d) { d["sections"]["syst_geom"].erase("span"); }),
         {"группа «syst_geom», ключ «span»: отсутствует"}},
        {"welded section without its plates",
         edited([](Json& d) { d["sections"]["steel_sect"]["sect_type"] = "welded"; }),
         {"группа «steel_sect», ключ «upper_fl_width»: отсутствует"}},
        {"sections not an object", edited([](Json& d) { d["sections"] = Json::array(); }),
         {"ключ «sections»: ожидался объект, а записан массив"}},
        {"document not an object", [] { return std::string("[1, 2]"); }, {"ожидался объект, а записан массив"}},
        {"group not an object", edited([](Json& d) { d["sections"]["loads"] = 5; }),
         {"группа «loads»: ожидался объект, а записано число"}},
        {"real given a string", in_sections("syst_geom", "span", "17885"),
         {"группа «syst_geom», ключ «span»: ожидалось число, а записана строка"}},
        {"real given a boolean", in_sections("loads", "LL", true),
         {"«loads»", "«LL»", "ожидалось число, а записано логическое значение"}},
        {"boolean given a number", in_sections("syst_geom", "end_beam", 1),
         {"«end_beam»: ожидалось логическое значение, а записано число"}},
        {"text given a number", in_sections("steel", "steel_grade", 390),
         {"«steel_grade»: ожидалась строка, а записано число"}},
        {"integer given a string", in_sections("syst_geom", "propp_supps_count", "0"),
         {"«propp_supps_count»: ожидалось целое число, а записана строка"}},
        {"integer given null", in_sections("studs", "edge_stud_rows_count", nullptr),
         {"«edge_stud_rows_count»: ожидалось целое число, а записано пустое значение"}},
        {"text given an array", in_sections("studs", "part_number", Json::array()),
         {"«part_number»: ожидалась строка, а записан массив"}},
        {"truncated", [] { return as_file(default_json()).substr(0, 900); }, {"ошибка синтаксиса JSON: строка "}},
        {"empty", [] { return std::string(); }, {"»: файл пуст."}},
        {"blanks only", [] { return std::string("\r\n  \r\n"); }, {"»: файл пуст."}},
        {"not JSON", [] { return std::string("17885\n5100\n"); }, {"ожидался объект, а записано число"}},
        {"plain text", [] { return std::string("Проект балки"); },
         {"ошибка синтаксиса JSON: строка 1, позиция 1 (недопустимое значение)."}},
        // Numbers out of their field's range, named by the field's caption.
        {"steel factor 0", in_sections("steel", "gamma_m", 0),
         {"«steel»", "«gamma_m»", "\"Коэффициент надежности по материалу γm\": 0 (допустимый диапазон +1e-6 : +1e16)"}},
        {"stud yield strength 0", in_sections("studs", "yield_strength", 0.0),
         {"«studs»", "«yield_strength»", "\"Предел текучести, [МПа]\": 0"}},
        {"bar spacing 0", in_sections("rebars", "b", 0), {"«rebars»", "«b»", "\"Шаг арматуры, мм\": 0"}},
        {"section spacing 0", in_sections("calc_params", "max_elem_lenght", 0),
         {"«max_elem_lenght»", "\"Максимальное расстояние между расчётными сечениями\": 0"}},
        {"flat slab 0 thick", in_sections("conc_sect", "conc_depth", 0), {"«conc_depth»", "\"Толщина плиты, мм\": 0"}},
        {"negative live load", in_sections("loads", "LL", -1), {"«LL»", "-1 (допустимый диапазон 0 : +1e16)"}},
        // Above the bound the range names, as typing it would be refused.
        {"span 1e17", in_sections("syst_geom", "span", 1e17),
         {"группа «syst_geom», ключ «span»: Недопустимое значение поля \"Пролёт, мм\": 1e+17 (допустимый диапазон "
          "+1e-6 : +1e16)."}},
        {"bar modulus 1e308", in_sections("rebars", "E_s", 1e308),
         {"«E_s»", "\"Модуль упругости, МПа\": 1e+308 (допустимый диапазон +1e-6 : +1e16)"}},
        {"largest double", in_sections("loads", "DL_II", 1.7976931348623157e308),
         {"«DL_II»", "\"Постоянная  нагрузка, кН/м2\": 1.7976931348623157e+308 (допустимый диапазон 0 : +1e16)"}},
        {"slab on sheeting under SP35", edited([](Json& d) {
             d["sections"]["calc_params"]["code"] = "SP35";
             d["sections"]["conc_sect"] = Json::parse(
                 R"({"slab_shape": "corrugated", "part_number": "Н75-750-0.8", "conc_depth_above_profile": 80,
                     "is_wider_flange_up": true, "is_oriented_along": false})");
         }),
         {"«conc_sect»", "«slab_shape»", "только по СП 266.1325800.2016"}},
        // Pieces of the file stand in messages cut short and as valid UTF-8.
        {"1 MB profile name", in_sections("steel_sect", "name", std::string(500000, 'F') + "Б"),
         {"«name»", "профиля «" + std::string(80, 'F') + "…»"}},
        {"bytes that are not UTF-8 in a string",
         [] {
             std::string file = as_file(default_json());
             // The 4 bytes replaced are "70" and the two bytes of Б, so the "2" stays after the
             // inserted bytes.
             file.replace(file.find("70Б2"), 4, "70\xC0\xAF");
             return file;
         },
         {"ошибка синтаксиса JSON: строка ", "(текст не в кодировке UTF-8)"}},
        {"a million digits", [] { return "{\"sections\": " + std::string(1000000, '9') + "}"; },
         {"число «" + std::string(80, '9') + "…» слишком велико по модулю"}},
        {"supports 4", in_sections("syst_geom", "propp_supps_count", 4),
         {"«syst_geom»", "«propp_supps_count»", "от 0 до 3"}},
        {"supports -1", in_sections("syst_geom", "propp_supps_count", -1), {"«propp_supps_count»"}},
        {"supports 1e300", in_sections("syst_geom", "propp_supps_count", 1e300), {"«propp_supps_count»"}},
        {"supports beyond 64 bits", [] {
             // The digits are written as raw text, since the number does not fit the library's
             // 64-bit integers, and the range message must still appear.
             std::string text = as_file(default_json());
             const std::string key = "\"propp_supps_count\": 0";
             return text.replace(text.find(key), key.size(), "\"propp_supps_count\": 18446744073709551616");
         },
         {"«propp_supps_count»", "от 0 до 3"}},
        {"standard 2", in_sections("steel", "standard_index", 2), {"«steel»", "«standard_index»", "от 0 до 1"}},
        {"series 6", in_sections("steel_sect", "rolled_sect_type", 6), {"«rolled_sect_type»", "от 0 до 5"}},
        {"edge rows 0", in_sections("studs", "edge_stud_rows_count", 0), {"«edge_stud_rows_count»", "от 1 до 2"}},
        {"middle rows 3", in_sections("studs", "middle_stud_rows_count", 3), {"«middle_stud_rows_count»"}},
        {"profile not in the series", in_sections("steel_sect", "name", "20Ш1"),
         {"«steel_sect»", "«name»", "20Ш1", "Балочный нормальный (Б)"}},
        {"grade with a Latin C", in_sections("steel", "steel_grade", "C390Б"), {"«steel_grade»", "C390Б"}},
        {"grade of the other standard", in_sections("steel", "steel_grade", "С345К"), {"С345К", "СП 16.13330"}},
        {"concrete class not in the SP266 table", in_sections("conc", "conc_grade", "B22.5"),
         {"«conc»", "«conc_grade»", "СП 266.1325800.2016"}},
        {"concrete class not in the SP35 table", edited([](Json& d) {
             // B10 is absent from the SP35 table, so the message names that code.
             d["sections"]["calc_params"]["code"] = "SP35";
             d["sections"]["conc"]["conc_grade"] = "B10";
         }),
         {"«conc_grade»", "B10", "СП 35.13330.2011"}},
        {"reinforcement with a Cyrillic А", in_sections("rebars", "rebar", "А240"), {"«rebars»", "«rebar»"}},
        {"unknown stud", in_sections("studs", "part_number", "SDx22x76"), {"«studs»", "«part_number»"}},
        {"whole text only", in_sections("studs", "part_number", "SDx22x75 "), {"«part_number»"}},
        {"unknown sheeting", edited([](Json& d) {
             d["sections"]["conc_sect"] = Json::parse(
                 R"({"slab_shape": "corrugated", "part_number": "H75-750-0.8", "conc_depth_above_profile": 80,
                     "is_wider_flange_up": true, "is_oriented_along": false})");
         }),
         {"«conc_sect»", "«part_number»", "Профилированные настилы"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder folder;
        const fs::path path = folder / "p.json";
        // Each refusal starts from previous_project, and the expected message opens with the
        // project file's path as path_text shows it.
        expect_file_refused<ProjectFileError>(path, c.file(), previous_project(), read_project_json,
                                              "Не удалось прочитать файл проекта «" + path_text(path) + "»",
                                              c.message_parts);
    }

    ProjectRecords records = previous_project();
    TestFolder folder;
    // A missing file is refused like a malformed one and also leaves the records unchanged.
    EXPECT_THROW(read_project_json(folder / "missing.json", records), ProjectFileError);
    EXPECT_EQ(records, previous_project());
}

// Arrays and objects may nest 64 levels down; the bracket that opens one
// level more stops the parse, named by its line and character position. The
// other shapes a hostile file may take get the messages they always got.
TEST(ProjectJson, HostileShapesAreRefusedWithTheUsualMessages) {
    const struct {
        const char* what;
        std::string file;
        std::string message_part;
    } cases[] = {
        {"16 MB of opening brackets", std::string(largest_file_read - 16, '['),
         "»: слишком глубокая вложенность JSON: строка 1, позиция 65 (допускается не более 64 уровней массивов и "
         "объектов)."},
        // The document's object is the first level, so the 64th object under
        // the key opens the 65th; the brackets in the key are no nesting and
        // "ё" is one character.
        {"objects nested past the limit under a key of the file's own",
         [] {
             std::string text = "{\r\n    \"version\": \"2.3\",\r\n    \"ё\\\"[{\": ";
             for (int level = 0; level < 64; ++level) text += "{\"a\": ";
             return text + "1" + std::string(64, '}') + "\r\n}";
         }(),
         "слишком глубокая вложенность JSON: строка 3, позиция 392 ("},
        {"1 MB of empty arrays",
         [] {
             std::string text = "[";
             // About 1 MB of empty arrays only two levels deep: nothing limits this file, and it
             // is refused for its kind.
             for (int n = 0; n < 350000; ++n) text += "[],";
             return text + "[]]";
         }(),
         "»: документ: ожидался объект, а записан массив."},
        {"a key of the format holding arrays and objects",
         [] {
             Json d = default_json();
             d["sections"]["syst_geom"]["span"] = Json::parse(R"([[1, 2], {"a": [{}]}])");
             return as_file(d);
         }(),
         "группа «syst_geom», ключ «span»: ожидалось число, а записан массив."},
        {"a group holding an array of objects",
         [] {
             Json d = default_json();
             d["sections"]["loads"] = Json::parse(R"([{"LL": 1}, {"LL": 2}])");
             return as_file(d);
         }(),
         "группа «loads»: ожидался объект, а записан массив."},
        {"syntax error inside a value the reader does not use", R"({"extra": [{}, {"a": tru}]})",
         "ошибка синтаксиса JSON: строка 1, позиция 25 (недопустимое значение)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder folder;
        const fs::path path = folder / "p.json";
        expect_file_refused<ProjectFileError>(path, c.file, previous_project(), read_project_json,
                                              "Не удалось прочитать файл проекта «" + path_text(path) + "»",
                                              {c.message_part});
    }
}

// A file may carry anything beside the format's keys, 64 levels deep at most:
// it is parsed (its syntax checked) and dropped, and the format's values read
// as the library has always given them, the last of equal keys winning.
TEST(ProjectJson, ValuesTheReaderDoesNotUseAreCheckedAndDropped) {
    const struct {
        const char* what;
        std::function<std::string()> file;
        double span;
    } cases[] = {
        {"keys, groups and a document key of the file's own, 64 levels deep",
         [] {
             Json nested = Json::array();
             // Starting from the array made above, 62 wraps make the value 63 levels deep in
             // itself. Under the document's object, its deepest empty object lands on level 64.
             for (int level = 2; level < 64; ++level) nested = Json::array({std::move(nested), Json::object()});
             Json d = default_json();
             d["extra"] = nested;  // levels 2 to 64 under the document's object
             // A 1 MB string and 100000 objects make the file wide, not deep.
             d["text"] = std::string(1000000, 'x');
             d["objects"] = Json::array();
             for (int n = 0; n < 100000; ++n) d["objects"].push_back(Json::object());
             // An unknown group with its own "span", and an object holding "LL" under loads, must
             // not be mistaken for the format's keys.
             d["sections"]["unknown_group"] = Json::parse(R"({"a": [[{"b": 1}]], "span": "x"})");
             d["sections"]["loads"]["extra"] = Json::parse(R"({"LL": "not this one"})");
             d["sections"]["syst_geom"]["span"] = 18000.0;
             return as_file(d);
         },
         18000},
        {"equal keys: the last wins, whatever the kinds before it",
         [] {
             std::string text = as_file(default_json());
             const std::string span = "\"span\": 17885.0";
             // After editing, the text holds three "span" keys; only the last, 18000, counts.
             text.replace(text.find(span), span.size(), "\"span\": [[1]], \"span\": \"x\", \"span\": 18000");
             const std::string sections = "\"sections\": {";
             // A replace of length 0 inserts two earlier "sections" keys in front of the real one,
             // which comes last and wins.
             return text.replace(text.find(sections), 0, "\"sections\": [[]], \"sections\": 5, ");
         },
         18000},
        {"nesting past the limit after the document is not looked at",
         [] { return as_file(default_json()) + std::string(1000, '['); }, 17885},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder folder;
        write_bytes(folder / "p.json", c.file());
        ProjectRecords records = previous_project();
        ASSERT_NO_THROW(read_project_json(folder / "p.json", records));
        EXPECT_EQ(records.project.span, c.span);
        // LL and the steel grade must come from the file, not from previous_project.
        EXPECT_EQ(records.project.LL, ProjectRecords{}.project.LL);
        EXPECT_EQ(records.steel.steel_grade, "С390Б");
    }
}

// Fields the file does not hold keep the caller's values; positions follow
// the names the file holds, and the whole result must pass the record check.
TEST(ProjectJson, ReadingChecksTheWholeResult) {
    TestFolder folder;
    const fs::path path = folder / "p.json";
    ProjectRecords sp35;
    sp35.project.code = code_sp35;
    write_project_json(path, sp35);

    // These indexes lie past the lists of the default and SP35 choices, so the read must recompute
    // each from its name.
    ProjectRecords stale;  // positions of another project, beyond the SP35 and default lists
    stale.concrete.grade_index = 11;
    stale.steel.grade_index = 7;
    stale.rebar.grade_index = 5;
    stale.stud.part_index = 78;
    stale.steel_section.profile_index = 80;
    ProjectRecords read = stale;
    read_project_json(path, read);
    EXPECT_EQ(read.concrete.grade_index, 2);  // B25 of the SP35 table
    EXPECT_EQ(read.steel.grade_index, 6);
    EXPECT_EQ(read.rebar.grade_index, 0);
    EXPECT_EQ(read.stud.part_index, 54);
    EXPECT_EQ(read.steel_section.profile_index, 46);

    // Under SP35 the file holds no creep factor: the caller's is checked too.
    ProjectRecords caller;
    // The file itself is valid, but the caller's creep factor survives an SP35 read and fails the
    // check on the whole result.
    caller.concrete.phi_b_cr = -1;
    expect_file_refused<ProjectFileError>(path, read_bytes(path), caller, read_project_json,
                                          "Не удалось прочитать файл проекта «" + path_text(path) + "»",
                                          {"\"Коэффициент ползучести бетона\": -1"});
}

// The writer refuses what its reader would refuse, before touching the file.
TEST(ProjectJson, WriterRefusesRecordsItsReaderWouldRefuse) {
    struct Case {
        const char* what;
        std::function<void(ProjectRecords&)> spoil;
        std::vector<std::string> message_parts;
    };
    const Case cases[] = {
        {"code 2", [](ProjectRecords& r) { r.project.code = 2; }, {"«calc_params»", "«code»", "2"}},
        {"code -1", [](ProjectRecords& r) { r.project.code = -1; }, {"«code»"}},
        {"section type 2", [](ProjectRecords& r) { r.steel_section.sect_type = 2; }, {"«steel_sect»", "«sect_type»"}},
        {"slab type -1", [](ProjectRecords& r) { r.project.slab_type = -1; }, {"«conc_sect»", "«slab_shape»"}},
        {"span not finite", [](ProjectRecords& r) { r.project.span = std::nan(""); }, {"«syst_geom»", "«span»"}},
        {"density infinite", [](ProjectRecords& r) { r.concrete.density = INFINITY; }, {"«conc»", "«density»"}},
        {"steel factor 0", [](ProjectRecords& r) { r.steel.gamma_m = 0; }, {"«steel»", "«gamma_m»"}},
        {"slab on sheeting under SP35",
         [](ProjectRecords& r) {
             r.project.code = code_sp35;
             r.project.slab_type = slab_on_sheeting;
         },
         {"«slab_shape»", "только по СП 266.1325800.2016"}},
        {"supports 4", [](ProjectRecords& r) { r.project.propp_supps_count = 4; }, {"«propp_supps_count»"}},
        {"rows count 0", [](ProjectRecords& r) { r.stud.middle_stud_rows_count = 0; }, {"«middle_stud_rows_count»"}},
        {"no stud chosen", [](ProjectRecords& r) { r.stud.part_number.clear(); }, {"«studs»", "«part_number»"}},
        {"text not UTF-8", [](ProjectRecords& r) { r.stud.part_number = "\xC0\xAF"; }, {"UTF-8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder folder;
        const fs::path path = folder / "p.json";
        // The file already holds other bytes, which must survive any refused write.
        write_bytes(path, "old project");
        ProjectRecords records;
        c.spoil(records);
        try {
            write_project_json(path, records);
            // Reaching this line means the spoiled records were written.
            ADD_FAILURE() << "written";
        } catch (const ProjectFileError& e) {
            const std::string message = e.what();
            EXPECT_TRUE(contains(message, "Не удалось записать файл проекта «" + path_text(path) + "»")) << message;
            for (const std::string& part : c.message_parts) {
                EXPECT_TRUE(contains(message, part)) << "«" << part << "» missing in: " << message;
            }
        }
        // The old bytes remain, and no second file appeared beside them.
        EXPECT_EQ(read_bytes(path), "old project");
        EXPECT_EQ(folder.entry_count(), 1u);
    }
}

TEST(ProjectJson, FailedWriteKeepsTheOldFile) {
    TestFolder folder;
    write_bytes(folder / "plain", "x");
    // "plain" is a file, so no path under it can be created; the write fails and "plain" keeps its
    // byte.
    EXPECT_THROW(write_project_json(folder / "plain" / "p.json", ProjectRecords{}), ProjectFileError);
    EXPECT_EQ(read_bytes(folder / "plain"), "x");
}

}  // namespace
}  // namespace qv
