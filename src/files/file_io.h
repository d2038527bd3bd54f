#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// Whole-file reading and safe replacing writes, shared by every file the
// program keeps (the project files and the report values file).

namespace qv {

// The path as UTF-8 text for messages: bytes that are not UTF-8 replaced, and
// a path longer than about 200 characters shortened in the middle of its
// folders, the file name kept whole (elided_path, message_text.h).
std::string path_text(const std::filesystem::path& path);

// The largest file read_whole_file reads. Project files take a few kilobytes;
// anything near this size is not one.
inline constexpr std::uintmax_t largest_file_read = 16u * 1024u * 1024u;

// The whole content of a regular file, byte for byte. Only a regular file is
// opened and read (a symbolic link to one counts as one): a folder, a named
// pipe, a device or a socket is refused at once, without waiting for data,
// and so is a file larger than largest_file_read, before it is read. Throws
// ProjectFileError ("Не удалось открыть файл «…»: <reason>") when the file
// cannot be read; the reason is in Russian words.
std::string read_whole_file(const std::filesystem::path& path);

// Writes `bytes` to a new temporary file in the target's folder (a short name
// of its own, ".qv-<12 hex digits>.tmp"), flushes it to the disk, closes it
// and only then renames it over the target, and on POSIX systems flushes the
// folder as well, so that even a crash or a power loss leaves the target
// either the old file or the whole new one. An existing target's permissions
// are kept. On any failure the temporary file is removed, the target stays as
// it was, and ProjectFileError ("Не удалось записать файл «…»: <reason>") is
// thrown.
void write_file_replacing(const std::filesystem::path& target, std::string_view bytes);

// For tests of an interrupted save: `hook` is called with the temporary file
// once it is complete, flushed and closed, just before it replaces the
// target (nullptr removes it). The program itself never sets one.
using ReplaceHook = void (*)(const std::filesystem::path& temporary);
void set_before_replace_hook(ReplaceHook hook);

}  // namespace qv
