/*
 * Compares names with Latin capitals and basic Cyrillic capitals folded to small letters. It works
 * on raw UTF-8 bytes, so the result does not depend on the locale. find_name_ignoring_case folds
 * the wanted name once, folds each entry on every call, and returns the first match.
 */
#include "files/name_lookup.h"

namespace qv {

std::string fold_case(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 'A' && c <= 'Z') {
            folded += static_cast<char>(c + ('a' - 'A'));
            continue;
        }
        // Every Cyrillic capital U+0400–U+042F starts with byte 0xD0, while the small letters span
        // 0xD0 and 0xD1. The second byte therefore decides which lead byte the folded letter
        // takes. Example: 'Я' (D0 AF) becomes D1 8F, which is 'я'.
        if (c == 0xD0 && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0x80 && next <= 0x8F) {  // Ѐ–Џ (U+0400–U+040F) -> ѐ–џ (U+0450–U+045F)
                folded += static_cast<char>(0xD1);
                folded += static_cast<char>(next + 0x10);
                ++i;
                continue;
            }
            if (next >= 0x90 && next <= 0x9F) {  // А–П (U+0410–U+041F) -> а–п (U+0430–U+043F)
                folded += static_cast<char>(0xD0);
                folded += static_cast<char>(next + 0x20);
                ++i;
                continue;
            }
            if (next >= 0xA0 && next <= 0xAF) {  // Р–Я (U+0420–U+042F) -> р–я (U+0440–U+044F)
                folded += static_cast<char>(0xD1);
                folded += static_cast<char>(next - 0x20);
                ++i;
                continue;
            }
        }
        // Every other byte, including a 0xD0 at the very end of the text, is copied unchanged.
        // Each fold keeps the byte length.
        folded += static_cast<char>(c);
    }
    return folded;
}

int find_name_ignoring_case(const std::vector<std::string>& names, std::string_view name) {
    const std::string wanted = fold_case(name);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // A linear scan; when several entries fold equal, the lowest position wins.
        if (fold_case(names[i]) == wanted) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace qv
