#pragma once

#include <stdexcept>
#include <string>
#include <system_error>

namespace qv {

// A file could not be read or written: it is missing, damaged, or refers to
// something the tables do not hold, or the disk refused it. what() is the
// Russian text shown to the user (UTF-8); it names the file and the reason.
// Whoever throws it has changed nothing: no record and no file on disk.
class ProjectFileError : public std::runtime_error {
public:
    explicit ProjectFileError(const std::string& message, std::error_code reason = {})
        : std::runtime_error(message), reason_(reason) {}

    // The system's reason where the system refused to create, write or name
    // a file; empty for every other failure.
    const std::error_code& reason() const noexcept { return reason_; }

private:
    std::error_code reason_;
};

}  // namespace qv
