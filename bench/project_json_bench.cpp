// Reading hostile JSON project files of just under the 16 MB a file may have:
// nesting as deep as the bytes allow (arrays and objects), a document of
// empty arrays, a valid project with a key of its own holding empty objects,
// a group holding a million keys the format does not have, and a profile name
// of 16 MB; the default project beside them for scale. Each shape reports the
// time of a read (refused or not) and, as the counter peak_MB, how far the
// resident memory of a fresh process rose while it read the file once: the
// benchmark starts itself again with "--peak <file>" for every shape, so the
// heap that earlier reads left behind cannot hide a peak.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "files/file_io.h"
#include "files/project_file_error.h"
#include "files/project_json.h"

namespace {

namespace fs = std::filesystem;

// A few bytes under the limit, so the size check lets the file through.
constexpr std::size_t file_size = qv::largest_file_read - 16;

std::string read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The default project as the program writes it.
std::string default_project() {
    const fs::path path = fs::temp_directory_path() / "quorvel_bench_default.json";
    qv::write_project_json(path, qv::ProjectRecords{});
    std::string text = read_text(path);
    fs::remove(path);
    return text;
}

// `piece` repeated between `head` and `tail` as often as the file size allows.
std::string filled(const std::string& head, const std::string& piece, const std::string& tail) {
    std::string text = head;
    const std::size_t room = file_size - head.size() - tail.size();
    text.reserve(file_size);
    for (std::size_t n = room / piece.size(); n > 0; --n) text += piece;
    text += tail;
    return text;
}

// The default project with `old` replaced by `piece` repeated between `head`
// and `tail`.
std::string default_replacing(const std::string& old, const std::string& head, const std::string& piece,
                              const std::string& tail) {
    const std::string project = default_project();
    const std::size_t at = project.find(old);
    return filled(project.substr(0, at) + head, piece, tail + project.substr(at + old.size()));
}

std::string unique_keys() {
    const std::string project = default_project();
    const std::size_t open = project.find('{', project.find("\"loads\"")) + 1;
    std::string text = project.substr(0, open);
    const std::string rest = project.substr(open);
    for (unsigned n = 0; text.size() + rest.size() + 16 < file_size; ++n) {
        text += "\"k" + std::to_string(n) + "\":{},";
    }
    return text + rest;
}

struct Shape {
    const char* name;
    std::string (*text)();
};

const Shape shapes[] = {
    {"default_project", [] { return default_project(); }},
    {"deep_arrays", [] { return std::string(file_size, '['); }},
    {"deep_objects", [] { return filled("", "{\"a\":", ""); }},
    {"empty_arrays", [] { return filled("[", "[],", "[]]"); }},
    {"unknown_key_of_empty_objects", [] { return default_replacing("\"version\"", "\"extra\": [", "{},", "{}], \"version\""); }},
    {"million_unknown_keys_in_a_group", [] { return unique_keys(); }},
    {"long_profile_name", [] { return default_replacing("\"name\": \"70\xD0\x91" "2\"", "\"name\": \"", "F", "\""); }},
};

fs::path shape_path(const Shape& shape) {
    return fs::temp_directory_path() / (std::string("quorvel_bench_hostile_") + shape.name + ".json");
}

// Reads the file as the program does; a refusal is an answer like any other.
bool read_once(const fs::path& path) {
    qv::ProjectRecords records;
    try {
        qv::read_project_json(path, records);
        return true;
    } catch (const qv::ProjectFileError&) {
        return false;
    }
}

// A figure of /proc/self/status in kB ("VmRSS", "VmHWM").
long status_kb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(in, line)) {
        if (line.compare(0, length, field) == 0 && line[length] == ':') return std::stol(line.substr(length + 1));
    }
    return -1;
}

// In the fresh process: the rise of the resident memory over one read, in kB.
int measure_peak(const char* file) {
    // Writing 5 to clear_refs sets the peak back to the memory now resident.
    { std::ofstream("/proc/self/clear_refs") << "5"; }
    const long before = status_kb("VmRSS");
    const bool read = read_once(file);
    std::printf("%ld %d\n", status_kb("VmHWM") - before, read ? 1 : 0);
    return 0;
}

// The rise measured by a fresh copy of this program, in MB.
double peak_mb_of(const fs::path& path) {
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return -1;
    std::string command = "'";
    command.append(self, static_cast<std::size_t>(length));
    command += "' --peak '";
    command += path.string();
    command += "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return -1;
    long kb = -1;
    int read = 0;
    if (std::fscanf(pipe, "%ld %d", &kb, &read) != 2) kb = -1;
    pclose(pipe);
    return kb < 0 ? -1 : static_cast<double>(kb) / 1024.0;
}

void BM_ReadHostileProjectFile(benchmark::State& state, const Shape* shape) {
    const fs::path path = shape_path(*shape);
    {
        const std::string text = shape->text();
        std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    const double peak_mb = peak_mb_of(path);
    bool read = false;
    for (auto _ : state) read = read_once(path);
    state.counters["peak_MB"] = peak_mb;
    state.counters["file_MB"] = static_cast<double>(fs::file_size(path)) / (1024.0 * 1024.0);
    state.counters["read"] = read ? 1 : 0;
    fs::remove(path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--peak") == 0) return measure_peak(argv[2]);
    for (const Shape& shape : shapes) {
        benchmark::RegisterBenchmark((std::string("BM_ReadHostileProjectFile/") + shape.name).c_str(),
                                     BM_ReadHostileProjectFile, &shape)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
