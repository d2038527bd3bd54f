#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

// Pieces of files and paths inside messages. A message shown to the user is
// always valid UTF-8 of bounded length, whatever bytes the file holds.

namespace qv {

// The bytes with every sequence that is not valid UTF-8 replaced by U+FFFD.
std::string valid_utf8(std::string_view bytes);

// A piece of a file as a message quotes it: valid UTF-8 (see valid_utf8),
// control characters as '?', and cut after `max_characters` characters with
// "…" when it is longer.
inline constexpr std::size_t excerpt_characters = 80;
std::string file_excerpt(std::string_view bytes, std::size_t max_characters = excerpt_characters);

// The number of characters of UTF-8 text; a byte that starts no valid
// sequence counts as one character.
std::size_t character_count(std::string_view text);

// A path as a message shows it: valid UTF-8 (see valid_utf8) and, when longer
// than `max_characters` characters, shortened by replacing the middle of its
// folders with "…". The file name (the part after the last '/' or '\\') is
// always kept whole, with at least the first and last 20 characters of the
// folders around the "…", so a path with a very long file name may exceed
// the limit.
inline constexpr std::size_t path_characters = 200;
std::string elided_path(std::string_view path, std::size_t max_characters = path_characters);

// What was being done with a file when a system call failed: an
// input-output error while a file is opened or read says that this file
// cannot be read (a special file, a damaged one), not that a disk failed.
enum class FileAction { any, reading };

// Why a system call on a file failed, in Russian words ("файл или папка не
// существует", "нет прав доступа", "слишком много символических ссылок", …),
// for the errno values and, on Windows, the system's error codes of the
// usual failures; any other code as "ошибка системы (код N)".
std::string system_error_text(const std::error_code& error, FileAction action = FileAction::any);

// Why a read from a file already open failed: the file cannot be read, with
// the cause in parentheses where the code names one that holds for a read
// (an input-output error, a lack of memory), otherwise with the code itself
// ("файл не удаётся прочитать (код ошибки 22)"). The words system_error_text
// gives some codes ("недопустимое имя файла или пути", "операция прервана
// системой") speak of a name or of the program's own call and would mislead
// here: the name was accepted when the file was opened.
std::string read_failure_text(const std::error_code& error);

// The text with a full stop at its end, unless it has one.
std::string with_full_stop(std::string text);

}  // namespace qv
