/*
 * Builds the open and save dialog requests for project files and hands saving to the project-file
 * writer, after turning the Qt path into a filesystem path.
 */
#include "ui/commands/project_file_commands.h"

#include "files/project_file.h"
#include "platform/file_paths.h"

#include <QFileInfo>

namespace qv {

FileDialogRequest project_open_dialog(QWidget* parent, const QString& directory) {
    FileDialogRequest request;
    request.caption = QStringLiteral("Открыть");
    request.directory = directory;
    request.filter = QStringLiteral("Файлы проектов (*.json)|*.json|Файлы проектов (*.qvrl)|*.qvrl|Все файлы |*.*");
    request.parent = parent;
    return request;
}

// `start` becomes the dialog's directory and may name a file to offer.
FileDialogRequest project_save_dialog(QWidget* parent, const QString& start) {
    FileDialogRequest request;
    request.caption = QStringLiteral("Сохранить как");
    request.directory = start;
    request.filter = QStringLiteral("Файлы проектов (*.json)|*.json|Файл проекта (*.qvrl)|*.qvrl|Все файлы |*.*");
    request.default_suffix = QStringLiteral("qvrk");
    request.parent = parent;
    return request;
}

// Keeps only the last path component, so "/a/b/p.json" gives "p.json".
QString project_file_name(const QString& path) { return QFileInfo(path).fileName(); }

void save_project_file(const QString& path, const ProjectRecords& records) {
    write_project_file(to_filesystem_path(path), records);
}

}  // namespace qv
