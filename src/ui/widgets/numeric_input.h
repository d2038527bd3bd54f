#pragma once

#include <QString>

#include "records/record_fields.h"

#include <optional>
#include <stdexcept>

// Numeric fields: the text of an edit is read as a number or as a small
// expression of numbers joined by + - * / (multiplication and division first,
// left to right, no brackets). A comma counts as the decimal point and blanks
// are ignored, so "1 000,5" is 1000.5; an empty field is 0. Parsing never
// depends on the process locale.
//
// A refused field is reported to the user at once, with a message box naming
// the field by its label; the functions then report the refusal to the caller.

namespace qv {

// A numeric check refused a field and has already shown its message. what()
// is the caption of that message (naming the field) in UTF-8.
class FieldRefused : public std::runtime_error {
public:
    explicit FieldRefused(const QString& caption);
};

enum class FieldCheck { accepted, refused };

// The caption of every message about the field with this label:
// Недопустимое числовое значение в поле "label".
QString field_caption(const QString& label);

// The value of `text`. `failed` is set when the text is no valid expression
// (any character but digits, '.', 'e', 'E', the four operators and blanks; an
// operator without a number on both sides; a number that does not convert; a
// division by an exact zero; a value that is not finite); the result is then 0.
// A sign directly after an operator or at the start belongs to the next
// number, so 5*-3 is -15 and 5--3 is 8. A number of more than 100 characters
// or more than 100 numbers make the expression too long: a message box says so
// and the result is 1.
double evaluate_expression(const QString& text, bool& failed);

// Commas become points and blanks are dropped, then the text is evaluated.
// `value` receives the evaluated value whatever the outcome (0 or 1 after a
// refusal, see evaluate_expression). A refusal shows
// "Строка (<cleaned text>) не может быть преобразована в число".
[[nodiscard]] FieldCheck parse_number_field(const QString& label, const QString& text, double& value);

// The value parse_number_field would give, without any message: nothing when
// the text is no valid expression (or too long). For storing what a field
// holds without checking it.
std::optional<double> field_value(const QString& text);

// The checks of commands that end at the first refused field: `value` is
// written whatever the outcome, then a refusal throws FieldRefused.
// require_number_field takes any number (parse_number_field);
// require_field then refuses a value outside the range of `check`, with the
// range message quoting the text as typed: for a positive field 1e-6 or less,
// for a non-negative one below 0 (0 and -0 pass), and for both above 1e16 or
// NaN. The range is the records' own (number_accepted, record_fields.h),
// which the project files are checked against too.
void require_number_field(const QString& label, const QString& text, double& value);
void require_field(NumberCheck check, const QString& label, const QString& text, double& value);

}  // namespace qv
