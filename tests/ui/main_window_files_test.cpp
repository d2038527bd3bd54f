#include "main_window_fixture.h"

#include "analysis/number_text.h"
#include "files/project_file.h"
#include "files/project_json.h"
#include "files/project_text.h"
#include "files/test_folder.h"
#include "platform/processes.h"
#include "ui/dialogs/concrete_dialog.h"
#include "ui/dialogs/rebar_dialog.h"
#include "ui/dialogs/stud_dialog.h"
#include "ui/widgets/numeric_input.h"
#include "platform/qt_printers.h"

#include <QFile>
#include <QFileInfo>
#include <QMenu>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#ifndef Q_OS_WIN
#include <sys/resource.h>
#include <sys/stat.h>
#endif

// The file commands, the recent-files list and the report command of the main
// window, with fake file dialogs and an in-memory settings store.

namespace qv {
namespace {

using testing::grid_values;
using testing::ShownBox;
using testing::TestFolder;
using Kind = ShownBox::Kind;

const QString recent_section = QStringLiteral("Quorvel_v_2.1");

QString path_in(const TestFolder& folder, const char* name) {
    return QString::fromStdString((folder / name).string());
}

std::string bytes_of(const QString& path) { return testing::read_bytes(path.toStdString()); }

class MainWindowFiles : public testing::MainWindowTest {
protected:
    void open(const QString& path) {
        dialogs.open_answer = path;
        action("NOpen")->trigger();
    }
    void save_as(const QString& path) {
        dialogs.save_answer = path;
        action("NSaveAs")->trigger();
    }
    void save() { action("NSave")->trigger(); }
    void new_project() { action("NNew")->trigger(); }

    // The File menu as it is about to be shown: the captions of the visible
    // recent-file items, from the top.
    QStringList recent_menu() {
        emit find<QMenu>("NFile")->aboutToShow();
        QStringList captions;
        for (const char* name : {"mru4", "mru3", "mru2", "mru1", "mru0"}) {
            if (action(name)->isVisible()) captions << action(name)->text();
        }
        EXPECT_EQ(action("mru_separ_begin")->isVisible(), !captions.isEmpty());
        EXPECT_TRUE(action("mru_separ_end")->isVisible());
        return captions;
    }
    QStringList stored_recent_files() {
        QStringList values;
        for (int i = 1; i <= 5; ++i) values << settings.read_string(recent_section, QStringLiteral("MRU%1").arg(i));
        return values;
    }

    // A project that differs from the defaults in the main window and in an
    // unapplied dialog field, calculated.
    void change_inputs() {
        type_into("edt_span", QStringLiteral("12500"));
        find<QCheckBox>("chck_bx_end_beam")->click();
        choose("cmb_bx_number_propping_supports", 2);
        type_into("edt_live_load", QStringLiteral("6,5"));
        windows().rebar().findChild<QLineEdit*>(QStringLiteral("edt_diameter"))->setText(QStringLiteral("10"));
        calculate();
    }

    testing::FakeFileDialogs dialogs;
    TestFolder folder;
};

TEST_F(MainWindowFiles, OpenNamesTheProjectAfterItIsReadAndShown) {
    ProjectRecords records;
    records.project.span = 12000;
    records.project.code = code_sp35;
    write_project_json(folder / "Балка 1.json", records);
    start();

    const QString path = path_in(folder, "Балка 1.json");
    open(path);
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_EQ(dialogs.open_requests.size(), 1u);
    EXPECT_EQ(dialogs.open_requests[0].filter,
              QStringLiteral("Файлы проектов (*.json)|*.json|Файлы проектов (*.qvrl)|*.qvrl|Все файлы |*.*"));
    EXPECT_EQ(main().project_record().span, 12000);
    EXPECT_EQ(main().shown_code(), code_sp35);
    EXPECT_EQ(edit("edt_span")->text(), QStringLiteral("12000"));
    EXPECT_TRUE(results_displayed());
    EXPECT_EQ(main().windowTitle(), QStringLiteral("Расчет Quorvel - Балка 1.json"));
    EXPECT_EQ(main().project_path(), path);
    EXPECT_FALSE(main().is_modified());

    // A cancelled dialog changes nothing; the next dialog starts in the
    // project's folder.
    dialogs.open_answer.reset();
    action("NOpen")->trigger();
    EXPECT_EQ(dialogs.open_requests.back().directory, QString::fromStdString(folder.path().string()));
    EXPECT_EQ(main().windowTitle(), QStringLiteral("Расчет Quorvel - Балка 1.json"));
    EXPECT_FALSE(main().is_modified());
}

// The file is read, only its calculation is refused: the message comes, the
// display stays cleared, and the project is named after the file all the
// same, so that Save writes back to it.
TEST_F(MainWindowFiles, AnOpenWhoseCalculationIsRefusedStillNamesTheProject) {
    ProjectRecords flat_plate;  // too stiff a flat slab for SP35
    flat_plate.project.code = code_sp35;
    flat_plate.project.h_f_flat = 300;
    ProjectRecords low_studs;  // studs as high as the sheeting ribs
    low_studs.project.slab_type = slab_on_sheeting;
    low_studs.stud.part_index = 54;
    low_studs.stud.part_number = "SDx22x75";
    const struct {
        const char* name;
        ProjectRecords records;
        Kind kind;
    } cases[] = {{"flat.json", flat_plate, Kind::warning}, {"studs.qvrl", low_studs, Kind::message}};
    for (const auto& c : cases) write_project_file(folder / c.name, c.records);
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.shown.clear();
        dialogs.save_requests.clear();
        const QString path = path_in(folder, c.name);
        open(path);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, c.kind);
        EXPECT_EQ(main().project_record(), c.records.project);
        EXPECT_EQ(windows().stud().record().part_index, c.records.stud.part_index);
        EXPECT_FALSE(results_displayed());
        EXPECT_EQ(main().windowTitle(), QStringLiteral("Расчет Quorvel - ") + QString::fromLatin1(c.name));
        EXPECT_EQ(main().project_path(), path);
        EXPECT_FALSE(main().is_modified());

        save();
        EXPECT_TRUE(dialogs.save_requests.empty());
        ProjectRecords saved;
        read_project_file(folder / c.name, saved);
        EXPECT_EQ(saved.project, c.records.project);
        EXPECT_EQ(saved.stud.part_index, c.records.stud.part_index);
    }
}

// A file that cannot be read is said, names itself and changes nothing but
// the recent list; the extension alone chooses the reader.
TEST_F(MainWindowFiles, AFileThatCannotBeReadChangesNothing) {
    ProjectRecords records;
    records.project.span = 9000;
    write_project_text(folder / "cut.qvrl", records);
    const std::string text = testing::read_bytes(folder / "cut.qvrl");
    testing::write_bytes(folder / "cut.qvrl", text.substr(0, text.size() / 2));
    write_project_json(folder / "upper.JSON", records);  // read as a text project
    testing::write_bytes(folder / "broken.json", "{\"version\": \"2.3\", \"sections\": {");
    write_project_json(folder / "good.json", records);
    // Far larger than any project: refused before a byte is read.
    testing::write_bytes(folder / "big.qvrl", "");
    std::filesystem::resize_file(folder / "big.qvrl", 50u * 1024 * 1024);
#ifndef Q_OS_WIN
    // A named pipe without a writer: opening it must not wait for one.
    ASSERT_EQ(::mkfifo((folder / "pipe.json").c_str(), 0600), 0);
#endif
    start();
    open(path_in(folder, "good.json"));
    type_into("edt_live_load", QStringLiteral("5"));

    const struct {
        const char* name;
        QString reason;
    } cases[] = {
        {"broken.json", QStringLiteral("ошибка синтаксиса JSON: строка 1, позиция 33 (файл обрывается).")},
        {"cut.qvrl", QStringLiteral("повреждён или неполон")},
        {"upper.JSON", QStringLiteral("повреждён или неполон")},
        {"missing.json", QStringLiteral("файл не найден")},
        {"big.qvrl", QStringLiteral("файл слишком большой: 50") + QString::fromStdString(decimal_separator()) +
                         QStringLiteral("0 МБ (52 428 800 байт), а файл проекта не может быть больше 16 МБ.")},
#ifndef Q_OS_WIN
        {"pipe.json", QStringLiteral("по этому пути находится именованный канал, а не файл.")},
#endif
    };
    const ProjectRecords before = main().all_records();
    boxes.answer = MessageBoxes::Answer::no;  // the change is not saved first
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.shown.clear();
        const QString path = path_in(folder, c.name);
        open(path);
        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_EQ(boxes.shown[0].kind, Kind::question);
        EXPECT_EQ(boxes.shown[1].kind, Kind::error);
        EXPECT_EQ(boxes.shown[1].caption, QStringLiteral("Открыть"));
        EXPECT_TRUE(boxes.shown[1].text.contains(path)) << boxes.shown[1].text.toStdString();
        EXPECT_TRUE(boxes.shown[1].text.contains(c.reason)) << boxes.shown[1].text.toStdString();
        EXPECT_EQ(main().all_records(), before);
        EXPECT_EQ(edit("edt_live_load")->text(), QStringLiteral("5"));
        EXPECT_EQ(main().windowTitle(), QStringLiteral("Расчет Quorvel - good.json"));
        EXPECT_EQ(main().project_path(), path_in(folder, "good.json"));
        EXPECT_TRUE(main().is_modified());
        EXPECT_EQ(main().recent_files().entries().last(), path);
    }
}

TEST_F(MainWindowFiles, RecentFilesFollowOpenAndReachTheStoreAtExit) {
    start();
    // A fresh store gets five empty values, in one write; the menu has no
    // entries.
    EXPECT_EQ(stored_recent_files(), QStringList(5));
    EXPECT_EQ(settings.commits, 1);
    EXPECT_TRUE(recent_menu().isEmpty());

    std::vector<QString> paths;
    for (const char* name : {"a.json", "b.qvrl", "c.qvrl", "d.qvrl", "e.qvrl", "f.qvrl"}) {
        write_project_text(folder / name, ProjectRecords{});
        paths.push_back(path_in(folder, name));
    }
    write_project_json(folder / "a.json", ProjectRecords{});
    const QString a = paths[0];
    const QString b = paths[1];
    open(a);
    open(b);
    open(a);
    open(a);  // twice in a row: once
    EXPECT_EQ(main().recent_files().entries(), (QStringList{{}, {}, a, b, a}));
    EXPECT_EQ(recent_menu(), (QStringList{a, b, a}));

    // Save adds nothing.
    save_as(path_in(folder, "saved.json"));
    EXPECT_EQ(main().recent_files().entries(), (QStringList{{}, {}, a, b, a}));

    for (const QString& path : paths) open(path);
    const QStringList last_five{paths[1], paths[2], paths[3], paths[4], paths[5]};
    EXPECT_EQ(main().recent_files().entries(), last_five);
    EXPECT_EQ(recent_menu(), (QStringList{paths[5], paths[4], paths[3], paths[2], paths[1]}));
    EXPECT_TRUE(boxes.shown.empty());

    // Written when the main window goes, oldest as MRU1, in one write; read
    // at the next start.
    EXPECT_EQ(stored_recent_files(), QStringList(5));
    EXPECT_EQ(settings.commits, 1);
    stop();
    EXPECT_EQ(stored_recent_files(), last_five);
    EXPECT_EQ(settings.commits, 2);
    start();
    EXPECT_EQ(recent_menu(), (QStringList{paths[5], paths[4], paths[3], paths[2], paths[1]}));
}

// A recent entry is read like Open, but the project stays untitled and the
// list as it is; an entry whose file is gone says so and changes nothing.
TEST_F(MainWindowFiles, ARecentEntryOpensItsFileOrSaysItIsGone) {
    ProjectRecords records;
    records.project.span = 11000;
    write_project_json(folder / "a & b.json", records);
    const QString path = path_in(folder, "a & b.json");
    settings.write_string(recent_section, QStringLiteral("MRU5"), path);
    start();
    ASSERT_EQ(recent_menu(), QStringList{path_in(folder, "a && b.json")});

    action("mru4")->trigger();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(main().project_record().span, 11000);
    EXPECT_TRUE(results_displayed());
    EXPECT_EQ(main().windowTitle(), QStringLiteral("Расчет Quorvel - Без имени"));
    EXPECT_TRUE(main().project_path().isEmpty());
    EXPECT_FALSE(main().is_modified());  // just read
    EXPECT_EQ(main().recent_files().entries(), (QStringList{{}, {}, {}, {}, path}));

    type_into("edt_span", QStringLiteral("13000"));
    const ProjectRecords before = main().all_records();
    QFile::remove(path);
    boxes.answer = MessageBoxes::Answer::no;
    action("mru4")->trigger();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].kind, Kind::question);
    EXPECT_EQ(boxes.shown[1].kind, Kind::error);
    EXPECT_TRUE(boxes.shown[1].text.contains(path + QStringLiteral("»: файл не найден")))
        << boxes.shown[1].text.toStdString();
    EXPECT_EQ(main().all_records(), before);
    EXPECT_EQ(edit("edt_span")->text(), QStringLiteral("13000"));
}

// Inputs changed in the main window and in a dialog survive a save in either
// format, New and an open, with the same results.
TEST_F(MainWindowFiles, ProjectsRoundTripThroughBothFormats) {
    start();
    change_inputs();
    ASSERT_TRUE(boxes.shown.empty());
    const ProjectRecords saved = main().all_records();
    ASSERT_EQ(saved.rebar.diameter, 10);
    const std::vector<QString> results = grid_values(grid("strng_grd_results"));

    save_as(path_in(folder, "Балка.json"));
    ASSERT_EQ(dialogs.save_requests.size(), 1u);
    EXPECT_EQ(dialogs.save_requests[0].filter,
              QStringLiteral("Файлы проектов (*.json)|*.json|Файл проекта (*.qvrl)|*.qvrl|Все файлы |*.*"));
    EXPECT_EQ(dialogs.save_requests[0].default_suffix, QStringLiteral("qvrk"));
    EXPECT_EQ(main().windowTitle(), QStringLiteral("Расчет Quorvel - Балка.json"));
    EXPECT_FALSE(main().is_modified());
    EXPECT_TRUE(results_displayed());
    EXPECT_EQ(bytes_of(path_in(folder, "Балка.json")).front(), '{');

    // ".JSON" is not the JSON extension.
    save_as(path_in(folder, "Балка.JSON"));
    EXPECT_EQ(main().windowTitle(), QStringLiteral("Расчет Quorvel - Балка.JSON"));
    EXPECT_EQ(bytes_of(path_in(folder, "Балка.JSON")).substr(0, 6), "12500\n");
    EXPECT_TRUE(boxes.shown.empty());

    boxes.answer = MessageBoxes::Answer::no;  // the changes below are dropped
    for (const char* name : {"Балка.json", "Балка.JSON"}) {
        SCOPED_TRACE(name);
        new_project();
        EXPECT_TRUE(boxes.shown.empty());  // nothing to ask: just saved or read
        type_into("edt_span", QStringLiteral("9000"));
        windows().rebar().findChild<QLineEdit*>(QStringLiteral("edt_diameter"))->setText(QStringLiteral("8"));
        calculate();
        open(path_in(folder, name));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, Kind::question);
        boxes.shown.clear();
        EXPECT_EQ(main().all_records(), saved);
        EXPECT_EQ(edit("edt_span")->text(), QStringLiteral("12500"));
        EXPECT_EQ(windows().rebar().findChild<QLineEdit*>(QStringLiteral("edt_diameter"))->text(), QStringLiteral("10"));
        EXPECT_EQ(grid_values(grid("strng_grd_results")), results);
        EXPECT_EQ(main().windowTitle(), QStringLiteral("Расчет Quorvel - ") + QString::fromUtf8(name));
    }
}

// Save checks every window before it asks for a file; a calculation that
// fails is said and the inputs are saved all the same.
TEST_F(MainWindowFiles, SaveChecksTheInputsAndSavesAProjectWhoseCalculationFails) {
    start();
    QLineEdit* diameter = windows().rebar().findChild<QLineEdit*>(QStringLiteral("edt_diameter"));
    diameter->setText(QStringLiteral("-6"));
    save_as(path_in(folder, "a.json"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, field_caption(QStringLiteral("Номинальный диаметр арматуры, мм:")));
    EXPECT_TRUE(dialogs.save_requests.empty());
    EXPECT_FALSE(QFileInfo::exists(path_in(folder, "a.json")));
    EXPECT_EQ(main().windowTitle(), QStringLiteral("Расчет Quorvel - Без имени"));

    diameter->setText(QStringLiteral("6"));
    choose_code(code_sp35);
    type_into("edt_h_f_flat", QStringLiteral("300"));  // too stiff for the flat-plate method
    boxes.shown.clear();
    save_as(path_in(folder, "a.json"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, Kind::warning);
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("Предупреждение!"));
    EXPECT_EQ(main().windowTitle(), QStringLiteral("Расчет Quorvel - a.json"));
    EXPECT_FALSE(main().is_modified());
    EXPECT_FALSE(results_displayed());
    ProjectRecords read;
    read_project_json(folder / "a.json", read);
    EXPECT_EQ(read.project.code, code_sp35);
    EXPECT_EQ(read.project.h_f_flat, 300);

    // Save As cancelled writes nothing and keeps the caption, but the project
    // is untitled now: the next Save asks for a file again.
    dialogs.save_answer.reset();
    action("NSaveAs")->trigger();
    EXPECT_EQ(main().windowTitle(), QStringLiteral("Расчет Quorvel - a.json"));
    type_into("edt_h_f_flat", QStringLiteral("250"));
    const std::size_t dialogs_shown = dialogs.save_requests.size();
    dialogs.save_answer = path_in(folder, "a.json");
    save();
    EXPECT_EQ(dialogs.save_requests.size(), dialogs_shown + 1);
    read_project_json(folder / "a.json", read);
    EXPECT_EQ(read.project.h_f_flat, 250);
}

#ifndef Q_OS_WIN
// Files larger than `bytes` cannot be written while it lives: a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : old_signal_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_signal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*old_signal_)(int);
};

TEST_F(MainWindowFiles, AFailedSaveKeepsTheOldFileTheNameAndTheFlag) {
    start();
    const QString path = path_in(folder, "a.json");
    save_as(path);
    const std::string old_bytes = bytes_of(path);

    // Save after a dialog change and a calculation (the results shown), then
    // Save As to a new file after a change in the main window (the display
    // cleared).
    for (const bool choose_file : {false, true}) {
        SCOPED_TRACE(choose_file ? "save as" : "save");
        if (choose_file) {
            type_into("edt_span", QStringLiteral("12000"));
        } else {
            // A lighter concrete: the display shows another self-weight.
            TConcreteDefinitionForm& concrete = windows().concrete();
            concrete.show();
            concrete.findChild<QLineEdit*>(QStringLiteral("edt_density"))->setText(QStringLiteral("2400"));
            concrete.findChild<QPushButton*>(QStringLiteral("btn_close"))->click();
            calculate();
        }
        ASSERT_TRUE(main().is_modified());
        const QString concrete_weight = edit("edt_SW_conc")->text();
        QTabWidget* pages = find<QTabWidget>("PgCntrlQuorvel");
        pages->setCurrentIndex(1);
        boxes.shown.clear();
        {
            const FileSizeLimit full_disk(16);
            if (choose_file) {
                save_as(path_in(folder, "b.json"));
            } else {
                save();
            }
        }
        const QString target = choose_file ? path_in(folder, "b.json") : path;
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, Kind::error);
        EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("Не удалось записать файл «") + target + "»: "))
            << boxes.shown[0].text.toStdString();
        EXPECT_EQ(bytes_of(path), old_bytes);
        EXPECT_EQ(folder.entry_count(), 1u);  // nothing half-written left
        EXPECT_EQ(main().windowTitle(), QStringLiteral("Расчет Quorvel - a.json"));
        EXPECT_EQ(main().project_path(), path);
        EXPECT_TRUE(main().is_modified());
        // Results on screen are those of the calculation the save made, on
        // the page the user was looking at; a cleared display stays cleared.
        EXPECT_EQ(results_displayed(), !choose_file);
        EXPECT_EQ(edit("edt_SW_conc")->text(), choose_file ? QString() : concrete_weight);
        EXPECT_EQ(pages->currentIndex(), 1);
    }
}
#endif

TEST_F(MainWindowFiles, NewOnAModifiedProjectAsksWhetherToSaveIt) {
    using Answer = MessageBoxes::Answer;
    start();
    // Not modified: nothing to ask.
    new_project();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(main().windowTitle(), QStringLiteral("Расчет Quorvel - [Новый проект]"));

    type_into("edt_span", QStringLiteral("15000"));
    boxes.answer = Answer::no;
    new_project();
    EXPECT_EQ(boxes.shown,
              (std::vector<ShownBox>{{Kind::question, QStringLiteral("Сохранить текущий проект?"), QStringLiteral(" ")}}));
    EXPECT_EQ(main().windowTitle(), QStringLiteral("Расчет Quorvel - [Новый проект]"));
    EXPECT_FALSE(main().is_modified());
    EXPECT_TRUE(dialogs.save_requests.empty());

    // "Отмена", and "Да" with a cancelled save dialog: New ends with nothing
    // changed, the project still marked.
    type_into("edt_span", QStringLiteral("14000"));
    for (const Answer answer : {Answer::cancel, Answer::yes}) {
        boxes.answer = answer;
        dialogs.save_answer.reset();
        new_project();
        EXPECT_TRUE(main().is_modified());
    }
    EXPECT_EQ(dialogs.save_requests.size(), 1u);
    dialogs.save_requests.clear();

    // Yes on an untitled project: the save dialog first. New keeps every
    // input; the next Save asks for a file again.
    boxes.answer = Answer::yes;
    dialogs.save_answer = path_in(folder, "a.qvrk");
    new_project();
    EXPECT_EQ(dialogs.save_requests.size(), 1u);
    EXPECT_EQ(bytes_of(path_in(folder, "a.qvrk")).substr(0, 6), "14000\n");
    EXPECT_EQ(main().windowTitle(), QStringLiteral("Расчет Quorvel - [Новый проект]"));
    EXPECT_EQ(main().project_record().span, 14000);
    EXPECT_EQ(edit("edt_span")->text(), QStringLiteral("14000"));
    save();
    EXPECT_EQ(dialogs.save_requests.size(), 2u);

    // A refused field stops New before the project is renamed.
    type_into("edt_span", QStringLiteral("x"));
    boxes.shown.clear();
    new_project();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].caption, field_caption(QStringLiteral("Пролёт, мм")));
    EXPECT_EQ(main().windowTitle(), QStringLiteral("Расчет Quorvel - a.qvrk"));
    EXPECT_TRUE(main().is_modified());
}

// The generator, the template and the layouts in the program's folder for a
// test, removed afterwards with what the report wrote there.
class ProgramFolderFiles {
public:
    ProgramFolderFiles() {
        for (const char* name : {"Brevantix.exe", "QuorvelReportTemplate.docx", "quorvel_SP266_layout.json",
                                 "quorvel_SP35_layout.json"}) {
            QFile file(program_folder() + QString::fromLatin1(name));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    ~ProgramFolderFiles() {
        for (const char* name : {"Brevantix.exe", "QuorvelReportTemplate.docx", "quorvel_SP266_layout.json",
                                 "quorvel_SP35_layout.json", "QuorvelReport.docx", "quorvel_values.json"}) {
            QFile::remove(program_folder() + QString::fromLatin1(name));
        }
    }
    ProgramFolderFiles(const ProgramFolderFiles&) = delete;
    ProgramFolderFiles& operator=(const ProgramFolderFiles&) = delete;
};

TEST_F(MainWindowFiles, TheReportRunsFromEachControlOnlyForTheResultsShown) {
    const ProgramFolderFiles outside_files;
    testing::RecordingProcessRunner runner;
    runner.on_run = [](const QString&, const QStringList& arguments) {
        QFile document(arguments[0]);
        document.open(QIODevice::WriteOnly);
        document.write("docx");
    };
    start();
    const QString program = program_folder();
    const QString document = program + QStringLiteral("QuorvelReport.docx");
    const QStringList arguments_sp266{document, program + QStringLiteral("QuorvelReportTemplate.docx"),
                                      program + QStringLiteral("quorvel_values.json"),
                                      program + QStringLiteral("quorvel_SP266_layout.json")};

    click("btn_report");
    action("NOutReport")->trigger();
    click("ToolButtonOutReport");
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_EQ(runner.runs.size(), 3u);
    for (const auto& [generator, arguments] : runner.runs) {
        EXPECT_EQ(generator, program + QStringLiteral("Brevantix.exe"));
        EXPECT_EQ(arguments, arguments_sp266);
    }
    EXPECT_EQ(shell.opened_files, (QStringList{document, document, document}));

    // The code of the last calculation chooses the layout.
    choose_code(code_sp35);
    calculate();
    click("btn_report");
    ASSERT_EQ(runner.runs.size(), 4u);
    EXPECT_EQ(runner.runs.back().second.last(), program + QStringLiteral("quorvel_SP35_layout.json"));

    // After an input change the results are not those of the inputs on
    // screen: the controls are off, and the command refuses should it run.
    type_into("edt_live_load", QStringLiteral("5"));
    EXPECT_FALSE(results_displayed());
    boxes.shown.clear();
    emit find<QPushButton>("btn_report")->clicked();
    emit action("NOutReport")->triggered();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].kind, Kind::warning);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("Нет результатов расчёта по СП 35.13330.2011")));
    EXPECT_EQ(runner.runs.size(), 4u);
}

}  // namespace
}  // namespace qv
