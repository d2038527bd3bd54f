#pragma once

#include <span>

// Coefficient tables of the SP35 strength check, read by two-way linear
// interpolation:
//   t1: ω, the plastic reserve of the steel section, by r = A_f,min / A_w
//       (rows) and s = (A_w + A_f,min) / A (columns);
//   t2, t3: η, which scales that reserve with the slab force, by
//       f = A_f,min / A_f,max (rows) and u = slab force / plastic force of the
//       steel (columns); t2 when the lower flange is not larger than the upper
//       one, t3 when it is.
// A key outside a table's range is taken at the nearest edge of the table.

namespace qv {

// One row: ascending column keys and their values.
struct CoefficientRow {
    std::span<const double> keys;
    std::span<const double> values;
};

// Value of a row at column key c: the value of an equal key, else the linear
// interpolation between the neighbouring keys. Throws CalculationError for a
// key that is not a number.
double interpolate_row(const CoefficientRow& row, double c);

double interpolate_table_t1(double r, double s);
// use_t2 true: table t2; false: table t3.
double interpolate_table_t2_t3(double f, double u, bool use_t2);

// Table t2 or t3 at one flange-area ratio f, read at any slab-force ratio u:
// the rows around f are found once, and the column of u once for both rows.
// at(u) is interpolate_table_t2_t3(f, u, use_t2), number for number, and
// refuses a key that is not a number as it does.
class EtaTable {
public:
    EtaTable() = default;
    EtaTable(double f, bool use_t2);

    double at(double u) const;

private:
    double f_ = 0;
    bool use_t2_ = true;
    bool f_is_number_ = false;  // otherwise at() leaves the refusal to interpolate_table_t2_t3
    std::span<const double> lower_;  // the row at or below f
    std::span<const double> upper_;  // the row above f (unread when f is a row key)
    bool f_on_row_ = true;
    double f_above_lower_ = 0;  // f − key of the lower row
    double row_step_ = 0;       // key of the upper row − key of the lower row
};

}  // namespace qv
