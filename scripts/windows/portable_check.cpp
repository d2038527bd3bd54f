// Prints what the part of the program without Qt makes of a fixed set of
// inputs, so that its Windows build can be compared with the Linux one.
//
//   portable_check results <folder>
//       calculates a grid of projects (both codes, 0-3 temporary supports,
//       three spans, flat slab and sheeting, "." and ","), writes the report
//       values and both project formats into <folder>, which must exist and
//       should be the caller's own, reads the projects back, and prints a hash
//       of every file and whether each project file, read and written again,
//       is the same file, or the refusal;
//   portable_check messages
//       (Windows) prints the text of a failed save for the system's codes of
//       a missing file or folder, a refused access and an invalid name.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "analysis/calculation.h"
#include "analysis/number_text.h"
#include "files/file_io.h"
#include "files/message_text.h"
#include "files/project_file.h"
#include "files/report_values.h"
#include "materials/studs.h"

namespace {

namespace fs = std::filesystem;

// FNV-1a of the file's bytes.
unsigned long long file_hash(const fs::path& path) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : qv::read_whole_file(path)) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return static_cast<unsigned long long>(hash);
}

// A slab on sheeting needs studs taller than the sheeting's ribs.
void use_stud(qv::StudRecord& stud, std::string_view part_number) {
    const auto& catalogue = qv::stud_catalogue();
    for (std::size_t position = 0; position < catalogue.size(); ++position) {
        if (catalogue[position].part_number == part_number) {
            stud.part_index = static_cast<int>(position);
            stud.part_number = catalogue[position].part_number;
            return;
        }
    }
    throw std::logic_error("no stud " + std::string(part_number) + " in the catalogue");
}

// Reads a project file and writes what it read to `again`, in the same format.
bool written_again_is_same(const fs::path& path, const fs::path& again) {
    qv::ProjectRecords records;
    qv::read_project_file(path, records);
    qv::write_project_file(again, records);
    return qv::read_whole_file(path) == qv::read_whole_file(again);
}

int print_results(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        std::fprintf(stderr, "portable_check: %s is not a folder\n", folder.string().c_str());
        return 2;
    }
    const fs::path values = folder / "values.json";
    const fs::path json = folder / "project.json";
    const fs::path text = folder / "project.qvl";
    const fs::path again_json = folder / "again.json";
    const fs::path again_text = folder / "again.qvl";
    int number = 0;
    for (const char* separator : {".", ","}) {
        for (const int code : {0, 1}) {
            for (int supports = 0; supports <= 3; ++supports) {
                for (const double span : {6000.0, 12000.0, 17885.0}) {
                    for (const int slab : {qv::slab_flat, qv::slab_on_sheeting}) {
                        qv::set_decimal_separator(separator);
                        qv::ProjectRecords records;
                        records.project.code = code;
                        records.concrete.code = code;
                        records.project.propp_supps_count = supports;
                        records.project.span = span;
                        records.project.slab_type = slab;
                        if (slab == qv::slab_on_sheeting) use_stud(records.stud, "SDx22x125");
                        std::printf("%d separator %s code %d supports %d span %g slab %d: ", ++number,
                                    separator, code, supports, span, slab);
                        try {
                            if (code == 0) {
                                const auto sets = qv::calculate_project_sp266(records);
                                qv::write_report_values_sp266(values, sets.results, sets.stud_results);
                            } else {
                                const auto sets = qv::calculate_project_sp35(records);
                                qv::write_report_values_sp35(values, sets.results, sets.stud_results);
                            }
                            qv::write_project_file(json, records);
                            qv::write_project_file(text, records);
                            std::printf("%016llx %016llx %016llx", file_hash(values), file_hash(json),
                                        file_hash(text));
                            std::printf(" read and written again %s %s\n",
                                        written_again_is_same(json, again_json) ? "same" : "DIFFERENT",
                                        written_again_is_same(text, again_text) ? "same" : "DIFFERENT");
                        } catch (const std::exception& error) {
                            std::printf("refused: %s\n", error.what());
                        }
                    }
                }
            }
        }
    }
    return 0;
}

int print_messages() {
#ifdef _WIN32
    for (const int code : {2, 3, 5, 123, 161}) {
        const std::error_code error(code, std::system_category());
        std::printf("%d\t%s\t%s\n", code, error.default_error_condition().message().c_str(),
                    qv::system_error_text(error).c_str());
    }
    return 0;
#else
    std::fputs("the system's codes of a failed save are printed only on Windows\n", stderr);
    return 2;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc >= 2 ? argv[1] : "";
    if (mode == "results" && argc == 3) return print_results(argv[2]);
    if (mode == "messages" && argc == 2) return print_messages();
    std::fputs("usage: portable_check results <folder> | messages\n", stderr);
    return 2;
}
