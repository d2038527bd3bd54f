#include "platform/file_dialogs.h"

#include "platform/message_boxes.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QRegularExpression>
#include <QStringList>
#include <QTreeView>

namespace qv {
namespace {

FileDialogs* installed = nullptr;

std::optional<QString> run_dialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
    const bool saving = mode == QFileDialog::AcceptSave;
    QFileDialog dialog(request.parent, request.caption, request.directory);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(qt_name_filters(request.filter).split(QStringLiteral(";;"), Qt::SkipEmptyParts));
    if (saving) {
        // A name typed without an extension gets the one of the file type
        // chosen, as the system's own dialogs do; "every file" gives the
        // request's default.
        const auto suffix_for = [&request](const QString& name_filter) {
            static const QRegularExpression one_extension(QStringLiteral(R"(\(\*\.([^*?.()\s]+)\)$)"));
            const QRegularExpressionMatch match = one_extension.match(name_filter);
            return match.hasMatch() ? match.captured(1) : request.default_suffix;
        };
        dialog.setDefaultSuffix(suffix_for(dialog.selectedNameFilter()));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, suffix_for](const QString& name_filter) {
                             dialog.setDefaultSuffix(suffix_for(name_filter));
                         });
    }
    // The dialog speaks the program's language, its question included.
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Папка:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Имя файла:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Тип файлов:"));
    dialog.setLabelText(QFileDialog::Accept, saving ? QStringLiteral("Сохранить") : QStringLiteral("Открыть"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Отмена"));
    if (saving) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The file list's size, type and date columns show in full, the name
    // takes the rest.
    dialog.resize(dialog.size().expandedTo(QSize(820, 500)));
    if (auto* list = dialog.findChild<QTreeView*>()) {
        QHeaderView* header = list->header();
        header->setStretchLastSection(false);
        for (int column = 1; column < header->count(); ++column) {
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    for (;;) {
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        const QStringList files = dialog.selectedFiles();
        if (files.isEmpty()) return std::nullopt;
        const QString& file = files.first();
        if (!saving || !QFileInfo::exists(file)) return file;
        if (message_boxes().ask_yes_no(
                QStringLiteral("Файл «%1» уже существует.\nЗаменить его?").arg(QFileInfo(file).fileName()),
                request.caption)) {
            return file;
        }
        dialog.selectFile(file);  // another name, in the same place
    }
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
