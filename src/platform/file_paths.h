#pragma once

#include <QString>

#include <filesystem>

namespace qv {

// A path as the windows hold it (UTF-16) in the form the file libraries take,
// every letter kept (UTF-8 on Linux, UTF-16 on Windows).
std::filesystem::path to_filesystem_path(const QString& path);

}  // namespace qv
