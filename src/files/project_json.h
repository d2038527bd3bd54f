#pragma once

#include <filesystem>

#include "records/records.h"

// The JSON project file: "version" "2.3" and "sections" with twelve groups
// ("calc_params", "syst_geom", "loads", "load_factors", "work_cond_factrs",
// "mics_coeffs", "steel_sect", "steel", "conc_sect", "conc", "rebars",
// "studs"), keys spelled as the format has them. Catalogue choices travel by
// name; list positions, the diagram's choice and the concrete record's code
// are not stored. Written in the shared JSON form (json_writing.h).

namespace qv {

// Writes the six records. Refused before anything is written (ProjectFileError
// naming the path, group and key): a code, section type or slab type other
// than 0 or 1, a number that is not finite, and anything else the reader below
// would refuse (a number outside its field's range among them), so every file
// written opens again. The file is replaced only
// when complete; on failure an existing file stays as it was.
void write_project_json(const std::filesystem::path& path, const ProjectRecords& records);

// Reads a project into `records`, all or nothing: the values are read into
// copies of the records, which replace them only when the whole file was read
// and checked. Fields the file does not hold keep what the caller put in them
// (the diagram's choice, the concrete record's code, phi_b_cr under SP35, the
// plates of a rolled section, the name and series of a welded one, the
// sheeting of a flat slab); each list position follows the name the file
// holds (the first entry with that name, letter case ignored, as the windows'
// lists find it), and each stud rows index its count.
//
// As the format always allowed: keys in any order, other keys and any
// "version" ignored; "code" other than exactly "SP266" reads as SP35,
// "sect_type" other than "rolled" as welded, "slab_shape" other than "flat"
// as a slab on sheeting; an integer may be given as a real (cut toward zero)
// or a boolean. Refused with ProjectFileError naming the path (and, past the
// parse, the group and key): a file that is missing, empty or not JSON, one
// that nests arrays and objects more than 64 levels deep (refused where the
// parse reaches the level too many, so a file of any shape is read in memory
// and time bounded by its size), a missing group or key, a value of the wrong kind, a number outside its
// field's range (named by the field's caption, record_fields.h), a count or
// index outside its range (supports 0–3, standard 0–1, series 0–5, studs per
// row 1–2), a slab on sheeting under SP35, a name not found in its list with
// letter case ignored (the rolled profile in its series, the steel grade in
// its standard, the concrete class in the table of the code read, the
// reinforcement class, the stud, and the sheeting of a slab on sheeting), and
// a result that fails the whole-records check (record_check.h) through a
// field the file does not hold. Pieces of the file quoted in a message are
// cut short and made valid UTF-8 (message_text.h).
void read_project_json(const std::filesystem::path& path, ProjectRecords& records);

}  // namespace qv
