#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers as text for people: the report values file and a few cells of the
// main window. A value in internal units (mm, N, N·mm, MPa, N/mm, N/mm²) is
// scaled by the caller's divisors and written in fixed-point form:
//   - exactly `decimals` digits after the separator,
//   - at most 15 significant digits (further places are written as zeros),
//   - exact ties rounded half away from zero (447.125 -> "447.13"),
//   - no digit grouping, the user's decimal separator,
//   - a value that rounds to zero has no minus sign.
// The argument order differs between the helpers and is part of their contract.

namespace qv {

// The decimal separator of the user's locale; "." until the program sets it.
void set_decimal_separator(const std::string& separator);
const std::string& decimal_separator();

// The text of a value that is not finite. The calculation never gives such a
// value (its results sets are checked), so this is a guard: no text reads
// "INF" or "NAN", and the report writer refuses a document holding this one.
inline constexpr const char* not_finite_text = "—";

// The core conversion: x with `decimals` places (0 to 18); not_finite_text
// for a NaN or an infinity.
std::string format_fixed(double x, int decimals);

std::string format_length(double x, double a, int decimals);           // x / a
std::string format_area(double x, double a, int decimals);             // x / a²
std::string format_section_modulus(double x, double a, int decimals);  // x / a³
std::string format_inertia(double x, double a, int decimals);          // x / a⁴
std::string format_line_load(double x, double a, double b, int decimals);  // x / b · a
std::string format_area_load(double x, double a, double b, int decimals);  // x / b · a²
std::string format_stress(double x, int decimals, double b, double c);     // x · (c² / b)
std::string format_moment(double x, int decimals, double b, double c);     // x · (1 / b / c)
std::string format_force(double x, int decimals, double b);                // x / b
std::string format_coordinate(double x, int decimals, double b);           // x / b
std::string format_centimetres(double x, int decimals, double b);          // x / b
std::string format_ratio(double x, int decimals);
std::string format_coefficient(double x, int decimals);

// A number as the edit fields of the windows show it (platform/locale_text.h
// gives them this form, and the engine's messages write field values so):
// the shortest text with at most 15 significant digits, fixed form while the
// value has at most 15 integer digits and is not below 0.00001 in magnitude,
// otherwise mantissa and exponent ("1.5E-7", "1E20"); no digit grouping;
// `separator` between the integer and the fractional digits. Zero is "0", a
// NaN "NAN", infinities "INF" and "-INF".
std::string format_field_text(double x, std::string_view separator);
// The same with the process's decimal separator (set_decimal_separator).
std::string format_field_text(double x);

// A whole number with its thousands grouped by blanks: 52428800 as
// "52 428 800".
std::string format_grouped(std::uintmax_t number);

// "Да" for true, "Нет" for false.
std::string format_yes_no(bool flag);

}  // namespace qv
