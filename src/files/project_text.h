#pragma once

#include <filesystem>
#include <string>

#include "records/records.h"

// The text project file: 69 values of the six records, one per line, each
// line ended by a line feed, in the order project (31), steel section (9),
// concrete (6), reinforcement (7), studs (9), steel grade (7). It holds numbers,
// 0/1 flags and list positions only: no names, no stud rows counts (their
// indexes stand instead) and no concrete record code.

namespace qv {

// A double as the file holds it: printf's "%g" form with the fewest
// significant digits, from 6 up to 17, that read back to the same value. A
// value that six digits carry is written exactly as before (17885, 0.5,
// 1.23457e+06 for 1234570); one that needs more keeps them (17885.25).
// Independent of the process locale.
std::string format_text_value(double value);

// Writes the records. Refused before anything is written (ProjectFileError
// naming the path, the line and its value as the reader below names them): a
// number that is not finite or outside its field's range, and a selector or
// position the reader below would refuse. The file is replaced only when
// complete; on failure an existing file stays as it was.
void write_project_text(const std::filesystem::path& path, const ProjectRecords& records);

// Reads a project into `records`, all or nothing: all 69 values are read into
// copies of the records, which replace them only when every value was read
// and checked. Any white space may stand between values (CR LF, blanks,
// tabs), and a UTF-8 byte-order mark before the first; text after the 69th
// value is ignored. Each name is set from its list at the stored position
// (the sheeting, the rolled profile of the stored series, the concrete class
// from the table of the code on line 23, the reinforcement class, the stud,
// the steel grade of the stored standard), and each stud rows count from its
// index. The concrete record's code is kept.
//
// Throws ProjectFileError ("… повреждён или неполон: строка N («…»): …")
// for a file that cannot be opened, a value that is not a number of its kind,
// a number too large or too small to represent, a number outside its field's
// range, a flag other than 0 or 1, a selector outside its range, a slab on
// sheeting under SP35, a position outside its list, and a file that ends
// before the 69th value. The line's value is named as the windows show it: a
// number field by its label's caption without the trailing colon
// (record_fields.h), a flag, selector or list position by the caption of its
// control ("Крайняя балка", "Монтажные опоры", "Номер профиля", …); the
// section kind and the series of rolled sections, which no caption names,
// by their record fields. A value quoted in a message is cut short and made
// valid UTF-8.
void read_project_text(const std::filesystem::path& path, ProjectRecords& records);

}  // namespace qv
