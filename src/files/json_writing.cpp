#include "files/json_writing.h"

#include "files/file_io.h"
#include "files/project_file_error.h"

namespace qv {

std::string json_document_text(const nlohmann::ordered_json& document) {
    std::string text;
    try {
        text = document.dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::strict);
    } catch (const nlohmann::ordered_json::exception&) {
        // The only failure of the strict dump: a text that is not UTF-8.
        throw ProjectFileError("текст не в кодировке UTF-8");
    }
    // Line feeds only stand between tokens: inside strings they are escaped.
    std::string crlf;
    crlf.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    return crlf;
}

void write_json_file(const std::filesystem::path& path, const nlohmann::ordered_json& document) {
    std::string text;
    try {
        text = json_document_text(document);
    } catch (const ProjectFileError& e) {
        throw ProjectFileError("Не удалось записать файл «" + path_text(path) + "»: " + e.what() + ".");
    }
    write_file_replacing(path, text);
}

}  // namespace qv
