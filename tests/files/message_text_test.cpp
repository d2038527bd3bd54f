#include "files/message_text.h"

#include <gtest/gtest.h>

#include <string>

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

    // Only the quoted file text of a library message is cut.
    const std::string message = "[json.exception.parse_error.101] parse error: syntax error; last read: '\"" +
                                std::string(1000, 'x') + "\xC0'";
    EXPECT_EQ(json_library_message(message), "[json.exception.parse_error.101] parse error: syntax error; last read: '\"" +
                                                 std::string(79, 'x') + "…'");
    EXPECT_EQ(with_full_stop("строка 7"), "строка 7.");
    EXPECT_EQ(with_full_stop("1e-6)."), "1e-6).");
}

}  // namespace
}  // namespace qv
