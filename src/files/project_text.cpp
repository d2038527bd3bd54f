/*
 * Reads and writes the plain-text project format: 69 values separated by blanks, in one fixed
 * order, covering the project, steel section, concrete, rebar, stud and steel records. read_values
 * drives a TextReader that takes one token at a time. The reader counts value numbers and file
 * lines, checks each value where it stands, and throws TextFault with a located message.
 * build_text drives a TextWriter that puts one value per line. The public functions turn a
 * TextFault into ProjectFileError naming the path; writing first reads its own text back into a
 * copy, and reading fills a copy that replaces the caller's records only on success.
 */
#include "files/project_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "analysis/record_check.h"
#include "files/catalogue_lists.h"
#include "files/file_io.h"
#include "files/message_text.h"
#include "files/project_file_error.h"
#include "materials/steel_grades.h"

namespace qv {

namespace {

// The number of values read_values takes and build_text writes; the end-of-file message reports
// progress out of this count, so all three must agree.
constexpr int value_count = 69;
// Skipped only before the first value (TextReader::next); anywhere else these bytes make a token
// that fails to parse.
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// A fault at one value of the file, already described.
struct TextFault {
    // The whole message: the location from describe, then the reason. The public functions prefix
    // the path and end it with a full stop.
    std::string detail;
};

// Where a value stands: its number in the format (1–69) and the file line
// where it starts; they differ only when values share lines.
struct Location {
    // Counted from 1; a default Location, before any value is taken, holds 0.
    int number = 0;
    // Counted from 1, the file line on which the value's token starts.
    int line = 0;
};

std::string describe(const Location& at, std::string_view field) {
    std::string text = "строка " + std::to_string(at.line);
    if (at.line != at.number) {
        text += ", значение " + std::to_string(at.number) + " из " + std::to_string(value_count);
    }
    text += " («";
    text += field;
    text += "»)";
    return text;
}

// Never returns, so the code after each check can rely on the check having passed; every fault in
// this file leaves through TextFault until the public functions wrap it.
[[noreturn]] void fail(const Location& at, std::string_view field, const std::string& reason) {
    throw TextFault{describe(at, field) + ": " + reason};
}

// The token as a message shows it (file_excerpt), in quotes.
std::string shown(std::string_view token) { return "«" + file_excerpt(token) + "»"; }

// A number field as the messages name it: its label's caption, as the
// windows show it, without the trailing colon and blanks.
std::string_view caption_of(std::string_view caption) {
    while (!caption.empty() && (caption.back() == ' ' || caption.back() == ':')) caption.remove_suffix(1);
    return caption;
}

// Finds the member through number_field and trims its caption, so a writer message names a field
// the same way a reader message does.
template <class Record>
std::string_view caption_of(double Record::*member) {
    return caption_of(number_field(member).caption);
}

// The values that are no number fields, named by the caption of the control
// that shows each; the page of the section kind and the series of rolled
// sections, whose controls have no caption, by what the steel-section dialog
// calls their choice.
namespace shown_as {
constexpr std::string_view end_beam = "Крайняя балка";
constexpr std::string_view propp_supps_count = "Монтажные опоры";
constexpr std::string_view impact = "Воздействие";
constexpr std::string_view internal_forces_type = "Фактор";
constexpr std::string_view code = "Свод Правил";
constexpr std::string_view slab_type = "Тип ж.б. сечения";
constexpr std::string_view sheeting = "Марка";
constexpr std::string_view wider_flange_up = "Широкие полки сверху";
constexpr std::string_view oriented_along = "Настил вдоль балки";
constexpr std::string_view sect_type = "Тип стального сечения";
constexpr std::string_view profile = "Номер профиля";
constexpr std::string_view rolled_sect_type = "Тип профиля";
constexpr std::string_view concrete_class = "Класс бетона по прочности на сжатие";
constexpr std::string_view rebar_class = "Класс арматуры";
constexpr std::string_view stud = "Обозначение гибкого упора ГОСТ Р 55738-2013";
constexpr std::string_view edge_rows = "Количество упоров в рядах в крайних третях";
constexpr std::string_view several_edge = "Более одного упора в одной гофре в крайних третях";
constexpr std::string_view middle_rows = "Количество упоров в рядах в средней трети";
constexpr std::string_view several_middle = "Более одного упора в одной гофре в средней трети";
constexpr std::string_view steel = "Сталь";  // the label over the standard and the grade
}  // namespace shown_as

// For a decimal number that std::from_chars found out of range: true when its
// magnitude is below 1 (it is too small to represent), false when it is too
// large. The decimal exponent of the first significant digit decides.
bool below_one(std::string_view number) {
    // Called only with a token that from_chars took in full as a number, so the characters after
    // 'e' are digits. For example, "0.00012e-320": three zeros after the point give first_digit
    // −4, the exponent is −320, and the sum −324 is below zero, so the number is too small. For
    // "123e400": the first digit stands at 2, the sum is 402, so the number is too large.
    std::size_t i = 0;
    if (i < number.size() && (number[i] == '-' || number[i] == '+')) ++i;
    long long first_digit = 0;  // exponent of the first significant digit, before the written exponent
    bool seen_point = false;
    bool significant = false;
    long long integer_digits = 0;
    long long leading_zeros = 0;  // after the point, before the first significant digit
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        if (number[i] == '.') {
            seen_point = true;
        } else if (!significant && number[i] == '0') {
            if (seen_point) ++leading_zeros;
        } else {
            if (!significant) first_digit = seen_point ? -(leading_zeros + 1) : 0;
            significant = true;
            if (!seen_point) ++integer_digits;
        }
    }
    // Digits before the point put the first one at exponent count − 1, e.g. 123 gives 2.
    if (integer_digits > 0) first_digit = integer_digits - 1;
    long long exponent = 0;
    if (i < number.size()) {
        ++i;
        bool negative = false;
        if (i < number.size() && (number[i] == '-' || number[i] == '+')) negative = number[i++] == '-';
        // Stopping once the exponent reaches 1e9 keeps the accumulator far from long long
        // overflow; only the sign of the final sum is used.
        for (; i < number.size() && exponent < 1'000'000'000; ++i) exponent = exponent * 10 + (number[i] - '0');
        if (negative) exponent = -exponent;
    }
    return first_digit + exponent < 0;
}

// The same six characters std::isspace accepts in the C locale, tested without depending on the
// locale.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// A leading '+' is allowed as the standard stream allows it.
std::string_view without_plus(std::string_view token) {
    // from_chars refuses a leading '+', so it is dropped here. A lone "+", "+-5" or "++5" is left
    // whole, so the parse still refuses it.
    if (token.size() > 1 && token[0] == '+' && token[1] != '-' && token[1] != '+') token.remove_prefix(1);
    return token;
}

// True only when the whole token is a decimal integer in long long's range: "12", "+12" and "012"
// pass; "12.0", "1e3" and "12x" do not.
bool parse_whole(std::string_view token, long long& value) {
    token = without_plus(token);
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    return ec == std::errc() && end == token.data() + token.size();
}

// The values of a file in order, each checked as it is taken.
class TextReader {
public:
    // Keeps a view, so the text must outlive the reader; read_values's callers hold it for the
    // whole read.
    explicit TextReader(std::string_view text) : text_(text) {}

    // read_values places faults found after a value was taken, such as a failed list lookup, at
    // this location.
    const Location& last() const { return last_; }

    // Takes decimal and exponent forms such as "2.5", "-1e3" or "+7". from_chars also parses "inf"
    // and "nan", and the isfinite test refuses them.
    double real(std::string_view field) {
        const std::string_view token = next(field);
        const std::string_view digits = without_plus(token);
        double value = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // A token that is a well-formed number but outside double's range gets its own message,
        // saying whether it is too small or too large. A token that from_chars stops partway
        // through is reported as not a number instead.
        if (ec == std::errc::result_out_of_range && end == digits.data() + digits.size()) {
            fail(last_, field,
                 "число " + shown(token) + " вне диапазона представимых чисел (" +
                     (below_one(digits) ? "слишком мало по модулю" : "слишком велико по модулю") + ")");
        }
        if (ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) {
            fail(last_, field, "ожидалось число, а записано " + shown(token));
        }
        return value;
    }

    // A number of a record field, in its field's range; the field's caption
    // stands in the messages.
    template <class Record>
    double number(double Record::*member) {
        const NumberField<Record>& field = number_field(member);
        const std::string_view name = caption_of(field.caption);
        const double value = real(name);
        // The field's check decides the range (number_accepted). The refusal text comes from
        // field_value_refusal, which is given the untrimmed caption.
        if (!number_accepted(field.check, value)) {
            fail(last_, name, field_value_refusal(field.caption, field.check, value));
        }
        return value;
    }

    // A whole number, checked against lowest..highest.
    int integer(std::string_view field, int lowest, int highest) {
        // e.g. supports with 0..3: "4" is refused here with the range in the message, while "2.0"
        // is refused earlier, in whole, as not an integer.
        const long long value = whole(field);
        if (value < lowest || value > highest) {
            fail(last_, field,
                 "значение " + std::to_string(value) + " вне допустимого диапазона от " + std::to_string(lowest) +
                     " до " + std::to_string(highest));
        }
        return static_cast<int>(value);
    }

    // A whole number that fits an int; a 32-bit unsigned value is taken back
    // bit for bit (4294967295 is −1), as the concrete class position is written.
    int any_integer(std::string_view field) {
        const long long value = whole(field);
        // The range runs from INT32_MIN to UINT32_MAX, so both spellings of a negative position
        // pass. The two casts wrap values above INT32_MAX: 4294967294 becomes −2, and −5 stays −5.
        if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::uint32_t>::max()) {
            fail(last_, field, "число " + std::to_string(value) + " вне допустимого диапазона");
        }
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }

    bool boolean(std::string_view field) {
        const std::string_view token = next(field);
        long long value = 0;
        // Only the integers 0 and 1 are taken, in any spelling parse_whole accepts, such as "+1"
        // or "01"; "true" and "1.0" are refused.
        if (!parse_whole(token, value) || (value != 0 && value != 1)) {
            fail(last_, field, "ожидалось 0 или 1, а записано " + shown(token));
        }
        return value == 1;
    }

private:
    long long whole(std::string_view field) {
        const std::string_view token = next(field);
        long long value = 0;
        if (!parse_whole(token, value)) fail(last_, field, "ожидалось целое число, а записано " + shown(token));
        return value;
    }

    // The location is set before the end-of-text test, so a missing value is reported as the one
    // after the last value read; e.g. a file of 40 values fails at value 41, with 40 of 69 read.
    std::string_view next(std::string_view field) {
        // An editor may put a UTF-8 byte-order mark before the first value.
        if (pos_ == 0 && text_.substr(0, byte_order_mark.size()) == byte_order_mark) pos_ = byte_order_mark.size();
        while (pos_ < text_.size() && is_blank(text_[pos_])) {
            if (text_[pos_] == '\n') ++line_;
            ++pos_;
        }
        last_ = {count_ + 1, line_};
        if (pos_ == text_.size()) {
            fail(last_, field,
                 "файл обрывается, значения нет (прочитано " + std::to_string(count_) + " из " +
                     std::to_string(value_count) + ")");
        }
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !is_blank(text_[pos_])) ++pos_;
        ++count_;
        return text_.substr(start, pos_ - start);
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    // Advanced only on '\n' while blanks are skipped, so it is the line of the next token's start.
    int line_ = 1;
    // The number of values taken so far; the next value's number is count_ + 1.
    int count_ = 0;
    Location last_;
};

// The name at `position` of the list; a position outside it is a fault there.
std::string listed_name(const NamedList& list, int position, const Location& at, std::string_view field) {
    // A negative position (e.g. −1, read from 4294967295) or one past the end is refused, with a
    // message naming the list and its valid range 0..size−1.
    if (position < 0 || static_cast<std::size_t>(position) >= list.names.size()) {
        fail(at, field,
             "в списке «" + list.title + "» нет строки с номером " + std::to_string(position) +
                 " (допустимы номера от 0 до " + std::to_string(static_cast<long long>(list.names.size()) - 1) + ")");
    }
    return list.names[static_cast<std::size_t>(position)];
}

// Takes the 69 values in the order build_text writes them and fills r in place, so a fault leaves
// r partly changed; for that reason both callers pass a copy. Each name lookup runs after the
// values it needs: the profile waits for its series, the concrete class uses the code, and the
// steel grade uses the standard. Anything after the last value is not read.
void read_values(std::string_view text, ProjectRecords& r) {
    TextReader in(text);

    ProjectRecord& p = r.project;
    p.span = in.number(&ProjectRecord::span);
    p.spacing_left = in.number(&ProjectRecord::spacing_left);
    p.spacing_right = in.number(&ProjectRecord::spacing_right);
    p.end_beam = in.boolean(shown_as::end_beam);
    p.propp_supps_count = in.integer(shown_as::propp_supps_count, 0, 3);
    p.SW_add_concrete = in.number(&ProjectRecord::SW_add_concrete);
    p.DL_I = in.number(&ProjectRecord::DL_I);
    p.DL_II = in.number(&ProjectRecord::DL_II);
    p.LL = in.number(&ProjectRecord::LL);
    p.gamma_f_st_SW = in.number(&ProjectRecord::gamma_f_st_SW);
    p.gamma_f_concrete_SW = in.number(&ProjectRecord::gamma_f_concrete_SW);
    p.gamma_f_add_concrete_SW = in.number(&ProjectRecord::gamma_f_add_concrete_SW);
    p.gamma_f_DL_I = in.number(&ProjectRecord::gamma_f_DL_I);
    p.gamma_f_DL_II = in.number(&ProjectRecord::gamma_f_DL_II);
    p.gamma_f_LL = in.number(&ProjectRecord::gamma_f_LL);
    p.gamma_c = in.number(&ProjectRecord::gamma_c);
    p.gamma_bi = in.number(&ProjectRecord::gamma_bi);
    p.gamma_si = in.number(&ProjectRecord::gamma_si);
    p.sheeting_continuity_coeff = in.number(&ProjectRecord::sheeting_continuity_coeff);
    p.quasi_perm_load_fact = in.number(&ProjectRecord::quasi_perm_load_fact);
    p.impact = in.integer(shown_as::impact, 0, 4);
    p.internal_forces_type = in.integer(shown_as::internal_forces_type, 0, 3);
    p.code = in.integer(shown_as::code, code_sp266, code_sp35);
    p.max_elem_length = in.number(&ProjectRecord::max_elem_length);
    p.slab_type = in.integer(shown_as::slab_type, slab_flat, slab_on_sheeting);
    // Checked right after the slab type, so the fault points at it. The sheeting position that
    // follows is still looked up in its list, whatever the slab type.
    if (p.slab_type == slab_on_sheeting && p.code != code_sp266) {
        fail(in.last(), shown_as::slab_type,
             "плита по профилированному настилу рассчитывается только по СП 266.1325800.2016, а задан "
             "расчёт по СП 35.13330.2011");
    }
    p.corrugated_sheeting_index = in.any_integer(shown_as::sheeting);
    p.corrugated_sheeting_part_number =
        listed_name(sheeting_list(), p.corrugated_sheeting_index, in.last(), shown_as::sheeting);
    p.h_f = in.number(&ProjectRecord::h_f);
    p.is_wider_flange_up = in.boolean(shown_as::wider_flange_up);
    p.is_oriented_along = in.boolean(shown_as::oriented_along);
    p.h_f_flat = in.number(&ProjectRecord::h_f_flat);
    p.gap = in.number(&ProjectRecord::gap);

    SteelSectionRecord& s = r.steel_section;
    s.upper_fl_width = in.number(&SteelSectionRecord::upper_fl_width);
    s.upper_fl_thick = in.number(&SteelSectionRecord::upper_fl_thick);
    s.lower_fl_width = in.number(&SteelSectionRecord::lower_fl_width);
    s.lower_fl_thick = in.number(&SteelSectionRecord::lower_fl_thick);
    s.web_height = in.number(&SteelSectionRecord::web_height);
    s.web_thick = in.number(&SteelSectionRecord::web_thick);
    s.sect_type = in.integer(shown_as::sect_type, section_rolled, section_welded);
    s.profile_index = in.any_integer(shown_as::profile);
    // The profile's location is kept because its name can be looked up only after the series, the
    // next value; a bad position is then reported at the profile, not at the series.
    const Location profile_at = in.last();
    s.rolled_sect_type = in.integer(shown_as::rolled_sect_type, 0, 5);
    s.name = listed_name(rolled_profile_list(s.rolled_sect_type), s.profile_index, profile_at, shown_as::profile);

    ConcreteRecord& c = r.concrete;
    c.grade_index = in.any_integer(shown_as::concrete_class);
    // The class is looked up in the list for the code read earlier in this file, not the code the
    // caller's records held.
    c.conc_grade = listed_name(concrete_class_list(p.code), c.grade_index, in.last(), shown_as::concrete_class);
    c.density = in.number(&ConcreteRecord::density);
    c.phi_b_cr = in.number(&ConcreteRecord::phi_b_cr);
    c.gamma_b = in.number(&ConcreteRecord::gamma_b);
    c.gamma_bt = in.number(&ConcreteRecord::gamma_bt);
    c.epsilon_b_lim = in.number(&ConcreteRecord::epsilon_b_lim);

    RebarRecord& b = r.rebar;
    b.grade_index = in.any_integer(shown_as::rebar_class);
    b.rebar_grade = listed_name(rebar_class_list(), b.grade_index, in.last(), shown_as::rebar_class);
    b.E_s = in.number(&RebarRecord::E_s);
    b.safety_factor = in.number(&RebarRecord::safety_factor);
    b.diameter = in.number(&RebarRecord::diameter);
    b.b = in.number(&RebarRecord::b);
    b.a_u = in.number(&RebarRecord::a_u);
    b.a_l = in.number(&RebarRecord::a_l);

    StudRecord& d = r.stud;
    d.part_index = in.any_integer(shown_as::stud);
    d.part_number = listed_name(stud_list(), d.part_index, in.last(), shown_as::stud);
    d.yield_strength = in.number(&StudRecord::yield_strength);
    d.safety_factor = in.number(&StudRecord::safety_factor);
    d.edge_studs_dist = in.number(&StudRecord::edge_studs_dist);
    d.edge_stud_rows_index = in.integer(shown_as::edge_rows, 0, 1);
    // The count is not in the file: it is derived from the index, so index 0 gives one row and
    // index 1 gives two.
    d.edge_stud_rows_count = d.edge_stud_rows_index + 1;
    d.are_several_edge_stud_per_corrugation = in.boolean(shown_as::several_edge);
    d.middle_studs_dist = in.number(&StudRecord::middle_studs_dist);
    d.middle_stud_rows_index = in.integer(shown_as::middle_rows, 0, 1);
    d.middle_stud_rows_count = d.middle_stud_rows_index + 1;
    d.are_several_middle_stud_per_corrugation = in.boolean(shown_as::several_middle);

    SteelRecord& g = r.steel;
    // The standard's range follows the number of entries in steel_standards(). The standard and
    // the grade share one caption, so only their value numbers tell them apart in a message.
    g.standard_index = in.integer(shown_as::steel, 0, static_cast<int>(steel_standards().size()) - 1);
    g.grade_index = in.any_integer(shown_as::steel);
    g.steel_grade = listed_name(steel_grade_list(g.standard_index), g.grade_index, in.last(), shown_as::steel);
    g.E = in.number(&SteelRecord::E);
    g.G = in.number(&SteelRecord::G);
    g.nu = in.number(&SteelRecord::nu);
    g.density = in.number(&SteelRecord::density);
    g.gamma_m = in.number(&SteelRecord::gamma_m);

    // Every value is checked where it stands; this catches what only the
    // whole set shows.
    try {
        check_records(r);
    } catch (const CalculationError& e) {
        // The check's message becomes the fault as it is, with no location, since it is not tied
        // to one value of the file.
        throw TextFault{e.what()};
    }
}

// The values of a file being written, one per line.
class TextWriter {
public:
    // A number of a record field, named by its caption when it is refused.
    template <class Record>
    void number(const Record& record, double Record::*member) {
        // The value is counted before it is checked, so a refused value is placed at its number.
        // With one value per line, that number is also the line, and describe shows only the line.
        next();
        const double value = record.*member;
        if (!std::isfinite(value)) fail({count_, count_}, caption_of(member), "значение не является конечным числом");
        text_ += format_text_value(value);
        text_ += '\n';
    }
    void integer(int value) {
        next();
        text_ += std::to_string(value);
        text_ += '\n';
    }
    // Writes an int as its 32-bit unsigned pattern, e.g. −1 as 4294967295; any_integer reads it
    // back as −1.
    void unsigned_integer(int value) {
        next();
        text_ += std::to_string(static_cast<std::uint32_t>(value));
        text_ += '\n';
    }
    void boolean(bool value) {
        next();
        text_ += value ? "1\n" : "0\n";
    }

    // Moves the text out, leaving the writer's buffer with no defined content.
    std::string take() { return std::move(text_); }

private:
    void next() { ++count_; }

    std::string text_;
    int count_ = 0;
};

// Writes the same 69 values in the order read_values takes them. Integers and booleans go out
// unchecked here; their ranges are checked when write_project_text reads this text back.
std::string build_text(const ProjectRecords& r) {
    TextWriter out;

    const ProjectRecord& p = r.project;
    out.number(p, &ProjectRecord::span);
    out.number(p, &ProjectRecord::spacing_left);
    out.number(p, &ProjectRecord::spacing_right);
    out.boolean(p.end_beam);
    out.integer(p.propp_supps_count);
    out.number(p, &ProjectRecord::SW_add_concrete);
    out.number(p, &ProjectRecord::DL_I);
    out.number(p, &ProjectRecord::DL_II);
    out.number(p, &ProjectRecord::LL);
    out.number(p, &ProjectRecord::gamma_f_st_SW);
    out.number(p, &ProjectRecord::gamma_f_concrete_SW);
    out.number(p, &ProjectRecord::gamma_f_add_concrete_SW);
    out.number(p, &ProjectRecord::gamma_f_DL_I);
    out.number(p, &ProjectRecord::gamma_f_DL_II);
    out.number(p, &ProjectRecord::gamma_f_LL);
    out.number(p, &ProjectRecord::gamma_c);
    out.number(p, &ProjectRecord::gamma_bi);
    out.number(p, &ProjectRecord::gamma_si);
    out.number(p, &ProjectRecord::sheeting_continuity_coeff);
    out.number(p, &ProjectRecord::quasi_perm_load_fact);
    out.integer(p.impact);
    out.integer(p.internal_forces_type);
    out.integer(p.code);
    out.number(p, &ProjectRecord::max_elem_length);
    out.integer(p.slab_type);
    out.integer(p.corrugated_sheeting_index);
    out.number(p, &ProjectRecord::h_f);
    out.boolean(p.is_wider_flange_up);
    out.boolean(p.is_oriented_along);
    out.number(p, &ProjectRecord::h_f_flat);
    out.number(p, &ProjectRecord::gap);

    const SteelSectionRecord& s = r.steel_section;
    out.number(s, &SteelSectionRecord::upper_fl_width);
    out.number(s, &SteelSectionRecord::upper_fl_thick);
    out.number(s, &SteelSectionRecord::lower_fl_width);
    out.number(s, &SteelSectionRecord::lower_fl_thick);
    out.number(s, &SteelSectionRecord::web_height);
    out.number(s, &SteelSectionRecord::web_thick);
    out.integer(s.sect_type);
    out.integer(s.profile_index);
    out.integer(s.rolled_sect_type);

    const ConcreteRecord& c = r.concrete;
    // Only the concrete class position is written unsigned; the other positions are written
    // signed.
    out.unsigned_integer(c.grade_index);
    out.number(c, &ConcreteRecord::density);
    out.number(c, &ConcreteRecord::phi_b_cr);
    out.number(c, &ConcreteRecord::gamma_b);
    out.number(c, &ConcreteRecord::gamma_bt);
    out.number(c, &ConcreteRecord::epsilon_b_lim);

    const RebarRecord& b = r.rebar;
    out.integer(b.grade_index);
    out.number(b, &RebarRecord::E_s);
    out.number(b, &RebarRecord::safety_factor);
    out.number(b, &RebarRecord::diameter);
    out.number(b, &RebarRecord::b);
    out.number(b, &RebarRecord::a_u);
    out.number(b, &RebarRecord::a_l);

    const StudRecord& d = r.stud;
    out.integer(d.part_index);
    out.number(d, &StudRecord::yield_strength);
    out.number(d, &StudRecord::safety_factor);
    out.number(d, &StudRecord::edge_studs_dist);
    out.integer(d.edge_stud_rows_index);
    out.boolean(d.are_several_edge_stud_per_corrugation);
    out.number(d, &StudRecord::middle_studs_dist);
    out.integer(d.middle_stud_rows_index);
    out.boolean(d.are_several_middle_stud_per_corrugation);

    const SteelRecord& g = r.steel;
    out.integer(g.standard_index);
    out.integer(g.grade_index);
    out.number(g, &SteelRecord::E);
    out.number(g, &SteelRecord::G);
    out.number(g, &SteelRecord::nu);
    out.number(g, &SteelRecord::density);
    out.number(g, &SteelRecord::gamma_m);

    return out.take();
}

}  // namespace

std::string format_text_value(double value) {
    std::array<char, 64> buffer{};
    for (int precision = 6;; ++precision) {
        const auto [end, ec] =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, precision);
        const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
        if (ec != std::errc() || precision >= 17 || !std::isfinite(value)) return std::string(text);
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        if (back == value) return std::string(text);
    }
}

// A value the reader would refuse, such as a position outside its list or a failed whole-records
// check, stops the write before the file is touched. write_file_replacing runs only after both the
// build and the read-back have passed.
void write_project_text(const std::filesystem::path& path, const ProjectRecords& records) {
    std::string text;
    try {
        text = build_text(records);
        // Read the text back as the reader will: a file it refuses is not written.
        ProjectRecords check = records;
        // The read-back fills a copy, so the caller's records are never changed by writing.
        read_values(text, check);
    } catch (const TextFault& f) {
        throw ProjectFileError("Не удалось записать файл проекта «" + path_text(path) + "»: " + with_full_stop(f.detail));
    }
    write_file_replacing(path, text);
}

void read_project_text(const std::filesystem::path& path, ProjectRecords& records) {
    // This read is outside the try, so its failures are not reported as a damaged or incomplete
    // file.
    const std::string text = read_whole_file(path);
    // Reading into a copy keeps the caller's records whole on failure, and keeps the fields the
    // format does not hold as the caller set them.
    ProjectRecords work = records;
    try {
        read_values(text, work);
    } catch (const TextFault& f) {
        throw ProjectFileError("Файл проекта «" + path_text(path) + "» повреждён или неполон: " +
                               with_full_stop(f.detail));
    }
    // Reached only when every value and the whole-records check have passed.
    records = std::move(work);
}

}  // namespace qv
