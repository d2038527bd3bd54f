#include "analysis/number_text.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <charconv>
#include <string>
#include <string_view>

namespace qv {
namespace {

std::string& separator_storage() {
    static std::string separator = ".";
    return separator;
}

constexpr int max_significant = 15;

// Digits of |x| written with the shortest round-trip form that has at most 15
// significant digits and an exponent, used above 1e15 where fixed form would
// need more digits than it may show.
std::string exponent_form(double x) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, max_significant - 1);
    // buf looks like "-1.23450000000000e+15": trim the mantissa's zeros.
    std::string s(buf, res.ptr);
    const auto e = s.find('e');
    std::string mantissa = s.substr(0, e);
    std::string exponent = s.substr(e + 1);
    if (mantissa.find('.') != std::string::npos) {
        while (mantissa.back() == '0') mantissa.pop_back();
        if (mantissa.back() == '.') mantissa.pop_back();
    }
    const auto dot = mantissa.find('.');
    if (dot != std::string::npos) mantissa.replace(dot, 1, separator_storage());
    int exp_value = std::stoi(exponent);
    std::string exp_text = std::to_string(std::abs(exp_value));
    return mantissa + "E" + (exp_value < 0 ? "-" : "") + exp_text;
}

}  // namespace

void set_decimal_separator(const std::string& separator) { separator_storage() = separator; }

const std::string& decimal_separator() { return separator_storage(); }

std::string format_fixed(double x, int decimals) {
    if (!std::isfinite(x)) return not_finite_text;
    decimals = std::clamp(decimals, 0, 18);
    const double magnitude = std::fabs(x);
    if (magnitude >= 1e15) return exponent_form(x);

    // Decimal digits of |x| with 30 guard places (to_chars is exact and
    // locale-independent). A double that is not a tie at the rounding place
    // differs from one within far fewer places, so the guard digits decide
    // ties exactly.
    const int guard = 30;
    std::array<char, 400> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude, std::chars_format::fixed,
                                   decimals + guard);
    std::string text(buf.data(), res.ptr);
    if (text.find('.') == std::string::npos) text += '.';
    const auto dot = text.find('.');
    std::string digits = text.substr(0, dot) + text.substr(dot + 1);
    const int int_digits = static_cast<int>(dot);

    // Position (index into digits) of the last kept digit: decimals after the
    // point, but no more than 15 significant digits.
    const auto first_significant = digits.find_first_not_of('0');
    int keep = int_digits + decimals;  // number of digits kept
    if (first_significant != std::string::npos) {
        keep = std::min(keep, static_cast<int>(first_significant) + max_significant);
    }
    // Round half away from zero at the first dropped digit.
    bool round_up = keep < static_cast<int>(digits.size()) && digits[keep] >= '5';
    digits.resize(keep);
    if (round_up) {
        int i = keep - 1;
        while (i >= 0 && digits[i] == '9') {
            digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++digits[i];
        } else {
            digits.insert(digits.begin(), '1');
        }
    }
    const int new_int_digits = int_digits + (static_cast<int>(digits.size()) > keep ? 1 : 0);
    // Places cut by the significant-digit limit are written as zeros.
    digits.resize(new_int_digits + decimals, '0');

    std::string int_part = digits.substr(0, new_int_digits);
    const auto nz = int_part.find_first_not_of('0');
    int_part = nz == std::string::npos ? "0" : int_part.substr(nz);
    // Rounding carried into a sixteenth integer digit (999999999999999.9):
    // the value now needs the exponent form as one of 1e15 or more does.
    if (static_cast<int>(int_part.size()) > max_significant) return exponent_form(x);
    const std::string frac_part = digits.substr(new_int_digits);

    const bool is_zero = digits.find_first_not_of('0') == std::string::npos;
    std::string out;
    if (x < 0 && !is_zero) out += '-';
    out += int_part;
    if (decimals > 0) {
        out += separator_storage();
        out += frac_part;
    }
    return out;
}

std::string format_field_text(double x, std::string_view separator) {
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
    if (x == 0) return "0";

    // 15 significant digits, rounded once by to_chars (exact, locale-free).
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, max_significant - 1);
    const std::string text(buf, res.ptr);  // "d.dddddddddddddde[+-]xx"
    const auto e = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out;
    if (x < 0) out += '-';
    const int count = static_cast<int>(digits.size());
    if (exponent >= max_significant || exponent < -5) {
        out += digits[0];
        if (count > 1) {
            out += separator;
            out += digits.substr(1);
        }
        out += 'E';
        if (exponent < 0) out += '-';
        out += std::to_string(std::abs(exponent));
        return out;
    }
    if (exponent < 0) {
        out += '0';
        out += separator;
        out += std::string(-exponent - 1, '0') + digits;
        return out;
    }
    const int integer_digits = exponent + 1;
    if (count <= integer_digits) {
        out += digits + std::string(integer_digits - count, '0');
    } else {
        out += digits.substr(0, integer_digits);
        out += separator;
        out += digits.substr(integer_digits);
    }
    return out;
}

std::string format_field_text(double x) { return format_field_text(x, separator_storage()); }

std::string format_grouped(std::uintmax_t number) {
    const std::string digits = std::to_string(number);
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    // A blank goes before every digit that starts a group of three counted from the right.
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (digits.size() - i) % 3 == 0) grouped += ' ';
        grouped += digits[i];
    }
    return grouped;
}

std::string format_length(double x, double a, int decimals) { return format_fixed(x / a, decimals); }

std::string format_area(double x, double a, int decimals) { return format_fixed(x / (a * a), decimals); }

std::string format_section_modulus(double x, double a, int decimals) {
    return format_fixed(x / std::pow(a, 3.0), decimals);
}

std::string format_inertia(double x, double a, int decimals) {
    return format_fixed(x / std::pow(a, 4.0), decimals);
}

std::string format_line_load(double x, double a, double b, int decimals) {
    return format_fixed(x / b * a, decimals);
}

std::string format_area_load(double x, double a, double b, int decimals) {
    return format_fixed(x / b * (a * a), decimals);
}

std::string format_stress(double x, int decimals, double b, double c) {
    return format_fixed(x * (c * c / b), decimals);
}

std::string format_moment(double x, int decimals, double b, double c) {
    return format_fixed(x * (1.0 / b / c), decimals);
}

std::string format_force(double x, int decimals, double b) { return format_fixed(x * (1.0 / b), decimals); }

std::string format_coordinate(double x, int decimals, double b) { return format_fixed(x * (1.0 / b), decimals); }

std::string format_centimetres(double x, int decimals, double b) { return format_fixed(x * (1.0 / b), decimals); }

std::string format_ratio(double x, int decimals) { return format_fixed(x, decimals); }

std::string format_coefficient(double x, int decimals) { return format_fixed(x, decimals); }

std::string format_yes_no(bool flag) { return flag ? "Да" : "Нет"; }

}  // namespace qv
