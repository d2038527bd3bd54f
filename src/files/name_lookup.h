#pragma once

#include <string>
#include <string_view>
#include <vector>

// Finding a stored name in a table list the way the windows' lists find it:
// the whole text, letter case ignored for Latin and Cyrillic letters.

namespace qv {

// The UTF-8 text with A–Z and the Cyrillic capitals (А–Я, Ё and the other
// letters U+0400–U+042F) turned into small letters; every other byte stays.
// Independent of the process locale.
std::string fold_case(std::string_view text);

// Position of the first entry equal to `name` with case ignored; −1 when none.
int find_name_ignoring_case(const std::vector<std::string>& names, std::string_view name);

}  // namespace qv
