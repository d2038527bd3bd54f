#pragma once

#include <filesystem>

#include "records/records.h"

// Choosing the project format by the path: an extension of exactly ".json"
// (letter case counts, so ".JSON" is not one) is the JSON project file, any
// other extension, or none, the text project file.

namespace qv {

enum class ProjectFormat { json, text };

// The extension is the file name's text from its last '.', the dot included
// (so a file named ".json" has it, and a folder's dots do not count).
ProjectFormat project_format_for(const std::filesystem::path& path);

// write_project_json / write_project_text, as the path selects.
void write_project_file(const std::filesystem::path& path, const ProjectRecords& records);
// read_project_json / read_project_text, as the path selects; all or nothing.
void read_project_file(const std::filesystem::path& path, ProjectRecords& records);

}  // namespace qv
