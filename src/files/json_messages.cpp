/*
 * Turns JSON parser errors and kind mismatches into short Russian phrases for file messages. A
 * syntax error is located from the library's byte offset, converted into a line and a character
 * position, and its English reason is matched by prefix to a Russian phrase. Nesting that is too
 * deep is located by a bracket scan of its own. A kind mismatch joins two nouns with a verb and a
 * participle chosen to agree with each noun's grammatical gender.
 */
#include "files/json_messages.h"

#include <cstddef>

#include "files/message_text.h"

namespace qv {

namespace {

using Json = nlohmann::ordered_json;

enum class Gender { masculine, feminine, neuter, plural };

// A Russian noun and the gender that the verb or participle next to it must agree with.
struct Noun {
    const char* word;
    Gender gender;
};

// The noun for the kind the reader expected.
Noun noun_of(JsonKind kind) {
    switch (kind) {
    case JsonKind::object:
        return {"объект", Gender::masculine};
    case JsonKind::number:
        return {"число", Gender::neuter};
    case JsonKind::integer:
        return {"целое число", Gender::neuter};
    case JsonKind::boolean:
        return {"логическое значение", Gender::neuter};
    case JsonKind::string:
        return {"строка", Gender::feminine};
    }
    // Reached only for a value outside the enumerators.
    return {"значение", Gender::neuter};
}

// The noun for the value actually found; signed, unsigned and floating values all read simply as a
// number.
Noun noun_of(const Json& value) {
    switch (value.type()) {
    case Json::value_t::object:
        return {"объект", Gender::masculine};
    case Json::value_t::array:
        return {"массив", Gender::masculine};
    case Json::value_t::string:
        return {"строка", Gender::feminine};
    case Json::value_t::boolean:
        return {"логическое значение", Gender::neuter};
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return {"число", Gender::neuter};
    case Json::value_t::null:
        return {"пустое значение", Gender::neuter};
    case Json::value_t::binary:
        return {"двоичные данные", Gender::plural};
    case Json::value_t::discarded:
        break;
    }
    return {"неизвестное значение", Gender::neuter};
}

// "ожидался" / "ожидалась" / "ожидалось" / "ожидались"
const char* expected_verb(Gender gender) {
    switch (gender) {
    case Gender::masculine:
        return "ожидался";
    case Gender::feminine:
        return "ожидалась";
    case Gender::plural:
        return "ожидались";
    case Gender::neuter:
        // Neuter falls through to the return after the switch, which also covers any value outside
        // the enumerators.
        break;
    }
    return "ожидалось";
}

// "записан" / "записана" / "записано" / "записаны"
const char* written_participle(Gender gender) {
    switch (gender) {
    case Gender::masculine:
        return "записан";
    case Gender::feminine:
        return "записана";
    case Gender::plural:
        return "записаны";
    case Gender::neuter:
        break;
    }
    return "записано";
}

bool starts_with(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Nothing but blanks, after an optional UTF-8 byte-order mark.
bool blank_text(std::string_view text) {
    // A leading UTF-8 byte-order mark is skipped, so a file holding only the mark and blanks still
    // counts as blank.
    if (starts_with(text, "\xEF\xBB\xBF")) text.remove_prefix(3);
    for (const char c : text) {
        if (!is_blank(c)) return false;
    }
    return true;
}

// The text between the first and the last single quote of `what`.
std::string_view quoted_in(std::string_view what) {
    const std::size_t open = what.find('\'');
    const std::size_t close = what.rfind('\'');
    // A single quote gives close == open and an empty result; "unexpected '}'" gives "}".
    if (open == std::string_view::npos || close == open) return {};
    return what.substr(open + 1, close - open - 1);
}

// The reason of a syntax error in Russian words, from the library's text
// "… parse error at line L, column C: syntax error while parsing <what> -
// <reason>[; last read: '…'][; expected <token>]"; empty when unknown.
std::string syntax_reason(std::string_view what) {
    // The reason follows the first " - "; text without that separator has no reason to translate.
    const std::size_t dash = what.find(" - ");
    if (dash == std::string_view::npos) return {};
    std::string_view reason = what.substr(dash + 3);
    std::string_view expected;
    // The offset 11 is the length of "; expected ", so "; expected ']'" leaves expected as "']'"
    // and cuts it off the reason.
    if (const std::size_t at = reason.find("; expected "); at != std::string_view::npos) {
        expected = reason.substr(at + 11);
        reason = reason.substr(0, at);
    }
    std::string text;
    // Specific prefixes come before general ones: the three "invalid string: …" forms before
    // "invalid string", and "unexpected '" before "unexpected", which would otherwise catch them.
    if (starts_with(reason, "unexpected end of input")) {
        text = "файл обрывается";
    } else if (starts_with(reason, "invalid literal")) {
        text = "недопустимое значение";
    } else if (starts_with(reason, "invalid number")) {
        text = "недопустимая запись числа";
    } else if (starts_with(reason, "invalid string: missing closing quote")) {
        text = "строка не закрыта кавычкой";
    } else if (starts_with(reason, "invalid string: control character")) {
        text = "управляющий символ внутри строки";
    } else if (starts_with(reason, "invalid string: ill-formed UTF-8")) {
        text = "текст не в кодировке UTF-8";
    } else if (starts_with(reason, "invalid string")) {
        text = "недопустимая строка";
    } else if (starts_with(reason, "invalid BOM")) {
        text = "неверная метка порядка байтов";
    } else if (starts_with(reason, "unexpected '")) {
        text = "неожиданный знак «" + file_excerpt(quoted_in(reason)) + "»";
    } else if (starts_with(reason, "unexpected string literal")) {
        text = "неожиданная строка";
    } else if (starts_with(reason, "unexpected number literal")) {
        text = "неожиданное число";
    } else if (starts_with(reason, "unexpected")) {
        text = "неожиданное значение";
    } else {
        // An unrecognised reason gives empty text, and the caller then adds no parentheses.
        return {};
    }
    // A single expected sign is worth naming: "ожидался знак «]»".
    if (expected.size() == 3 && expected.front() == '\'' && expected.back() == '\'') {
        text += ", ожидался знак «" + std::string(expected.substr(1, 1)) + "»";
    }
    return text;
}

// Line and character position of the byte at `byte_index` (0-based), both
// counted from 1; a position past the end is the one after the last character.
std::pair<std::size_t, std::size_t> line_and_position(std::string_view text, std::size_t byte_index) {
    // An index past the end is clamped to the text's size.
    const std::string_view before = text.substr(0, byte_index < text.size() ? byte_index : text.size());
    std::size_t line = 1;
    std::size_t line_start = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i] == '\n') {
            ++line;
            line_start = i + 1;
        }
    }
    return {line, character_count(before.substr(line_start)) + 1};
}

// The byte index of the bracket at which `text` first opens a level deeper
// than `deepest`; the text's size when it does not.
std::size_t first_too_deep(std::string_view text, std::size_t deepest) {
    std::size_t depth = 0;
    bool in_string = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Brackets inside strings are not counted, and an escaped quote does not end the string.
        if (in_string) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                in_string = false;
            }
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            // The depth is raised before the comparison, so with deepest 2 the text "[[[" gives
            // index 2, the third bracket.
            if (++depth > deepest) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return text.size();
}

}  // namespace

std::string json_syntax_problem(std::string_view text, const Json::exception& error) {
    // A blank text is reported as empty whatever the error says, before any position is worked
    // out.
    if (blank_text(text)) return "файл пуст";
    const std::string_view what = error.what();
    if (const auto* parse = dynamic_cast<const Json::parse_error*>(&error)) {
        // The library counts the offending byte itself, from 1.
        const std::size_t byte_index = parse->byte > 0 ? parse->byte - 1 : 0;
        const auto [line, position] = line_and_position(text, byte_index);
        std::string problem =
            "ошибка синтаксиса JSON: строка " + std::to_string(line) + ", позиция " + std::to_string(position);
        const std::string reason = syntax_reason(what);
        if (!reason.empty()) problem += " (" + reason + ")";
        return problem;
    }
    // An error with id 406 gets the too-large-number message, naming the number found between the
    // quotes of the library's text.
    if (error.id == 406) return "число «" + file_excerpt(quoted_in(what)) + "» слишком велико по модулю";
    return "ошибка синтаксиса JSON";
}

std::string json_nesting_problem(std::string_view text, std::size_t deepest) {
    // When no bracket is too deep, the index is the text's size, which points just after the last
    // character.
    const auto [line, position] = line_and_position(text, first_too_deep(text, deepest));
    return "слишком глубокая вложенность JSON: строка " + std::to_string(line) + ", позиция " +
           std::to_string(position) + " (допускается не более " + std::to_string(deepest) +
           " уровней массивов и объектов)";
}

// Expecting a string but finding an integer gives "ожидалась строка, а записано число".
std::string json_kind_mismatch(JsonKind expected, const Json& actual) {
    const Noun wanted = noun_of(expected);
    const Noun found = noun_of(actual);
    return std::string(expected_verb(wanted.gender)) + " " + wanted.word + ", а " + written_participle(found.gender) +
           " " + found.word;
}

}  // namespace qv
