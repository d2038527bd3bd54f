#include "analysis/geometry.h"

#include <cmath>
#include <string>

#include "analysis/number_text.h"
#include "analysis/record_check.h"
#include "materials/calculation_error.h"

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

void SystemGeometry::throw_too_many_elements(int segments, double count) const {
    static_assert(max_elements_per_segment == 200000, "the message names the limit");
    // The segment gets the even number of elements at or above count.
    const double elements = std::fmod(count, 2.0) == 0 ? count : count + 1;
    std::string message = "Слишком много расчётных сечений: при значениях полей \"";
    message += project_field_caption(&ProjectRecord::span);
    message += "\" = " + field_value_text(span_) + " и \"";
    message += project_field_caption(&ProjectRecord::max_elem_length);
    message += "\" = " + field_value_text(max_elem_length_) + " число элементов ";
    message += segments == 1 ? std::string("на участке балки между опорами")
                             : "на каждом из " + std::to_string(segments) + " участков балки между опорами";
    message += std::isfinite(elements) ? " — " + format_fixed(elements, 0) : std::string(" бесконечно велико");
    message += ", а допускается не более 200 000. Увеличьте максимальное расстояние между расчётными сечениями "
               "или уменьшите пролёт.";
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
    // One is added before truncation, so the element is strictly shorter than
    // max_elem_length even when the segment is an exact multiple of it.
    const double count = std::trunc(segment / max_elem_length_ + 1.0);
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
