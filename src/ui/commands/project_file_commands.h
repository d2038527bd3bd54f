#pragma once

#include <QString>

#include "platform/file_dialogs.h"
#include "records/records.h"

class QWidget;

// What the file commands need besides the main window: the open and save
// dialogs of project files and the saving of the six records.

namespace qv {

// The open dialog "Открыть": JSON projects, text projects (*.qvrl), every
// file; it starts in `directory` (empty: the dialog's own choice).
FileDialogRequest project_open_dialog(QWidget* parent, const QString& directory = QString());
// The save dialog "Сохранить как": the same filters; a typed name without an
// extension gets that of the file type chosen, ".qvrk" (a text project) under
// "Все файлы". `start` is a folder or a file to offer.
FileDialogRequest project_save_dialog(QWidget* parent, const QString& start = QString());

// The file name shown in the main window's caption.
QString project_file_name(const QString& path);

// Writes the six records to `path`: the JSON project file when its extension
// is exactly ".json", the text project file otherwise. The file is replaced
// only when complete; a failure throws ProjectFileError naming the path and
// the reason, and an existing file stays as it was.
void save_project_file(const QString& path, const ProjectRecords& records);

}  // namespace qv
