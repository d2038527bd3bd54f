#pragma once

#include <vector>

// The stud rows along the span as the stud dialog pictures them: rows spaced
// by the end-third spacing from an edge distance to each third point, and by
// the middle-third spacing between the third points. The picture and its
// captions use it; the calculation lays its rows out by its own rule
// (ShearConnectionSP266/SP35).

namespace qv {

// a (when include_a), then a + i·(b − a)/n for i = 1 … n − 1, then b (when
// include_b). A count of 0 or 1 gives the included ends only.
std::vector<double> linspace(double a, double b, int n, bool include_a, bool include_b);

class StudRowLayout {
public:
    // span L, edge distance a, end-third spacing s_e, middle-third spacing
    // s_m (mm) and the studs per row in the end thirds and in the middle.
    // With T = L/3 and T2 = 2L/3 the end thirds get p_e = ⌈(T − a)/s_e⌉ and
    // the middle p_m = ⌈(T2 − T)/s_m⌉ spacings.
    // Throws CalculationError when a length is not finite, a spacing is not
    // positive, the span is shorter than 3·a (the rows would overlap), or
    // the layout would hold more than max_stud_rows rows, the same limit
    // and message as the calculation's layout.
    StudRowLayout(double span, double edge_distance, double edge_studs_dist, double middle_studs_dist,
                  int studs_per_end_row, int studs_per_middle_row);

    using const_iterator = std::vector<double>::const_iterator;

    // The first row.
    const_iterator positions_begin() const { return positions.begin(); }
    // The first row strictly inside the middle third.
    const_iterator middle_third_begin() const { return positions.begin() + end_third_rows; }

    std::vector<double> positions;  // x of every row (mm), ascending
    int middle_third_rows = 0;      // rows strictly inside the middle third
    int end_third_rows = 0;         // rows in each end third, its third point included
    int studs_per_middle_row = 0;
    int studs_per_end_row = 0;
};

}  // namespace qv
