/*
 * Picks the reader or writer for a project file by the file name's extension and passes the call
 * on unchanged, so a given path reaches the same format for both reading and writing.
 */
#include "files/project_file.h"

#include <string>

#include "files/project_json.h"
#include "files/project_text.h"

namespace qv {

ProjectFormat project_format_for(const std::filesystem::path& path) {
    const std::u8string name = path.filename().u8string();
    // rfind looks at the file name alone: "a.b.json" ends in ".json", "data.json.bak" in ".bak".
    // The compare covers the whole tail, so ".jsonx" selects the text format.
    const std::size_t dot = name.rfind(u8'.');
    if (dot != std::u8string::npos && name.compare(dot, std::u8string::npos, u8".json") == 0) {
        return ProjectFormat::json;
    }
    return ProjectFormat::text;
}

void write_project_file(const std::filesystem::path& path, const ProjectRecords& records) {
    if (project_format_for(path) == ProjectFormat::json) {
        write_project_json(path, records);
    } else {
        write_project_text(path, records);
    }
}

void read_project_file(const std::filesystem::path& path, ProjectRecords& records) {
    if (project_format_for(path) == ProjectFormat::json) {
        read_project_json(path, records);
    } else {
        read_project_text(path, records);
    }
}

}  // namespace qv
