#include "files/message_text.h"

namespace qv {

namespace {

constexpr std::string_view replacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the valid UTF-8 sequence at the start of `bytes`, 0 when it
// does not start with one (overlong forms, surrogates and values above
// U+10FFFF are not valid).
std::size_t sequence_length(std::string_view bytes) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const auto continuation = [&](std::size_t i, unsigned char low = 0x80, unsigned char high = 0xBF) {
        return i < bytes.size() && byte(i) >= low && byte(i) <= high;
    };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return continuation(1, low, high) && continuation(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return continuation(1, low, high) && continuation(2) && continuation(3) ? 4 : 0;
    }
    return 0;
}

}  // namespace

std::string valid_utf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::size_t length = sequence_length(bytes);
        if (length == 0) {
            text += replacement;
            bytes.remove_prefix(1);
        } else {
            text += bytes.substr(0, length);
            bytes.remove_prefix(length);
        }
    }
    return text;
}

std::string file_excerpt(std::string_view bytes, std::size_t max_characters) {
    std::string text;
    std::size_t characters = 0;
    while (!bytes.empty()) {
        if (characters == max_characters) {
            text += "…";
            break;
        }
        const std::size_t length = sequence_length(bytes);
        const auto lead = static_cast<unsigned char>(bytes[0]);
        if (length == 0) {
            text += replacement;
        } else if (lead < 0x20 || lead == 0x7F) {
            text += '?';
        } else {
            text += bytes.substr(0, length);
        }
        bytes.remove_prefix(length == 0 ? 1 : length);
        ++characters;
    }
    return text;
}

std::string json_library_message(std::string_view what) {
    // The library quotes file text between single quotes ("last read: '…'",
    // "number overflow parsing '…'"); its own words are short.
    const std::size_t open = what.find('\'');
    const std::size_t close = what.rfind('\'');
    if (open == std::string_view::npos || close == open) return file_excerpt(what, 300);
    return valid_utf8(what.substr(0, open + 1)) + file_excerpt(what.substr(open + 1, close - open - 1)) +
           valid_utf8(what.substr(close));
}

std::string with_full_stop(std::string text) {
    if (text.empty() || text.back() != '.') text += '.';
    return text;
}

}  // namespace qv
