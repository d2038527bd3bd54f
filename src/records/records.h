#pragma once

#include <string>

// The six input records of a project. Plain values with public fields; every
// default is the one a new project starts with. Lengths in mm, area loads in
// kN/m² as typed, strengths and moduli in MPa, densities in kg/m³.
//
// A choice from a fixed table is held twice: as the entry's text (what the
// windows show and restore by searching a combo box) and as its list position
// (what the calculation looks rows up by and what the text project file stores).

namespace qv {

// Design codes, the values of ProjectRecord::code and ConcreteRecord::code.
inline constexpr int code_sp266 = 0;
inline constexpr int code_sp35 = 1;

// Slab shapes, the values of ProjectRecord::slab_type.
inline constexpr int slab_flat = 0;
inline constexpr int slab_on_sheeting = 1;

// Steel section kinds, the values of SteelSectionRecord::sect_type.
inline constexpr int section_rolled = 0;
inline constexpr int section_welded = 1;

// The main window's record: geometry, loads, factors, code, slab.
struct ProjectRecord {
    double span = 17885;
    double spacing_left = 5100;   // for an edge beam: the slab's overhang
    double spacing_right = 5100;
    bool end_beam = false;
    int propp_supps_count = 0;    // temporary supports, 0 to 3
    double SW_add_concrete = 0;   // kN/m²
    double DL_I = 0.5;            // kN/m², erection load, first stage
    double DL_II = 2.0;           // kN/m², permanent load, second stage
    double LL = 4.0;              // kN/m², live load
    double gamma_f_st_SW = 1.05;
    double gamma_f_concrete_SW = 1.2;
    double gamma_f_add_concrete_SW = 1.1;
    double gamma_f_DL_I = 1.3;
    double gamma_f_DL_II = 1.2;
    double gamma_f_LL = 1.3;
    double gamma_c = 1.0;
    double gamma_bi = 1.0;
    double gamma_si = 1.0;
    double sheeting_continuity_coeff = 1.25;
    double quasi_perm_load_fact = 1.0;
    int impact = 0;                // action shown in the diagram, 0 to 4
    int internal_forces_type = 0;  // quantity shown in the diagram, 0 to 3
    int code = code_sp266;
    double max_elem_length = 10;   // largest spacing of calculation sections
    int slab_type = slab_flat;
    std::string corrugated_sheeting_part_number = "Н75-750-0.8";  // Cyrillic Н
    int corrugated_sheeting_index = 4;
    double h_f = 95;               // concrete above the sheeting
    bool is_wider_flange_up = false;
    bool is_oriented_along = false;
    double h_f_flat = 90;          // flat slab thickness
    double gap = 0;                // between flat slab and steel flange

    bool operator==(const ProjectRecord&) const = default;
};

// The steel-section dialog's record. In the plate sizes 2 is the upper flange,
// 1 the lower one; they stay whatever sect_type holds.
struct SteelSectionRecord {
    std::string name = "70Б2";  // Cyrillic Б
    double upper_fl_width = 500;
    double upper_fl_thick = 24;
    double lower_fl_width = 300;
    double lower_fl_thick = 12;
    double web_height = 1200;
    double web_thick = 12;
    int sect_type = section_rolled;
    int profile_index = 46;
    int rolled_sect_type = 0;   // series 0 to 5; the catalogue type is this + 11

    bool operator==(const SteelSectionRecord&) const = default;
};

// The steel-grade dialog's record.
struct SteelRecord {
    int standard_index = 0;
    int grade_index = 6;
    std::string steel_grade = "С390Б";  // Cyrillic С and Б
    double E = 206000;
    double G = 79200;
    double nu = 0.3;
    double density = 7850;
    double gamma_m = 1.025;

    bool operator==(const SteelRecord&) const = default;
};

// The concrete dialog's record. `code` selects the class table the dialog
// lists; no project file stores it.
struct ConcreteRecord {
    std::string conc_grade = "B25";  // Latin B
    int grade_index = 4;
    double density = 2500;
    double phi_b_cr = 2.3;           // creep factor, SP266 only
    double gamma_b = 1.3;
    double gamma_bt = 1.5;
    double epsilon_b_lim = 0.0016;
    int code = code_sp266;

    bool operator==(const ConcreteRecord&) const = default;
};

// The reinforcement dialog's record.
struct RebarRecord {
    int grade_index = 0;
    std::string rebar_grade = "A240";  // Latin A
    double E_s = 210000;
    double safety_factor = 1.15;
    double diameter = 6;
    double b = 100;    // bar spacing
    double a_u = 15;   // cover of the upper layer
    double a_l = 15;   // cover of the lower layer

    bool operator==(const RebarRecord&) const = default;
};

// The stud dialog's record. After every gather each rows count is its rows
// index plus 1.
struct StudRecord {
    int part_index = 54;
    std::string part_number = "SDX22X75";
    double yield_strength = 350;
    double safety_factor = 1.3;
    double edge_studs_dist = 200;
    int edge_stud_rows_index = 1;
    int edge_stud_rows_count = 2;
    bool are_several_edge_stud_per_corrugation = false;
    double middle_studs_dist = 250;
    int middle_stud_rows_index = 0;
    int middle_stud_rows_count = 1;
    bool are_several_middle_stud_per_corrugation = false;

    bool operator==(const StudRecord&) const = default;
};

// All six records of a project, in the order the calculation takes them.
struct ProjectRecords {
    ProjectRecord project;
    ConcreteRecord concrete;
    SteelSectionRecord steel_section;
    SteelRecord steel;
    RebarRecord rebar;
    StudRecord stud;

    bool operator==(const ProjectRecords&) const = default;
};

}  // namespace qv
