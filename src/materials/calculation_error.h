#pragma once

#include <stdexcept>
#include <string>

namespace qv {

// A calculation cannot go on: a precondition failed or an input is outside
// what the formulas allow. what() is the Russian text shown to the user (UTF-8).
class CalculationError : public std::runtime_error {
public:
    explicit CalculationError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace qv
