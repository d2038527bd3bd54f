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
//
// Each code's sets remember the revision of the inputs they were calculated
// from, so that whoever shows or reports them can tell whether they still
// belong to the inputs on screen. Revisions come from one counter for the
// process (new_inputs_revision): a number is never handed out twice, so sets
// of other inputs never read as current, whichever window or test made them.

namespace qv {

const BeamResultsSP266& results_sp266();
const StudCheckResultSP266& stud_results_sp266();
const BeamResultsSP35& results_sp35();
const StudCheckResultSP35& stud_results_sp35();

// A revision for inputs that have just changed: greater than every number
// handed out before in this process, and never 0.
std::uint64_t new_inputs_revision();

// The calculation of `records.project.code` on the records
// (analysis/calculation.h): the strength check and then the stud check; any
// other code calculates nothing. The sets remember `revision`. Throws
// CalculationError (either check) and, under SP35, FlatPlateNotApplicable
// before any section is checked; the code's sets then stay as they were.
// Every run, complete or not, first gives back the storage of the other
// code's sets: they came from inputs of another code, which no later revision
// returns to, so they can never be current again.
void calculate_code(const ProjectRecords& records, std::uint64_t revision);

// True when the code's sets hold a run (a strength check with at least one
// section).
bool has_results(int code);

// The revision the code's sets were calculated from; 0 while they hold no
// run (no inputs have revision 0).
std::uint64_t results_revision(int code);

// Back to the empty sets of program start; the revision counter goes on.
void clear_results_sets();

// A number that changes whenever a code's sets are replaced or all are
// cleared: what was drawn from the sets under another number is out of date.
std::uint64_t results_version();

}  // namespace qv
