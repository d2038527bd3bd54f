#pragma once

#include "records/records.h"

namespace qv::testing {

// The default project under SP35, with the first concrete class of that
// code, B20, as switching the code leaves it: rolled 70Б2 in С390Б, span
// 17885, flat slab 90 mm, A240 bars Ø6 at 100, no props, SDx22x75 studs,
// sections every 10 mm or less.
inline ProjectRecords default_sp35_project() {
    ProjectRecords r;
    r.project.code = code_sp35;
    r.concrete.code = code_sp35;
    r.concrete.conc_grade = "B20";
    r.concrete.grade_index = 0;
    return r;
}

}  // namespace qv::testing
