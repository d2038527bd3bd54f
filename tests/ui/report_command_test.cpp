#include "ui/commands/report_command.h"

#include "analysis/calculation.h"
#include "platform/ending_signals.h"
#include "platform/platform_fakes.h"
#include "platform/process_checks.h"
#include "records/records.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <limits>
#include <string>
#include <utility>

#ifndef Q_OS_WIN
#include <signal.h>
#include <unistd.h>
#endif

#include "default_projects.h"
#include "platform/qt_printers.h"

namespace qv {
namespace {

using testing::ShownBox;

// The results of the default project under both codes, computed once.
struct Calculated {
    BeamResultsSP266 results_sp266;
    StudCheckResultSP266 stud_results_sp266;
    BeamResultsSP35 results_sp35;
    StudCheckResultSP35 stud_results_sp35;

    Calculated() {
        ProjectRecords records;
        ResultsSetsSP266 sp266 = calculate_project_sp266(records);
        results_sp266 = std::move(sp266.results);
        stud_results_sp266 = std::move(sp266.stud_results);
        ResultsSetsSP35 sp35 = calculate_project_sp35(testing::default_sp35_project());
        results_sp35 = std::move(sp35.results);
        stud_results_sp35 = std::move(sp35.stud_results);
    }
    ReportResults sets() const { return {results_sp266, stud_results_sp266, results_sp35, stud_results_sp35}; }
};

const Calculated& calculated() {
    static const Calculated c;
    return c;
}

void write_file(const QString& path, const QByteArray& bytes, bool executable = false) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
    file.close();
    if (executable) file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

QByteArray read_file(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A program folder whose path holds blanks, quotes and Cyrillic letters, with
// the template and both layouts in it and a stub generator "Brevantix.exe":
// a shell script that writes its argument count and arguments to argv.txt
// and then does what `script` says ($1 is the document's path).
class ReportCommand : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Программы 'Quorvel' \"2.3\"")));
        folder = root.filePath(QStringLiteral("Программы 'Quorvel' \"2.3\"")) + QLatin1Char('/');
        files = report_files(folder, code_sp266);
        write_file(files.template_document, "template");
        write_file(folder + QStringLiteral("quorvel_SP266_layout.json"), "{}");
        write_file(folder + QStringLiteral("quorvel_SP35_layout.json"), "{}");
    }

    void install_generator(const QByteArray& script) {
        write_file(files.generator,
                   "#!/bin/sh\n"
                   "{ echo \"$#\"; printf '%s\\n' \"$@\"; } > \"$(dirname \"$0\")/argv.txt\"\n" +
                       script + "\n",
                   true);
    }

    ReportOutcome report(int code = code_sp266, bool current = true) {
        return make_report(code, current, calculated().sets(), folder);
    }

    QStringList arguments_received() const {
        QStringList lines = QString::fromUtf8(read_file(folder + QStringLiteral("argv.txt"))).split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }

    QTemporaryDir root;
    QString folder;
    ReportFiles files;
    testing::RecordingMessageBoxes boxes;
    testing::RecordingShell shell;
};

TEST_F(ReportCommand, FilesLieInTheProgramsFolder) {
    const ReportFiles sp35 = report_files(QStringLiteral("/opt/q/"), code_sp35);
    EXPECT_EQ(sp35.generator, QStringLiteral("/opt/q/Brevantix.exe"));
    EXPECT_EQ(sp35.document, QStringLiteral("/opt/q/QuorvelReport.docx"));
    EXPECT_EQ(sp35.template_document, QStringLiteral("/opt/q/QuorvelReportTemplate.docx"));
    EXPECT_EQ(sp35.values, QStringLiteral("/opt/q/quorvel_values.json"));
    EXPECT_EQ(sp35.layout, QStringLiteral("/opt/q/quorvel_SP35_layout.json"));
    EXPECT_EQ(report_files(QStringLiteral("/opt/q/"), code_sp266).layout, QStringLiteral("/opt/q/quorvel_SP266_layout.json"));
}

#ifndef Q_OS_WIN
// The generator gets exactly the four paths, each one argument, however
// strange the folder's name; the document it wrote is opened.
TEST_F(ReportCommand, GeneratorReceivesTheFourPathsAndItsDocumentIsOpened) {
    for (const int code : {code_sp266, code_sp35}) {
        const ReportFiles f = report_files(folder, code);
        write_file(f.document, "previous report");
        install_generator("printf 'docx' > \"$1\"");
        shell.opened_files.clear();
        EXPECT_EQ(report(code), ReportOutcome::opened);
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(arguments_received(), (QStringList{QStringLiteral("4"), f.document, f.template_document, f.values,
                                                     f.layout}));
        EXPECT_EQ(read_file(f.document), "docx");
        EXPECT_EQ(shell.opened_files, QStringList{f.document});
        // The values file of the code: SP266 has the rigid-plastic groups.
        EXPECT_EQ(read_file(f.values).contains("\"rigid_pl_sect\""), code == code_sp266);
    }
}

// A generator that does not do its work: the message says what happened and
// names the file, nothing is opened, and no document is left behind, neither
// an earlier one, nor the part the generator began, nor one that a process it
// started writes later: that process is ended with the generator.
TEST_F(ReportCommand, GeneratorFailuresAreSaidAndLeaveNoDocument) {
    const QString generator = "«" + files.generator + "»";
    const QString document = "«" + files.document + "»";
    // Writes the document once more a few seconds later, unless it is ended.
    const QByteArray late_writer =
        "(sleep 5; printf 'late' > \"$1\") & echo $! > \"$(dirname \"$0\")/child.pid\"\n";
    const struct {
        const char* what;
        QByteArray script;  // after the first line "#!/bin/sh"; empty: no such line either
        QFileDevice::Permissions permissions;
        QString message;
    } cases[] = {
        {"exit 1 after a partial write", late_writer + "printf 'PK half' > \"$1\"; exit 1", {},
         "Программа формирования отчёта " + generator + " завершилась с ошибкой (код 1). Отчёт не сформирован."},
        {"killed by a signal", late_writer + "printf 'PK half' > \"$1\"; kill -KILL $$", {},
         "Программа формирования отчёта " + generator +
             " завершилась аварийно: процесс завершён сигналом 9 (принудительное завершение). Отчёт не сформирован."},
        {"exit 0, empty document", late_writer + ": > \"$1\"", {},
         "Программа формирования отчёта " + generator + " завершилась, но документ " + document +
             " пуст (0 байт). Отчёт не сформирован."},
        {"exit 0, no document", late_writer + "exit 0", {},
         "Программа формирования отчёта " + generator + " завершилась, но не создала документ " + document + "."},
        {"not executable", "exit 0", QFileDevice::ReadOwner | QFileDevice::WriteOwner,
         "Не удалось запустить программу формирования отчёта " + generator +
             ": нет прав на запуск этого файла. Отчёт не сформирован."},
        {"not a program", "", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner,
         "Не удалось запустить программу формирования отчёта " + generator +
             ": файл не является исполняемой программой. Отчёт не сформирован."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.shown.clear();
        QFile::remove(folder + QStringLiteral("child.pid"));
        write_file(files.document, "previous report");
        if (c.script.isEmpty()) {
            write_file(files.generator, "text that is no program\n");
        } else {
            install_generator(c.script);
        }
        if (c.permissions) QFile::setPermissions(files.generator, c.permissions);
        EXPECT_EQ(report(), ReportOutcome::refused);
        EXPECT_EQ(boxes.shown,
                  (std::vector<ShownBox>{{ShownBox::Kind::error, c.message, QStringLiteral("Вывод отчёта")}}));
        EXPECT_TRUE(shell.opened_files.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(files.document));
        if (const qint64 child = testing::process_id_in(folder + QStringLiteral("child.pid")); child != 0) {
            EXPECT_TRUE(testing::process_ended_soon(child));
        }
    }
}

// "Отмена" ends the generator and what it started; the part of the document
// it wrote is removed and nothing writes it again.
TEST_F(ReportCommand, CancelEndsTheGeneratorAndItsChildrenAndLeavesNoDocument) {
    install_generator("printf 'half' > \"$1\"\n"
                      "(sleep 5; printf 'late' > \"$1\") & echo $! > \"$(dirname \"$0\")/child.pid\"\n"
                      "exec sleep 30");
    const QString child_pid = folder + QStringLiteral("child.pid");
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, child_pid]() {
        auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (!progress || !progress->isVisible() || QFileInfo(child_pid).size() == 0) return;
        timer->stop();
        timer->deleteLater();
        progress->findChild<QPushButton*>()->click();
    });
    timer->start(10);
    EXPECT_EQ(report(), ReportOutcome::cancelled);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(shell.opened_files.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(files.document));
    EXPECT_TRUE(testing::process_ended_soon(testing::process_id_in(child_pid)));
}

// Refusals before the generator starts: the message names what is missing,
// nothing is started or opened, and the previous values file is untouched.
TEST_F(ReportCommand, RefusalsBeforeTheStartStartNothing) {
    testing::RecordingProcessRunner runner;
    const Calculated& c = calculated();
    const BeamResultsSP266 empty_266;
    const StudCheckResultSP266 empty_studs_266;
    const BeamResultsSP35 empty_35;
    const StudCheckResultSP35 empty_studs_35;
    const QString no_results_266 = QStringLiteral("Нет результатов расчёта по СП 266.1325800.2016");
    const QString layout_35 = folder + QStringLiteral("quorvel_SP35_layout.json");

    const struct {
        const char* what;
        ReportResults sets;
        int code;
        bool current;
        QString missing;  // a file removed before the command
        ShownBox::Kind kind;
        QString text_part;
    } cases[] = {
        {"never calculated", {empty_266, empty_studs_266, empty_35, empty_studs_35}, code_sp266, true, {},
         ShownBox::Kind::warning, no_results_266},
        {"no stud results", {c.results_sp266, empty_studs_266, c.results_sp35, c.stud_results_sp35}, code_sp266, true,
         {}, ShownBox::Kind::warning, no_results_266},
        {"SP35 not calculated", {c.results_sp266, c.stud_results_sp266, empty_35, empty_studs_35}, code_sp35, true, {},
         ShownBox::Kind::warning, QStringLiteral("Нет результатов расчёта по СП 35.13330.2011")},
        {"display cleared", c.sets(), code_sp266, false, {}, ShownBox::Kind::warning, no_results_266},
        {"unknown code", c.sets(), 7, true, {}, ShownBox::Kind::error, QStringLiteral("(код 7)")},
        {"generator missing", c.sets(), code_sp266, true, files.generator, ShownBox::Kind::error,
         "Не найдена программа формирования отчёта «" + files.generator + "»"},
        {"template missing", c.sets(), code_sp266, true, files.template_document, ShownBox::Kind::error,
         "Не найден шаблон отчёта «" + files.template_document + "»"},
        {"layout missing", c.sets(), code_sp35, true, layout_35, ShownBox::Kind::error,
         "Не найден файл макета отчёта «" + layout_35 + "»"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        install_generator("");
        write_file(files.values, "previous values");
        if (!k.missing.isEmpty()) QFile::remove(k.missing);
        boxes.shown.clear();
        EXPECT_EQ(make_report(k.code, k.current, k.sets, folder), ReportOutcome::refused);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, k.kind);
        EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("Вывод отчёта"));
        EXPECT_TRUE(boxes.shown[0].text.contains(k.text_part)) << boxes.shown[0].text.toStdString();
        EXPECT_TRUE(runner.runs.empty());
        EXPECT_TRUE(shell.opened_files.isEmpty());
        EXPECT_EQ(read_file(files.values), "previous values");
        SetUp();  // puts back what the case removed
    }
}

// A folder in the place of a file the command needs or writes is said as a
// folder (not as a missing file, nor with a system's English words) and is
// left as it is; nothing is started.
TEST_F(ReportCommand, FoldersInTheFilesPlacesAreSaidAsFolders) {
    testing::RecordingProcessRunner runner;
    const QString layout_35 = folder + QStringLiteral("quorvel_SP35_layout.json");
    const QString again = QStringLiteral("\n\nУдалите или переименуйте эту папку и повторите вывод отчёта.");
    const struct {
        QString path;
        int code;
        QString message;
    } cases[] = {
        {files.generator, code_sp266,
         "На месте программы формирования отчёта «" + files.generator +
             "» находится папка, а не файл программы.\n\nУдалите или переименуйте эту папку, поместите на её место "
             "программу и повторите вывод отчёта."},
        {files.template_document, code_sp266,
         "На месте шаблона отчёта «" + files.template_document +
             "» находится папка, а не файл шаблона.\n\nУдалите или переименуйте эту папку, поместите на её место "
             "шаблон и повторите вывод отчёта."},
        {layout_35, code_sp35,
         "На месте файла макета отчёта «" + layout_35 +
             "» находится папка, а не файл макета.\n\nУдалите или переименуйте эту папку, поместите на её место "
             "файл макета и повторите вывод отчёта."},
        {files.document, code_sp266,
         "На месте файла «" + files.document + "», который вывод отчёта записывает заново, находится папка, а не файл." +
             again},
        {files.values, code_sp266,
         "На месте файла «" + files.values + "», который вывод отчёта записывает заново, находится папка, а не файл." +
             again},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        install_generator("");
        QFile::remove(c.path);
        ASSERT_TRUE(QDir(folder).mkpath(c.path + QStringLiteral("/inside")));
        boxes.shown.clear();
        EXPECT_EQ(report(c.code), ReportOutcome::refused);
        EXPECT_EQ(boxes.shown,
                  (std::vector<ShownBox>{{ShownBox::Kind::error, c.message, QStringLiteral("Вывод отчёта")}}));
        EXPECT_TRUE(QFileInfo(c.path + QStringLiteral("/inside")).isDir());
        ASSERT_TRUE(QDir(c.path).removeRecursively());
        SetUp();  // puts back the file the folder replaced
    }
    EXPECT_TRUE(runner.runs.empty());
    EXPECT_TRUE(shell.opened_files.isEmpty());
}

// A folder that the generator makes in the document's place is no document:
// the message says that a folder stands there, and the folder stays.
TEST_F(ReportCommand, AFolderTheGeneratorMadeInTheDocumentsPlaceIsSaidAndKept) {
    const QString generator = "«" + files.generator + "»";
    const QString document = "«" + files.document + "»";
    const QString folder_note = "\n\nНа месте документа " + document +
                                " находится папка, а не файл: удалите или переименуйте её, прежде чем повторить вывод "
                                "отчёта.";
    const struct {
        QByteArray script;
        QString message;
    } cases[] = {
        {"mkdir \"$1\"; : > \"$1/part\"",
         "Программа формирования отчёта " + generator + " завершилась, но не создала документ " + document + "." +
             folder_note},
        {"mkdir \"$1\"; : > \"$1/part\"; exit 2",
         "Программа формирования отчёта " + generator + " завершилась с ошибкой (код 2). Отчёт не сформирован." +
             folder_note},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script.toStdString());
        install_generator(c.script);
        boxes.shown.clear();
        EXPECT_EQ(report(), ReportOutcome::refused);
        EXPECT_EQ(boxes.shown,
                  (std::vector<ShownBox>{{ShownBox::Kind::error, c.message, QStringLiteral("Вывод отчёта")}}));
        EXPECT_TRUE(QFileInfo::exists(files.document + QStringLiteral("/part")));
        ASSERT_TRUE(QDir(files.document).removeRecursively());
    }
    EXPECT_TRUE(shell.opened_files.isEmpty());
}

// A values file that cannot be written stops the command with a message
// naming the file.
TEST_F(ReportCommand, AValuesFileThatCannotBeWrittenStopsTheCommand) {
    testing::RecordingProcessRunner runner;
    install_generator("");
    // A values file the writer refuses: the sets hold a number that is not
    // finite, which no file may carry.
    const Calculated& c = calculated();
    StudCheckResultSP266 studs = c.stud_results_sp266;
    studs.row_results.front().S_Ed_r = std::numeric_limits<double>::infinity();
    boxes.shown.clear();
    EXPECT_EQ(make_report(code_sp266, true, {c.results_sp266, studs, c.results_sp35, c.stud_results_sp35}, folder),
              ReportOutcome::refused);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("Не удалось записать файл «" + files.values + "»"))
        << boxes.shown[0].text.toStdString();
    EXPECT_TRUE(runner.runs.empty());
    EXPECT_TRUE(shell.opened_files.isEmpty());
}

// What stops the removal of a file an earlier report left: on Windows a
// program may hold it open; elsewhere an open file is removed all the same,
// and a refused permission is the folder's, which the message names.
TEST(ReportCommandTexts, APreviousFileNotRemovedIsSaidForTheSystem) {
    const QString path = QStringLiteral("/opt/Программа/QuorvelReport.docx");
    const QString not_removed =
        QStringLiteral("Не удалось удалить файл «/opt/Программа/QuorvelReport.docx», оставшийся от прежнего вывода "
                       "отчёта: ");
    const QString folder_advice =
        QStringLiteral("нет прав на удаление файлов в папке «/opt/Программа».\n\nРазрешите запись в эту папку и "
                       "повторите вывод отчёта.");
    const struct {
        std::errc error;
        bool windows;
        QString text;
    } cases[] = {
        {std::errc::permission_denied, false, not_removed + folder_advice},
        {std::errc::operation_not_permitted, false, not_removed + folder_advice},
        {std::errc::read_only_file_system, false,
         not_removed + QStringLiteral("диск доступен только для чтения.\n\nУдалите этот файл сами и повторите "
                                      "вывод отчёта.")},
        {std::errc::permission_denied, true,
         not_removed + QStringLiteral("нет прав доступа.\n\nВозможно, он открыт в другой программе. Закройте его и "
                                      "повторите вывод отчёта.")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(previous_file_not_removed_text(path, std::make_error_code(c.error), c.windows), c.text)
            << static_cast<int>(c.error) << (c.windows ? " on Windows" : "");
    }
}

// A report file that cannot be created is said as its writer says it, but a
// refused permission outside Windows is the folder's, named with the advice
// of a file that could not be removed.
TEST(ReportCommandTexts, AFileNotWrittenIsSaidForTheSystem) {
    const QString path = QStringLiteral("/opt/Программа/quorvel_values.json");
    const QString writer_text =
        QStringLiteral("Не удалось записать файл «/opt/Программа/quorvel_values.json»: нет прав доступа.");
    const QString folder_advice =
        QStringLiteral("Не удалось записать файл «/opt/Программа/quorvel_values.json»: нет прав на создание файлов в "
                       "папке «/opt/Программа».\n\nРазрешите запись в эту папку и повторите вывод отчёта.");
    const QString full_disk =
        QStringLiteral("Не удалось записать файл «/opt/Программа/quorvel_values.json»: на диске нет места.");
    const struct {
        std::error_code error;
        QString writer_text;
        bool windows;
        QString text;
    } cases[] = {
        {std::make_error_code(std::errc::permission_denied), writer_text, false, folder_advice},
        {std::make_error_code(std::errc::operation_not_permitted), writer_text, false, folder_advice},
        {std::make_error_code(std::errc::no_space_on_device), full_disk, false, full_disk},
        {std::error_code(), writer_text, false, writer_text},
        {std::make_error_code(std::errc::permission_denied), writer_text, true, writer_text},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(report_file_not_written_text(path, c.error, c.writer_text, c.windows), c.text)
            << c.error.message() << (c.windows ? " on Windows" : "");
    }
}

// A folder that allows no writing stops the command before anything is
// started, naming the folder and what to do: at a document an earlier report
// left there, which cannot be removed, or else at the values file, which
// cannot be created.
TEST_F(ReportCommand, AFolderWithoutWritePermissionIsNamedWithWhatToDo) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    QString folder_path = folder;
    folder_path.chop(1);
    const QString advice = "».\n\nРазрешите запись в эту папку и повторите вывод отчёта.";
    const struct {
        const char* what;
        bool earlier_document;
        QString text;
    } cases[] = {
        {"a document of an earlier report", true,
         "Не удалось удалить файл «" + files.document +
             "», оставшийся от прежнего вывода отчёта: нет прав на удаление файлов в папке «" + folder_path + advice},
        {"nothing of an earlier report", false,
         "Не удалось записать файл «" + files.values + "»: нет прав на создание файлов в папке «" + folder_path +
             advice},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::RecordingProcessRunner runner;
        install_generator("");
        if (c.earlier_document) write_file(files.document, "old report");
        const QFile::Permissions permissions = QFile::permissions(folder);
        ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        boxes.shown.clear();
        const ReportOutcome outcome = report();
        QFile::setPermissions(folder, permissions);
        EXPECT_EQ(outcome, ReportOutcome::refused);
        EXPECT_EQ(boxes.shown, (std::vector<ShownBox>{{ShownBox::Kind::error, c.text, QStringLiteral("Вывод отчёта")}}));
        if (c.earlier_document) {
            EXPECT_EQ(read_file(files.document), "old report");
            QFile::remove(files.document);
        }
        EXPECT_FALSE(QFileInfo::exists(files.values));
        EXPECT_TRUE(runner.runs.empty());
    }
}

// A signal that ends the program while the generator runs (the program's own
// signal handling, installed here as main() installs it): the report's event
// loop is left, the generator and what it started are ended, the part of the
// document it wrote is removed, and nothing is asked or opened.
class ReportEndingSignal : public ReportCommand, public ::testing::WithParamInterface<int> {};

TEST_P(ReportEndingSignal, EndsTheGeneratorAndLeavesNoDocument) {
    const int number = GetParam();
    install_generator("printf 'PK half' > \"$1\"\n"
                      "sleep 1000 & echo $! > \"$(dirname \"$0\")/child.pid\"\n"
                      "echo $$ > \"$(dirname \"$0\")/generator.pid\"\n"
                      "wait");
    const QString generator_pid = folder + QStringLiteral("generator.pid");
    const QString child_pid = folder + QStringLiteral("child.pid");
    // As a program started from a terminal has them (not ignored).
    struct sigaction before {};
    sigaction(number, nullptr, &before);
    std::signal(number, SIG_DFL);
    end_program_on_signals();

    // Sent once the generator has begun the document and started its child;
    // should the signal not end the run, the watchdog cancels it.
    bool sent = false;
    bool hung = false;
    QTimer trigger;
    QObject::connect(&trigger, &QTimer::timeout, [&] {
        auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (sent || !progress || !progress->isVisible() || QFileInfo(generator_pid).size() == 0) return;
        sent = true;
        ::kill(::getpid(), number);
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        hung = true;
        if (auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget())) {
            progress->findChild<QPushButton*>()->click();
        }
    });
    trigger.start(10);
    watchdog.start(20000);
    const ReportOutcome outcome = report();
    trigger.stop();
    watchdog.stop();
    const int ended_by = ending_signal();

    stop_ending_program_on_signals();
    sigaction(number, &before, nullptr);
    // Every event loop stays ended until exec() runs once more.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();

    EXPECT_TRUE(sent);
    EXPECT_FALSE(hung);
    EXPECT_EQ(ended_by, number);
    EXPECT_EQ(outcome, ReportOutcome::cancelled);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(shell.opened_files.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(files.document));
    EXPECT_TRUE(testing::process_ended_soon(testing::process_id_in(generator_pid)));
    EXPECT_TRUE(testing::process_ended_soon(testing::process_id_in(child_pid)));
}

INSTANTIATE_TEST_SUITE_P(Signals, ReportEndingSignal, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM  ? "SIGTERM"
                                                : info.param == SIGHUP ? "SIGHUP"
                                                                       : "SIGINT");
                         });

#endif

// With a fake generator: the progress dialog's texts, and a document that the
// user's application cannot open.
TEST_F(ReportCommand, ADocumentThatCannotBeOpenedIsSaid) {
    class RefusingShell final : public Shell {
    public:
        RefusingShell() : previous_(set_shell(this)) {}
        ~RefusingShell() override { set_shell(previous_); }
        bool open_file(const QString&) override { return false; }
        bool open_link(const QString&) override { return false; }

    private:
        Shell* previous_;
    } refusing;
    testing::RecordingProcessRunner runner;
    runner.on_run = [](const QString&, const QStringList& arguments) { write_file(arguments[0], "docx"); };
    install_generator("");
    EXPECT_EQ(report(), ReportOutcome::refused);
    ASSERT_EQ(runner.progress_texts.size(), 1u);
    EXPECT_EQ(runner.progress_texts[0].first, QStringLiteral("Вывод отчёта"));
    EXPECT_EQ(runner.progress_texts[0].second, QStringLiteral("Формирование отчёта программой «Brevantix.exe»…"));
    // The report exists: a warning, not an error, and the document stays.
    EXPECT_EQ(boxes.shown, (std::vector<ShownBox>{{ShownBox::Kind::warning,
                                                   "Отчёт сформирован, но открыть документ «" + files.document +
                                                       "» не удалось. Откройте его вручную.",
                                                   QStringLiteral("Вывод отчёта")}}));
    EXPECT_EQ(read_file(files.document), "docx");
}

}  // namespace
}  // namespace qv
