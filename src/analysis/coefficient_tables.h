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

}  // namespace qv
