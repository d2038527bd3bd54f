#pragma once

#include <optional>
#include <string>
#include <vector>

#include "materials/sheeting.h"

// Design resistance of one shear stud and the rows of studs along the span.
// Lengths in mm, strengths in MPa, forces in N.
//
// The span is divided into thirds. Each end third carries rows at the edge
// spacing, the middle third rows at the middle spacing; a row takes the shear
// of the zone [x_left, x_right] around it. Under SP266 a stud standing in a
// rib of profiled sheeting is reduced by the rib factor k.

namespace qv {

// P_rd of one stud of diameter d and height h (N): the smaller of the concrete
// resistance (t/10)·(d/10)·√(10·R_b)·1000, with t = 0.24·h for
// 2.5 < h/d ≤ 4.2 and t = d otherwise, and the steel resistance
// 0.063·(d/10)²·m·R_y·1000.
double stud_design_resistance(double d, double h, double R_y, double R_b, double m);

// Resistance of one stud. R_b and the working-condition factor m given to the
// constructor are not kept.
struct StudResistanceSP266 {
    std::string part_number;  // the stud's designation in the catalogue
    double diameter = 0;
    double height = 0;
    double yield_strength = 0;  // R_y
    double P_rd = 0;            // N

    StudResistanceSP266() = default;
    // R_b is R_bn / γ_b of the SP266 concrete.
    StudResistanceSP266(std::string part_number, double d, double h, double R_y, double R_b, double m);
};

struct StudResistanceSP35 {
    std::string part_number;
    double diameter = 0;
    double height = 0;
    double yield_strength = 0;
    double P_rd = 0;

    StudResistanceSP35() = default;
    // R_b is the tabulated design strength of the SP35 concrete class.
    StudResistanceSP35(std::string part_number, double d, double h, double R_y, double R_b, double m);
};

// One row of studs across the beam.
struct StudRowSP266 {
    int index = 0;       // 0 upward in order of x
    int st_num = 0;      // studs in the row
    double x = 0;        // position of the row
    double x_left = 0;   // the zone of the span whose shear the row takes
    double x_right = 0;
    double k = 1.0;      // rib factor, 1 without sheeting

    bool operator==(const StudRowSP266&) const = default;
};

struct StudRowSP35 {
    int index = 0;
    int st_num = 0;
    double x = 0;
    double x_left = 0;
    double x_right = 0;

    bool operator==(const StudRowSP35&) const = default;
};

// Limits of the layout: a spacing below min_stud_spacing, or one that would
// give more than max_stud_rows rows, is refused.
inline constexpr double min_stud_spacing = 1.0;
inline constexpr int max_stud_rows = 100000;
inline constexpr const char* too_many_stud_rows_message =
    "Шаг упоров слишком мал: вдоль пролёта получается более 100 000 рядов упоров. Увеличьте шаг упоров.";

// Rows of studs with the SP266 rib factor.
class ShearConnectionSP266 {
public:
    // Empty connection of the results set before the first calculation.
    ShearConnectionSP266() = default;

    // Lays out the rows. `sheeting` is the profile of a slab on sheeting and
    // empty for a flat slab. Throws CalculationError for a span that is not a
    // positive length, for a spacing below 1 mm or giving too many rows, for
    // a studs-per-row count other than 1 or 2, and on sheeting for a stud
    // whose effective height is not above the sheeting (compute_rib_factor_k).
    ShearConnectionSP266(const StudResistanceSP266& resistance, double span, double edge_studs_dist,
                         double middle_studs_dist, int edge_stud_rows_count, int middle_stud_rows_count,
                         bool are_several_edge_stud_per_corrugation, bool are_several_middle_stud_per_corrugation,
                         std::optional<SheetingProfile> sheeting, bool is_wider_flange_up, bool is_oriented_along);

    // Reduction factor of a stud of height h in a rib of mean width b0 and
    // height h_p; `several` when more than one stud stands in a rib. The
    // effective height is h_sc = min(h, h_p + 75); one not above h_p throws
    // CalculationError. Ribs along the beam: 1 when b0/h_p ≥ 1.8, otherwise
    // 0.6·b0·(h_sc − h_p)/h_p². Across: 1 when h_p ≥ 85 and b0 ≥ h_p,
    // otherwise 0.7·b0·(h_sc − h_p)/(h_p²·√n_r), n_r = 2 for several studs.
    // The factor never exceeds 1: sheeting never makes a stud stronger than
    // it is in a flat slab.
    static double compute_rib_factor_k(double b0, double h_p, double h, bool is_oriented_along, bool several);

    StudResistanceSP266 resistance;
    double span = 0;
    double edge_studs_dist = 0;    // spacing of the rows in the end thirds
    double middle_studs_dist = 0;  // spacing in the middle third
    int edge_stud_rows_count = 0;  // studs in each row of the end thirds
    int middle_stud_rows_count = 0;
    bool are_several_edge_stud_per_corrugation = false;
    bool are_several_middle_stud_per_corrugation = false;
    bool on_sheeting = false;
    std::optional<SheetingProfile> sheeting;  // present exactly when on_sheeting
    bool is_wider_flange_up = false;
    bool is_oriented_along = false;
    std::vector<StudRowSP266> rows;

private:
    void layout_rows();
};

// Rows of studs of an SP35 beam (flat slab only, no rib factor).
class ShearConnectionSP35 {
public:
    ShearConnectionSP35() = default;
    // Throws CalculationError as the SP266 connection does for the span, the
    // spacings and the counts.
    ShearConnectionSP35(const StudResistanceSP35& resistance, double span, double edge_studs_dist,
                        double middle_studs_dist, int edge_stud_rows_count, int middle_stud_rows_count);

    StudResistanceSP35 resistance;
    double span = 0;
    double edge_studs_dist = 0;
    double middle_studs_dist = 0;
    int edge_stud_rows_count = 0;
    int middle_stud_rows_count = 0;
    std::vector<StudRowSP35> rows;

private:
    void layout_rows();
};

}  // namespace qv
