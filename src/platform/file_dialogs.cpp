#include "platform/file_dialogs.h"

#include <QFileDialog>
#include <QStringList>

namespace qv {
namespace {

FileDialogs* installed = nullptr;

std::optional<QString> run_dialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(request.parent, request.caption, request.directory);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(qt_name_filters(request.filter).split(QStringLiteral(";;"), Qt::SkipEmptyParts));
    if (mode == QFileDialog::AcceptSave && !request.default_suffix.isEmpty()) {
        dialog.setDefaultSuffix(request.default_suffix);
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    return files.first();
}

}  // namespace

QString qt_name_filters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString label = parts[i].trimmed();
        QString pattern = parts[i + 1].trimmed();
        if (pattern == QStringLiteral("*.*")) pattern = QStringLiteral("*");
        const QString bracketed = QStringLiteral("(") + pattern + QStringLiteral(")");
        if (!label.endsWith(bracketed)) {
            if (label.endsWith(QStringLiteral("(*.*)"))) label.chop(5);
            label = (label.trimmed() + QLatin1Char(' ') + bracketed).trimmed();
        }
        filters << label;
    }
    return filters.join(QStringLiteral(";;"));
}

std::optional<QString> QtFileDialogs::open_file(const FileDialogRequest& request) {
    return run_dialog(request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtFileDialogs::save_file(const FileDialogRequest& request) {
    return run_dialog(request, QFileDialog::AcceptSave);
}

FileDialogs& file_dialogs() {
    static QtFileDialogs qt_dialogs;
    return installed ? *installed : qt_dialogs;
}

FileDialogs* set_file_dialogs(FileDialogs* dialogs) {
    FileDialogs* previous = installed;
    installed = dialogs;
    return previous;
}

}  // namespace qv
