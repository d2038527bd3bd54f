#pragma once

#include <span>
#include <stdexcept>
#include <string_view>

#include "records/records.h"

// The numeric fields of the six records, one table per record: the record
// member, the edit and the label that show it, the label's caption (the name
// every message about the field uses, whole even where the window draws a
// letter of it separately) and the range it must lie in.
//
// The windows build, fill, gather and validate their edits from these tables
// and the calculation and the project readers check records against them, so
// a field cannot be guarded in one place and forgotten in another.
//
// Each table lists its fields in the order the owning window validates them:
// the main window in the order it gathers its controls, each dialog in its own
// validation order.

namespace qv {

// Every number lies at or below 1e16; no input of a beam comes near it.
enum class NumberCheck {
    positive,      // greater than 1e-6 and not above 1e16
    non_negative,  // 0 or more and not above 1e16
};

template <class Record>
struct NumberField {
    double Record::*member;
    std::string_view name;     // the record field, e.g. "span"
    std::string_view control;  // the edit, e.g. "edt_span"
    std::string_view label;    // the label, e.g. "lbl_span"
    std::string_view caption;  // the field's name in every message, UTF-8
    NumberCheck check;
    // The edit shows the value but the user cannot type into it (the elastic
    // constants and density of the steel grade); only project files set it.
    bool read_only = false;
    // The label's own text when the window draws a letter of the caption as
    // a separate label (the γ of "γm" over a gap in the text); empty when the
    // label shows the caption itself.
    std::string_view label_text = {};
};

std::span<const NumberField<ProjectRecord>> project_number_fields();
std::span<const NumberField<SteelSectionRecord>> steel_section_number_fields();
std::span<const NumberField<SteelRecord>> steel_number_fields();
std::span<const NumberField<ConcreteRecord>> concrete_number_fields();
std::span<const NumberField<RebarRecord>> rebar_number_fields();
std::span<const NumberField<StudRecord>> stud_number_fields();

// The table of a record type, for generic code.
template <class Record>
std::span<const NumberField<Record>> number_fields();
template <>
inline std::span<const NumberField<ProjectRecord>> number_fields<ProjectRecord>() {
    return project_number_fields();
}
template <>
inline std::span<const NumberField<SteelSectionRecord>> number_fields<SteelSectionRecord>() {
    return steel_section_number_fields();
}
template <>
inline std::span<const NumberField<SteelRecord>> number_fields<SteelRecord>() {
    return steel_number_fields();
}
template <>
inline std::span<const NumberField<ConcreteRecord>> number_fields<ConcreteRecord>() {
    return concrete_number_fields();
}
template <>
inline std::span<const NumberField<RebarRecord>> number_fields<RebarRecord>() {
    return rebar_number_fields();
}
template <>
inline std::span<const NumberField<StudRecord>> number_fields<StudRecord>() {
    return stud_number_fields();
}

// The entry of `member` in its record's table. Every double of the six
// records has one; asking for another member is a programming error
// (std::logic_error).
template <class Record>
const NumberField<Record>& number_field(double Record::*member) {
    for (const NumberField<Record>& field : number_fields<Record>()) {
        if (field.member == member) return field;
    }
    throw std::logic_error("number_field: the member has no entry in its record's table");
}

// The range rule of every numeric field, applied alike to what is typed into
// the windows and to what a project file holds: a positive field's value
// must exceed positive_lower_bound, a non-negative field's be 0 or more, and
// neither may exceed number_upper_bound.
inline constexpr double positive_lower_bound = 1e-6;
inline constexpr double number_upper_bound = 1e16;

// True when `value` lies in the range of `check` (never for NaN or infinity).
bool number_accepted(NumberCheck check, double value);

// The range as the messages write it: "+1e-6 : +1e16" or "0 : +1e16".
std::string_view range_text(NumberCheck check);

}  // namespace qv
