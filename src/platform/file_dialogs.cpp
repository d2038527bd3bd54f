#include "platform/file_dialogs.h"

#include "analysis/number_text.h"
#include "platform/installable.h"

#include "platform/message_boxes.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTreeView>

#include <cstddef>
#include <iterator>

namespace qv {
namespace {

// The file list's size and date columns in Russian: Qt writes them in the
// words of the system's language ("3 bytes", "120.56 KiB", "12 Dec 2026").
// Numbers keep the process's decimal separator; the columns' other texts (names,
// type descriptions) are Qt's own, already Russian.
class RussianFileDetails final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || files == nullptr || !index.isValid()) {
            return QIdentityProxyModel::data(index, role);
        }
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
        case 1:
            return files->isDir(source) ? QString() : file_size_text(files->size(source));
        case 3: {
            static const QLocale russian(QLocale::Russian, QLocale::Russia);
            return russian.toString(files->lastModified(source), QLocale::ShortFormat);
        }
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }
};

std::optional<QString> run_dialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
    const bool saving = mode == QFileDialog::AcceptSave;
    QFileDialog dialog(request.parent, request.caption, request.directory);
    // Qt's own dialog lists the files in Russian.
    dialog.setProxyModel(new RussianFileDetails(&dialog));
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

QString file_size_text(qint64 bytes) {
    if (bytes < 1024) return QString::number(bytes) + QStringLiteral(" Б");
    static const char* const units[] = {"КБ", "МБ", "ГБ", "ТБ"};
    double value = static_cast<double>(bytes) / 1024;
    std::size_t unit = 0;
    // The next unit once one decimal would show 1024.0 of this one.
    while (value >= 1023.95 && unit + 1 < std::size(units)) {
        value /= 1024;
        ++unit;
    }
    // The digits in the C locale's form, then the process's one decimal
    // separator, as every other number the program writes.
    QString number = QLocale::c().toString(value, 'f', 1);
    number.replace(QLatin1Char('.'), QString::fromStdString(decimal_separator()));
    return number + QLatin1Char(' ') + QString::fromUtf8(units[unit]);
}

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

FileDialogs& file_dialogs() { return Installable<FileDialogs, QtFileDialogs>::current(); }

FileDialogs* set_file_dialogs(FileDialogs* dialogs) { return Installable<FileDialogs, QtFileDialogs>::install(dialogs); }

}  // namespace qv
