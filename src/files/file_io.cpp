#include "files/file_io.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "analysis/number_text.h"
#include "files/message_text.h"
#include "files/project_file_error.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

ReplaceHook before_replace = nullptr;

std::error_code errno_code(int code) { return std::error_code(code != 0 ? code : EIO, std::generic_category()); }

std::error_code last_errno() { return errno_code(errno); }

// The kinds of things a path can name that are not a regular file, as a
// reason why it is not read.
std::string not_a_file(fs::file_type type) {
    switch (type) {
    case fs::file_type::directory:
        return "по этому пути находится папка";
    case fs::file_type::fifo:
        return "по этому пути находится именованный канал, а не файл";
    case fs::file_type::character:
    case fs::file_type::block:
        return "по этому пути находится устройство, а не файл";
    case fs::file_type::socket:
        return "по этому пути находится сокет, а не файл";
    default:
        return "по этому пути находится не обычный файл";
    }
}

std::string too_large(std::uintmax_t size) {
    const std::uintmax_t tenths_of_megabyte = (size * 10 + 512 * 1024) / (1024 * 1024);
    return "файл слишком большой: " + std::to_string(tenths_of_megabyte / 10) + decimal_separator() +
           std::to_string(tenths_of_megabyte % 10) + " МБ (" + format_grouped(size) +
           " байт), а файл проекта не может быть больше " + std::to_string(largest_file_read / (1024 * 1024)) +
           " МБ";
}

// A file descriptor closed when it goes out of scope.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() {
        if (fd_ >= 0) close_now();
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int get() const { return fd_; }
    bool is_open() const { return fd_ >= 0; }
    // Closes it; false (errno set) when the system reports a failure.
    bool close_now() {
#ifdef _WIN32
        const int result = ::_close(fd_);
#else
        const int result = ::close(fd_);
#endif
        fd_ = -1;
        return result == 0;
    }

private:
    int fd_;
};

// The file's type from an open descriptor.
fs::file_type descriptor_type(int fd, std::uintmax_t& size, std::error_code& error) {
#ifdef _WIN32
    struct _stat64 info {};
    if (::_fstat64(fd, &info) != 0) {
        error = last_errno();
        return fs::file_type::none;
    }
    size = static_cast<std::uintmax_t>(info.st_size);
    switch (info.st_mode & _S_IFMT) {
    case _S_IFREG:
        return fs::file_type::regular;
    case _S_IFDIR:
        return fs::file_type::directory;
    case _S_IFCHR:
        return fs::file_type::character;
    case _S_IFIFO:
        return fs::file_type::fifo;
    default:
        return fs::file_type::unknown;
    }
#else
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = last_errno();
        return fs::file_type::none;
    }
    size = static_cast<std::uintmax_t>(info.st_size);
    if (S_ISREG(info.st_mode)) return fs::file_type::regular;
    if (S_ISDIR(info.st_mode)) return fs::file_type::directory;
    if (S_ISFIFO(info.st_mode)) return fs::file_type::fifo;
    if (S_ISCHR(info.st_mode)) return fs::file_type::character;
    if (S_ISBLK(info.st_mode)) return fs::file_type::block;
    if (S_ISSOCK(info.st_mode)) return fs::file_type::socket;
    return fs::file_type::unknown;
#endif
}

// Opens an existing file for reading without waiting: on POSIX systems
// opening a named pipe would otherwise block until a writer appears.
int open_for_reading(const fs::path& path) {
#ifdef _WIN32
    return ::_wopen(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
#else
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
#endif
}

// Up to `count` bytes; 0 at the end of the file, -1 with errno on failure.
long long read_some(int fd, char* buffer, std::size_t count) {
#ifdef _WIN32
    return ::_read(fd, buffer, static_cast<unsigned>(count));
#else
    for (;;) {
        const ssize_t got = ::read(fd, buffer, count);
        if (got >= 0 || errno != EINTR) return got;
    }
#endif
}

// Creates the temporary file; it must not exist yet.
int create_for_writing(const fs::path& path) {
#ifdef _WIN32
    return ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
#else
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
#endif
}

// Writes all of `bytes`; false with errno set on failure.
bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t chunk = bytes.size() < (1u << 30) ? bytes.size() : (1u << 30);
#ifdef _WIN32
        const int written = ::_write(fd, bytes.data(), static_cast<unsigned>(chunk));
#else
        const ssize_t written = ::write(fd, bytes.data(), chunk);
        if (written < 0 && errno == EINTR) continue;
#endif
        if (written < 0) return false;
        if (written == 0) {
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the file's content durable on the disk; false with errno set.
bool flush_to_disk(int fd) {
#ifdef _WIN32
    return ::_commit(fd) == 0;
#else
    for (;;) {
        if (::fsync(fd) == 0) return true;
        if (errno != EINTR) return false;
    }
#endif
}

// Replaces `target` by `temporary` in one step.
std::error_code replace_by(const fs::path& temporary, const fs::path& target) {
#ifdef _WIN32
    // Write-through: the rename itself reaches the disk before it returns.
    if (::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return {};
    }
    return std::error_code(static_cast<int>(::GetLastError()), std::system_category());
#else
    std::error_code error;
    fs::rename(temporary, target, error);
    return error;
#endif
}

// Makes a rename in `folder` durable: on POSIX systems the folder's entry list
// is flushed like a file. A file system that cannot do it has nothing to
// flush; the file has been replaced either way, so failures are not reported.
void flush_folder(const fs::path& folder) {
#ifndef _WIN32
    const fs::path dir = folder.empty() ? fs::path(".") : folder;
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    while (::fsync(fd) != 0 && errno == EINTR) {
    }
    ::close(fd);
#else
    (void)folder;
#endif
}

// Why a file cannot be created in `folder`: a missing folder or a path part
// that is a file is named; otherwise the system's reason.
std::string why_not_created(const fs::path& folder, const std::error_code& ec) {
    const fs::path dir = folder.empty() ? fs::path(".") : folder;
    std::error_code status_ec;
    const fs::file_status status = fs::status(dir, status_ec);
    if (status.type() == fs::file_type::not_found) {
        return "папка «" + path_text(dir) + "» не существует";
    }
    if (!status_ec && status.type() != fs::file_type::directory) {
        return "«" + path_text(dir) + "» не является папкой";
    }
    if (status_ec == std::errc::not_a_directory) {
        return "часть пути «" + path_text(dir) + "» не является папкой";
    }
    return system_error_text(ec);
}

// A new name in the target's folder for the file being written. It is short
// and independent of the target's name, so a target whose name is as long as
// the file system allows can still be written.
fs::path temporary_beside(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    std::random_device device;
    std::mt19937_64 random(
        (static_cast<std::uint64_t>(device()) << 32) ^ device() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^ counter++);
    const char* digits = "0123456789abcdef";
    const fs::path folder = target.parent_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::uint64_t r = random();
        std::string name = ".qv-";
        for (int i = 0; i < 12; ++i, r >>= 4) name += digits[r & 15];
        name += ".tmp";
        const fs::path candidate = folder / name;
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
    }
    return folder / ".qv-save.tmp";
}

// `error` is the system's refusal, where there is one.
[[noreturn]] void write_failed(const fs::path& target, const std::string& reason, std::error_code error = {}) {
    throw ProjectFileError("Не удалось записать файл «" + path_text(target) + "»: " + reason + ".", error);
}

}  // namespace

std::string path_text(const fs::path& path) {
    const std::u8string text = path.u8string();
    return elided_path(std::string(text.begin(), text.end()));
}

void set_before_replace_hook(ReplaceHook hook) { before_replace = hook; }

std::string read_whole_file(const fs::path& path) {
    auto failed = [&](const std::string& reason) -> ProjectFileError {
        return ProjectFileError("Не удалось открыть файл «" + path_text(path) + "»: " + reason + ".");
    };
    // Only a regular file is opened: a device such as /dev/zero would feed
    // the reader without end, and opening a named pipe waits for a writer.
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) throw failed("файл не найден");
    if (error) throw failed(system_error_text(error));
    if (status.type() != fs::file_type::regular) throw failed(not_a_file(status.type()));

    errno = 0;
    FileHandle file(open_for_reading(path));
    if (!file.is_open()) throw failed(system_error_text(last_errno(), FileAction::reading));
    // The path may have been replaced since it was looked at: the open file decides.
    std::uintmax_t size = 0;
    const fs::file_type type = descriptor_type(file.get(), size, error);
    if (error) throw failed(system_error_text(error, FileAction::reading));
    if (type != fs::file_type::regular) throw failed(not_a_file(type));
    if (size > largest_file_read) throw failed(too_large(size));

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size));
    char buffer[65536];
    for (;;) {
        const long long got = read_some(file.get(), buffer, sizeof buffer);
        if (got < 0) throw failed(read_failure_text(last_errno()));
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        // A file that grows while it is read is held to the same limit.
        if (bytes.size() > largest_file_read) throw failed(too_large(bytes.size()));
    }
    return bytes;
}

void write_file_replacing(const fs::path& target, std::string_view bytes) {
    std::error_code error;
    if (fs::is_directory(target, error)) write_failed(target, "по этому пути находится папка");

    const fs::path temporary = temporary_beside(target);
    auto discard = [&] {
        std::error_code ignored;
        fs::remove(temporary, ignored);
    };

    errno = 0;
    FileHandle out(create_for_writing(temporary));
    if (!out.is_open()) {
        const std::error_code open_error = last_errno();
        discard();
        write_failed(target, why_not_created(target.parent_path(), open_error), open_error);
    }
    // The content reaches the disk before the file takes the target's name:
    // after a crash the name holds the old file or the whole new one.
    const bool written = write_all(out.get(), bytes) && flush_to_disk(out.get());
    const std::error_code write_error = last_errno();
    const bool closed = out.close_now();
    if (!written || !closed) {
        const std::error_code reason = written ? last_errno() : write_error;
        discard();
        write_failed(target, "данные не записаны полностью (" + system_error_text(reason) + ")", reason);
    }

    // Keep the permissions of the file being replaced.
    const fs::file_status old_status = fs::status(target, error);
    if (!error && fs::is_regular_file(old_status)) {
        fs::permissions(temporary, old_status.permissions(), fs::perm_options::replace, error);
    }

    if (before_replace != nullptr) before_replace(temporary);

    error = replace_by(temporary, target);
    if (error) {
        discard();
        write_failed(target, system_error_text(error), error);
    }
    flush_folder(target.parent_path());
}

}  // namespace qv
