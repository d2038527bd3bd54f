/*
 * Reads the text of a numeric field as one number or as a flat chain of numbers joined by + - * /,
 * and reports any refusal. evaluate scans the text one character at a time, collecting number
 * characters in a buffer. Each operator ends the buffer, which convert_number turns into a double,
 * and combine applies the precedence once the scan is done. The public functions differ only in
 * cleaning, messages and outcome: evaluate_expression shows the too-long message, field_value
 * stays silent, parse_number_field and check_range add their own messages, and the require
 * functions throw after them.
 */
#include "ui/widgets/numeric_input.h"

#include "platform/message_boxes.h"
#include "records/record_fields.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace qv {
namespace {

// The check runs before each character, so a 100-character buffer followed by any character, even
// an operator or a blank, makes the text too long.
constexpr std::size_t max_number_chars = 100;
// Checked before each push: the 101st number makes the text too long.
constexpr std::size_t max_numbers = 100;

bool is_operator(char16_t c) { return c == u'+' || c == u'-' || c == u'*' || c == u'/'; }

// True when a number text that from_chars found out of range is too large
// rather than too small: the decimal exponent of its first significant digit
// is positive.
bool overflows(std::string_view text) {
    // Only called on text from_chars consumed entirely, so everything after the exponent letter is
    // an optional sign and digits. Example: "1e400" has its leading digit at position 0, plus 400,
    // so it is too large; "1e-400" gives -400, so it is too small.
    const auto e = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, e);
    long exponent = 0;
    if (e != std::string_view::npos) {
        std::size_t i = e + 1;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
        for (; i < text.size(); ++i) {
            // Accumulation stops once the exponent reaches a million, so a long run of exponent
            // digits cannot overflow a long; any such value is still far outside the double range.
            if (exponent < 1000000) exponent = exponent * 10 + (text[i] - '0');
        }
        if (negative) exponent = -exponent;
    }
    const auto dot = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, dot);
    const auto lead = whole.find_first_not_of('0');
    // A nonzero whole digit sits at decimal position (digits after it) plus the exponent, e.g.
    // "123e5" gives 2 + 5 = 7.
    if (lead != std::string_view::npos) return static_cast<long>(whole.size() - lead - 1) + exponent > 0;
    if (dot == std::string_view::npos) return false;
    const std::string_view fraction = mantissa.substr(dot + 1);
    const auto first = fraction.find_first_not_of('0');
    if (first == std::string_view::npos) return false;
    // The first nonzero fraction digit at index `first` has position -(first + 1): "0.05e3" gives
    // -2 + 3 = 1.
    return -static_cast<long>(first + 1) + exponent > 0;
}

// One number: an optional sign, then decimal digits with an optional point
// and exponent, all of it consumed. Values too small for a double become 0;
// values too large are refused.
bool convert_number(const std::string& text, double& value) {
    std::string_view rest(text);
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    // The sign is stripped here because from_chars itself accepts a leading '-' but not '+';
    // refusing a second sign keeps "--5" and "+-5" from reading as -5.
    if (rest.empty() || rest.front() == '+' || rest.front() == '-') return false;
    double magnitude = 0;
    // from_chars ignores the process locale, and the general format takes both fixed and
    // scientific forms.
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), magnitude,
                                           std::chars_format::general);
    // Leftovers such as "1.2.3" or a bare "1e" stop the conversion early and are refused.
    if (end != rest.data() + rest.size()) return false;
    // On out of range from_chars leaves magnitude unchanged, so overflows decides: "1e400" is
    // refused, "1e-400" becomes 0.
    if (ec == std::errc::result_out_of_range) {
        if (overflows(rest)) return false;
        magnitude = 0;
    } else if (ec != std::errc()) {
        return false;
    }
    // Applying the sign after conversion makes "-0" give -0.0.
    value = negative ? -magnitude : magnitude;
    return true;
}

// Multiplication and division first, left to right, then addition and
// subtraction left to right. Fails on a division by an exact zero and on any
// value that is not finite.
bool combine(const std::vector<double>& numbers, const std::vector<char>& operators, double& result) {
    // Expects one more number than operators, which evaluate guarantees. Example 2+3*4-6/2 gives
    // terms [2, 12, 3] and additions [+, -], so the result is 11.
    std::vector<double> terms;
    std::vector<char> additions;
    double product = numbers[0];
    for (std::size_t i = 0; i < operators.size(); ++i) {
        const double next = numbers[i + 1];
        switch (operators[i]) {
            case '*':
                product *= next;
                break;
            case '/':
                // Only an exact zero is refused here; a tiny divisor whose quotient overflows is
                // caught by the finiteness check below.
                if (next == 0) return false;
                product /= next;
                break;
            default:
                terms.push_back(product);
                additions.push_back(operators[i]);
                product = next;
                break;
        }
        if (!std::isfinite(product)) return false;
    }
    terms.push_back(product);
    result = terms[0];
    for (std::size_t i = 0; i < additions.size(); ++i) {
        result = additions[i] == '+' ? result + terms[i + 1] : result - terms[i + 1];
        if (!std::isfinite(result)) return false;
    }
    return true;
}

// Returns 1 rather than the 0 of an ordinary refusal; the message is shown only when `report` is
// set.
double too_long(const QString& text, bool& failed, bool report) {
    if (report) {
        message_boxes().show_error(QStringLiteral("Выражение (") + text + QStringLiteral(") слишком длинное "),
                                   QStringLiteral(" "));
    }
    failed = true;
    return 1;
}

}  // namespace

// The caption is stored through toStdString, so what() yields its UTF-8 form.
FieldRefused::FieldRefused(const QString& caption) : std::runtime_error(caption.toStdString()) {}

QString field_caption(const QString& label) {
    return QStringLiteral("Недопустимое числовое значение в поле \"") + label + QStringLiteral("\"");
}

namespace {

// The evaluation; `report` shows the too-long message when set.
double evaluate(const QString& text, bool& failed, bool report) {
    // Reset first, so the flag holds only this call's outcome.
    failed = false;
    std::vector<double> numbers;
    std::vector<char> operators;
    std::string current;
    bool any = false;  // anything but blanks was read

    // Every refusal other than too-long goes through here: the result is 0 with `failed` set.
    const auto refuse = [&failed]() {
        failed = true;
        return 0.0;
    };

    for (const QChar qc : text) {
        if (current.size() >= max_number_chars) return too_long(text, failed, report);
        const char16_t c = qc.unicode();
        // Digits, points and exponent letters are buffered without any check; convert_number
        // judges the whole buffer later.
        if ((c >= u'0' && c <= u'9') || c == u'.' || c == u'e' || c == u'E') {
            current += static_cast<char>(c);
            any = true;
        } else if (is_operator(c)) {
            any = true;
            // A sign right after e/E belongs to the exponent, so "2e-3-1" reads as 2e-3 minus 1.
            const bool after_exponent_letter = !current.empty() && (current.back() == 'e' || current.back() == 'E');
            // An empty buffer means the start of the text or just after an operator, so the sign
            // begins the next number. A second sign, as in "5---3", then finds "-" in the buffer
            // and is refused.
            if (after_exponent_letter || (current.empty() && (c == u'+' || c == u'-'))) {
                // The exponent's sign, or the sign of a number that starts here.
                current += static_cast<char>(c);
                continue;
            }
            double number = 0;
            // A '*' or '/' with nothing before it, as in "*5" or "5**3", reaches an empty buffer
            // and is refused here.
            if (!convert_number(current, number)) return refuse();
            if (numbers.size() == max_numbers) return too_long(text, failed, report);
            numbers.push_back(number);
            operators.push_back(static_cast<char>(c));
            current.clear();
        } else if (c == u' ') {
            // Blanks do not end a number, so "1 2" reads as 12.
            continue;
        } else {
            // A comma lands here too; only cleaned_field_text turns commas into points.
            return refuse();
        }
    }
    // Text of blanks only gives 0 without a refusal.
    if (!any) return 0;  // an empty field is 0

    double number = 0;
    // A trailing operator or a lone sign leaves an empty or sign-only buffer, which is refused.
    if (!convert_number(current, number)) return refuse();
    if (numbers.size() == max_numbers) return too_long(text, failed, report);
    numbers.push_back(number);

    double result = 0;
    if (!combine(numbers, operators, result)) return refuse();
    return result;
}

// Only U+0020 blanks are removed; a tab is left in place and is refused by evaluate.
QString cleaned_field_text(const QString& text) {
    QString cleaned = text;
    cleaned.replace(QLatin1Char(','), QLatin1Char('.'));
    cleaned.remove(QLatin1Char(' '));
    return cleaned;
}

}  // namespace

// The text is taken as given, so a comma here is refused.
double evaluate_expression(const QString& text, bool& failed) { return evaluate(text, failed, true); }

// Too-long and invalid text both give nothing, with no message, because `report` is off.
std::optional<double> field_value(const QString& text) {
    bool failed = false;
    const double value = evaluate(cleaned_field_text(text), failed, false);
    if (failed) return std::nullopt;
    return value;
}

// A too-long text gets the too-long message from evaluate_expression first, then this one.
FieldCheck parse_number_field(const QString& label, const QString& text, double& value) {
    const QString cleaned = cleaned_field_text(text);
    bool failed = false;
    value = evaluate_expression(cleaned, failed);
    if (!failed) return FieldCheck::accepted;
    message_boxes().show_error(
        QStringLiteral("Строка (") + cleaned + QStringLiteral(") не может быть преобразована в число"),
        field_caption(label));
    return FieldCheck::refused;
}

namespace {

// The range rule of the records (record_fields.h), with its message.
FieldCheck check_range(NumberCheck check, const QString& label, const QString& text, double& value) {
    if (parse_number_field(label, text, value) == FieldCheck::refused) return FieldCheck::refused;
    if (number_accepted(check, value)) return FieldCheck::accepted;
    const std::string_view range = range_text(check);
    message_boxes().show_error(QStringLiteral("Заданное значение (") + text +
                                   QStringLiteral(") выходит за рамки допустимого диапазона (") +
                                   QString::fromUtf8(range.data(), qsizetype(range.size())) + QStringLiteral(")"),
                               field_caption(label));
    return FieldCheck::refused;
}

}  // namespace

// The message has already been shown when the exception leaves; `value` holds whatever evaluation
// produced.
void require_number_field(const QString& label, const QString& text, double& value) {
    if (parse_number_field(label, text, value) == FieldCheck::refused) throw FieldRefused(field_caption(label));
}

void require_field(NumberCheck check, const QString& label, const QString& text, double& value) {
    if (check_range(check, label, text, value) == FieldCheck::refused) throw FieldRefused(field_caption(label));
}

}  // namespace qv
