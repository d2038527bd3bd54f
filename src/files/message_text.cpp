/*
 * Turns arbitrary bytes and system error codes into text fit for a user message. One validator,
 * sequence_length, decides where each UTF-8 character starts and ends. valid_utf8, file_excerpt,
 * character_count and elided_path all walk the bytes with it, so they agree that an invalid byte
 * counts as one character. system_error_text and read_failure_text map an std::error_code to
 * Russian words, checking Windows system codes before the portable errc conditions. with_full_stop
 * closes a message with a period.
 */
#include "files/message_text.h"

#include <cerrno>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace qv {

namespace {

// Three bytes that make one character. It replaces one invalid byte at a time, so a run of N bad
// bytes becomes N replacement characters.
constexpr std::string_view replacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the valid UTF-8 sequence at the start of `bytes`, 0 when it
// does not start with one (overlong forms, surrogates and values above
// U+10FFFF are not valid).
std::size_t sequence_length(std::string_view bytes) {
    // Every caller passes a non-empty view, so index 0 is in range. Later indexes are read only
    // through continuation, which checks the size first.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // A continuation byte lies in 0x80..0xBF. The narrower bounds passed for the second byte of
    // some leads shut out overlong forms, surrogates and values past U+10FFFF. A sequence cut
    // short by the end of the view fails the size test and so counts as invalid.
    const auto continuation = [&](std::size_t i, unsigned char low = 0x80, unsigned char high = 0xBF) {
        return i < bytes.size() && byte(i) >= low && byte(i) <= high;
    };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only start overlong two-byte forms, so two-byte leads begin at 0xC2.
    if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // After 0xE0 the second byte must be at least 0xA0, since anything lower would be
        // overlong. After 0xED it must be at most 0x9F, since anything higher would encode a
        // surrogate U+D800–U+DFFF.
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return continuation(1, low, high) && continuation(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // After 0xF0 the second byte starts at 0x90, since anything lower would be overlong. After
        // 0xF4 it stops at 0x8F, so the value stays at or below U+10FFFF. Leads 0xF5–0xFF and bare
        // continuation bytes fall through to 0.
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return continuation(1, low, high) && continuation(2) && continuation(3) ? 4 : 0;
    }
    return 0;
}

}  // namespace

// Copies each valid sequence whole and replaces each invalid byte on its own, then tries again at
// the next byte. Example: the bytes 41 C3 28 give 'A', then U+FFFD (28 is no continuation byte, so
// C3 stands alone), then '('. Empty input yields an empty string.
std::string valid_utf8(std::string_view bytes) {
    std::string text;
    // A replacement takes three bytes where the bad byte took one, so this reserve is only a
    // starting size.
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

// Counts output characters, not bytes: each valid sequence, each replaced byte and each control
// byte counts as one. The ellipsis is added only when bytes remain after max_characters
// characters, so a text of exactly max_characters characters is copied whole without it. With
// max_characters 0 and non-empty bytes, the result is the ellipsis alone.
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
        // An invalid byte advances the view by one, the same rule valid_utf8 uses, so both
        // functions agree on where characters begin.
        bytes.remove_prefix(length == 0 ? 1 : length);
        ++characters;
    }
    return text;
}

// Counts by the same rule as valid_utf8, so the count equals the number of characters valid_utf8
// would produce from the same bytes.
std::size_t character_count(std::string_view text) {
    std::size_t characters = 0;
    while (!text.empty()) {
        const std::size_t length = sequence_length(text);
        text.remove_prefix(length == 0 ? 1 : length);
        ++characters;
    }
    return characters;
}

// Works on the repaired text, so the counts and the byte scan below see valid UTF-8. The path
// comes back whole when it fits, when it has no separator, or when its folders already fit in the
// space left for them. Otherwise the folders keep a head and a tail around "…", and the name
// follows untouched.
std::string elided_path(std::string_view path, std::size_t max_characters) {
    const std::string text = valid_utf8(path);
    if (character_count(text) <= max_characters) return text;
    // Both separators are searched for, so Windows and POSIX paths are cut the same way.
    const std::size_t cut = text.find_last_of("/\\");
    if (cut == std::string::npos) return text;  // a file name alone stays whole
    const std::string_view folders(text.data(), cut);
    const std::string_view name = std::string_view(text).substr(cut);  // with its separator
    constexpr std::size_t least_kept = 40;
    const std::size_t name_characters = character_count(name);
    // The number of folder characters to keep: the limit minus the name, minus one for the
    // ellipsis, but never fewer than least_kept. Example: with limit 200 and the 12-character name
    // "/report.json", 200 > 53 holds, so kept = 187. With a 180-character name, 200 > 221 fails,
    // kept = 40, and the result exceeds the limit.
    const std::size_t kept = max_characters > name_characters + 1 + least_kept
                                 ? max_characters - name_characters - 1
                                 : least_kept;
    // Reached when the path is too long but the folders fit in kept. The excess then lies in the
    // name, which is never cut, so eliding the folders gains nothing.
    if (character_count(folders) <= kept) return text;

    // In valid UTF-8 a character starts at every byte that is no continuation byte.
    const auto starts_character = [&](std::size_t i) { return (static_cast<unsigned char>(folders[i]) & 0xC0) != 0x80; };
    // The head takes the larger half of kept (for kept 187: a head of 94, a tail of 93). It
    // advances one character at a time, past that character's continuation bytes. The folders hold
    // more than kept characters, so the head and tail never overlap.
    std::size_t head_end = 0;
    for (std::size_t characters = 0; characters < kept - kept / 2; ++characters) {
        ++head_end;
        while (head_end < folders.size() && !starts_character(head_end)) ++head_end;
    }
    // The tail walks back from the end of the folders and stops on the byte that starts each
    // character, so the cut never splits a sequence.
    std::size_t tail_start = folders.size();
    for (std::size_t characters = 0; characters < kept / 2; ++characters) {
        --tail_start;
        while (tail_start > 0 && !starts_character(tail_start)) --tail_start;
    }
    std::string elided(folders.substr(0, head_end));
    elided += "…";
    elided += folders.substr(tail_start);
    // The name keeps its leading separator, so the result reads as the folders' head, "…", the
    // folders' tail, then separator and name.
    elided += name;
    return elided;
}

// Returns the first description that matches, so order matters where codes overlap. On Windows,
// system-category codes go through the switch first. Anything the switch does not list, and every
// code elsewhere, is compared with portable errc conditions. The last resort quotes the numeric
// value.
std::string system_error_text(const std::error_code& error, FileAction action) {
    using std::errc;
    const std::string unreadable = "файл не удаётся прочитать (ошибка ввода-вывода)";
#ifdef _WIN32
    // The system's own codes first: the runtime maps some of them to portable
    // conditions that say something else (an invalid name to a missing file).
    if (error.category() == std::system_category()) {
        switch (error.value()) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_BAD_NETPATH:
            return "файл или папка не существует";
        case ERROR_INVALID_DRIVE:
            return "устройство не найдено";
        case ERROR_ACCESS_DENIED:
            return "нет прав доступа";
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return "файл занят другой программой";
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return "на диске нет места";
        case ERROR_WRITE_PROTECT:
            return "диск доступен только для чтения";
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
            return "недостаточно памяти";
        case ERROR_FILENAME_EXCED_RANGE:
            return "слишком длинное имя файла";
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
            return "недопустимое имя файла или пути";
        case ERROR_DIRECTORY:
            return "часть пути не является папкой";
        case ERROR_ALREADY_EXISTS:
        case ERROR_FILE_EXISTS:
            return "файл уже существует";
        case ERROR_CANT_RESOLVE_FILENAME:
            return "слишком много символических ссылок (возможно, ссылка указывает сама на себя)";
        case ERROR_FILE_TOO_LARGE:
            return "файл слишком большой";
        case ERROR_READ_FAULT:
        case ERROR_CRC:
            // Only these read faults depend on the action: while reading, they say this file
            // cannot be read; otherwise they say a device failed.
            if (action == FileAction::reading) return unreadable;
            return "ошибка ввода-вывода (возможно, диск неисправен или отключён)";
        case ERROR_NOT_READY:
        case ERROR_WRITE_FAULT:
        case ERROR_GEN_FAILURE:
            // The device itself reports these.
            return "ошибка ввода-вывода (возможно, диск неисправен или отключён)";
        default:
            break;
        }
    }
#endif
    // Comparing an error_code with an errc goes through the category's equivalence test, so this
    // matches errno values and also the system codes that the runtime maps to the same condition.
    const auto is = [&](errc condition) { return error == condition; };
    if (is(errc::no_such_file_or_directory)) return "файл или папка не существует";
    if (is(errc::permission_denied) || is(errc::operation_not_permitted)) return "нет прав доступа";
    if (is(errc::not_a_directory)) return "часть пути не является папкой";
    if (is(errc::is_a_directory)) return "по этому пути находится папка";
    if (is(errc::no_space_on_device)) return "на диске нет места";
    if (is(errc::read_only_file_system)) return "диск доступен только для чтения";
    if (is(errc::filename_too_long)) return "слишком длинное имя файла";
    if (is(errc::file_exists)) return "файл уже существует";
    if (is(errc::too_many_symbolic_link_levels)) {
        return "слишком много символических ссылок (возможно, ссылка указывает сама на себя)";
    }
    if (is(errc::file_too_large) || is(errc::value_too_large)) return "файл слишком большой";
    if (is(errc::not_enough_memory)) return "недостаточно памяти";
    if (is(errc::io_error)) {
        if (action == FileAction::reading) return unreadable;
        return "ошибка ввода-вывода (возможно, диск неисправен или отключён)";
    }
    if (is(errc::device_or_resource_busy) || is(errc::text_file_busy)) return "файл занят другой программой";
    if (is(errc::too_many_files_open) || is(errc::too_many_files_open_in_system)) {
        return "открыто слишком много файлов";
    }
    if (is(errc::no_such_device_or_address) || is(errc::no_such_device)) return "устройство не найдено";
    if (is(errc::directory_not_empty)) return "папка не пуста";
    if (is(errc::cross_device_link)) return "файлы находятся на разных дисках";
    if (is(errc::invalid_argument)) return "недопустимое имя файла или пути";
    if (is(errc::operation_not_supported) || is(errc::not_supported)) {
        return "операция не поддерживается файловой системой";
    }
    if (is(errc::interrupted) || is(errc::resource_unavailable_try_again)) return "операция прервана системой";
    if (is(errc::timed_out)) return "истекло время ожидания";
#ifdef EDQUOT
    if (error.category() == std::generic_category() && error.value() == EDQUOT) return "превышена дисковая квота";
#endif
    // The fallback keeps the number, so an unknown code can still be told apart. Its meaning
    // depends on the error's category.
    return "ошибка системы (код " + std::to_string(error.value()) + ")";
}

// Checks the portable conditions first, then, on Windows, the raw system codes. Unlike
// system_error_text, it names only a cause that holds for a read; every other code is quoted by
// number.
std::string read_failure_text(const std::error_code& error) {
    const std::string unreadable = "файл не удаётся прочитать";
    if (error == std::errc::io_error) return unreadable + " (ошибка ввода-вывода)";
    if (error == std::errc::not_enough_memory) return unreadable + " (недостаточно памяти)";
#ifdef _WIN32
    if (error.category() == std::system_category()) {
        switch (error.value()) {
        case ERROR_READ_FAULT:
        case ERROR_CRC:
            return unreadable + " (ошибка ввода-вывода)";
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
            return unreadable + " (недостаточно памяти)";
        default:
            break;
        }
    }
#endif
    return unreadable + " (код ошибки " + std::to_string(error.value()) + ")";
}

// Checks only the last byte, so a text ending in "…" or "?" still gets a period, and an empty text
// becomes ".". The string is taken by value and returned.
std::string with_full_stop(std::string text) {
    if (text.empty() || text.back() != '.') text += '.';
    return text;
}

}  // namespace qv
