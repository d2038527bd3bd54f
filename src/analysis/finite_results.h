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

void require_finite_geometry(const SystemGeometry& geometry);
void require_finite_loads(const BeamLoads& loads);
void require_finite_working_conditions(const WorkingConditionFactors& factors);
void require_finite_combined_section(const CombinedSectionSP266& section);
void require_finite_combined_section(const CombinedSectionSP35& section);

}  // namespace qv
