/*
 * Checks the Russian messages built by the JSON message helpers. There are three kinds: a syntax
 * problem made from the library's parse exception together with the text, a nesting problem for a
 * given depth limit, and a mismatch between an expected kind and the kind of a value. The helper
 * problem_of parses the text with the library's stream operator and passes any thrown exception,
 * with the same text, to json_syntax_problem. A text that parses yields "parsed", so a case that
 * unexpectedly parses fails its comparison and shows that word.
 */
#include "files/json_messages.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "russian_text.h"

namespace qv {
namespace {

using Json = nlohmann::ordered_json;

// What json_syntax_problem says about `text`, which the library must refuse.
std::string problem_of(const std::string& text) {
    std::istringstream in(text);
    Json document;
    // Only Json::exception is caught, so any other exception ends the test with an error rather
    // than a message.
    try {
        in >> document;
    } catch (const Json::exception& e) {
        return json_syntax_problem(text, e);
    }
    return "parsed";
}

// Syntax errors name the line and the character position (not the byte) in
// Russian words, whatever the library's English says.
TEST(JsonMessages, SyntaxErrorsNameLineAndPositionInRussian) {
    const struct {
        std::string text;
        std::string problem;
    } cases[] = {
        {"", "файл пуст"},
        {" \r\n\t ", "файл пуст"},
        {"\xEF\xBB\xBF", "файл пуст"},
        {"{\"a\": tru}", "ошибка синтаксиса JSON: строка 1, позиция 10 (недопустимое значение)"},
        {"{\n  \"ббб\": ттт}", "ошибка синтаксиса JSON: строка 2, позиция 10 (недопустимое значение)"},
        {"{\"a\": [1, 2}", "ошибка синтаксиса JSON: строка 1, позиция 12 (неожиданный знак «}», ожидался знак «]»)"},
        {"{\"a\":\r\n 1,,}", "ошибка синтаксиса JSON: строка 2, позиция 4 (неожиданный знак «,»)"},
        {"{\"a\": \"x", "ошибка синтаксиса JSON: строка 1, позиция 9 (строка не закрыта кавычкой)"},
        {"{\"a\": \"\x01\"}", "ошибка синтаксиса JSON: строка 1, позиция 8 (управляющий символ внутри строки)"},
        {"{\"a\": \"\xFF\"}", "ошибка синтаксиса JSON: строка 1, позиция 8 (текст не в кодировке UTF-8)"},
        {"{\"a\": -}", "ошибка синтаксиса JSON: строка 1, позиция 8 (недопустимая запись числа)"},
        {"{", "ошибка синтаксиса JSON: строка 1, позиция 2 (файл обрывается)"},
        {"{\"a\": 1e400}", "число «1e400» слишком велико по модулю"},
    };
    for (const auto& c : cases) {
        const std::string problem = problem_of(c.text);
        EXPECT_EQ(problem, c.problem) << c.text;
        // Every message must also read as Russian, so no wording from the library's English
        // message may pass through.
        EXPECT_TRUE(testing::speaks_russian(problem)) << problem;
    }
}

// The bracket that opens one level too many, found past brackets and quotes
// inside strings, by line and character.
TEST(JsonMessages, NestingProblemNamesTheBracketOneLevelTooDeep) {
    const struct {
        std::string text;
        std::size_t deepest;
        std::string problem;
    } cases[] = {
        {"[[[", 2,
         "слишком глубокая вложенность JSON: строка 1, позиция 3 (допускается не более 2 уровней массивов и объектов)"},
        {"{\"]}\\\"[{\": [\r\n  {\"ё\": [", 3,
         "слишком глубокая вложенность JSON: строка 2, позиция 9 (допускается не более 3 уровней массивов и объектов)"},
        {"[\"\\\\\", [[", 2,
         "слишком глубокая вложенность JSON: строка 1, позиция 9 (допускается не более 2 уровней массивов и объектов)"},
    };
    for (const auto& c : cases) EXPECT_EQ(json_nesting_problem(c.text, c.deepest), c.problem) << c.text;
}

// The verbs agree with the gender of their nouns: ожидалось/записано with neuter nouns,
// ожидалась/записана with feminine, ожидался/записан with masculine.
TEST(JsonMessages, KindMismatchesAgreeInGender) {
    EXPECT_EQ(json_kind_mismatch(JsonKind::boolean, Json(1)), "ожидалось логическое значение, а записано число");
    EXPECT_EQ(json_kind_mismatch(JsonKind::string, Json::array()), "ожидалась строка, а записан массив");
    EXPECT_EQ(json_kind_mismatch(JsonKind::object, Json("x")), "ожидался объект, а записана строка");
    EXPECT_EQ(json_kind_mismatch(JsonKind::number, Json(nullptr)), "ожидалось число, а записано пустое значение");
    EXPECT_EQ(json_kind_mismatch(JsonKind::integer, Json(true)), "ожидалось целое число, а записано логическое значение");
}

}  // namespace
}  // namespace qv
