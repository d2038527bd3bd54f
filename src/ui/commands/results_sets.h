#pragma once

#include <cstdint>

#include "analysis/calculation.h"
#include "records/records.h"

// The four process-wide results sets: the strength check and the stud check
// of each design code. They are empty at program start; the display and the
// report read them.
//
// A code's two sets are replaced together, and only when both checks of one
// run have completed: the strength results and the stud results always come
// from the same input. A run that throws leaves both as they were, holding the
// last complete run of that code.

namespace qv {

const BeamResultsSP266& results_sp266();
const StudCheckResultSP266& stud_results_sp266();
const BeamResultsSP35& results_sp35();
const StudCheckResultSP35& stud_results_sp35();

// The calculation of the code on the records (analysis/calculation.h): the
// strength check and then the stud check. Throws CalculationError (either
// check) and, under SP35, FlatPlateNotApplicable before any section is
// checked; the code's sets then stay as they were.
void calculate_sp266(const ProjectRecords& records);
void calculate_sp35(const ProjectRecords& records);

// calculate_sp266 or calculate_sp35 as `records.project.code` selects; any
// other code calculates nothing.
void calculate_code(const ProjectRecords& records);

// True when the code's sets hold a run (a strength check with at least one
// section).
bool has_results(int code);

// Back to the empty sets of program start.
void clear_results_sets();

// A number that changes whenever a code's sets are replaced or all are
// cleared: what was drawn from the sets under another number is out of date.
std::uint64_t results_version();

}  // namespace qv
