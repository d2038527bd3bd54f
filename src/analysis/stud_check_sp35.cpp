#include "analysis/stud_check_sp35.h"

#include <memory>
#include <utility>

namespace qv {

StudCheckSP35::StudCheckSP35(const BeamInputSP35& input) : BeamInputSP35(input) {
    check_records();
    geometry_ = make_system_geometry();
    std::unique_ptr<GeneralSteelSection> steel = make_steel_section();
    std::unique_ptr<GeneralConcreteSection> slab = make_concrete_section(*steel);
    concrete_material_ = make_concrete_material();
    const StageForces forces = make_stage_forces(geometry_, make_loads(geometry_, *steel, *slab, concrete_material_));
    const SteelMaterial steel_material = make_steel_material(*steel);
    const CombinedSectionSP35 short_term(steel_material, std::move(steel), concrete_material_, std::move(slab), 0);
    shear_flow = build_shear_flow_sp35(forces, short_term, geometry_.get_span());
}

StudCheckResultSP35 StudCheckSP35::run() const {
    check_stud_check_span(geometry_.get_span());
    return assemble_stud_result<StudCheckResultSP35>(
        make_shear_connection(geometry_, concrete_material_), shear_flow,
        [this](const StudRowSP35& row, const ShearConnectionSP35& connection) { return check_row(row, connection); });
}

StudRowResultSP35 StudCheckSP35::check_row(const StudRowSP35& row, const ShearConnectionSP35& connection) const {
    StudRowResultSP35 r;
    r.index = row.index;
    r.st_num = row.st_num;
    r.coord_sr = row.x;
    r.S_Ed_r = shear_flow.integrate(row.x_left, row.x_right);
    r.st_rat = r.S_Ed_r / (connection.resistance.P_rd * r.st_num);
    return r;
}

}  // namespace qv
