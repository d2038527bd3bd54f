/*
 * Reads coefficients from three fixed tables by linear interpolation, first along a row's column
 * keys and then between the two neighbouring rows. Keys outside a table are clamped to its edge
 * keys, so nothing is extrapolated, and a NaN key throws CalculationError. Tables 2 and 3 share
 * one grid and every row but the first, which t23_row picks by use_t2. EtaTable does the row
 * lookup for a fixed f once, and each at(u) then gives what interpolate_table_t2_t3 gives.
 */
#include "analysis/coefficient_tables.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "materials/calculation_error.h"

namespace qv {
namespace {

// Row and column keys must ascend, because locate scans them in order; t1_values[i][j] belongs to
// row key t1_rows[i] and column key t1_columns[j].
constexpr std::array<double, 11> t1_columns{0.01, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1};
constexpr std::array<double, 15> t1_rows{0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1, 2, 3, 4, 5};
constexpr std::array<std::array<double, 11>, 15> t1_values{{
    {1.243, 1.248, 1.253, 1.258, 1.264, 1.269, 1.274, 1.279, 1.283, 1.267, 1.243},
    {1.187, 1.191, 1.195, 1.199, 1.202, 1.206, 1.209, 1.212, 1.214, 1.16, 1},
    {1.152, 1.155, 1.158, 1.162, 1.165, 1.168, 1.17, 1.172, 1.15, 1, 1},
    {1.128, 1.131, 1.133, 1.136, 1.139, 1.142, 1.144, 1.145, 1.097, 1, 1},
    {1.11, 1.113, 1.115, 1.118, 1.12, 1.123, 1.125, 1.126, 1.069, 1, 1},
    {1.097, 1.099, 1.102, 1.104, 1.106, 1.109, 1.11, 1.106, 1.061, 1, 1},
    {1.087, 1.089, 1.091, 1.093, 1.095, 1.097, 1.099, 1.079, 1, 1, 1},
    {1.078, 1.08, 1.082, 1.084, 1.086, 1.088, 1.09, 1.055, 1, 1, 1},
    {1.071, 1.073, 1.075, 1.077, 1.079, 1.081, 1.082, 1.044, 1, 1, 1},
    {1.065, 1.067, 1.069, 1.071, 1.073, 1.074, 1.076, 1.036, 1, 1, 1},
    {1.06, 1.062, 1.064, 1.066, 1.067, 1.069, 1.071, 1.031, 1, 1, 1},
    {1.035, 1.036, 1.037, 1.038, 1.039, 1.04, 1.019, 1, 1, 1, 1},
    {1.024, 1.025, 1.026, 1.027, 1.028, 1.029, 1.017, 1, 1, 1, 1},
    {1.019, 1.019, 1.02, 1.021, 1.021, 1.022, 1.015, 1, 1, 1, 1},
    {1.015, 1.015, 1.016, 1.017, 1.018, 1.018, 1, 1, 1, 1, 1},
}};

constexpr std::array<double, 15> t23_columns{0,   0.05, 0.1, 0.15, 0.2,  0.25, 0.3, 0.35,
                                             0.4, 0.45, 0.5, 0.55, 0.6, 0.65, 0.7};
constexpr std::array<double, 6> t23_rows{0, 0.2, 0.4, 0.6, 0.8, 1};
// Rows f = 0.2 .. 1 are shared by both tables; only the row f = 0 differs.
constexpr std::array<std::array<double, 15>, 6> t2_values{{
    {1, 1, 1, 1, 1, 1, 0.99, 0.98, 0.96, 0.95, 0.92, 0.88, 0.83, 0.75, 0.63},
    {1, 1, 1, 1.02, 1.03, 1.04, 1.05, 1.06, 1.07, 1.06, 1.05, 1.02, 0.99, 0.9, 0.75},
    {1, 1.04, 1.08, 1.12, 1.14, 1.16, 1.19, 1.2, 1.21, 1.2, 1.18, 1.16, 1.13, 1.09, 1.04},
    {1, 1.1, 1.19, 1.28, 1.35, 1.4, 1.44, 1.46, 1.47, 1.46, 1.45, 1.42, 1.39, 1.35, 1.3},
    {1, 1.2, 1.39, 1.55, 1.7, 1.83, 1.93, 1.98, 2, 2.02, 2.01, 1.99, 1.97, 1.91, 1.84},
    {1, 1.29, 1.63, 2.04, 2.47, 2.86, 3.2, 3.38, 3.49, 3.56, 3.57, 3.53, 3.43, 3.29, 3.05},
}};
constexpr std::array<double, 15> t3_first_row{1,    0.98, 0.94, 0.9,  0.87, 0.81, 0.75, 0.67,
                                              0.58, 0.45, 0.28, 0.52, 0.68, 0.76, 0.82};

void check_key(double key) {
    // Every comparison with NaN is false, so without this check a NaN would pass clamp_to
    // unchanged and locate would fall through to the last key, silently giving the table's last
    // value.
    if (std::isnan(key)) {
        throw CalculationError("Коэффициент по таблице СП 35.13330.2011 не может быть определён: "
                               "аргумент таблицы не является числом.");
    }
}

// In table 1, for example, a column key of 0.005 is read as 0.01 and a row key of 7 as 5.
double clamp_to(double key, std::span<const double> keys) {
    if (key < keys.front()) return keys.front();
    if (key > keys.back()) return keys.back();
    return key;
}

// Index i of the interval keys[i] < key < keys[i + 1], or of the equal key
// (then exact is set). key lies within the keys.
std::size_t locate(std::span<const double> keys, double key, bool& exact) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == key) {
            exact = true;
            return i;
        }
        // With a clamped key this is never reached at i = 0, so i - 1 cannot wrap; keys {0, 0.2,
        // 0.4} with key 0.3, for example, stop at i = 2 and return 1.
        if (keys[i] > key) {
            exact = false;
            return i - 1;
        }
    }
    // This is reached only for a key above every key, which clamping rules out.
    exact = true;
    return keys.size() - 1;
}

template <std::size_t Rows, std::size_t Cols, typename RowAt>
double interpolate_table(const std::array<double, Rows>& row_keys, const std::array<double, Cols>& column_keys,
                         RowAt row_at, double r, double c) {
    check_key(r);
    check_key(c);
    r = clamp_to(r, row_keys);
    bool exact = false;
    const std::size_t i = locate(row_keys, r, exact);
    const CoefficientRow lower{column_keys, row_at(i)};
    if (exact) return interpolate_row(lower, c);
    const CoefficientRow upper{column_keys, row_at(i + 1)};
    const double w1 = interpolate_row(lower, c);
    const double w2 = interpolate_row(upper, c);
    // For table 2 at f = 0.3 and u = 0.1: row f = 0.2 gives 1 and row f = 0.4 gives 1.08, so the
    // result is 1 + 0.1 · 0.08 / 0.2 = 1.04.
    return w1 + (r - row_keys[i]) * (w2 - w1) / (row_keys[i + 1] - row_keys[i]);
}

}  // namespace

double interpolate_row(const CoefficientRow& row, double c) {
    check_key(c);
    c = clamp_to(c, row.keys);
    bool exact = false;
    const std::size_t i = locate(row.keys, c, exact);
    if (exact) return row.values[i];
    const double k1 = row.keys[i], k2 = row.keys[i + 1];
    const double y1 = row.values[i], y2 = row.values[i + 1];
    // Table 1's first row at c = 0.05 lies between keys 0.01 and 0.1, with values 1.243 and 1.248,
    // which gives 1.243 + 0.04 · 0.005 / 0.09 ≈ 1.2452.
    return y1 + (c - k1) * (y2 - y1) / (k2 - k1);
}

double interpolate_table_t1(double r, double s) {
    return interpolate_table(
        t1_rows, t1_columns, [](std::size_t i) { return std::span<const double>(t1_values[i]); }, r, s);
}

namespace {

std::span<const double> t23_row(std::size_t i, bool use_t2) {
    // Only row 0 depends on use_t2; every other row index reads table 2's values.
    if (i == 0 && !use_t2) return std::span<const double>(t3_first_row);
    return std::span<const double>(t2_values[i]);
}

}  // namespace

double interpolate_table_t2_t3(double f, double u, bool use_t2) {
    return interpolate_table(
        t23_rows, t23_columns, [use_t2](std::size_t i) { return t23_row(i, use_t2); }, f, u);
}

// The steps of interpolate_table and interpolate_row, with those that depend
// on f alone done once.
EtaTable::EtaTable(double f, bool use_t2) : f_(f), use_t2_(use_t2), f_is_number_(!std::isnan(f)) {
    // A NaN f is not rejected here; at() then sends every call through interpolate_table_t2_t3,
    // which throws just as the free function does.
    if (!f_is_number_) return;
    const double r = clamp_to(f, t23_rows);
    const std::size_t i = locate(t23_rows, r, f_on_row_);
    lower_ = t23_row(i, use_t2);
    if (f_on_row_) return;
    upper_ = t23_row(i + 1, use_t2);
    f_above_lower_ = r - t23_rows[i];
    row_step_ = t23_rows[i + 1] - t23_rows[i];
}

double EtaTable::at(double u) const {
    if (!f_is_number_) return interpolate_table_t2_t3(f_, u, use_t2_);
    check_key(u);
    const double c = clamp_to(u, t23_columns);
    bool exact = false;
    const std::size_t j = locate(t23_columns, c, exact);
    const auto read = [&](std::span<const double> values) {
        if (exact) return values[j];
        const double k1 = t23_columns[j], k2 = t23_columns[j + 1];
        const double y1 = values[j], y2 = values[j + 1];
        return y1 + (c - k1) * (y2 - y1) / (k2 - k1);
    };
    const double w1 = read(lower_);
    // When f lies exactly on a row key, the constructor returned before setting upper_,
    // f_above_lower_ and row_step_, so only the lower row is read.
    if (f_on_row_) return w1;
    const double w2 = read(upper_);
    return w1 + f_above_lower_ * (w2 - w1) / row_step_;
}

}  // namespace qv
