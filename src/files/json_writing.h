#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

// How the program writes its JSON files (the project file and the report
// values file): keys in insertion order, an indent of four blanks, lines
// ending in CR LF, no byte-order mark, no line end after the closing brace,
// text as raw UTF-8 (no \u escapes), doubles in the library's shortest form
// that reads back to the same value (17885.0, 2.5e-06).

namespace qv {

// The document's text in that form. Throws ProjectFileError when a string in
// it is not valid UTF-8.
std::string json_document_text(const nlohmann::ordered_json& document);

// Writes the document's text through write_file_replacing; throws
// ProjectFileError naming the path on any failure.
void write_json_file(const std::filesystem::path& path, const nlohmann::ordered_json& document);

}  // namespace qv
