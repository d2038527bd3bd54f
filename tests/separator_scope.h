#pragma once

#include <string>

#include "analysis/number_text.h"

// The process has one decimal separator, kept by the engine and used by every
// number text, the edit fields' included. A test that changes it holds one of
// these: the separator it found is set again when the scope ends, so no test
// sees another's.

namespace qv::testing {

class SeparatorScope {
public:
    SeparatorScope() : previous_(decimal_separator()) {}
    explicit SeparatorScope(const std::string& separator) : SeparatorScope() { set_decimal_separator(separator); }
    ~SeparatorScope() { set_decimal_separator(previous_); }
    SeparatorScope(const SeparatorScope&) = delete;
    SeparatorScope& operator=(const SeparatorScope&) = delete;

private:
    std::string previous_;
};

}  // namespace qv::testing
