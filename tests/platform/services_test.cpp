/*
 * Exercises the platform services the program reaches through global accessors: the recording
 * fakes that replace them, and the Qt implementations of message boxes, file dialogs, the settings
 * store, the process runner with its progress dialog, child programs and file-size texts. A modal
 * Qt window blocks the call that shows it. So answer_next_box and handle_file_dialogs first start
 * a polling QTimer, which fires inside the window's own event loop, finds the active modal widget
 * and closes it. Process tests run /bin/sh scripts and check what the scripts write to files and
 * what /proc shows, and they are built only outside Windows.
 */
#include "platform/child_program.h"
#include "platform/file_dialogs.h"
#include "platform/message_boxes.h"
#include "platform/platform_fakes.h"
#include "platform/process_checks.h"
#include "platform/processes.h"
#include "platform/qt_test_environment.h"
#include "platform/settings_store.h"
#include "platform/qt_printers.h"
#include "separator_scope.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMessageBox>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QThread>
#include <QTimer>
#include <QTreeView>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#ifndef Q_OS_WIN
#include <pthread.h>
#include <signal.h>
#include <unistd.h>
#endif

namespace qv {
namespace {

using testing::ShownBox;

// The Qt implementations are captured before any fake exists, so the end of the scope can be
// checked against them.
TEST(Services, InstalledFakesReplaceTheQtImplementationsForTheirLifetime) {
    MessageBoxes* const qt_boxes = &message_boxes();
    FileDialogs* const qt_dialogs = &file_dialogs();
    {
        testing::RecordingMessageBoxes boxes;
        testing::FakeFileDialogs dialogs;
        testing::MemorySettingsStore settings;
        testing::RecordingProcessRunner runner;
        testing::RecordingShell opener;
        // Each installed fake is what its accessor now returns.
        EXPECT_EQ(&message_boxes(), &boxes);
        message_boxes().show_warning(QStringLiteral("Класс прочности бетона изменён на \"B20\"!"),
                                     QStringLiteral("Предупреждение!"));
        boxes.answer_yes = false;
        EXPECT_FALSE(message_boxes().ask_yes_no(QStringLiteral("Сохранить текущий проект?"), QStringLiteral(" ")));
        const std::vector<ShownBox> expected = {
            {ShownBox::Kind::warning, QStringLiteral("Класс прочности бетона изменён на \"B20\"!"),
             QStringLiteral("Предупреждение!")},
            {ShownBox::Kind::question, QStringLiteral("Сохранить текущий проект?"), QStringLiteral(" ")},
        };
        EXPECT_EQ(boxes.shown, expected);

        dialogs.save_answer = QStringLiteral("/tmp/проект.json");
        // save_file returns save_answer. open_answer was never set, so open_file looks like a
        // cancelled dialog.
        EXPECT_EQ(file_dialogs().save_file({}), QStringLiteral("/tmp/проект.json"));
        EXPECT_FALSE(file_dialogs().open_file({}).has_value());

        // The single-value write_string reaches the fake's sections map, where read_string finds
        // it.
        settings_store().write_string(QStringLiteral("Quorvel_v_2.1"), QStringLiteral("MRU1"), QStringLiteral("a"));
        EXPECT_EQ(settings.read_string(QStringLiteral("Quorvel_v_2.1"), QStringLiteral("MRU1")), "a");

        process_runner().run_with_progress(QStringLiteral("gen"), {QStringLiteral("x")}, QStringLiteral("Вывод отчёта"),
                                           QStringLiteral("Ждите"));
        // The run is recorded even though on_run is unset.
        ASSERT_EQ(runner.runs.size(), 1u);
        shell().open_file(QStringLiteral("/tmp/QuorvelReport.docx"));
        EXPECT_EQ(opener.opened_files, QStringList{QStringLiteral("/tmp/QuorvelReport.docx")});
    }
    // The fakes were destroyed in reverse order, each putting back what it replaced, so the
    // accessors give the Qt implementations again.
    EXPECT_EQ(&message_boxes(), qt_boxes);
    EXPECT_EQ(&file_dialogs(), qt_dialogs);
}

// Answers the next modal message box once it is shown: `inspect` looks at it
// and presses one of its buttons.
void answer_next_box(std::function<void(QMessageBox&)> inspect) {
    // The timer lives on the heap and deletes itself after the first box it finds. It must be
    // started before the call that shows the box, since it fires only in that call's event loop.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, inspect]() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // No box yet, or another kind of modal widget: poll again in 5 ms.
        if (!box) return;
        // Stopped and queued for deletion before inspect presses a button, so each call answers
        // exactly one box.
        timer->stop();
        timer->deleteLater();
        inspect(*box);
    });
    timer->start(5);
}

TEST(Services, QtMessageBoxesShowIconCaptionTextAndButtons) {
    QtMessageBoxes boxes;
    // seen proves that inspect ran during show_error and that its checks were made.
    bool seen = false;
    answer_next_box([&seen](QMessageBox& box) {
        seen = true;
        EXPECT_EQ(box.icon(), QMessageBox::Critical);
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Недопустимое числовое значение в поле \"Пролёт, мм\""));
        EXPECT_EQ(box.text(), QStringLiteral("Строка (12.5x) не может быть преобразована в число"));
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
        box.button(QMessageBox::Ok)->click();
    });
    boxes.show_error(QStringLiteral("Строка (12.5x) не может быть преобразована в число"),
                     QStringLiteral("Недопустимое числовое значение в поле \"Пролёт, мм\""));
    EXPECT_TRUE(seen);

    // The caption names the field: the box is wide enough for all of it in a
    // title bar, beside the bar's icon and buttons, though its text is short.
    const QString caption = QStringLiteral("Недопустимое числовое значение в поле \"Пролёт, мм\"");
    answer_next_box([&caption](QMessageBox& box) {
        QFont title_font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        title_font.setBold(true);
        const QFontMetrics title(title_font);
        // The box must be as wide as the caption in the bold title font plus three title-font
        // heights for the title bar's icon and buttons.
        EXPECT_GE(box.width(), title.horizontalAdvance(caption) + 3 * title.height());
        box.button(QMessageBox::Ok)->click();
    });
    // A short text with the long caption, so only the caption can make the box this wide.
    boxes.show_error(QStringLiteral("Строка (x) не может быть преобразована в число"), caption);

    answer_next_box([](QMessageBox& box) {
        EXPECT_EQ(box.icon(), QMessageBox::Warning);
        box.button(QMessageBox::Ok)->click();
    });
    boxes.show_warning(QStringLiteral("Условие"), QStringLiteral("Предупреждение!"));

    for (const bool yes : {true, false}) {
        answer_next_box([yes](QMessageBox& box) {
            EXPECT_EQ(box.icon(), QMessageBox::Question);
            EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
            EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("Да"));
            EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("Нет"));
            // The button texts come from the Russian Qt texts installed by the test environment.
            box.button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        EXPECT_EQ(boxes.ask_yes_no(QStringLiteral("Сохранить текущий проект?"), QStringLiteral(" ")), yes);
    }

    // Three answers; Escape is "Отмена".
    using Answer = MessageBoxes::Answer;
    const std::pair<QMessageBox::StandardButton, Answer> answers[] = {
        {QMessageBox::Yes, Answer::yes}, {QMessageBox::No, Answer::no}, {QMessageBox::Cancel, Answer::cancel}};
    for (const auto& [button, answer] : answers) {
        answer_next_box([button = button](QMessageBox& box) {
            EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Отмена"));
            if (button == QMessageBox::Cancel) {
                // Escape is sent as a key press rather than clicking Cancel, which checks that
                // Escape maps to Answer::cancel.
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(&box, &escape);
            } else {
                box.button(button)->click();
            }
        });
        EXPECT_EQ(boxes.ask_yes_no_cancel(QStringLiteral("Сохранить текущий проект?"), QStringLiteral(" ")), answer);
    }
}

// Handles each showing of the modal file dialog: `handle` gets the dialog and
// the number of the showing (1, 2, …) and closes it; true ends the handling.
void handle_file_dialogs(std::function<bool(QFileDialog&, int)> handle) {
    // showings and open_dialog are shared pointers, so the lambda's copies keep them alive after
    // this function returns.
    auto* timer = new QTimer;
    auto showings = std::make_shared<int>(0);
    auto open_dialog = std::make_shared<QFileDialog*>(nullptr);
    QObject::connect(timer, &QTimer::timeout, [timer, handle, showings, open_dialog]() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // A dialog that is modal but not yet shown is skipped. So is the one being handled, in
        // case the timer fires again while handle runs, so each showing is handled once.
        if (!dialog || !dialog->isVisible() || dialog == *open_dialog) return;
        *open_dialog = dialog;
        const bool done = handle(*dialog, ++*showings);
        *open_dialog = nullptr;
        if (done) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(5);
}

TEST(Services, QtFileDialogsSpeakRussianAndAskBeforeReplacingAFile) {
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("Балка.json"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    testing::RecordingMessageBoxes boxes;
    QtFileDialogs dialogs;
    FileDialogRequest request;
    request.caption = QStringLiteral("Сохранить как");
    // The filter is in the program's "name|pattern|name|pattern" form, which the dialog converts.
    // The default suffix qvrk belongs to no listed type.
    request.filter = QStringLiteral("Файлы проектов (*.json)|*.json|Все файлы |*.*");
    request.default_suffix = QStringLiteral("qvrk");
    request.directory = dir.path();

    // "No" to replacing shows the dialog again, with the same name.
    boxes.answer_yes = false;
    // Showing 1 checks the labels, switches the file type, picks the existing file and accepts.
    // Refusing to replace it brings showing 2, which must still hold that file; rejecting it ends
    // the save.
    handle_file_dialogs([&existing](QFileDialog& dialog, int showing) {
        if (showing == 1) {
            EXPECT_EQ(dialog.labelText(QFileDialog::LookIn), QStringLiteral("Папка:"));
            EXPECT_EQ(dialog.labelText(QFileDialog::FileName), QStringLiteral("Имя файла:"));
            EXPECT_EQ(dialog.labelText(QFileDialog::FileType), QStringLiteral("Тип файлов:"));
            EXPECT_EQ(dialog.labelText(QFileDialog::Accept), QStringLiteral("Сохранить"));
            EXPECT_EQ(dialog.labelText(QFileDialog::Reject), QStringLiteral("Отмена"));
            // A typed name gets the extension of the file type chosen.
            EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("json"));
            auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            EXPECT_NE(types, nullptr);
            if (types != nullptr) {
                // Index 1 is the all-files type, which has no single extension, so the suffix
                // falls back to the request's qvrk.
                types->setCurrentIndex(1);
                // What the user's choice emits.
                emit types->activated(1);
                emit types->textActivated(types->currentText());
                EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("qvrk"));
            }
            dialog.selectFile(existing);
            static_cast<QDialog&>(dialog).accept();  // as the accept button does
            return false;
        }
        EXPECT_EQ(dialog.selectedFiles(), QStringList{existing});
        dialog.reject();
        return true;
    });
    // The second showing was rejected, so save_file returns nothing even though a name was chosen.
    // Exactly one question was asked, and it used the request's caption.
    EXPECT_FALSE(dialogs.save_file(request).has_value());
    EXPECT_EQ(boxes.shown, (std::vector<ShownBox>{{ShownBox::Kind::question,
                                                   QStringLiteral("Файл «Балка.json» уже существует.\nЗаменить его?"),
                                                   QStringLiteral("Сохранить как")}}));

    // With yes to replacing, a single showing is enough and the existing path comes back.
    boxes.answer_yes = true;
    handle_file_dialogs([&existing](QFileDialog& dialog, int) {
        dialog.selectFile(existing);
        static_cast<QDialog&>(dialog).accept();  // as the accept button does
        return true;
    });
    EXPECT_EQ(dialogs.save_file(request), existing);

    // Opening asks nothing.
    boxes.shown.clear();
    handle_file_dialogs([&existing](QFileDialog& dialog, int) {
        EXPECT_EQ(dialog.labelText(QFileDialog::Accept), QStringLiteral("Открыть"));
        dialog.selectFile(existing);
        static_cast<QDialog&>(dialog).accept();  // as the accept button does
        return true;
    });
    EXPECT_EQ(dialogs.open_file(request), existing);
    EXPECT_TRUE(boxes.shown.empty());
}

// The file list in Russian: Qt's own names of the columns and of the file
// types, the sizes and dates in the program's words.
TEST(Services, QtFileDialogsListFilesInRussian) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Папка")));
    const auto write = [&dir](const QString& name, qsizetype size) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
    };
    write(QStringLiteral("Балка.json"), 3);
    // 150000 bytes is 146.48 KiB, shown to one decimal as 146,5 КБ.
    write(QStringLiteral("Балка.qvrl"), 150000);
    FileDialogRequest request;
    request.caption = QStringLiteral("Открыть");
    request.filter = QStringLiteral("Все файлы |*.*");
    request.directory = dir.path();

    std::map<QString, QStringList> rows;  // name -> size, type, date
    QStringList headers;
    handle_file_dialogs([&rows, &headers](QFileDialog& dialog, int) {
        auto* list = dialog.findChild<QTreeView*>();
        EXPECT_NE(list, nullptr);
        if (list != nullptr) {
            const QAbstractItemModel* model = list->model();
            // The folder is read in the background.
            const QDeadlineTimer deadline(5000);
            while (model->rowCount(list->rootIndex()) < 3 && !deadline.hasExpired()) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            }
            for (int column = 0; column < 4; ++column) headers << model->headerData(column, Qt::Horizontal).toString();
            for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
                const auto text = [&](int column) {
                    return model->index(row, column, list->rootIndex()).data().toString();
                };
                rows[text(0)] = QStringList{text(1), text(2), text(3)};
            }
        }
        dialog.reject();
        return true;
    });
    EXPECT_FALSE(QtFileDialogs().open_file(request).has_value());

    EXPECT_EQ(headers, (QStringList{QStringLiteral("Имя"), QStringLiteral("Размер"), QStringLiteral("Тип"),
                                    QStringLiteral("Дата изменения")}));
    ASSERT_EQ(rows.size(), 3u);
    // A folder has an empty size and the type "Папка".
    EXPECT_EQ(rows[QStringLiteral("Папка")].mid(0, 2), (QStringList{QString(), QStringLiteral("Папка")}));
    EXPECT_EQ(rows[QStringLiteral("Балка.json")].mid(0, 2),
              (QStringList{QStringLiteral("3 Б"), QStringLiteral("Документ JSON")}));
    EXPECT_EQ(rows[QStringLiteral("Балка.qvrl")][0], QStringLiteral("146,5 КБ"));
    // Day.month.year hours:minutes, checked for every row including the folder.
    static const QRegularExpression russian_date(QStringLiteral(R"(^\d\d\.\d\d\.\d{4} \d\d:\d\d$)"));
    for (const auto& [name, details] : rows) {
        EXPECT_TRUE(russian_date.match(details[2]).hasMatch()) << details[2].toStdString();
    }
}

TEST(Services, FileSizesInTheProgramsWords) {
    // The user's decimal separator, the process's at start-up: a comma in the
    // tests.
    EXPECT_EQ(file_size_text(0), QStringLiteral("0 Б"));
    EXPECT_EQ(file_size_text(1023), QStringLiteral("1023 Б"));
    EXPECT_EQ(file_size_text(1536), QStringLiteral("1,5 КБ"));
    // 1048524 bytes is 1023.949 KiB, which rounds to 1023,9.
    EXPECT_EQ(file_size_text(1048524), QStringLiteral("1023,9 КБ"));
    // One byte short of a MiB, 1023.999 KiB would round to 1024,0, so it is shown as 1,0 МБ.
    EXPECT_EQ(file_size_text(1048575), QStringLiteral("1,0 МБ"));
    EXPECT_EQ(file_size_text(5 * 1048576LL), QStringLiteral("5,0 МБ"));
    // 3.25 GiB shows as 3,3, so an exact half rounds up.
    EXPECT_EQ(file_size_text(3 * 1073741824LL + 1073741824LL / 4), QStringLiteral("3,3 ГБ"));
    // ТБ is the largest unit, so 2048 TiB is not carried further.
    EXPECT_EQ(file_size_text(2048 * 1099511627776LL), QStringLiteral("2048,0 ТБ"));
    // The process's separator, the engine's, as every number the program writes.
    const testing::SeparatorScope point(".");
    // The scope sets "." as the process's separator and puts the earlier one back when the test
    // ends.
    EXPECT_EQ(file_size_text(1536), QStringLiteral("1.5 КБ"));
}

TEST(Services, FiltersBecomeQtNameFilters) {
    // Each "name|pattern" pair becomes one Qt filter, and the filters are joined by ";;". *.*
    // becomes *, and a name that already shows its pattern in brackets does not get it twice.
    EXPECT_EQ(qt_name_filters(QStringLiteral(
                  "Файлы проектов (*.json)|*.json|Файл проекта (*.qvrl)|*.qvrl|Все файлы |*.*")),
              QStringLiteral("Файлы проектов (*.json);;Файл проекта (*.qvrl);;Все файлы (*)"));
    EXPECT_EQ(qt_name_filters(QStringLiteral("Проекты|*.json")), QStringLiteral("Проекты (*.json)"));
}

// A missing or unreadable file reads as an empty string, which the comparisons then fail on.
std::string file_bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// An ASSERT failure here returns from this helper only; the calling test goes on.
void write_file(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
}

// One write sets every value of a list and stores them together; texts that
// QSettings would read as something else are quoted, an '@' doubled.
TEST(Services, SettingsStoreKeepsStringsUnderSections) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("settings.ini"));
    const QString section = QStringLiteral("Quorvel_v_2.1");
    // Each value is text that QSettings could misread if written plainly: an empty value; Cyrillic
    // and spaces; backslashes and a comma, which QSettings reads as a list; a leading @,
    // QSettings' mark for typed values, with ; = and #; and a leading space with quotes.
    const SettingsStore::Values values = {
        {QStringLiteral("MRU1"), QString()},
        {QStringLiteral("MRU2"), QStringLiteral("/home/инж/Балка 1.json")},
        {QStringLiteral("MRU3"), QStringLiteral("C:\\p\\a, b.qvrl")},
        {QStringLiteral("MRU4"), QStringLiteral("@x;y=z#1.json")},
        {QStringLiteral("MRU5"), QStringLiteral(" R&D \"q\".json")},
    };
    {
        QtSettingsStore store(file);
        EXPECT_FALSE(store.has_section(section));
        EXPECT_EQ(store.read_string(section, QStringLiteral("MRU1")), QString());
        store.write_strings(section, values);
        EXPECT_TRUE(store.has_section(section));
        // On the disk at once, not when the store goes.
        EXPECT_EQ(file_bytes(file), QStringLiteral("[Quorvel_v_2.1]\n"
                                                   "MRU1=\n"
                                                   "MRU2=/home/инж/Балка 1.json\n"
                                                   "MRU3=\"C:\\\\p\\\\a, b.qvrl\"\n"
                                                   "MRU4=\"@@x;y=z#1.json\"\n"
                                                   "MRU5=\" R&D \\\"q\\\".json\"\n")
                                        .toStdString());
    }
    QtSettingsStore reopened(file);
    EXPECT_TRUE(reopened.has_section(section));
    // Reopening from the file gives every value back exactly, and a key never written reads as
    // empty.
    for (const auto& [key, value] : values) EXPECT_EQ(reopened.read_string(section, key), value) << key.toStdString();
    EXPECT_EQ(reopened.read_string(section, QStringLiteral("MRU6")), QString());
}

// A write of values the file already holds leaves it alone (the exit of a
// program whose list did not change writes nothing); any other write, also
// one that only adds a missing value, stores them all. Another process's
// change made since is read first, so the last writer wins as it always did.
TEST(Services, SettingsStoreWritesOnlyWhatChangesTheFile) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("settings.ini"));
    const QString section = QStringLiteral("Quorvel_v_2.1");
    const auto values = [](const QString& first, const QString& second) {
        return SettingsStore::Values{{QStringLiteral("MRU1"), first}, {QStringLiteral("MRU2"), second}};
    };
    // The form QSettings itself writes for these two values.
    const std::string canonical = "[Quorvel_v_2.1]\nMRU1=\nMRU2=/p/a.json\n";
    QtSettingsStore store(file);
    store.write_strings(section, values(QString(), QStringLiteral("/p/a.json")));
    ASSERT_EQ(file_bytes(file), canonical);

    // The same values written by hand, in a form QSettings never writes.
    const std::string by_hand = "; kept\n[Quorvel_v_2.1]\nMRU2 = /p/a.json\nMRU1 =\n";
    // The same values with different spacing, key order and a comment line. The store compares
    // values, not bytes, so the file keeps this form.
    write_file(file, by_hand);
    store.write_strings(section, values(QString(), QStringLiteral("/p/a.json")));
    EXPECT_EQ(file_bytes(file), by_hand);
    // A missing value is not an empty one.
    write_file(file, "[Quorvel_v_2.1]\nMRU2=/p/a.json\n");
    // MRU1 is missing from the file, which counts as a change even though the new value is empty,
    // so the file is rewritten in canonical form.
    store.write_strings(section, values(QString(), QStringLiteral("/p/a.json")));
    EXPECT_EQ(file_bytes(file), canonical);
    // Nor is a value that reads as a list of texts.
    write_file(file, "[Quorvel_v_2.1]\nMRU1=\nMRU2=/p/a.json, /p/b.json\n");
    // Unquoted, the comma makes QSettings read MRU2 as a two-item list, which differs from the
    // single string. The file is rewritten with the value quoted.
    store.write_strings(section, values(QString(), QStringLiteral("/p/a.json, /p/b.json")));
    EXPECT_EQ(file_bytes(file), "[Quorvel_v_2.1]\nMRU1=\nMRU2=\"/p/a.json, /p/b.json\"\n");

    // Another copy of the program stores its list; this store's list, the
    // one it read before, still goes to the file.
    write_file(file, canonical);
    // Nothing changes here, since the file already holds these values.
    store.write_strings(section, values(QString(), QStringLiteral("/p/a.json")));
    // A second store, like another running copy of the program, writes a different MRU1.
    QtSettingsStore(file).write_strings(section, values(QStringLiteral("/p/other.json"), QStringLiteral("/p/a.json")));
    ASSERT_EQ(file_bytes(file), "[Quorvel_v_2.1]\nMRU1=/p/other.json\nMRU2=/p/a.json\n");
    // The first store's values have not changed, but it reads the file again first and finds MRU1
    // changed. So it writes its own list back, and the last writer wins.
    store.write_strings(section, values(QString(), QStringLiteral("/p/a.json")));
    EXPECT_EQ(file_bytes(file), canonical);
}

#ifndef Q_OS_WIN  // the registry there
// The program's store is installed for the life of its owner, made after the
// application and gone before it.
TEST(Services, ProgramSettingsLiveInTheUsersConfigurationFolder) {
    // The test environment points the configuration folder at a temporary
    // one; the file the program writes there is as it was after the test.
    const QString path = testing::QtEnvironment::config_home() + QStringLiteral("/Quorvel/Quorvel_v_2.1.conf");
    // Members initialise in declaration order: path first, then existed and bytes are read from
    // it. This lets the destructor restore the earlier file or remove one the test created.
    struct SettingsFileScope {
        const QString path;
        const bool existed = QFileInfo::exists(path);
        const std::string bytes = existed ? file_bytes(path) : std::string();
        ~SettingsFileScope() {
            if (existed) {
                write_file(path, bytes);
            } else {
                QFile::remove(path);
            }
        }
    } settings_file{path};
    SettingsStore* const before = &settings_store();
    {
        // The program's store is installed only while this object lives.
        const ProgramSettingsStore program;
        ASSERT_NE(&settings_store(), before);
        settings_store().write_string(QStringLiteral("Quorvel_v_2.1"), QStringLiteral("MRU1"),
                                      QStringLiteral("x.json"));
    }
    EXPECT_EQ(&settings_store(), before);
    // The store that was in place before also reads x.json, so the value outlived the program's
    // store.
    EXPECT_EQ(settings_store().read_string(QStringLiteral("Quorvel_v_2.1"), QStringLiteral("MRU1")), "x.json");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("[Quorvel_v_2.1]"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("MRU1=x.json"))) << text.toStdString();
}
#endif

#ifndef Q_OS_WIN
TEST(Services, ProcessGetsEveryArgumentAsGivenAndIsAwaited) {
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("args.txt"));
    // The script sleeps before writing: the file is complete only if the
    // runner waited for the end.
    const QStringList arguments = {
        QStringLiteral("-c"), QStringLiteral("sleep 0.2; printf '[%s]\\n' \"$@\" > \"$0\""), out,
        QStringLiteral("/папка с пробелами/QuorvelReport.docx"), QString(), QStringLiteral("\"quoted\" $HOME; ls"),
    };
    const ProcessRun run =
        QtProcessRunner().run_with_progress(QStringLiteral("/bin/sh"), arguments, QString(), QString());
    EXPECT_EQ(run.status, ProcessRun::Status::finished);
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              QStringLiteral("[/папка с пробелами/QuorvelReport.docx]\n[]\n[\"quoted\" $HOME; ls]\n"));
}

// A run with the progress dialog reports how the program ended.
TEST(Services, ProgressRunReportsExitCodeCrashAndStartFailure) {
    using Status = ProcessRun::Status;
    const auto run = [](const QString& script) {
        return QtProcessRunner().run_with_progress(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script},
                                                   QStringLiteral("Вывод отчёта"), QStringLiteral("Ждите"));
    };
    // The sleep makes the exit come after the runner has started waiting.
    ProcessRun r = run(QStringLiteral("sleep 0.1; exit 0"));
    EXPECT_EQ(r.status, Status::finished);
    EXPECT_EQ(r.exit_code, 0);
    r = run(QStringLiteral("exit 3"));
    EXPECT_EQ(r.status, Status::finished);
    EXPECT_EQ(r.exit_code, 3);
    // The shell sends itself SIGSEGV. That is reported as a crash with the signal's number and a
    // description, not as an exit code.
    r = run(QStringLiteral("kill -SEGV $$"));
    EXPECT_EQ(r.status, Status::crashed);
    EXPECT_EQ(r.error_text, QStringLiteral("процесс завершён сигналом 11 (ошибка обращения к памяти)"));

    // Why a program cannot be started, in words a user can read.
    QTemporaryDir dir;
    // Permissions are set after the file is written and closed. The lambda returns the full path.
    const auto write = [&dir](const char* name, const QByteArray& text, QFileDevice::Permissions permissions) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        file.setPermissions(permissions);
        return file.fileName();
    };
    const auto rw = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const struct {
        QString program;
        QString reason;
    } failures[] = {
        {dir.filePath(QStringLiteral("Brevantix.exe")),
         QStringLiteral("не найден файл программы или интерпретатор, названный в её первой строке")},
        {write("interpreter", "#!/no/such/interpreter\n", rw | QFileDevice::ExeOwner),
         QStringLiteral("не найден файл программы или интерпретатор, названный в её первой строке")},
        {write("not_executable", "#!/bin/sh\n", rw), QStringLiteral("нет прав на запуск этого файла")},
        {write("text", "no program\n", rw | QFileDevice::ExeOwner),
         QStringLiteral("файл не является исполняемой программой")},
        {dir.path(), QStringLiteral("нет прав на запуск этого файла")},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.program.toStdString());
        r = QtProcessRunner().run_with_progress(f.program, {}, QString(), QString());
        EXPECT_EQ(r.status, Status::not_started);
        EXPECT_EQ(r.error_text, f.reason);
    }
}

// What a program leaves running is ended with it; so is a program still
// running when ours exits, with everything it started.
TEST(Services, ProgramsEndTogetherWithWhatTheyStarted) {
    QTemporaryDir dir;
    const QString pid_file = dir.filePath(QStringLiteral("child.pid"));
    // sleep runs in the background; its pid goes to $0 and the script exits at once, leaving the
    // sleep behind.
    const QStringList script = {QStringLiteral("-c"), QStringLiteral("sleep 30 & echo $! > \"$0\""), pid_file};
    EXPECT_EQ(QtProcessRunner().run_with_progress(QStringLiteral("/bin/sh"), script, QString(), QString()).status,
              ProcessRun::Status::finished);
    // The runner must end the leftover sleep within a second of the run.
    EXPECT_TRUE(testing::process_ended_soon(testing::process_id_in(pid_file)));

    QFile::remove(pid_file);
    ChildProgram program;
    // start returns 0 when the program started. exec keeps the script's own process running as a
    // second sleep.
    ASSERT_EQ(program.start("/bin/sh", {"-c", "sleep 30 & echo $! > \"$0\"; exec sleep 30",
                                         QFile::encodeName(pid_file).toStdString()}),
              0);
    const QDeadlineTimer deadline(5000);
    while (QFileInfo(pid_file).size() == 0 && !deadline.hasExpired()) QThread::msleep(5);
    const qint64 child = testing::process_id_in(pid_file);
    ASSERT_TRUE(testing::process_running(child));
    // Must end both the still-running program and the background sleep it started.
    stop_child_programs();  // what the exit runs
    EXPECT_TRUE(program.ended());
    EXPECT_TRUE(testing::process_ended_soon(child));
}

// Should our program be killed outright (SIGKILL: no clean-up of ours runs),
// the program it started is killed with it. The statement runs in a process
// of its own, this test program started afresh, whose parent is this one.
TEST(Services, AProgramDiesWithOursWhenOursIsKilled) {
    // This process already has threads running, so the child of the death test must be this
    // program run again rather than a fork of it as it stands.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The file name carries the test process's pid. Inside the death test getppid() gives that
    // pid, so both sides name the same file.
    const auto pid_file = [](pid_t test_process) {
        return QDir::temp().filePath(QStringLiteral("quorvel-started-by-%1.pid").arg(test_process));
    };
    QFile::remove(pid_file(::getpid()));
    // The child starts the program, waits until its pid is written and then kills itself with
    // SIGKILL. If the start fails it exits with 1, which fails the exit check.
    EXPECT_EXIT(
        {
            const QString file = pid_file(::getppid());
            ChildProgram program;
            if (program.start("/bin/sh", {"-c", "echo $$ > \"$0\"; exec sleep 30", QFile::encodeName(file).toStdString()}) ==
                0) {
                const QDeadlineTimer deadline(10000);
                while (QFileInfo(file).size() == 0 && !deadline.hasExpired()) QThread::msleep(5);
                ::kill(::getpid(), SIGKILL);
            }
            std::_Exit(1);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    const qint64 started = testing::process_id_in(pid_file(::getpid()));
    QFile::remove(pid_file(::getpid()));
    // 0 means the pid file was never written.
    ASSERT_NE(started, 0);
    EXPECT_TRUE(testing::process_ended_soon(started));
}

// A started program gets the signals as a freshly started one expects them,
// at their default actions and none blocked, whatever ours does with them.
TEST(Services, AProgramStartsWithTheSignalsAtTheirDefaults) {
    struct sigaction hangup_before {};
    sigaction(SIGHUP, nullptr, &hangup_before);
    std::signal(SIGHUP, SIG_IGN);
    sigset_t term;
    sigset_t mask_before;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    // SIGHUP is ignored and SIGTERM blocked here. If the started shell inherited either setting,
    // its kill would not end it and the script would run its sleep 5 and finish instead of
    // crashing.
    pthread_sigmask(SIG_BLOCK, &term, &mask_before);
    const auto run = [](const QString& script) {
        return QtProcessRunner().run_with_progress(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script}, QString(),
                                                   QString());
    };
    const ProcessRun hangup = run(QStringLiteral("kill -HUP $$; sleep 5"));
    const ProcessRun terminate = run(QStringLiteral("kill -TERM $$; sleep 5"));
    // The mask and action are put back right after the runs, before any check.
    pthread_sigmask(SIG_SETMASK, &mask_before, nullptr);
    sigaction(SIGHUP, &hangup_before, nullptr);

    EXPECT_EQ(hangup.status, ProcessRun::Status::crashed);
    EXPECT_EQ(hangup.error_text, QStringLiteral("процесс завершён сигналом 1 (обрыв связи)"));
    EXPECT_EQ(terminate.status, ProcessRun::Status::crashed);
    EXPECT_EQ(terminate.error_text, QStringLiteral("процесс завершён сигналом 15 (запрос на завершение)"));
}

// While the program runs a modal progress dialog is up; "Отмена" stops the
// program at once.
TEST(Services, ProgressRunIsCancelledFromItsDialog) {
    bool seen = false;
    // The timer lives on the heap and deletes itself once it has found the visible progress
    // dialog.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, &seen]() {
        auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        seen = true;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Вывод отчёта"));
        EXPECT_EQ(dialog->labelText(), QStringLiteral("Формирование отчёта…"));
        EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
        const auto buttons = dialog->findChildren<QPushButton*>();
        ASSERT_EQ(buttons.size(), 1);
        EXPECT_EQ(buttons.front()->text(), QStringLiteral("Отмена"));
        // The only push button is the dialog's cancel button.
        buttons.front()->click();
    });
    timer->start(10);
    QElapsedTimer clock;
    clock.start();
    const ProcessRun r = QtProcessRunner().run_with_progress(
        QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec sleep 30")},
        QStringLiteral("Вывод отчёта"), QStringLiteral("Формирование отчёта…"));
    EXPECT_TRUE(seen);
    EXPECT_EQ(r.status, ProcessRun::Status::cancelled);
    // exec sleep 30 would take 30 s, so finishing in under 20 s means the program was stopped and
    // not waited for.
    EXPECT_LT(clock.elapsed(), 20000);  // stopped, not waited for
}
#endif

TEST(Services, ProgramFolderEndsInASeparator) {
    const QString folder = program_folder();
    EXPECT_TRUE(folder.endsWith(QDir::separator()));
    // The separator is native, so the folder is converted to Qt's form before it is checked as a
    // directory.
    EXPECT_TRUE(QFileInfo(QDir::fromNativeSeparators(folder)).isDir());
}

}  // namespace
}  // namespace qv
