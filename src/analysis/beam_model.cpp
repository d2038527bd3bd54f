/*
 * Builds, once per calculation, the objects shared by each code's checks, from an input whose
 * records are checked before anything else is made.
 */
#include "analysis/beam_model.h"

#include <cstddef>
#include <memory>
#include <utility>

namespace qv {

BeamModelSP266::BeamModelSP266(BeamInputSP266 input_) : input(std::move(input_)) {
    input.check_records();
    geometry = input.make_system_geometry();
    std::unique_ptr<GeneralSteelSection> steel = input.make_steel_section();
    std::unique_ptr<GeneralConcreteSection> slab = input.make_concrete_section(*steel);
    concrete_material = input.make_concrete_material();
    loads = input.make_loads(geometry, *steel, *slab, concrete_material);
    stage_forces = input.make_stage_forces(geometry, loads);
    const SteelMaterial steel_material = input.make_steel_material(*steel);
    // steel_material was taken earlier because moving `steel` leaves the local pointer null; only
    // the long-term combined section is kept.
    combined_section = CombinedSectionSP266(steel_material, std::move(steel), concrete_material, std::move(slab), true);
    working_conditions = input.make_working_conditions();
}

BeamModelSP35::BeamModelSP35(BeamInputSP35 input_) : input(std::move(input_)) {
    input.check_records();
    geometry = input.make_system_geometry();
    concrete_material = input.make_concrete_material();

    std::unique_ptr<GeneralSteelSection> steel = input.make_steel_section();
    const SteelMaterial steel_material = input.make_steel_material(*steel);
    std::unique_ptr<GeneralConcreteSection> slab = input.make_concrete_section(*steel);
    // Case 0 takes the sections built above, and cases 1 and 2 get clones of case 0's sections,
    // because the originals were moved into it.
    for (int k = 0; k < 3; ++k) {
        if (k > 0) {
            steel = combined_sections[0].steel_section().clone();
            slab = combined_sections[0].concrete_section().clone();
        }
        combined_sections[static_cast<std::size_t>(k)] =
            CombinedSectionSP35(steel_material, std::move(steel), concrete_material, std::move(slab), k);
    }

    const CombinedSectionSP35& cs0 = combined_sections[0];
    // The loads read the sections through cs0 because the local `steel` and `slab` are null after
    // the last move.
    loads = input.make_loads(geometry, cs0.steel_section(), cs0.concrete_section(), concrete_material);
    stage_forces = input.make_stage_forces(geometry, loads);
    working_conditions = input.make_working_conditions();
}

}  // namespace qv
