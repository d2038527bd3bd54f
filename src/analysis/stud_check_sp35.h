#pragma once

#include <optional>
#include <vector>

#include "analysis/beam_model.h"
#include "analysis/geometry.h"
#include "analysis/results_common.h"
#include "analysis/shear_connection.h"
#include "analysis/shear_flow.h"

// The SP35 shear-connection check: the shear flow summed over the zone of
// every stud row, divided by the resistance of the row's studs (flat slab, no
// rib factor).

namespace qv {

struct StudRowResultSP35 {
    int index = 0;        // the row's index
    int st_num = 0;       // studs in the row
    double coord_sr = 0;  // mm, position of the row
    double S_Ed_r = 0;    // N, shear flow over the row's zone; negative in the right half
    double st_rat = 0;    // S_Ed_r / (P_rd·st_num), with the sign of S_Ed_r

    bool operator==(const StudRowResultSP35&) const = default;
};

// The outcome of one stud check. Default-constructed it is the empty set kept
// before the first successful run (no rows, no diagram points).
struct StudCheckResultSP35 {
    ShearConnectionSP35 shear_connection;  // the connection checked, with its resistance and rows
    std::vector<double> shear_flow_values;     // the seven plotted ordinates, N/mm
    std::vector<double> shear_flow_positions;  // their abscissae, mm
    std::vector<StudRowResultSP35> row_results;  // in row order

    // The first row with the largest |st_rat|; nullptr when there are no rows.
    const StudRowResultSP35* find_critical_row() const { return find_critical_stud_row(row_results); }

    // The critical row's position and its ratio without sign, as the results
    // grid shows them; empty when there are no rows.
    std::optional<GoverningRatio> find_critical_row_values() const {
        return find_critical_stud_row_values(row_results);
    }
};

// The stud check on the objects of one calculation (the model).
class StudCheckSP35 {
public:
    // Builds the shear-flow diagram from the model's stage forces and its
    // combined section of modulus case 0 (E_b). Throws CalculationError when
    // the diagram cannot be built (the end zone reaching mid-span, an ordinate
    // not finite). The model must outlive the check.
    explicit StudCheckSP35(const BeamModelSP35& model);

    // Lays out the stud rows and checks each. Throws CalculationError for a
    // stud resistance that is not a positive number, for a span whose rows the
    // check cannot sum within its bound, and when a number of the result is not
    // finite (require_finite_stud_results), so a result returned holds finite
    // numbers only.
    StudCheckResultSP35 run() const;

    // The result of one row of `connection`.
    StudRowResultSP35 check_row(const StudRowSP35& row, const ShearConnectionSP35& connection) const;

    ShearFlowDiagram shear_flow;

private:
    const BeamModelSP35& model_;
};

}  // namespace qv
