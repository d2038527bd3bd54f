#pragma once

#include "analysis/beam_check_sp266.h"
#include "analysis/beam_check_sp35.h"
#include "analysis/stud_check_sp266.h"
#include "analysis/stud_check_sp35.h"
#include "records/records.h"

// The calculation of a project in one design code: the six records are
// copied and checked once, every calculation object is built once from them
// (beam_model.h), the strength check and then the stud check run on those
// objects, and the code's two results sets are filled from one and the same
// input.
//
// Of several faults the one met first is reported, in this order: the records
// (CalculationError naming the field), the objects built from them, the
// strength check (CalculationError, or under SP35 FlatPlateNotApplicable before
// any section), then the stud check (the shear-flow diagram, the span, the
// stud rows, the stud resistance). A failed strength check runs no stud check.

namespace qv {

// Both results sets of one calculation.
struct ResultsSetsSP266 {
    BeamResultsSP266 results;
    StudCheckResultSP266 stud_results;
};

struct ResultsSetsSP35 {
    BeamResultsSP35 results;
    StudCheckResultSP35 stud_results;
};

// The calculation of the records into new sets.
ResultsSetsSP266 calculate_project_sp266(const ProjectRecords& records);
ResultsSetsSP35 calculate_project_sp35(const ProjectRecords& records);

// The same into `sets`, whose storage is reused: the section results of a
// fine spacing take tens of megabytes, which a calculation into fresh sets
// would map from the system and fault in again each time. The outcome equals
// that of a calculation into new sets. On a throw `sets` is left empty (as
// default-constructed sets; its storage is kept), never half filled: a caller
// that must keep its previous results calculates into a spare set and swaps
// it in after success.
void calculate_project_sp266(const ProjectRecords& records, ResultsSetsSP266& sets);
void calculate_project_sp35(const ProjectRecords& records, ResultsSetsSP35& sets);

}  // namespace qv
