#pragma once

#include <QString>

#include <optional>

class QWidget;

// Open and save dialogs behind an interface: the program shows Qt's dialogs,
// tests install a fake that answers at once.

namespace qv {

struct FileDialogRequest {
    QString caption;
    // Filter pairs in the form "label|pattern|label|pattern…", e.g.
    // "Файлы проектов (*.json)|*.json|Все файлы |*.*".
    QString filter;
    // Appended (after a dot) to a typed name without an extension while the
    // chosen file type has no single extension of its own (e.g. "*.*"); a
    // type such as "*.json" gives its own. Save only.
    QString default_suffix;
    QString directory;
    QWidget* parent = nullptr;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen existing file, or nothing when the dialog is cancelled.
    virtual std::optional<QString> open_file(const FileDialogRequest& request) = 0;
    // The chosen file name, or nothing when the dialog is cancelled. An
    // existing file is chosen only when the user has agreed to replace it
    // (asked through message_boxes(); "No" shows the dialog again).
    virtual std::optional<QString> save_file(const FileDialogRequest& request) = 0;
};

class QtFileDialogs final : public FileDialogs {
public:
    std::optional<QString> open_file(const FileDialogRequest& request) override;
    std::optional<QString> save_file(const FileDialogRequest& request) override;
};

// The "label|pattern|…" filter as Qt's name filters, joined by ";;": each
// label keeps its own text and gets the pattern in brackets unless it already
// ends with it; "*.*" becomes "*" (every file, with or without a dot).
QString qt_name_filters(const QString& filter);

// A file's size as the file dialogs show it: "812 Б", "1,5 КБ", "117,7 МБ"
// (units of 1024, one decimal, the process's decimal separator, the one
// set_decimal_separator gives the engine's number texts).
QString file_size_text(qint64 bytes);

FileDialogs& file_dialogs();
// Installs `dialogs` (not owned) and returns the one it replaces; nullptr goes
// back to Qt's dialogs.
FileDialogs* set_file_dialogs(FileDialogs* dialogs);

}  // namespace qv
