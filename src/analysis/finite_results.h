#pragma once

#include "analysis/combined_section.h"
#include "analysis/geometry.h"
#include "analysis/loads.h"

// The parts of a results set that are the same at every section, checked to
// hold only finite numbers: what the grids, the diagrams and the report show
// of the geometry, the loads (the self-weights among them), the factors, the
// materials and the steel, concrete and combined sections. Each throws
// CalculationError (results_common.h: throw_not_finite) naming the first
// quantity that is not finite. A combined section without its steel and
// concrete sections (the empty results set) has nothing to check but its
// numbers.

namespace qv {

// The geometry, the loads and the working-condition factors: what both codes'
// sets hold alike.
void require_finite_set_parts(const SystemGeometry& geometry, const BeamLoads& loads,
                              const WorkingConditionFactors& factors);
void require_finite_combined_section(const CombinedSectionSP266& section);
void require_finite_combined_section(const CombinedSectionSP35& section);

}  // namespace qv
