#pragma once

#include <cstddef>

// The rolled I-section table as compiled in from data/rolled_sections.csv
// (the build generates its definition). Read only by the rolled catalogue.

namespace qv::rolled_table {

struct Entry {
    int type;                 // series type number, 11 to 16
    const char* designation;  // UTF-8; Latin K and C in series 13 and 14
    bool has_data;            // false: the table holds no values for this profile
    // h, b, t_w, t_f (mm), A (cm²), mass (kg/m), I_x (cm⁴), W_x, S_x (cm³),
    // i_x (mm), I_y (cm⁴), W_y (cm³), i_y (mm), r (mm): the table's units.
    double values[14];
};

// All rows, series by series in type order, each series in catalogue order.
extern const Entry entries[];
extern const std::size_t entry_count;

}  // namespace qv::rolled_table
