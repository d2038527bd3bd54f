/*
 * Tests the project file commands: the filters and default suffix of the open and save dialogs,
 * the save format chosen by the exact extension, and how failures surface. save_project_file
 * writes under a temporary folder, and read_project_file reads the result back through
 * to_filesystem_path. Write failures arrive as ProjectFileError.
 */
#include "ui/commands/project_file_commands.h"

#include "files/project_file.h"
#include "files/project_file_error.h"
#include "platform/file_paths.h"
#include "platform/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qv {
namespace {

// Returns an empty array when the file cannot be opened, so the JSON check below then reads as
// false.
QByteArray read_file(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ProjectFileCommands, DialogsOfferTheProjectFilters) {
    const FileDialogRequest open = project_open_dialog(nullptr);
    EXPECT_EQ(open.filter,
              QStringLiteral("Файлы проектов (*.json)|*.json|Файлы проектов (*.qvrl)|*.qvrl|Все файлы |*.*"));
    EXPECT_TRUE(open.default_suffix.isEmpty());
    const FileDialogRequest save = project_save_dialog(nullptr);
    EXPECT_EQ(save.filter, QStringLiteral("Файлы проектов (*.json)|*.json|Файл проекта (*.qvrl)|*.qvrl|Все файлы |*.*"));
    EXPECT_EQ(save.default_suffix, QStringLiteral("qvrk"));
    // project_file_name keeps the last path component with its Cyrillic letters and blank intact.
    EXPECT_EQ(project_file_name(QStringLiteral("/home/инж/Балка 1.json")), QStringLiteral("Балка 1.json"));
}

// The format follows the extension exactly, and the path reaches the file
// with its Cyrillic letters and blanks.
TEST(ProjectFileCommands, SaveChoosesTheFormatByTheExactExtension) {
    QTemporaryDir dir;
    ProjectRecords records;
    records.project.span = 12000;
    records.steel_section.sect_type = section_welded;
    const struct {
        const char* name;
        bool json;
    } cases[] = {{"Балка 1.json", true}, {"Балка 1.JSON", false}, {"Балка 1.qvrk", false}, {"Балка", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QDir(dir.path()).filePath(QStringLiteral("Папка проектов/") + QString::fromUtf8(c.name));
        // The subfolder has to exist before saving; its name contains a blank and Cyrillic
        // letters.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        save_project_file(path, records);
        // JSON output is recognised by its first byte being '{'.
        EXPECT_EQ(read_file(path).startsWith('{'), c.json);
        ProjectRecords read;
        read_project_file(to_filesystem_path(path), read);
        EXPECT_EQ(read.project.span, 12000);
        EXPECT_EQ(read.steel_section.sect_type, section_welded);
    }
}

TEST(ProjectFileCommands, AFailedSaveNamesThePathAndLeavesTheTargetAlone) {
    QTemporaryDir dir;
    // A folder in the file's place: the write fails for every user.
    const QString blocked = dir.filePath(QStringLiteral("Балка.json"));
    // Creating "Балка.json/x" makes Балка.json a folder, so opening it as a file fails whatever
    // the permissions.
    ASSERT_TRUE(QDir().mkpath(blocked + QStringLiteral("/x")));
    try {
        save_project_file(blocked, ProjectRecords{});
        ADD_FAILURE() << "saved over a folder";
    } catch (const ProjectFileError& e) {
        // The message must begin with the fixed text immediately followed by the full target path.
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Не удалось записать файл «") + blocked))
            << e.what();
    }
    // The folder is left in place after the failed save.
    EXPECT_TRUE(QFileInfo(blocked).isDir());

    // A missing folder: the failure leaves nothing behind.
    const QString missing = dir.filePath(QStringLiteral("нет/Балка.qvrl"));
    // The parent folder "нет" does not exist, so the save throws and must create no file.
    EXPECT_THROW(save_project_file(missing, ProjectRecords{}), ProjectFileError);
    EXPECT_FALSE(QFileInfo::exists(missing));
}

}  // namespace
}  // namespace qv
