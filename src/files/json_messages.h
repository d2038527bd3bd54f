#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// What the JSON library reports about a file, told in Russian words: its
// exceptions carry English texts that a message must not quote.

namespace qv {

// Why the JSON library could not parse `text`, from the exception it threw:
// "файл пуст" for a file of blanks only, "ошибка синтаксиса JSON: строка N,
// позиция M" with a short reason for a syntax error (the position counts
// characters, from 1), "число «…» слишком велико по модулю" for a number
// beyond the doubles. Pieces of the file are quoted as file_excerpt cuts them.
std::string json_syntax_problem(std::string_view text, const nlohmann::ordered_json::exception& error);

// Why a parse stopped where `text` nests arrays and objects more than
// `deepest` levels down: "слишком глубокая вложенность JSON: строка N,
// позиция M (допускается не более D уровней массивов и объектов)", the
// position of the bracket that opens the level too many. The text before it
// must be valid JSON so far (as the parser found it).
std::string json_nesting_problem(std::string_view text, std::size_t deepest);

// The kinds of value a reader asks for.
enum class JsonKind { object, number, integer, boolean, string };

// "ожидалось логическое значение, а записано число" and the like.
std::string json_kind_mismatch(JsonKind expected, const nlohmann::ordered_json& actual);

}  // namespace qv
