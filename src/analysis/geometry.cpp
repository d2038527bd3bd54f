#include "analysis/geometry.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

#include "analysis/number_text.h"
#include "analysis/record_check.h"
#include "materials/calculation_error.h"
#include "records/record_fields.h"

namespace qv {

void check_propp_supps_count(int propp_supps_count) {
    if (propp_supps_count < 0 || propp_supps_count > 3) {
        throw CalculationError("Число временных опор должно быть от 0 до 3 (задано: " +
                               std::to_string(propp_supps_count) + ").");
    }
}

SystemGeometry::SystemGeometry(double max_elem_length, bool end_beam, double span, double spacing_left,
                               double spacing_right, int propp_supps_count)
    : max_elem_length_(max_elem_length),
      end_beam_(end_beam),
      span_(span),
      spacing_left_(spacing_left),
      spacing_right_(spacing_right),
      propp_supps_count_(propp_supps_count) {
    build_nodes();
}

double SystemGeometry::get_trib_width(int divisor) const {
    return (0.5 * spacing_right_ + (end_beam_ ? spacing_left_ : 0.5 * spacing_left_)) / divisor;
}

namespace {

// The number of elements build_nodes divides a segment into before it rounds
// up to an even number: one is added before truncation, so the element is
// strictly shorter than max_elem_length even when the segment is an exact
// multiple of it.
double element_count(double segment, double max_elem_length) { return std::trunc(segment / max_elem_length + 1.0); }

// Whether build_nodes accepts these values.
bool division_accepted(double span, int segments, double max_elem_length) {
    return element_count(span / segments, max_elem_length) <= SystemGeometry::max_elements_per_segment;
}

// The count with its thousands grouped by blanks, as the limit is written
// ("1 788 502"); a count that no double holds exactly is only bounded.
std::string count_text(double count) {
    if (count >= 1e15) return "более " + format_grouped(1'000'000'000'000'000);
    return format_grouped(static_cast<std::uintmax_t>(count));
}

// Significant digits of the figures the refusal advises.
constexpr int advice_digits = 5;

// The decimal k·10^exponent as the double that a field holding its text gets.
std::optional<double> decimal_value(long long k, int exponent) {
    const std::string text = std::to_string(k) + "e" + std::to_string(exponent);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || !number_accepted(NumberCheck::positive, value)) return std::nullopt;
    return value;
}

// The figure at `advice_digits` significant digits next to `bound` that the
// division accepts: the least accepted one when `accepted` grows with the
// value (a spacing), the greatest when it falls (a span). The search steps
// from the estimate by whole units of the last digit and asks `accepted`
// itself, so the figure as written passes however the bound was rounded.
// None when the figure would lie outside the field's range.
template <class Accepted>
std::optional<double> advised_figure(double bound, bool least, Accepted accepted) {
    if (!number_accepted(NumberCheck::positive, bound)) return std::nullopt;
    const int exponent = static_cast<int>(std::floor(std::log10(bound))) - (advice_digits - 1);
    const double units = bound / std::pow(10.0, exponent);
    long long k = static_cast<long long>(least ? std::ceil(units) : std::floor(units));
    const auto passes = [&](long long n) {
        const std::optional<double> value = n > 0 ? decimal_value(n, exponent) : std::nullopt;
        return value && accepted(*value);
    };
    const long long step = least ? 1 : -1;
    for (int tries = 0; !passes(k); k += step) {
        if (++tries > 100 || k <= 0) return std::nullopt;
    }
    for (int tries = 0; tries < 100 && passes(k - step); ++tries) k -= step;
    return decimal_value(k, exponent);
}

}  // namespace

void SystemGeometry::throw_too_many_elements(int segments, double count) const {
    static_assert(max_elements_per_segment == 200000, "the message names the limit");
    // The segment gets the even number of elements at or above count.
    const double elements = std::fmod(count, 2.0) == 0 ? count : count + 1;
    std::string message = "Слишком много расчётных сечений: при значениях полей \"";
    message += project_field_caption(&ProjectRecord::span);
    message += "\" = " + format_field_text(span_) + " и \"";
    message += project_field_caption(&ProjectRecord::max_elem_length);
    message += "\" = " + format_field_text(max_elem_length_) + ", число элементов ";
    message += segments == 1 ? std::string("на участке балки между опорами")
                             : "на каждом из " + std::to_string(segments) + " участков балки между опорами";
    message += std::isfinite(elements) ? " — " + count_text(elements) : std::string(" бесконечно велико");
    message += ", а допускается не более 200 000. ";

    // The least spacing and the greatest span, each with the other value
    // kept, that the division accepts.
    const double span = span_;
    const double spacing = max_elem_length_;
    const std::optional<double> least_spacing =
        advised_figure(span / segments / max_elements_per_segment, true,
                       [&](double value) { return division_accepted(span, segments, value); });
    const std::optional<double> greatest_span =
        advised_figure(spacing * max_elements_per_segment * segments, false,
                       [&](double value) { return division_accepted(value, segments, spacing); });
    message += "Увеличьте максимальное расстояние между расчётными сечениями";
    if (least_spacing) message += " до " + format_field_text(*least_spacing) + " мм или более";
    if (greatest_span) {
        message += " либо уменьшите пролёт до " + format_field_text(*greatest_span) + " мм или менее";
    } else if (!least_spacing) {
        message += " или уменьшите пролёт";
    }
    message += ".";
    throw CalculationError(message);
}

void SystemGeometry::build_nodes() {
    check_propp_supps_count(propp_supps_count_);
    if (!std::isfinite(span_) || span_ <= 0) {
        throw CalculationError("Пролёт балки должен быть больше нуля.");
    }
    if (!std::isfinite(max_elem_length_) || max_elem_length_ <= 0) {
        throw CalculationError("Максимальное расстояние между расчётными сечениями должно быть больше нуля.");
    }

    const int segments = propp_supps_count_ + 1;
    const double segment = span_ / segments;
    const double count = element_count(segment, max_elem_length_);
    if (!(count <= max_elements_per_segment)) throw_too_many_elements(segments, count);
    int elements = static_cast<int>(count);
    if (elements % 2 != 0) ++elements;
    const double h = segment / elements;

    nodes_.clear();
    nodes_.reserve(static_cast<std::size_t>(segments) * elements + 1);
    int next_id = 0;
    int next_support = 0;
    nodes_.push_back({next_id++, 0.0, true, false, next_support++});
    for (int i = 0; i < segments; ++i) {
        for (int j = 1; j < elements; ++j) {
            nodes_.push_back({next_id++, h * j + segment * i, false, false, -1});
        }
        if (i + 1 < segments) {
            nodes_.push_back({next_id++, (i + 1) * segment, false, true, next_support++});
        }
    }
    nodes_.push_back({next_id++, span_, true, false, next_support++});
}

}  // namespace qv
