#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole-file reading and safe replacing writes, shared by every file the
// program keeps (the project files and the report values file).

namespace qv {

// The path as UTF-8 text, for messages (bytes that are not UTF-8 replaced).
std::string path_text(const std::filesystem::path& path);

// The whole content of a file, byte for byte. Throws ProjectFileError
// ("Не удалось открыть файл «…»: <reason>") when it cannot be read.
std::string read_whole_file(const std::filesystem::path& path);

// Writes `bytes` to a new temporary file in the target's folder (a short name
// of its own, ".qv-<12 hex digits>.tmp") and, once it is complete and closed,
// renames it over the target, so the target is either the
// old file or the whole new one. An existing target's permissions are kept. On
// any failure the temporary file is removed, the target stays as it was, and
// ProjectFileError ("Не удалось записать файл «…»: <reason>") is thrown.
void write_file_replacing(const std::filesystem::path& target, std::string_view bytes);

}  // namespace qv
