/*
 * Validates a project's records before any calculation, throwing CalculationError at the first
 * problem. check_records goes through the records one by one: it checks each record's number
 * fields through that record type's field table, then its choices by value or range, then calls
 * the catalogue lookups with the record's indexes, discarding what they return. The project is
 * checked first because its code and slab type decide the later checks: which concrete class table
 * is used and whether a sheeting profile is looked up at all. The caption and refusal helpers word
 * the messages about field values.
 */
#include "analysis/record_check.h"

#include <array>
#include <charconv>
#include <cmath>

#include "analysis/geometry.h"
#include "analysis/number_text.h"
#include "analysis/stage_forces.h"
#include "materials/concrete_classes.h"
#include "materials/rebar.h"
#include "materials/rolled_catalogue.h"
#include "materials/sheeting.h"
#include "materials/steel_grades.h"
#include "materials/studs.h"

namespace qv {

namespace {

// Strips every trailing blank and colon, so "Span, mm: " becomes "Span, mm"; an empty caption
// stays empty.
std::string_view without_trailing_colon(std::string_view caption) {
    while (!caption.empty() && (caption.back() == ' ' || caption.back() == ':')) caption.remove_suffix(1);
    return caption;
}

// Both bounds are inclusive and are named in the message.
void check_range(int value, int lowest, int highest, const std::string& what) {
    if (value < lowest || value > highest) {
        throw CalculationError(what + ": недопустимый номер " + std::to_string(value) + " (допустимы номера от " +
                               std::to_string(lowest) + " до " + std::to_string(highest) + ").");
    }
}

// Each field names a double member of Record by pointer-to-member, so one loop serves every record
// type.
template <class Record>
void check_numbers(const Record& record) {
    for (const NumberField<Record>& field : number_fields<Record>()) check_number_field(field, record.*field.member);
}

// A value as the messages about file values write it: the shortest form that
// reads back to it, with the user's decimal separator ("не число" for a NaN).
std::string field_value_text(double value) {
    if (std::isnan(value)) return "не число";
    if (std::isinf(value)) return value < 0 ? "минус бесконечность" : "бесконечность";
    std::array<char, 32> buffer{};
    // to_chars without a format gives the shortest text that reads back to the same double; an
    // exponent form such as "1e+20" stays as to_chars writes it.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    std::string text(buffer.data(), result.ptr);
    const std::size_t dot = text.find('.');
    // Only the first '.' is replaced by the user's separator.
    if (dot != std::string::npos) text.replace(dot, 1, decimal_separator());
    return text;
}

}  // namespace

// Linear search by member pointer; an empty view when no field of the project table has this
// member.
std::string_view project_field_caption(double ProjectRecord::*member) {
    for (const NumberField<ProjectRecord>& field : project_number_fields()) {
        if (field.member == member) return without_trailing_colon(field.caption);
    }
    return {};
}

std::string field_value_refusal(std::string_view caption, NumberCheck check, double value) {
    std::string text = "Недопустимое значение поля \"";
    text += without_trailing_colon(caption);
    text += "\": " + field_value_text(value) + " (допустимый диапазон ";
    text += range_text(check);
    text += ").";
    return text;
}

// The code must equal one of the two constants exactly; any other number is refused with the value
// shown.
void check_code(int code) {
    if (code != code_sp266 && code != code_sp35) {
        throw CalculationError("Нормы расчёта заданы неверно (" + std::to_string(code) +
                               "): допустимы СП 266.1325800.2016 и СП 35.13330.2011.");
    }
}

void check_slab_type(int slab_type) {
    if (slab_type != slab_flat && slab_type != slab_on_sheeting) {
        throw CalculationError("Тип железобетонного сечения задан неверно (" + std::to_string(slab_type) +
                               "): допустимы плоская плита и плита по настилу.");
    }
}

void check_section_type(int sect_type) {
    if (sect_type != section_rolled && sect_type != section_welded) {
        throw CalculationError("Тип стального сечения задан неверно (" + std::to_string(sect_type) +
                               "): допустимы прокатное и сварное сечения.");
    }
}

// Index 0 or 1 stands for one or two studs in a row, which is why the message offers 1 or 2.
void check_stud_rows_index(int rows_index, std::string_view where) {
    if (rows_index < 0 || rows_index > 1) {
        throw CalculationError("Число упоров в ряду " + std::string(where) +
                               " задано неверно: допустимо 1 или 2. Выберите число упоров заново.");
    }
}

void check_records(const ProjectRecord& project, const ConcreteRecord& concrete,
                   const SteelSectionRecord& steel_section, const SteelRecord& steel, const RebarRecord& rebar,
                   const StudRecord& stud) {
    const ProjectRecord& p = project;
    check_numbers(p);
    check_propp_supps_count(p.propp_supps_count);
    check_range(p.impact, 0, impact_count - 1, "Воздействие для эпюры");
    check_range(p.internal_forces_type, 0, 3, "Вид усилий для эпюры");
    check_code(p.code);
    check_slab_type(p.slab_type);
    // Sheeting is looked up only for a slab on sheeting, and such a slab is refused under any code
    // but SP 266.
    if (p.slab_type == slab_on_sheeting) {
        if (p.code != code_sp266) {
            throw CalculationError(
                "Плита по профилированному настилу рассчитывается только по СП 266.1325800.2016; по СП "
                "35.13330.2011 выберите плоскую плиту.");
        }
        sheeting_profile(p.corrugated_sheeting_index);
    }

    const SteelSectionRecord& s = steel_section;
    check_numbers(s);
    check_section_type(s.sect_type);
    // Only a rolled section has a series and profile to look up; a welded one has none.
    if (s.sect_type == section_rolled) {
        check_range(s.rolled_sect_type, 0, 5, "Серия прокатных двутавров");
        load_rolled_series(s.rolled_sect_type).name(s.profile_index);
    }

    check_numbers(steel);
    steel_standard(steel.standard_index).grade(steel.grade_index);

    check_numbers(concrete);
    // The concrete class table follows the code, which check_code has already limited to these
    // two.
    if (p.code == code_sp266) {
        concrete_class_line_sp266(concrete.grade_index);
    } else {
        concrete_class_line_sp35(concrete.grade_index);
    }

    check_numbers(rebar);
    rebar_grade_entry(rebar.grade_index);

    check_numbers(stud);
    stud_catalogue_entry(stud.part_index);
    check_stud_rows_index(stud.edge_stud_rows_index, "в крайних третях пролёта");
    check_stud_rows_index(stud.middle_stud_rows_index, "в средней трети пролёта");
}

// Forwards the bundle's six records in the order check_records takes them.
void check_records(const ProjectRecords& r) {
    check_records(r.project, r.concrete, r.steel_section, r.steel, r.rebar, r.stud);
}

}  // namespace qv
