#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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

// A message of the JSON library, which may quote the file between single
// quotes ("…; last read: '<token>'"): the quoted text cut as file_excerpt cuts
// it, the rest made valid UTF-8.
std::string json_library_message(std::string_view what);

// The text with a full stop at its end, unless it has one.
std::string with_full_stop(std::string text);

}  // namespace qv
