#pragma once

#include <string>
#include <string_view>

#include "materials/calculation_error.h"
#include "records/record_fields.h"
#include "records/records.h"

// The check of a whole set of input records, run before every calculation and
// on every project file read, so that neither can go on with what a user could
// not have typed or chosen:
//   - every number of the six records lies in its field's range (record_fields.h:
//     finite, positive or non-negative, and not above 1e16);
//   - every selector lies in its range (temporary supports 0–3, the diagram's
//     action 0–4 and quantity 0–3, code, slab type, section type, studs per
//     row 1 or 2);
//   - every list position the calculation reads lies in its table (the
//     sheeting of a slab on sheeting, the rolled series and profile of a
//     rolled section, the steel standard and grade, the concrete class in the
//     table of the project's code, the reinforcement class, the stud);
//   - a slab on profiled sheeting only under SP266.
// A failure throws CalculationError naming the field (a number by its label
// caption, as the windows show it) and the value.

namespace qv {

// «Недопустимое значение поля "<caption>": <value> (допустимый диапазон
// +1e-6 : +1e16).» (or "0 : +1e16"), the range as the windows' own message
// writes it.
// The caption is given without its trailing colon and blanks; the value in
// the shortest form that reads back to it, with the user's decimal separator.
std::string field_value_refusal(std::string_view caption, NumberCheck check, double value);

// The caption of a number field of the project record as messages name it:
// without its trailing colon and blanks. Empty for a member without a field.
std::string_view project_field_caption(double ProjectRecord::*member);

// Throws CalculationError with field_value_refusal() when `value` is outside
// the range of `field`.
template <class Record>
void check_number_field(const NumberField<Record>& field, double value) {
    if (!number_accepted(field.check, value)) {
        throw CalculationError(field_value_refusal(field.caption, field.check, value));
    }
}

void check_records(const ProjectRecord& project, const ConcreteRecord& concrete,
                   const SteelSectionRecord& steel_section, const SteelRecord& steel, const RebarRecord& rebar,
                   const StudRecord& stud);
void check_records(const ProjectRecords& records);

// The selector checks on their own, for the factories that read them.
// Each throws CalculationError naming the value and what is allowed.
void check_code(int code);
void check_slab_type(int slab_type);
void check_section_type(int sect_type);
// `rows_index` + 1 studs per row, 1 or 2; `where` names the part of the span.
void check_stud_rows_index(int rows_index, std::string_view where);

}  // namespace qv
