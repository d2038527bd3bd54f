#pragma once

#include <string>
#include <string_view>
#include <vector>

// Checks that a message shown to the user speaks Russian: outside what it
// quotes (a path or a piece of the file in «», a field's caption in ""), no
// word of two or more Latin letters stands in it but the names of formats.

namespace qv::testing {

// The Latin words of `text` outside «…» and "…".
inline std::vector<std::string> latin_words(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    int guillemets = 0;
    bool in_quotes = false;
    const auto end_word = [&] {
        if (word.size() >= 2) words.push_back(word);
        word.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 2) == "«") {
            ++guillemets;
            ++i;
            end_word();
            continue;
        }
        if (text.substr(i, 2) == "»") {
            if (guillemets > 0) --guillemets;
            ++i;
            end_word();
            continue;
        }
        const char c = text[i];
        if (c == '"') {
            in_quotes = !in_quotes;
            end_word();
            continue;
        }
        const bool latin = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (latin && guillemets == 0 && !in_quotes) {
            word += c;
        } else {
            end_word();
        }
    }
    end_word();
    return words;
}

// True when every Latin word outside quotes is the name of a format.
inline bool speaks_russian(std::string_view text) {
    for (const std::string& word : latin_words(text)) {
        if (word != "JSON" && word != "UTF") return false;
    }
    return true;
}

}  // namespace qv::testing
