#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "files/message_text.h"
#include "russian_text.h"

namespace qv::testing {

// A fresh folder under the system's temporary folder, removed with all its
// content when the test ends.
class TestFolder {
public:
    TestFolder() {
        std::random_device device;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "quorvel_files_";
        if (info != nullptr) name += std::string(info->name()) + "_";
        name += std::to_string(device()) + std::to_string(device());
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(path_);
    }
    ~TestFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / std::filesystem::path(name); }

    // Names of the entries in the folder (to find left-over temporary files).
    std::size_t entry_count() const {
        return static_cast<std::size_t>(
            std::distance(std::filesystem::directory_iterator(path_), std::filesystem::directory_iterator()));
    }

private:
    std::filesystem::path path_;
};

inline std::string read_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_bytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// LF line ends to CR LF.
inline std::string with_crlf(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

inline bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Writes `bytes` to `path`, has `read` read it into records that start as
// `before`, and expects an exception of type Error whose message holds
// `prefix` and every part, with the records left exactly as they were.
template <class Error, class Records, class Reader>
void expect_file_refused(const std::filesystem::path& path, std::string_view bytes, const Records& before,
                         Reader read, const std::string& prefix, const std::vector<std::string>& message_parts) {
    write_bytes(path, bytes);
    Records records = before;
    try {
        read(path, records);
        ADD_FAILURE() << "accepted";
    } catch (const Error& e) {
        const std::string message = e.what();
        EXPECT_TRUE(contains(message, prefix)) << message;
        // Whatever the file holds, the message is valid UTF-8 of bounded length,
        // in Russian words.
        EXPECT_EQ(valid_utf8(message), message);
        EXPECT_TRUE(speaks_russian(message)) << message;
        EXPECT_LT(message.size(), prefix.size() + 600u) << message;
        for (const std::string& part : message_parts) {
            EXPECT_TRUE(contains(message, part)) << "«" << part << "» missing in: " << message;
        }
    }
    EXPECT_EQ(records, before);
}

}  // namespace qv::testing
