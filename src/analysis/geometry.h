#pragma once

#include <string>
#include <vector>

// The static scheme of the single-span beam and its calculation sections.

namespace qv {

// One calculation section along the span.
struct SpanNode {
    int id = 0;               // position in the node list
    double x = 0;             // mm from the left end support
    bool is_support = false;  // one of the two end supports
    bool is_temp_support = false;
    int support_no = -1;      // 0 left end, 1..n props, n + 1 right end; -1 elsewhere

    bool operator==(const SpanNode&) const = default;
};

// Span, spacings to the neighbouring beams, edge-beam flag, temporary supports
// (equally spaced) and the calculation sections. The sections divide every
// segment between two supports into the same even number of equal elements,
// none longer than max_elem_length.
class SystemGeometry {
public:
    // Largest number of elements one segment may be divided into.
    static constexpr int max_elements_per_segment = 200000;

    SystemGeometry() = default;
    // Throws CalculationError for a span or a section spacing that is not a
    // positive finite length, for a spacing so small that a segment would need
    // more than max_elements_per_segment elements, and for a number of
    // temporary supports outside 0..3.
    SystemGeometry(double max_elem_length, bool end_beam, double span, double spacing_left, double spacing_right,
                   int propp_supps_count);

    const std::vector<SpanNode>& get_nodes() const { return nodes_; }

    // Width of slab the beam carries, mm: half of each neighbouring bay; for an
    // edge beam half of the inner bay plus the whole overhang.
    double get_trib_width(int divisor) const;

    double get_max_elem_length() const { return max_elem_length_; }
    bool get_end_beam() const { return end_beam_; }
    double get_span() const { return span_; }
    double get_spacing_left() const { return spacing_left_; }
    double get_spacing_right() const { return spacing_right_; }
    int get_propp_supps_count() const { return propp_supps_count_; }

private:
    void build_nodes();
    // Refuses a segment that `count` elements would divide, naming the span
    // and the spacing of calculation sections by their fields, with their
    // values as the fields show them, and advising the least spacing and the
    // greatest span (at five significant digits) that build_nodes accepts.
    [[noreturn]] void throw_too_many_elements(int segments, double count) const;

    double max_elem_length_ = 0;
    bool end_beam_ = false;
    double span_ = 0;
    double spacing_left_ = 0;
    double spacing_right_ = 0;
    int propp_supps_count_ = 0;
    std::vector<SpanNode> nodes_;
};

// Refuses a number of temporary supports outside 0..3 with CalculationError.
void check_propp_supps_count(int propp_supps_count);

}  // namespace qv
