/*
 * Holds the concrete class tables of both design codes as fixed text lines and turns a line into
 * numbers only when asked. Every lookup by position goes through checked_table_position before
 * indexing. parse_line then splits the line into the class name and exactly the count of numbers
 * the caller expects, throwing CalculationError on a non-numeric word or a wrong count. Names are
 * taken by cutting each line at its first blank, without parsing. The material constructors run
 * the same lookup and parse and move the name and numbers into their fields.
 */
#include "materials/concrete_classes.h"

#include <array>
#include <charconv>
#include <system_error>
#include <utility>

#include "materials/calculation_error.h"
#include "materials/table_position.h"

namespace qv {

namespace {

constexpr std::string_view table_name_sp266 = "Классы бетона по СП 266.1325800.2016";
constexpr std::string_view table_name_sp35 = "Классы бетона по СП 35.13330.2011";

// Each line is 21 characters, trailing blanks included.
constexpr std::array<std::string_view, 12> lines_sp266 = {
    "B10   19000 7.5  0.85",  //
    "B12.5 21500 9.5  1   ",  //
    "B15   24000 11   1.1 ",  //
    "B20   27500 15   1.35",  //
    "B25   30000 18.5 1.55",  //
    "B30   32500 22   1.75",  //
    "B35   34500 25.5 1.95",  //
    "B40   36000 29   2.1 ",  //
    "B45   37000 32   2.25",  //
    "B50   38000 36   2.45",  //
    "B55   39000 36   2.6 ",  //
    "B60   39500 39.5 2.75",  //
};

// Unlike the SP266 lines these are not padded to one length, and the last field is in exponent
// form, which std::from_chars reads in its default general format.
constexpr std::array<std::string_view, 11> lines_sp35 = {
    "B20   27000 15.0 1.35 115e-6",  //
    "B22.5 28500 15.0 1.35 107e-6",  //
    "B25   30000 18.5 1.55 100e-6",  //
    "B27.5 31500 18.5 1.55 92e-6",   //
    "B30   32500 22.1 1.75 84e-6",   //
    "B35   34500 25.5 1.95 75e-6",   //
    "B40   36000 29.0 2.10 67e-6",   //
    "B45   37500 32.0 2.25 55e-6",   //
    "B50   39000 36.0 2.45 50e-6",   //
    "B55   39500 36.0 2.60 41e-6",   //
    "B60   40000 39.5 2.75 39e-6",   //
};

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// A class line split into its name and numbers. Numbers are read with
// std::from_chars, which ignores the process locale.
struct ParsedLine {
    std::string name;
    std::vector<double> numbers;
};

// The first word becomes the name and each later word must parse as a double; a run of spaces or
// tabs counts as one separator. For "B12.5 21500 9.5  1   " the result is name "B12.5" and numbers
// 21500, 9.5 and 1, with the doubled and trailing blanks skipped.
ParsedLine parse_line(std::string_view line, std::size_t number_count) {
    ParsedLine parsed;
    std::size_t i = 0;
    bool have_name = false;
    while (i < line.size()) {
        while (i < line.size() && is_blank(line[i])) ++i;
        if (i == line.size()) break;
        std::size_t end = i;
        while (end < line.size() && !is_blank(line[end])) ++end;
        const std::string_view word = line.substr(i, end - i);
        if (!have_name) {
            parsed.name = std::string(word);
            have_name = true;
        } else {
            double value = 0;
            const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
            // The end-pointer test also rejects a word that parses only in part, such as "1.35x",
            // which from_chars alone would read as 1.35.
            if (ec != std::errc() || ptr != word.data() + word.size()) {
                throw CalculationError("Ошибка в таблице классов бетона: строка «" + std::string(line) +
                                       "» содержит нечисловое значение.");
            }
            parsed.numbers.push_back(value);
        }
        i = end;
    }
    // An all-blank line has no name and throws, and so does a line with too few or too many
    // numbers; callers can therefore index numbers up to number_count − 1 without further checks.
    if (!have_name || parsed.numbers.size() != number_count) {
        throw CalculationError("Ошибка в таблице классов бетона: строка «" + std::string(line) +
                               "» имеет неверное число значений.");
    }
    return parsed;
}

template <std::size_t N>
std::vector<std::string> class_names(const std::array<std::string_view, N>& lines) {
    std::vector<std::string> names;
    names.reserve(N);
    for (std::string_view line : lines) {
        // Cuts at the first space only. For a line with no space, find gives npos and the whole
        // line is kept.
        names.emplace_back(line.substr(0, line.find(' ')));
    }
    return names;
}

// The position is validated first, so an int outside the table never reaches std::array's
// unchecked operator[].
std::string_view line_sp266(int position) {
    return lines_sp266[checked_table_position(position, lines_sp266.size(), table_name_sp266)];
}

std::string_view line_sp35(int position) {
    return lines_sp35[checked_table_position(position, lines_sp35.size(), table_name_sp35)];
}

}  // namespace

std::span<const std::string_view> concrete_classes_sp266() { return lines_sp266; }
std::span<const std::string_view> concrete_classes_sp35() { return lines_sp35; }

std::vector<std::string> concrete_class_names_sp266() { return class_names(lines_sp266); }
std::vector<std::string> concrete_class_names_sp35() { return class_names(lines_sp35); }

std::string concrete_class_line_sp266(int position) { return std::string(line_sp266(position)); }
std::string concrete_class_line_sp35(int position) { return std::string(line_sp35(position)); }

ConcreteClassPropertiesSP266 concrete_class_properties_sp266(int position) {
    const ParsedLine p = parse_line(line_sp266(position), 3);
    return {p.numbers[0], p.numbers[1], p.numbers[2]};
}

ConcreteClassPropertiesSP35 concrete_class_properties_sp35(int position) {
    const ParsedLine p = parse_line(line_sp35(position), 4);
    return {p.numbers[0], p.numbers[1], p.numbers[2], p.numbers[3]};
}

// Dividing the density by 1e9 turns, for example, 2500 kg/m³ into 2.5e-6 kg/mm³.
ConcreteMaterialSP266::ConcreteMaterialSP266(int grade_index, double epsilon_b_lim, double phi_b_cr,
                                             double density, double gamma_b, double gamma_bt)
    : epsilon_b_lim(epsilon_b_lim),
      phi_b_cr(phi_b_cr),
      density(density / 1e9),
      gamma_b(gamma_b),
      gamma_bt(gamma_bt) {
    ParsedLine p = parse_line(line_sp266(grade_index), 3);
    conc_grade = std::move(p.name);
    E_b = p.numbers[0];
    R_bn = p.numbers[1];
    R_btn = p.numbers[2];
}

ConcreteMaterialSP35::ConcreteMaterialSP35(int grade_index, double epsilon_b_lim, double /*phi_b_cr*/,
                                           double density, double gamma_b, double gamma_bt)
    : epsilon_b_lim(epsilon_b_lim),
      epsilon_shr(shrinkage_strain),
      density(density / 1e9),
      gamma_b(gamma_b),
      gamma_bt(gamma_bt) {
    // Numbers 0 to 3 follow the table's column order E_b, R_b, R_bt, c_n; parse_line has already
    // ensured that all four are present.
    ParsedLine p = parse_line(line_sp35(grade_index), 4);
    conc_grade = std::move(p.name);
    E_b = p.numbers[0];
    R_b = p.numbers[1];
    R_bt = p.numbers[2];
    c_n = p.numbers[3];
}

}  // namespace qv
