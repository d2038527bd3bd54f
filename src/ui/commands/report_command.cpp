#include "ui/commands/report_command.h"

#include "files/message_text.h"
#include "files/project_file_error.h"
#include "files/report_values.h"
#include "platform/file_paths.h"
#include "platform/message_boxes.h"
#include "platform/processes.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace qv {
namespace {

const QString command_caption = QStringLiteral("Вывод отчёта");

#ifdef Q_OS_WIN
constexpr bool on_windows = true;
#else
constexpr bool on_windows = false;
#endif

// A path in a message, a long one shortened in the middle (elided_path).
QString quoted(const QString& path) {
    return QStringLiteral("«") + QString::fromStdString(elided_path(QDir::toNativeSeparators(path).toStdString())) +
           QStringLiteral("»");
}

ReportOutcome refuse(const QString& text) {
    message_boxes().show_error(text, command_caption);
    return ReportOutcome::refused;
}

bool has_results(int code, const ReportResults& r) {
    return code == code_sp266 ? has_report_results(r.results_sp266, r.stud_results_sp266)
                              : has_report_results(r.results_sp35, r.stud_results_sp35);
}

// A folder in a file's place (a link to one is only a link).
bool folder_at(const QString& path) {
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

// The generator, the template and the layout are outside files; the first one
// missing is named, and so is a folder that stands in the place of one.
bool outside_files_present(const ReportFiles& files) {
    const struct {
        const QString& path;
        QString missing;
        QString folder;
    } outside[] = {
        {files.generator,
         QStringLiteral("Не найдена программа формирования отчёта %1.\n\nПоместите её в папку программы и повторите "
                        "вывод отчёта."),
         QStringLiteral("На месте программы формирования отчёта %1 находится папка, а не файл программы.\n\nУдалите "
                        "или переименуйте эту папку, поместите на её место программу и повторите вывод отчёта.")},
        {files.template_document,
         QStringLiteral("Не найден шаблон отчёта %1.\n\nПоместите его в папку программы и повторите вывод отчёта."),
         QStringLiteral("На месте шаблона отчёта %1 находится папка, а не файл шаблона.\n\nУдалите или "
                        "переименуйте эту папку, поместите на её место шаблон и повторите вывод отчёта.")},
        {files.layout,
         QStringLiteral("Не найден файл макета отчёта %1.\n\nПоместите его в папку программы и повторите вывод "
                        "отчёта."),
         QStringLiteral("На месте файла макета отчёта %1 находится папка, а не файл макета.\n\nУдалите или "
                        "переименуйте эту папку, поместите на её место файл макета и повторите вывод отчёта.")},
    };
    for (const auto& file : outside) {
        const QFileInfo info(file.path);
        if (info.isFile()) continue;
        refuse((info.isDir() ? file.folder : file.missing).arg(quoted(file.path)));
        return false;
    }
    return true;
}

// Removes what an earlier report left, so that a document found after the
// generator has run is its work of this run. A folder in the file's place is
// not removed: the user is asked to see to it.
bool previous_file_removed(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return true;
    if (folder_at(path)) {
        refuse(QStringLiteral("На месте файла %1, который вывод отчёта записывает заново, находится папка, а не "
                              "файл.\n\nУдалите или переименуйте эту папку и повторите вывод отчёта.")
                   .arg(quoted(path)));
        return false;
    }
    std::error_code error;
    if (std::filesystem::remove(to_filesystem_path(path), error) || !error) return true;
    refuse(previous_file_not_removed_text(path, error, on_windows));
    return false;
}

bool values_written(int code, const ReportResults& results, const QString& path) {
    try {
        if (code == code_sp266) {
            write_report_values_sp266(to_filesystem_path(path), results.results_sp266, results.stud_results_sp266);
        } else {
            write_report_values_sp35(to_filesystem_path(path), results.results_sp35, results.stud_results_sp35);
        }
        return true;
    } catch (const ProjectFileError& e) {
        refuse(report_file_not_written_text(path, e.reason(), QString::fromUtf8(e.what()), on_windows));
        return false;
    }
}

// Why the generator's run gave no report, in a message naming the file;
// empty when it wrote a document.
QString generator_failure(const ProcessRun& run, const ReportFiles& files) {
    const QString generator = quoted(files.generator);
    switch (run.status) {
    case ProcessRun::Status::not_started:
        return QStringLiteral("Не удалось запустить программу формирования отчёта %1: %2. Отчёт не сформирован.")
            .arg(generator, run.error_text);
    case ProcessRun::Status::crashed:
        return QStringLiteral("Программа формирования отчёта %1 завершилась аварийно: %2. Отчёт не сформирован.")
            .arg(generator, run.error_text);
    case ProcessRun::Status::cancelled:
    case ProcessRun::Status::finished:
        break;
    }
    if (run.exit_code != 0) {
        return QStringLiteral("Программа формирования отчёта %1 завершилась с ошибкой (код %2). Отчёт не "
                              "сформирован.")
            .arg(generator)
            .arg(run.exit_code);
    }
    const QFileInfo document(files.document);
    if (!document.isFile()) {
        return QStringLiteral("Программа формирования отчёта %1 завершилась, но не создала документ %2.")
            .arg(generator, quoted(files.document));
    }
    if (document.size() == 0) {
        return QStringLiteral("Программа формирования отчёта %1 завершилась, но документ %2 пуст (0 байт). Отчёт не "
                              "сформирован.")
            .arg(generator, quoted(files.document));
    }
    return QString();
}

bool permission_refused(const std::error_code& error) {
    return error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
}

// The end of a message about a file the report could not remove or create
// for want of permission in its folder: `action` is what is not allowed.
QString folder_permission_advice(const QString& action, const QString& path) {
    return QStringLiteral("нет прав на %1 файлов в папке %2.\n\nРазрешите запись в эту папку и повторите вывод "
                          "отчёта.")
        .arg(action, quoted(QFileInfo(path).absolutePath()));
}

// Removes what a generator that failed or was stopped may have begun, so
// that no part of a document is taken for a report; false when it is still
// there. A folder in the document's place is no document and stays.
bool unfinished_document_removed(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return true;
    if (folder_at(path)) return true;
    std::error_code error;
    return std::filesystem::remove(to_filesystem_path(path), error) || !error;
}

}  // namespace

QString previous_file_not_removed_text(const QString& path, const std::error_code& error, bool windows) {
    const QString not_removed = QStringLiteral("Не удалось удалить файл %1, оставшийся от прежнего вывода отчёта: ");
    if (windows) {
        return (not_removed + QStringLiteral("%2.\n\nВозможно, он открыт в другой программе. Закройте его и "
                                             "повторите вывод отчёта."))
            .arg(quoted(path), QString::fromStdString(system_error_text(error)));
    }
    if (permission_refused(error)) {
        return not_removed.arg(quoted(path)) + folder_permission_advice(QStringLiteral("удаление"), path);
    }
    return (not_removed + QStringLiteral("%2.\n\nУдалите этот файл сами и повторите вывод отчёта."))
        .arg(quoted(path), QString::fromStdString(system_error_text(error)));
}

QString report_file_not_written_text(const QString& path, const std::error_code& error, const QString& writer_text,
                                     bool windows) {
    if (windows || !permission_refused(error)) return writer_text;
    return QStringLiteral("Не удалось записать файл %1: ").arg(quoted(path)) +
           folder_permission_advice(QStringLiteral("создание"), path);
}

ReportFiles report_files(const QString& folder, int code) {
    ReportFiles files;
    files.generator = folder + QStringLiteral("Brevantix.exe");
    files.document = folder + QStringLiteral("QuorvelReport.docx");
    files.template_document = folder + QStringLiteral("QuorvelReportTemplate.docx");
    files.values = folder + QStringLiteral("quorvel_values.json");
    if (code == code_sp266) files.layout = folder + QStringLiteral("quorvel_SP266_layout.json");
    if (code == code_sp35) files.layout = folder + QStringLiteral("quorvel_SP35_layout.json");
    return files;
}

ReportOutcome make_report(int code, bool results_shown, const ReportResults& results, const QString& folder) {
    if (code != code_sp266 && code != code_sp35) {
        return refuse(QStringLiteral("В проекте не выбран свод правил (код %1). Выберите свод правил, выполните "
                                     "расчёт и повторите вывод отчёта.")
                          .arg(code));
    }
    if (!results_shown || !has_results(code, results)) {
        const QString code_name = code == code_sp266 ? QStringLiteral("СП 266.1325800.2016")
                                                     : QStringLiteral("СП 35.13330.2011");
        message_boxes().show_warning(
            QStringLiteral("Нет результатов расчёта по %1 для исходных данных на экране.\n\nВыполните расчёт "
                           "(кнопка «Расчёт»), затем повторите вывод отчёта.")
                .arg(code_name),
            command_caption);
        return ReportOutcome::refused;
    }

    const ReportFiles files = report_files(folder, code);
    if (!outside_files_present(files)) return ReportOutcome::refused;
    if (!previous_file_removed(files.document) || !previous_file_removed(files.values)) {
        return ReportOutcome::refused;
    }
    if (!values_written(code, results, files.values)) return ReportOutcome::refused;

    const ProcessRun run = process_runner().run_with_progress(
        files.generator, {files.document, files.template_document, files.values, files.layout}, command_caption,
        QStringLiteral("Формирование отчёта программой «Brevantix.exe»…"));
    // The generator and whatever it started have ended here (the runner ends
    // them together), so nothing writes the document after this.
    if (run.status == ProcessRun::Status::cancelled) {
        unfinished_document_removed(files.document);
        return ReportOutcome::cancelled;
    }
    if (const QString failure = generator_failure(run, files); !failure.isEmpty()) {
        // A folder that the generator made in the document's place is no
        // unfinished document: it stays, and the message says so.
        if (folder_at(files.document)) {
            return refuse(failure + QStringLiteral("\n\nНа месте документа %1 находится папка, а не файл: удалите "
                                                   "или переименуйте её, прежде чем повторить вывод отчёта.")
                                        .arg(quoted(files.document)));
        }
        if (!unfinished_document_removed(files.document)) {
            return refuse(failure + QStringLiteral("\n\nНезавершённый документ %1 удалить не удалось: удалите его "
                                                   "вручную.")
                                        .arg(quoted(files.document)));
        }
        return refuse(failure);
    }

    if (!shell().open_file(files.document)) {
        // The report exists: a warning, not an error.
        message_boxes().show_warning(QStringLiteral("Отчёт сформирован, но открыть документ %1 не удалось. Откройте "
                                                    "его вручную.")
                                         .arg(quoted(files.document)),
                                     command_caption);
        return ReportOutcome::refused;
    }
    return ReportOutcome::opened;
}

}  // namespace qv
