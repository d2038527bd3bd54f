#pragma once

#include <array>

#include "analysis/beam_input.h"
#include "analysis/combined_section.h"
#include "analysis/geometry.h"
#include "analysis/loads.h"
#include "analysis/stage_forces.h"
#include "materials/concrete_classes.h"

// The objects one calculation builds from its input, each built once: the
// strength check and the stud check of the code both read them, and the
// results sets take them over when both checks have run.
//
// Building checks the records first (BeamInput::check_records), so no object
// is built from records a user could not have entered; then every object is
// built in the order the strength check needs it, so that of several faults
// the same one is reported whichever check meets it first. Throws
// CalculationError for records that fail the check and what the factories
// throw (a steel grade without strengths for the thickest plate, a combined
// section without a positive concrete modulus, ...).
//
// A combined section owns its steel and concrete sections: the sections are
// built once and each further combined section gets copies of them.

namespace qv {

class BeamModelSP266 {
public:
    explicit BeamModelSP266(BeamInputSP266 input);

    BeamInputSP266 input;  // copies of the six records, and the factories
    SystemGeometry geometry;
    ConcreteMaterialSP266 concrete_material;
    BeamLoads loads;
    StageForces stage_forces;
    CombinedSectionSP266 combined_section;  // long-term (E_b / (1 + φ_b,cr)), for the strength check
    WorkingConditionFactors working_conditions;
};

class BeamModelSP35 {
public:
    explicit BeamModelSP35(BeamInputSP35 input);

    BeamInputSP35 input;  // copies of the six records, and the factories
    SystemGeometry geometry;
    ConcreteMaterialSP35 concrete_material;
    std::array<CombinedSectionSP35, 3> combined_sections;  // modulus cases 0 (E_b), 1 (0.5·E_b), 2 (creep)
    BeamLoads loads;
    StageForces stage_forces;
    WorkingConditionFactors working_conditions;
};

}  // namespace qv
