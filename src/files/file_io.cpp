#include "files/file_io.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#include "files/message_text.h"
#include "files/project_file_error.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

// A short Russian reason for the usual failures; the system's own text otherwise.
std::string describe(const std::error_code& ec) {
    if (ec == std::errc::no_such_file_or_directory) return "файл или папка не существует";
    if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted) return "нет прав доступа";
    if (ec == std::errc::not_a_directory) return "часть пути не является папкой";
    if (ec == std::errc::is_a_directory) return "по этому пути находится папка";
    if (ec == std::errc::no_space_on_device) return "на диске нет места";
    if (ec == std::errc::read_only_file_system) return "диск доступен только для чтения";
    if (ec == std::errc::filename_too_long) return "слишком длинное имя файла";
    if (ec == std::errc::file_exists) return "файл уже существует";
    return ec.message();
}

std::error_code last_errno() {
    const int code = errno;
    return std::error_code(code != 0 ? code : EIO, std::generic_category());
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
    return describe(ec);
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

[[noreturn]] void write_failed(const fs::path& target, const std::string& reason) {
    throw ProjectFileError("Не удалось записать файл «" + path_text(target) + "»: " + reason + ".");
}

}  // namespace

std::string path_text(const fs::path& path) {
    const std::u8string text = path.u8string();
    return valid_utf8(std::string(text.begin(), text.end()));
}

std::string read_whole_file(const fs::path& path) {
    auto failed = [&](const std::string& reason) -> ProjectFileError {
        return ProjectFileError("Не удалось открыть файл «" + path_text(path) + "»: " + reason + ".");
    };
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) throw failed("файл не найден");
    if (status.type() == fs::file_type::directory) throw failed("по этому пути находится папка");

    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw failed(describe(last_errno()));
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw failed("ошибка чтения");
    return bytes;
}

void write_file_replacing(const fs::path& target, std::string_view bytes) {
    std::error_code ec;
    if (fs::is_directory(target, ec)) write_failed(target, "по этому пути находится папка");

    const fs::path temporary = temporary_beside(target);
    auto discard = [&] {
        std::error_code ignored;
        fs::remove(temporary, ignored);
    };

    errno = 0;
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
        const std::error_code open_ec = last_errno();
        discard();
        write_failed(target, why_not_created(target.parent_path(), open_ec));
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    const bool written = out.good();
    out.close();
    if (!written || out.fail()) {
        discard();
        write_failed(target, "данные не записаны полностью (возможно, на диске нет места)");
    }

    // Keep the permissions of the file being replaced.
    const fs::file_status old_status = fs::status(target, ec);
    if (!ec && fs::is_regular_file(old_status)) {
        fs::permissions(temporary, old_status.permissions(), fs::perm_options::replace, ec);
    }

    fs::rename(temporary, target, ec);
    if (ec) {
        discard();
        write_failed(target, describe(ec));
    }
}

}  // namespace qv
