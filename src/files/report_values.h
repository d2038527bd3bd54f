#pragma once

#include <filesystem>

#include "analysis/beam_check_sp266.h"
#include "analysis/beam_check_sp35.h"
#include "analysis/stud_check_sp266.h"
#include "analysis/stud_check_sp35.h"

// The report values file that the external report generator reads together
// with the layout file of the design code and the Word template: "version"
// "2.3" and "sections", an object of named groups whose values are mostly
// ready-made texts in report units (kN, kN·m, kN/m², cm, cm², cm³, cm⁴, MPa)
// with fixed decimals and the user's decimal separator. The group and key
// names are what the layout files refer to and are spelled exactly as the
// generator expects, "SW gamma_f_add_concr" with its blank included.
//
// Every value comes from the results sets of the last completed calculation
// of the code, never from the input records. The file is written in the
// shared JSON form (json_writing.h) and replaced only when complete.

namespace qv {

// True when the sets hold a completed calculation that can be reported: both
// sections of the combined section, at least one section result and at least
// one stud row.
bool has_report_results(const BeamResultsSP266& results, const StudCheckResultSP266& stud_results);
bool has_report_results(const BeamResultsSP35& results, const StudCheckResultSP35& stud_results);

// Writes the SP266 document: 28 groups. Refused before anything is written
// (ProjectFileError naming the path) when the sets hold no completed
// calculation (has_report_results), and when a number of the sets, or a value
// converted to its report unit, is not finite (the message names the
// quantity, or the group and key). A failed write throws ProjectFileError and
// leaves an existing file as it was.
void write_report_values_sp266(const std::filesystem::path& path, const BeamResultsSP266& results,
                               const StudCheckResultSP266& stud_results);

// Writes the SP35 document: 26 groups, without the rigid-plastic groups, the
// rib factor, the rib flags of the studs and the sheeting-continuity factor;
// the concrete under its design strengths and creep measure "c_n"; the steel
// plates in centimetres. Section, slab and combined values are those of the
// combined section with the short-term modulus E_b. Refused and failing as
// the SP266 writer is.
void write_report_values_sp35(const std::filesystem::path& path, const BeamResultsSP35& results,
                              const StudCheckResultSP35& stud_results);

}  // namespace qv
