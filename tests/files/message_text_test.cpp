#include "files/message_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "russian_text.h"

namespace qv {
namespace {

const std::string fffd = "\xEF\xBF\xBD";

TEST(MessageText, InvalidUtf8IsReplaced) {
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"Пролёт 6 м", "Пролёт 6 м"},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},          // a four-byte character stays
        {"a\xC0\xAF" "b", "a" + fffd + fffd + "b"},         // overlong '/'
        {"\xED\xA0\x80", fffd + fffd + fffd},               // a surrogate half
        {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},    // above U+10FFFF
        {"\xD0", fffd},                                     // cut at the end
        {"\xD0" "x", fffd + "x"},                           // cut in the middle
        {"\xFF\xFE", fffd + fffd},
    };
    for (const auto& c : cases) EXPECT_EQ(valid_utf8(c.bytes), c.text) << c.text;
}

TEST(MessageText, ExcerptsAreCutByCharacters) {
    EXPECT_EQ(file_excerpt(std::string(80, 'x')), std::string(80, 'x'));
    EXPECT_EQ(file_excerpt(std::string(81, 'x')), std::string(80, 'x') + "…");
    std::string cyrillic;
    for (int i = 0; i < 100; ++i) cyrillic += "Б";
    std::string expected;
    for (int i = 0; i < 80; ++i) expected += "Б";
    EXPECT_EQ(file_excerpt(cyrillic), expected + "…");
    EXPECT_EQ(file_excerpt("a\tb\r\n\x7F\xC0"), "a?b???" + fffd);

    EXPECT_EQ(with_full_stop("строка 7"), "строка 7.");
    EXPECT_EQ(with_full_stop("1e-6)."), "1e-6).");
}

std::string repeated(std::string_view piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

// A path of thousands of characters becomes about 200: the start of its
// folders, "…", their end and the whole file name.
TEST(MessageText, LongPathsAreShortenedInTheMiddleKeepingTheFileName) {
    const std::string folders = "/home/инженер/" + repeated("Папка проекта/", 280);  // 3.9 KB
    const std::string path = folders + "Балка 12.json";
    const std::string shown = elided_path(path);
    EXPECT_EQ(character_count(shown), path_characters) << shown;
    EXPECT_EQ(shown.substr(0, 30), path.substr(0, 30));
    EXPECT_TRUE(shown.ends_with("/Балка 12.json")) << shown;
    EXPECT_NE(shown.find("…"), std::string::npos);
    EXPECT_EQ(valid_utf8(shown), shown);  // cut between characters only

    // Windows separators count as well.
    const std::string windows = "C:\\" + repeated("Папка\\", 100) + "Балка.json";
    EXPECT_TRUE(elided_path(windows).ends_with("\\Балка.json"));
    EXPECT_EQ(character_count(elided_path(windows)), path_characters);

    // Short paths stay; a long file name stays whole, with 40 characters of
    // its folders around the "…".
    EXPECT_EQ(elided_path("/home/u/Балка.json"), "/home/u/Балка.json");
    const std::string long_name = repeated("Б", 250) + ".json";
    EXPECT_EQ(elided_path(long_name), long_name);
    const std::string shown_long = elided_path(folders + long_name);
    EXPECT_TRUE(shown_long.ends_with("/" + long_name));
    EXPECT_EQ(character_count(shown_long), 40 + 1 + 1 + character_count(long_name));
}

TEST(MessageText, SystemErrorsInRussianWords) {
    const struct {
        std::errc error;
        const char* text;
    } cases[] = {
        {std::errc::no_such_file_or_directory, "файл или папка не существует"},
        {std::errc::permission_denied, "нет прав доступа"},
        {std::errc::is_a_directory, "по этому пути находится папка"},
        {std::errc::too_many_symbolic_link_levels, "слишком много символических ссылок"},
        {std::errc::no_space_on_device, "на диске нет места"},
        {std::errc::read_only_file_system, "диск доступен только для чтения"},
        {std::errc::file_too_large, "файл слишком большой"},
        {std::errc::not_enough_memory, "недостаточно памяти"},
        {std::errc::io_error, "ошибка ввода-вывода"},
    };
    for (const auto& c : cases) {
        const std::string text = system_error_text(std::make_error_code(c.error));
        EXPECT_TRUE(text.starts_with(c.text)) << text;
        EXPECT_TRUE(testing::speaks_russian(text)) << text;
    }
    // An input-output error while a file is read is the file's, not the disk's.
    const std::error_code io = std::make_error_code(std::errc::io_error);
    EXPECT_EQ(system_error_text(io, FileAction::reading), "файл не удаётся прочитать (ошибка ввода-вывода)");
    EXPECT_EQ(system_error_text(io), "ошибка ввода-вывода (возможно, диск неисправен или отключён)");
    EXPECT_EQ(system_error_text(std::make_error_code(std::errc::permission_denied), FileAction::reading),
              "нет прав доступа");
    // The system's own code, in the system's category too.
    EXPECT_EQ(system_error_text(std::error_code(ENOENT, std::system_category())), "файл или папка не существует");
    EXPECT_EQ(system_error_text(std::error_code(123456, std::generic_category())), "ошибка системы (код 123456)");
}

// A read that fails says that the file cannot be read; only a cause true of
// a read is named, never one that speaks of the file's name or of an
// interrupted call.
TEST(MessageText, FailedReadsSayTheFileCannotBeRead) {
    const struct {
        std::error_code error;
        const char* text;
    } cases[] = {
        {std::make_error_code(std::errc::io_error), "файл не удаётся прочитать (ошибка ввода-вывода)"},
        {std::make_error_code(std::errc::not_enough_memory), "файл не удаётся прочитать (недостаточно памяти)"},
        {std::error_code(EIO, std::system_category()), "файл не удаётся прочитать (ошибка ввода-вывода)"},
        {std::error_code(EINVAL, std::generic_category()), "файл не удаётся прочитать (код ошибки 22)"},
        {std::error_code(EAGAIN, std::generic_category()), "файл не удаётся прочитать (код ошибки 11)"},
        {std::error_code(EINTR, std::generic_category()), "файл не удаётся прочитать (код ошибки 4)"},
        {std::error_code(EBADF, std::generic_category()), "файл не удаётся прочитать (код ошибки 9)"},
    };
    for (const auto& c : cases) EXPECT_EQ(read_failure_text(c.error), c.text) << c.error.value();
    // An open refused for its name keeps the name's words.
    EXPECT_EQ(system_error_text(std::make_error_code(std::errc::invalid_argument), FileAction::reading),
              "недопустимое имя файла или пути");
}

}  // namespace
}  // namespace qv
