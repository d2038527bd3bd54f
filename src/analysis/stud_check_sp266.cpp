/*
 * Checks the SP266 shear studs row by row. The constructor builds the shear-flow diagram once, and
 * run refuses an oversized span before check_row integrates that diagram over each row's zone.
 */
#include "analysis/stud_check_sp266.h"

#include <memory>

namespace qv {

StudCheckSP266::StudCheckSP266(const BeamModelSP266& model) : model_(model) {
    const CombinedSectionSP266& long_term = model.combined_section;
    // Cloned copies of the model's section parts, with the model's concrete, built without creep
    // (false).
    const CombinedSectionSP266 short_term(long_term.steel_material, long_term.steel_section().clone(),
                                          model.concrete_material, long_term.concrete_section().clone(), false);
    // The end zone reaching mid-span throws CalculationError here, at construction.
    shear_flow = build_shear_flow_sp266(model.stage_forces, short_term, model.geometry.get_span());
}

StudCheckResultSP266 StudCheckSP266::run() const {
    check_stud_check_span(model_.geometry.get_span());
    return assemble_stud_result<StudCheckResultSP266>(
        model_.input.make_shear_connection(model_.geometry, model_.concrete_material), shear_flow,
        [this](const StudRowSP266& row, const ShearConnectionSP266& connection) { return check_row(row, connection); });
}

StudRowResultSP266 StudCheckSP266::check_row(const StudRowSP266& row, const ShearConnectionSP266& connection) const {
    StudRowResultSP266 r;
    r.index = row.index;
    r.st_num = row.st_num;
    r.coord_sr = row.x;
    r.S_Ed_r = shear_flow.integrate(row.x_left, row.x_right);
    r.k = row.k;
    // k is set above before use; for example, 120000 N on 2 studs with P_rd = 50000 N and k = 0.8
    // gives 120000 / 80000 = 1.5.
    r.st_rat = r.S_Ed_r / (r.st_num * (connection.resistance.P_rd * r.k));
    return r;
}

}  // namespace qv
