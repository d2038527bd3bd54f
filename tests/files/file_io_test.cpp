#include "files/file_io.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "files/json_writing.h"
#include "files/project_file_error.h"
#include "test_folder.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace qv {
namespace {

namespace fs = std::filesystem;
using testing::contains;
using testing::read_bytes;
using testing::TestFolder;
using testing::write_bytes;

TEST(FileWriting, CreatesThenReplacesLeavingNoTemporaryFile) {
    TestFolder folder;
    const fs::path target = folder / "проект.qvrl";
    write_file_replacing(target, "first\n");
    EXPECT_EQ(read_bytes(target), "first\n");
    write_file_replacing(target, std::string("second\0bytes", 12));
    EXPECT_EQ(read_bytes(target), std::string("second\0bytes", 12));
    EXPECT_EQ(folder.entry_count(), 1u);
}

// The temporary file has a short name of its own: a target whose name takes
// the whole 255 bytes a file name may have is written and replaced.
TEST(FileWriting, LongestFileNameCanBeWritten) {
    TestFolder folder;
    for (const char* extension : {".json", ".qvrl"}) {
        std::string name;
        for (int i = 0; i < 125; ++i) name += "Б";  // 250 bytes of UTF-8
        name += extension;
        ASSERT_EQ(name.size(), 255u);
        const fs::path target = folder.path() / fs::path(std::u8string(name.begin(), name.end()));
        write_file_replacing(target, "first");
        write_file_replacing(target, "second");
        EXPECT_EQ(read_bytes(target), "second");
        fs::remove(target);
    }
    EXPECT_EQ(folder.entry_count(), 0u);
}

#ifndef _WIN32
TEST(FileWriting, KeepsThePermissionsOfTheReplacedFile) {
    TestFolder folder;
    const fs::path target = folder / "p.json";
    write_bytes(target, "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    write_file_replacing(target, "new");
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}
#endif

// Failures that stop a write whoever runs the test (root included): each
// throws ProjectFileError naming the path, leaves what was there intact and
// leaves no temporary file behind.
TEST(FileWriting, FailuresThrowNamingThePathAndChangeNothing) {
    struct Case {
        const char* what;
        std::function<fs::path(const TestFolder&)> prepare;  // returns the target
        const char* reason;
    };
    const Case cases[] = {
        {"parent is a regular file",
         [](const TestFolder& f) {
             write_bytes(f / "plain", "keep me");
             return f / "plain" / "p.json";
         },
         "не является папкой"},
        {"parent folder missing", [](const TestFolder& f) { return f / "missing" / "p.json"; }, "не существует"},
        {"target is a folder",
         [](const TestFolder& f) {
             fs::create_directory(f / "p.json");
             write_bytes(f / "p.json" / "inside", "keep me");
             return f / "p.json";
         },
         "папка"},
    };
    for (const Case& c : cases) {
        TestFolder folder;
        const fs::path target = c.prepare(folder);
        const std::size_t entries = folder.entry_count();
        try {
            write_file_replacing(target, "new content");
            ADD_FAILURE() << c.what << ": no exception";
        } catch (const ProjectFileError& e) {
            const std::string message = e.what();
            EXPECT_TRUE(contains(message, "Не удалось записать файл «" + path_text(target) + "»")) << message;
            EXPECT_TRUE(contains(message, c.reason)) << c.what << ": " << message;
        }
        EXPECT_EQ(folder.entry_count(), entries) << c.what;
        if (fs::exists(folder / "plain")) {
            EXPECT_EQ(read_bytes(folder / "plain"), "keep me");
        }
        if (fs::is_directory(folder / "p.json")) {
            EXPECT_EQ(read_bytes(folder / "p.json" / "inside"), "keep me");
        }
    }
}

#ifndef _WIN32
TEST(FileWriting, ReadOnlyFolderKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    TestFolder folder;
    const fs::path sub = folder / "locked";
    fs::create_directory(sub);
    write_bytes(sub / "p.qvrl", "old");
    fs::permissions(sub, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    EXPECT_THROW(write_file_replacing(sub / "p.qvrl", "new"), ProjectFileError);
    fs::permissions(sub, fs::perms::owner_all, fs::perm_options::replace);
    EXPECT_EQ(read_bytes(sub / "p.qvrl"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(sub), fs::directory_iterator()), 1);
}
#endif

TEST(FileReading, MissingFileOrFolderIsRefusedNamingThePath) {
    TestFolder folder;
    for (const fs::path& path : {folder / "нет.json", folder.path()}) {
        try {
            read_whole_file(path);
            ADD_FAILURE() << path << " read";
        } catch (const ProjectFileError& e) {
            EXPECT_TRUE(contains(e.what(), "Не удалось открыть файл «" + path_text(path) + "»")) << e.what();
        }
    }
}

TEST(JsonWriting, IndentFourCrLfRawUtf8NoFinalLineEnd) {
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    document["b"] = "Плоская плита";
    document["a"] = nlohmann::ordered_json::object();
    document["a"]["x"] = 2.0;
    document["a"]["text"] = "line\nbreak";
    EXPECT_EQ(json_document_text(document),
              "{\r\n    \"b\": \"Плоская плита\",\r\n    \"a\": {\r\n        \"x\": 2.0,\r\n"
              "        \"text\": \"line\\nbreak\"\r\n    }\r\n}");

    TestFolder folder;
    write_json_file(folder / "v.json", document);
    EXPECT_EQ(read_bytes(folder / "v.json"), json_document_text(document));

    document["bad"] = std::string("\xFF\xFE");
    EXPECT_THROW(json_document_text(document), ProjectFileError);
    EXPECT_THROW(write_json_file(folder / "bad.json", document), ProjectFileError);
    EXPECT_FALSE(fs::exists(folder / "bad.json"));
}

}  // namespace
}  // namespace qv
