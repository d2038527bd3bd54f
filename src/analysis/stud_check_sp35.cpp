/*
 * Checks the SP35 shear studs. The constructor builds the shear-flow diagram once from the
 * modulus-case-0 section, and check_row divides each row's integrated shear by its studs' total
 * resistance.
 */
#include "analysis/stud_check_sp35.h"

namespace qv {

StudCheckSP35::StudCheckSP35(const BeamModelSP35& model) : model_(model) {
    shear_flow = build_shear_flow_sp35(model.stage_forces, model.combined_sections[0], model.geometry.get_span());
}

StudCheckResultSP35 StudCheckSP35::run() const {
    check_stud_check_span(model_.geometry.get_span());
    return assemble_stud_result<StudCheckResultSP35>(
        model_.input.make_shear_connection(model_.geometry, model_.concrete_material), shear_flow,
        [this](const StudRowSP35& row, const ShearConnectionSP35& connection) { return check_row(row, connection); });
}

StudRowResultSP35 StudCheckSP35::check_row(const StudRowSP35& row, const ShearConnectionSP35& connection) const {
    StudRowResultSP35 r;
    r.index = row.index;
    r.st_num = row.st_num;
    r.coord_sr = row.x;
    r.S_Ed_r = shear_flow.integrate(row.x_left, row.x_right);
    // There is no k factor here; for example, 90000 N over 2 studs of P_rd = 50000 N gives 0.9.
    r.st_rat = r.S_Ed_r / (connection.resistance.P_rd * r.st_num);
    return r;
}

}  // namespace qv
