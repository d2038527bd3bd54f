#pragma once

#include <span>
#include <stdexcept>
#include <string_view>

#include "records/records.h"

// The numeric fields of the six records, one table per record: the record
// member, the edit and the label that show it, the label's caption (the name
// every message about the field uses) and the range it must lie in.
//
// The windows build, fill, gather and validate their edits from these tables
// and the calculation and the project readers check records against them, so
// a field cannot be guarded in one place and forgotten in another.
//
// Each table lists its fields in the order the owning window validates them:
// the main window in the order it gathers its controls, each dialog in its own
// validation order.

namespace qv {

enum class NumberCheck {
    positive,      // finite and greater than 1e-6
    non_negative,  // finite and 0 or more
};

template <class Record>
struct NumberField {
    double Record::*member;
    std::string_view name;     // the record field, e.g. "span"
    std::string_view control;  // the edit, e.g. "edt_span"
    std::string_view label;    // the label, e.g. "lbl_span"
    std::string_view caption;  // the label's caption, UTF-8
    NumberCheck check;
    // The edit shows the value but the user cannot type into it (the elastic
    // constants and density of the steel grade); only project files set it.
    bool read_only = false;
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

// True when `value` lies in the range of `check` (never for NaN or infinity).
bool number_accepted(NumberCheck check, double value);

}  // namespace qv
