#pragma once

#include <stdexcept>
#include <string>

namespace qv {

// A file could not be read or written: it is missing, damaged, or refers to
// something the tables do not hold, or the disk refused it. what() is the
// Russian text shown to the user (UTF-8); it names the file and the reason.
// Whoever throws it has changed nothing: no record and no file on disk.
class ProjectFileError : public std::runtime_error {
public:
    explicit ProjectFileError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace qv
