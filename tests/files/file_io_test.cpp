#include "files/file_io.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <system_error>

#include "files/json_writing.h"
#include "files/project_file.h"
#include "files/project_file_error.h"
#include "test_folder.h"

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace qv {
namespace {

namespace fs = std::filesystem;
using testing::contains;
using testing::read_bytes;
using testing::speaks_russian;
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
// throws ProjectFileError with its message and, where the system refused, the
// system's reason (the report's advice is chosen by it); what was there stays
// intact and no temporary file is left behind.
TEST(FileWriting, FailuresThrowNamingThePathAndTheSystemsReasonAndChangeNothing) {
    struct Case {
        const char* what;
        std::function<fs::path(const TestFolder&)> prepare;  // returns the target
        std::function<std::string(const TestFolder&)> reason;
        std::error_condition system_reason;  // none where the writer itself refuses
    };
    const Case cases[] = {
        {"parent is a regular file",
         [](const TestFolder& f) {
             write_bytes(f / "plain", "keep me");
             return f / "plain" / "p.json";
         },
         [](const TestFolder& f) { return "«" + path_text(f / "plain") + "» не является папкой"; },
         std::errc::not_a_directory},
        {"parent folder missing", [](const TestFolder& f) { return f / "missing" / "p.json"; },
         [](const TestFolder& f) { return "папка «" + path_text(f / "missing") + "» не существует"; },
         std::errc::no_such_file_or_directory},
        {"name longer than a file name may be",
         [](const TestFolder& f) { return f / (std::string(251, 'p') + ".json"); },
         [](const TestFolder&) { return std::string("слишком длинное имя файла"); }, std::errc::filename_too_long},
        {"target is a folder",
         [](const TestFolder& f) {
             fs::create_directory(f / "p.json");
             write_bytes(f / "p.json" / "inside", "keep me");
             return f / "p.json";
         },
         [](const TestFolder&) { return std::string("по этому пути находится папка"); }, {}},
    };
    for (const Case& c : cases) {
        TestFolder folder;
        const fs::path target = c.prepare(folder);
        const std::size_t entries = folder.entry_count();
        try {
            write_file_replacing(target, "new content");
            ADD_FAILURE() << c.what << ": no exception";
        } catch (const ProjectFileError& e) {
            const std::string expected =
                "Не удалось записать файл «" + path_text(target) + "»: " + c.reason(folder) + ".";
            EXPECT_EQ(std::string(e.what()), expected) << c.what;
            EXPECT_TRUE(e.reason() == c.system_reason)
                << c.what << ": the reason is " << e.reason() << " (" << e.reason().message() << ")";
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

#ifndef _WIN32
// A save whose process dies after the new content is written and flushed but
// before it replaces the old file leaves the old file as it was; the new
// content stands whole in the temporary file it left.
TEST(FileWriting, ASaveKilledBeforeTheRenameLeavesTheOldFile) {
    TestFolder folder;
    const fs::path target = folder / "p.json";
    write_bytes(target, "old project");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        set_before_replace_hook([](const fs::path&) { ::kill(::getpid(), SIGKILL); });
        try {
            write_file_replacing(target, "new project");
        } catch (...) {
        }
        ::_exit(0);  // not reached: the hook kills the process
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    EXPECT_EQ(read_bytes(target), "old project");
    int temporaries = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
        if (entry.path() == target) continue;
        ++temporaries;
        EXPECT_TRUE(entry.path().filename().string().starts_with(".qv-")) << entry.path();
        EXPECT_EQ(read_bytes(entry.path()), "new project");
    }
    EXPECT_EQ(temporaries, 1);
}
#endif

// Runs `read` with a time limit, so that a read that blocks fails the test
// instead of hanging it; `release` unblocks it (for a named pipe: opening its
// other end).
std::string refusal_within_a_minute(const std::function<void()>& read, const std::function<void()>& release) {
    auto run = std::async(std::launch::async, [&]() -> std::string {
        try {
            read();
        } catch (const ProjectFileError& e) {
            return e.what();
        }
        return "accepted";
    });
    if (run.wait_for(std::chrono::minutes(1)) != std::future_status::ready) {
        ADD_FAILURE() << "the read blocked";
        release();
    }
    return run.get();
}

#ifndef _WIN32
// Only a regular file is read: a path that names a named pipe, a device, a
// socket or a folder is refused at once, in both project formats, without
// waiting for data or reading without end, and the records stay as they were.
TEST(FileReading, OnlyRegularFilesAreRead) {
    TestFolder folder;
    for (const char* name : {"pipe.json", "pipe.qvrl"}) ASSERT_EQ(::mkfifo((folder / name).c_str(), 0600), 0);
    fs::create_directory(folder / "folder.json");
    fs::create_symlink("loop.json", folder / "loop.json");
    // A socket's path must be short.
    const fs::path socket_path = fs::temp_directory_path() / ("qv-" + std::to_string(::getpid()) + ".json");
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socket_path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    const struct {
        fs::path path;
        const char* reason;
    } cases[] = {
        {folder / "pipe.json", "по этому пути находится именованный канал, а не файл."},
        {folder / "pipe.qvrl", "по этому пути находится именованный канал, а не файл."},
        {"/dev/zero", "по этому пути находится устройство, а не файл."},
        {"/dev/null", "по этому пути находится устройство, а не файл."},
        {socket_path, "по этому пути находится сокет, а не файл."},
        {folder / "folder.json", "по этому пути находится папка."},
        {folder / "loop.json", "слишком много символических ссылок"},
        // A regular file whose reading fails at once (an input-output error).
        {"/proc/self/mem", "файл не удаётся прочитать (ошибка ввода-вывода)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        const ProjectRecords before = [] {
            ProjectRecords r;
            r.project.span = 9000;
            return r;
        }();
        ProjectRecords records = before;
        const std::string message = refusal_within_a_minute([&] { read_project_file(c.path, records); },
                                                            [&] {
                                                                const int end = ::open(c.path.c_str(), O_WRONLY | O_NONBLOCK);
                                                                if (end >= 0) ::close(end);
                                                            });
        EXPECT_TRUE(message.starts_with("Не удалось открыть файл «" + path_text(c.path) + "»: ")) << message;
        EXPECT_TRUE(contains(message, c.reason)) << message;
        EXPECT_TRUE(speaks_russian(message)) << message;
        EXPECT_EQ(records, before);
    }
    ::close(sock);
    fs::remove(socket_path);
}

// A regular file that opens but whose read fails says that it cannot be read,
// never a cause that speaks of its name: /proc/self/clear_refs opens for a
// privileged user and refuses every read with EINVAL.
TEST(FileReading, AFailedReadSaysTheFileCannotBeRead) {
    const fs::path path = "/proc/self/clear_refs";
    const int probe = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (probe < 0) GTEST_SKIP() << path << " does not open for reading here";
    char byte = 0;
    const bool read_refused = ::read(probe, &byte, 1) < 0 && errno == EINVAL;
    ::close(probe);
    if (!read_refused) GTEST_SKIP() << path << " is read here";
    try {
        read_whole_file(path);
        ADD_FAILURE() << path << " read";
    } catch (const ProjectFileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Не удалось открыть файл «" + path_text(path) + "»: файл не удаётся прочитать (код ошибки 22).");
    }
}
#endif

// A file larger than a project could be is refused before it is read, in both
// formats, naming its size; one of exactly the limit is still read.
TEST(FileReading, FilesOverTheSizeLimitAreRefusedBeforeReading) {
    TestFolder folder;
    for (const char* name : {"big.json", "big.qvrl"}) {
        const fs::path path = folder / name;
        write_bytes(path, "");
        fs::resize_file(path, largest_file_read + 1);  // sparse: nothing is written
        ProjectRecords records;
        try {
            read_project_file(path, records);
            ADD_FAILURE() << name << " read";
        } catch (const ProjectFileError& e) {
            EXPECT_EQ(std::string(e.what()), "Не удалось открыть файл «" + path_text(path) +
                                                 "»: файл слишком большой: 16.0 МБ (16 777 217 байт), а файл проекта "
                                                 "не может быть больше 16 МБ.");
        }
        EXPECT_EQ(records, ProjectRecords{});
    }
    const fs::path limit = folder / "limit.qvrl";
    write_bytes(limit, "");
    fs::resize_file(limit, largest_file_read);
    EXPECT_EQ(read_whole_file(limit).size(), largest_file_read);
}

// A path of thousands of characters is shortened in the message, its file
// name kept whole.
TEST(FileReading, LongPathsAreShortenedInMessages) {
    TestFolder folder;
    fs::path deep = folder.path();
    while (deep.string().size() < 3800) deep /= std::string(200, 'd');
    fs::create_directories(deep);
    const fs::path path = deep / "Балка перекрытия.json";
    try {
        read_whole_file(path);
        ADD_FAILURE() << "read";
    } catch (const ProjectFileError& e) {
        const std::string message = e.what();
        EXPECT_LT(character_count(message), 300u) << message;
        EXPECT_TRUE(contains(message, "d…d")) << message;
        EXPECT_TRUE(contains(message, std::string(80, 'd') + "/Балка перекрытия.json»: файл не найден.")) << message;
    }
}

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
