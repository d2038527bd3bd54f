#include "platform/file_dialogs.h"
#include "platform/message_boxes.h"
#include "platform/processes.h"
#include "platform/settings_store.h"
#include "platform/platform_fakes.h"
#include "platform/qt_test_environment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace qv {
namespace {

using testing::ShownBox;

TEST(Services, InstalledFakesReplaceTheQtImplementationsForTheirLifetime) {
    MessageBoxes* const qt_boxes = &message_boxes();
    FileDialogs* const qt_dialogs = &file_dialogs();
    {
        testing::RecordingMessageBoxes boxes;
        testing::FakeFileDialogs dialogs;
        testing::MemorySettingsStore settings;
        testing::RecordingProcessRunner runner;
        testing::RecordingShell opener;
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
        EXPECT_EQ(file_dialogs().save_file({}), QStringLiteral("/tmp/проект.json"));
        EXPECT_FALSE(file_dialogs().open_file({}).has_value());

        settings_store().write_string(QStringLiteral("Quorvel_v_2.1"), QStringLiteral("MRU1"), QStringLiteral("a"));
        EXPECT_EQ(settings.read_string(QStringLiteral("Quorvel_v_2.1"), QStringLiteral("MRU1")), "a");

        process_runner().run_and_wait(QStringLiteral("gen"), {QStringLiteral("x")});
        ASSERT_EQ(runner.runs.size(), 1u);
        shell().open_file(QStringLiteral("/tmp/QuorvelReport.docx"));
        EXPECT_EQ(opener.opened_files, QStringList{QStringLiteral("/tmp/QuorvelReport.docx")});
    }
    EXPECT_EQ(&message_boxes(), qt_boxes);
    EXPECT_EQ(&file_dialogs(), qt_dialogs);
}

// Answers the next modal message box once it is shown: `inspect` looks at it
// and presses one of its buttons.
void answer_next_box(std::function<void(QMessageBox&)> inspect) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, inspect]() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        timer->stop();
        timer->deleteLater();
        inspect(*box);
    });
    timer->start(5);
}

TEST(Services, QtMessageBoxesShowIconCaptionTextAndButtons) {
    QtMessageBoxes boxes;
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

    answer_next_box([](QMessageBox& box) {
        EXPECT_EQ(box.icon(), QMessageBox::Warning);
        box.button(QMessageBox::Ok)->click();
    });
    boxes.show_warning(QStringLiteral("Условие"), QStringLiteral("Предупреждение!"));

    for (const bool yes : {true, false}) {
        answer_next_box([yes](QMessageBox& box) {
            EXPECT_EQ(box.icon(), QMessageBox::Question);
            EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
            box.button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        EXPECT_EQ(boxes.ask_yes_no(QStringLiteral("Сохранить текущий проект?"), QStringLiteral(" ")), yes);
    }
}

TEST(Services, FiltersBecomeQtNameFilters) {
    EXPECT_EQ(qt_name_filters(QStringLiteral(
                  "Файлы проектов (*.json)|*.json|Файл проекта (*.qvrl)|*.qvrl|Все файлы |*.*")),
              QStringLiteral("Файлы проектов (*.json);;Файл проекта (*.qvrl);;Все файлы (*)"));
    EXPECT_EQ(qt_name_filters(QStringLiteral("Проекты|*.json")), QStringLiteral("Проекты (*.json)"));
}

TEST(Services, SettingsStoreKeepsStringsUnderSections) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("settings.ini"));
    const QString section = QStringLiteral("Quorvel_v_2.1");
    {
        QtSettingsStore store(file);
        EXPECT_FALSE(store.has_section(section));
        EXPECT_EQ(store.read_string(section, QStringLiteral("MRU1")), QString());
        store.write_string(section, QStringLiteral("MRU1"), QString());
        store.write_string(section, QStringLiteral("MRU5"), QStringLiteral("/home/инж/Балка 1.json"));
        EXPECT_TRUE(store.has_section(section));
    }
    QtSettingsStore reopened(file);
    EXPECT_TRUE(reopened.has_section(section));
    EXPECT_EQ(reopened.read_string(section, QStringLiteral("MRU1")), QString());
    EXPECT_EQ(reopened.read_string(section, QStringLiteral("MRU5")), QStringLiteral("/home/инж/Балка 1.json"));
    EXPECT_EQ(reopened.read_string(section, QStringLiteral("MRU3")), QString());
}

TEST(Services, ProgramSettingsLiveInTheUsersConfigurationFolder) {
    settings_store().write_string(QStringLiteral("Quorvel_v_2.1"), QStringLiteral("MRU1"), QStringLiteral("x.json"));
    EXPECT_EQ(settings_store().read_string(QStringLiteral("Quorvel_v_2.1"), QStringLiteral("MRU1")), "x.json");
    // The test environment points the configuration folder at a temporary one.
    EXPECT_TRUE(QFileInfo::exists(testing::QtEnvironment::config_home() + QStringLiteral("/Quorvel/Quorvel.conf")));
}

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
    EXPECT_TRUE(QtProcessRunner().run_and_wait(QStringLiteral("/bin/sh"), arguments));
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              QStringLiteral("[/папка с пробелами/QuorvelReport.docx]\n[]\n[\"quoted\" $HOME; ls]\n"));

    EXPECT_FALSE(QtProcessRunner().run_and_wait(dir.filePath(QStringLiteral("Brevantix.exe")), {}));
}
#endif

TEST(Services, ProgramFolderEndsInASeparator) {
    const QString folder = program_folder();
    EXPECT_TRUE(folder.endsWith(QDir::separator()));
    EXPECT_TRUE(QFileInfo(QDir::fromNativeSeparators(folder)).isDir());
}

}  // namespace
}  // namespace qv
