#pragma once

#include <clocale>
#include <locale>
#include <string>

// The process's locales, which Qt sets from the user's settings and which no
// number text of the program may follow: a test that changes them holds a
// LocaleRestorer, and use_comma_numeric_locale sets one with a decimal comma.

namespace qv::testing {

// Puts the C++ global locale and the C library's LC_NUMERIC back as they
// were, however the test ends.
class LocaleRestorer {
public:
    LocaleRestorer() : cpp_(std::locale()), c_numeric_(std::setlocale(LC_NUMERIC, nullptr)) {}
    ~LocaleRestorer() {
        std::locale::global(cpp_);
        std::setlocale(LC_NUMERIC, c_numeric_.c_str());
    }
    LocaleRestorer(const LocaleRestorer&) = delete;
    LocaleRestorer& operator=(const LocaleRestorer&) = delete;

private:
    std::locale cpp_;
    std::string c_numeric_;
};

// Sets LC_NUMERIC to an installed locale whose decimal point is a comma;
// false when none is installed.
inline bool use_comma_numeric_locale() {
    for (const char* name : {"ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8",
                             "uk_UA.UTF-8", "ru_RU", "de_DE"}) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr && std::localeconv()->decimal_point[0] == ',') return true;
    }
    return false;
}

}  // namespace qv::testing
