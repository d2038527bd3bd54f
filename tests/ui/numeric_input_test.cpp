/*
 * Tests how numeric fields read typed text. parse_number_field drops blanks, reads a comma as a
 * decimal point and evaluates +, -, * and / with exponents. On refusal it writes zero and shows a
 * box quoting the cleaned text. require_field and require_number_field write the value, add a
 * range check where one is asked for (positive or non-negative, at most 1e16) and throw
 * FieldRefused after showing their box. evaluate_expression reports failure through a flag
 * instead. Every expectation is read from the boxes that the fixture's recorder captured, so the
 * helpers at the top rebuild the exact texts and captions.
 */
#include "ui/widgets/numeric_input.h"

#include "platform/locale_text.h"
#include "platform/platform_fakes.h"
#include "platform/qt_printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace qv {
namespace {

using testing::ShownBox;

// The label that every call here passes; a refusal's caption quotes it, as span_caption shows.
const QString span_label = QStringLiteral("Пролёт, мм");
const QString span_caption = QStringLiteral("Недопустимое числовое значение в поле \"Пролёт, мм\"");

// The range check of a field as a yes or no (require_field throws).
FieldCheck range_check(NumberCheck check, const QString& text, double& value) {
    // Turns the throwing form into a FieldCheck so that case tables can compare it; the box the
    // refusal shows has already been recorded by the time the exception arrives.
    try {
        require_field(check, span_label, text, value);
        return FieldCheck::accepted;
    } catch (const FieldRefused&) {
        // Only FieldRefused is caught, so any other exception escapes and fails the test.
        return FieldCheck::refused;
    }
}

// A parse refusal quotes the text after cleaning: blanks removed and commas turned into points, so
// "1 2,5x" appears as "12.5x".
ShownBox parse_box(const QString& cleaned) {
    return {ShownBox::Kind::error, QStringLiteral("Строка (") + cleaned + QStringLiteral(") не может быть преобразована в число"),
            span_caption};
}

// The length refusal's caption is a single blank rather than span_caption, and the tests compare
// it exactly as written.
ShownBox too_long_box(const QString& cleaned) {
    return {ShownBox::Kind::error, QStringLiteral("Выражение (") + cleaned + QStringLiteral(") слишком длинное "),
            QStringLiteral(" ")};
}

// Range messages quote the text as typed, not cleaned, so "-1 000,5" keeps its blank and comma in
// the box.
ShownBox positive_range_box(const QString& typed) {
    return {ShownBox::Kind::error,
            QStringLiteral("Заданное значение (") + typed +
                QStringLiteral(") выходит за рамки допустимого диапазона (+1e-6 : +1e16)"),
            span_caption};
}

// The same message shape as the positive range, with zero as the lower bound.
ShownBox non_negative_range_box(const QString& typed) {
    return {ShownBox::Kind::error,
            QStringLiteral("Заданное значение (") + typed +
                QStringLiteral(") выходит за рамки допустимого диапазона (0 : +1e16)"),
            span_caption};
}

// TEST_F builds a new fixture for each test, so each test starts with its own recorder and no
// boxes shown.
class NumericInput : public ::testing::Test {
protected:
    testing::RecordingMessageBoxes boxes;
};

TEST_F(NumericInput, AcceptedTextsAndTheirValues) {
    struct Case {
        const char16_t* text;
        double value;
    };
    // Covers both decimal marks, blanks inside numbers, empty text reading as zero, and an
    // exponent sign that is not an operator ("2e+3+1" is 2000 + 1). It also covers precedence with
    // left-to-right division ("8/2/2" is 2, "6/2*3" is 9) and a sign right after an operator.
    const Case cases[] = {
        {u"1,5", 1.5},
        {u"1.5", 1.5},
        {u"1 000", 1000},
        {u" 12 , 5 ", 12.5},
        {u"", 0},
        {u"   ", 0},
        {u".5", 0.5},
        {u"5.", 5},
        {u"2e3+1", 2001},
        {u"2e+3+1", 2001},
        {u"2E-3", 0.002},
        {u"1,5E-7", 1.5e-7},
        {u"2+3*4", 14},
        {u"8/2/2", 2},
        {u"6/2*3", 9},
        {u"2-3*4-5", -15},
        {u"0/5", 0},
        {u"7/2", 3.5},
        {u"-5", -5},
        {u"+5", 5},
        // A sign after an operator is the sign of the next number.
        {u"5*-3", -15},
        {u"5--3", 8},
        {u"2*-3+1", -5},
        {u"5+-3", 2},
        {u"5/-2", -2.5},
        {u"-2*-3", 6},
        {u"5*+3", 15},
        {u"1e-400", 0},  // too small for a double: zero, as the C conversion gives
        {u"1,7976931348623157e308", 1.7976931348623157e308},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        // The -99 sentinel makes a parser that leaves the value untouched fail the cases that
        // expect 0.
        double value = -99;
        EXPECT_EQ(parse_number_field(span_label, text, value), FieldCheck::accepted) << text.toStdString();
        // Exact equality is meant here: each text must give the same double as the C++ literal
        // beside it, for example "2E-3" and 0.002.
        EXPECT_EQ(value, c.value) << text.toStdString();
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(NumericInput, RefusedTextsShowTheCleanedTextAndGiveZero) {
    struct Case {
        const char16_t* text;
        const char16_t* shown;  // the text between "Строка (" and ")"
    };
    // The shown column is the cleaned text: blanks are dropped ("1 2,5x" becomes "12.5x") and
    // commas become points ("1/0,0" becomes "1/0.0"). Tabs, no-break spaces and every other
    // character are kept.
    const Case cases[] = {
        {u"1 2,5x", u"12.5x"},
        {u"abc", u"abc"},
        {u"1e", u"1e"},
        {u".", u"."},
        {u"5/0", u"5/0"},
        {u"5/-0", u"5/-0"},
        {u"1/0,0", u"1/0.0"},
        {u"/", u"/"},
        {u"1\t2", u"1\t2"},          // a tab is no blank
        {u"1\u00A0000", u"1\u00A0000"},  // nor is a no-break space
        {u"\u0435" u"5", u"\u0435" u"5"},  // a Cyrillic е is no exponent
        {u"1,5,5", u"1.5.5"},
        {u"2e*3", u"2e*3"},
        // An operator needs a number on both sides.
        {u"5*", u"5*"},
        {u"5+", u"5+"},
        {u"*5", u"*5"},
        {u"5**3", u"5**3"},
        {u"--5", u"--5"},
        {u"5*--3", u"5*--3"},
        {u"-", u"-"},
        // Values that are not finite.
        {u"1e400", u"1e400"},
        {u"-1e400", u"-1e400"},
        {u"1e200*1e200", u"1e200*1e200"},
        {u"1e308+1e308", u"1e308+1e308"},
        {u"-1e308-1e308", u"-1e308-1e308"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        // Cleared for each case so that each case must produce exactly one box of its own.
        boxes.shown.clear();
        double value = -99;
        EXPECT_EQ(parse_number_field(span_label, text, value), FieldCheck::refused) << text.toStdString();
        // Every refusal writes zero over the -99 sentinel.
        EXPECT_EQ(value, 0) << text.toStdString();
        // Division by zero and results that are not finite get the same parse message as malformed
        // text.
        EXPECT_EQ(boxes.shown, std::vector<ShownBox>{parse_box(QString::fromUtf16(c.shown))}) << text.toStdString();
    }
}

TEST_F(NumericInput, TooLongNumbersAndExpressionsGiveOneAfterTwoMessages) {
    // A "1" followed by 99 zeros is 100 characters long and has the value 1e99.
    const QString hundred_digits = QStringLiteral("1") + QString(99, QLatin1Char('0'));
    double value = 0;

    // A number of exactly 100 characters that ends the text is converted.
    EXPECT_EQ(parse_number_field(span_label, hundred_digits, value), FieldCheck::accepted);
    EXPECT_EQ(value, 1e99);
    // One hundred ones joined by 99 plus signs make 199 characters, and the text is accepted; only
    // the 101st number added in the loop below is refused.
    std::vector<QString> hundred_ones(100, QStringLiteral("1"));
    QString hundred_numbers = QStringList(hundred_ones.begin(), hundred_ones.end()).join(QLatin1Char('+'));
    EXPECT_EQ(parse_number_field(span_label, hundred_numbers, value), FieldCheck::accepted);
    EXPECT_EQ(value, 100);
    EXPECT_TRUE(boxes.shown.empty());

    // Each text goes one step past a limit: a 101-character number, a 100-character number
    // followed by more text, and a 101st number.
    for (const QString& text : {hundred_digits + QStringLiteral("0"), hundred_digits + QStringLiteral("+1"),
                                hundred_numbers + QStringLiteral("+1")}) {
        boxes.shown.clear();
        value = 0;
        EXPECT_EQ(parse_number_field(span_label, text, value), FieldCheck::refused);
        // A too-long refusal leaves 1 in the value, unlike a parse refusal, which writes 0.
        EXPECT_EQ(value, 1);
        // Only blanks need removing to predict the message, since these texts hold no commas.
        const QString cleaned = QString(text).remove(QLatin1Char(' '));
        // Two boxes, in this order: the length message, then the parse message with the same
        // cleaned text.
        const std::vector<ShownBox> expected = {too_long_box(cleaned), parse_box(cleaned)};
        EXPECT_EQ(boxes.shown, expected) << text.size();
    }

    // Reading even a blank after 100 characters is too long.
    boxes.shown.clear();
    bool failed = false;
    // Called directly, evaluate_expression returns 1, sets failed and shows only the length box,
    // because the parse box comes from parse_number_field. The text is not cleaned here, so the
    // trailing blank appears in the message.
    EXPECT_EQ(evaluate_expression(hundred_digits + QStringLiteral(" "), failed), 1);
    EXPECT_TRUE(failed);
    EXPECT_EQ(boxes.shown, std::vector<ShownBox>{too_long_box(hundred_digits + QStringLiteral(" "))});
}

TEST_F(NumericInput, PositiveFieldRefusesOneMillionthAndLessAndAbove1e16) {
    struct Case {
        const char16_t* text;
        bool accepted;
        double value;
    };
    // A positive field needs a value above 1e-6 and at most 1e16. So 1e-6 itself and 1e16+2 are
    // refused, while 1.1e-6 and 1e16 are accepted.
    const Case cases[] = {
        {u"17885", true, 17885},
        {u"1,1e-6", true, 1.1e-6},
        // The upper bound that the message names holds too.
        {u"1e16", true, 1e16},
        {u"1e17", false, 1e17},
        {u"1e308", false, 1e308},
        {u"1,7976931348623157e308", false, 1.7976931348623157e308},
        {u"1e16+2", false, 1e16 + 2},
        {u"1e-6", false, 1e-6},
        {u"0", false, 0},
        {u"", false, 0},
        {u"-1 000,5", false, -1000.5},
        {u"5*-3", false, -15},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        boxes.shown.clear();
        double value = -99;
        const FieldCheck check = range_check(NumberCheck::positive, text, value);
        EXPECT_EQ(check == FieldCheck::accepted, c.accepted) << text.toStdString();
        // The value is written even when the range refuses it; for example "-1 000,5" leaves
        // -1000.5.
        EXPECT_EQ(value, c.value) << text.toStdString();
        const std::vector<ShownBox> expected =
            c.accepted ? std::vector<ShownBox>{} : std::vector<ShownBox>{positive_range_box(text)};
        EXPECT_EQ(boxes.shown, expected) << text.toStdString();
    }
    // The empty text: nothing between the brackets.
    EXPECT_EQ(positive_range_box(QString()).text,
              QStringLiteral("Заданное значение () выходит за рамки допустимого диапазона (+1e-6 : +1e16)"));
}

TEST_F(NumericInput, NonNegativeFieldRefusesValuesBelowZeroAndAbove1e16) {
    struct Case {
        const char16_t* text;
        bool accepted;
        double value;
    };
    // A non-negative field accepts 0 and -0, refuses any negative however small, and keeps 1e16 as
    // its inclusive upper bound.
    const Case cases[] = {
        {u"", true, 0},
        {u"0", true, 0},
        {u"-0", true, 0},
        {u"1e16", true, 1e16},
        {u"1e17", false, 1e17},
        {u"1e308", false, 1e308},
        {u"2,5", true, 2.5},
        {u"-1 000,5", false, -1000.5},
        {u"-1e-300", false, -1e-300},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        boxes.shown.clear();
        double value = -99;
        const FieldCheck check = range_check(NumberCheck::non_negative, text, value);
        EXPECT_EQ(check == FieldCheck::accepted, c.accepted) << text.toStdString();
        EXPECT_EQ(value, c.value) << text.toStdString();
        const std::vector<ShownBox> expected =
            c.accepted ? std::vector<ShownBox>{} : std::vector<ShownBox>{non_negative_range_box(text)};
        EXPECT_EQ(boxes.shown, expected) << text.toStdString();
    }
    double value = 0;
    // -0 compares equal to 0, so only signbit shows that the parsed value keeps its negative sign
    // after passing the check.
    ASSERT_EQ(range_check(NumberCheck::non_negative, QStringLiteral("-0"), value), FieldCheck::accepted);
    EXPECT_TRUE(std::signbit(value));
}

TEST_F(NumericInput, RangeChecksShowOnlyTheParseMessageForBadText) {
    double value = -99;
    // For text that cannot be parsed, both range checks show only the parse box and never a range
    // box.
    EXPECT_EQ(range_check(NumberCheck::positive, QStringLiteral("1 2,5x"), value), FieldCheck::refused);
    EXPECT_EQ(range_check(NumberCheck::non_negative, QStringLiteral("1 2,5x"), value), FieldCheck::refused);
    EXPECT_EQ(value, 0);
    const std::vector<ShownBox> expected = {parse_box(QStringLiteral("12.5x")), parse_box(QStringLiteral("12.5x"))};
    EXPECT_EQ(boxes.shown, expected);
}

TEST_F(NumericInput, ThrowingFormsWriteTheValueThenThrow) {
    double value = 0;
    // The blank inside "17 885" is dropped before the range check.
    EXPECT_NO_THROW(require_field(NumberCheck::positive, span_label, QStringLiteral("17 885"), value));
    EXPECT_EQ(value, 17885);
    EXPECT_NO_THROW(require_field(NumberCheck::non_negative, span_label, QString(), value));
    EXPECT_EQ(value, 0);
    EXPECT_NO_THROW(require_number_field(span_label, QStringLiteral("-3,5"), value));
    EXPECT_EQ(value, -3.5);

    try {
        // The refused value -5 is written before the throw, as the check after the catch confirms.
        require_field(NumberCheck::positive, span_label, QStringLiteral("-5"), value);
        ADD_FAILURE() << "no exception";
    } catch (const FieldRefused& refused) {
        // what() carries the caption as UTF-8, which is why it is read back with fromUtf8.
        EXPECT_EQ(QString::fromUtf8(refused.what()), span_caption);
    }
    EXPECT_EQ(value, -5);
    EXPECT_THROW(require_field(NumberCheck::non_negative, span_label, QStringLiteral("-5"), value), FieldRefused);
    EXPECT_THROW(require_number_field(span_label, QStringLiteral("x"), value), FieldRefused);
    // A parse refusal writes zero before it throws.
    EXPECT_EQ(value, 0);
    // Three refusals, three boxes: each throwing call shows its box before it throws.
    EXPECT_EQ(boxes.shown.size(), 3u);
}

TEST_F(NumericInput, ExpressionItselfTakesNoCommas) {
    bool failed = true;
    // The expression evaluator skips blanks but refuses a comma, returning 0 with failed set;
    // turning commas into points is parse_number_field's work.
    EXPECT_EQ(evaluate_expression(QStringLiteral("1 000 + 2"), failed), 1002);
    EXPECT_FALSE(failed);
    EXPECT_EQ(evaluate_expression(QStringLiteral("1,5"), failed), 0);
    EXPECT_TRUE(failed);
    EXPECT_TRUE(boxes.shown.empty());  // the caller reports a failed expression
}

TEST_F(NumericInput, EditTextsOfValuesReadBackExactly) {
    // What the edit fields show (decimal comma, exponent form) is read back
    // as the same value.
    for (const double x : {17885.0, 0.1, 1.05, -3.25, 123456.789, 0.000015, 2.5e-9, 1e20, 123456789012345.0}) {
        double value = 0;
        // The round trip requires format_general to write enough digits with a comma separator,
        // and the parser to read them back to the identical double.
        const QString text = format_general(x, QStringLiteral(","));
        ASSERT_EQ(parse_number_field(span_label, text, value), FieldCheck::accepted) << text.toStdString();
        EXPECT_EQ(value, x) << text.toStdString();
    }
}

}  // namespace
}  // namespace qv
