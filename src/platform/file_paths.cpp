/*
 * Turns a Qt path into a filesystem path via UTF-16, keeping every character.
 */
#include "platform/file_paths.h"

namespace qv {

std::filesystem::path to_filesystem_path(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

}  // namespace qv
