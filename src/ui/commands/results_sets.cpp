#include "ui/commands/results_sets.h"

#include <utility>

#include "analysis/calculation.h"

namespace qv {
namespace {

// Each code's sets on show, and a spare pair the next calculation of the code
// fills: a calculation that throws leaves the sets on show as they were, and
// one that completes is swapped in whole. The spare keeps the storage of the
// sets it last held, so a calculation with many sections reuses it.
struct ResultsSets {
    ResultsSetsSP266 sp266;
    ResultsSetsSP266 spare_sp266;
    ResultsSetsSP35 sp35;
    ResultsSetsSP35 spare_sp35;
};

ResultsSets& sets() {
    static ResultsSets instance;
    return instance;
}

std::uint64_t& version() {
    static std::uint64_t number = 0;
    return number;
}

}  // namespace

const BeamResultsSP266& results_sp266() { return sets().sp266.results; }
const StudCheckResultSP266& stud_results_sp266() { return sets().sp266.stud_results; }
const BeamResultsSP35& results_sp35() { return sets().sp35.results; }
const StudCheckResultSP35& stud_results_sp35() { return sets().sp35.stud_results; }

void calculate_sp266(const ProjectRecords& records) {
    calculate_project_sp266(records, sets().spare_sp266);
    std::swap(sets().sp266, sets().spare_sp266);
    ++version();
}

void calculate_sp35(const ProjectRecords& records) {
    calculate_project_sp35(records, sets().spare_sp35);
    std::swap(sets().sp35, sets().spare_sp35);
    ++version();
}

void calculate_code(const ProjectRecords& records) {
    if (records.project.code == code_sp266) {
        calculate_sp266(records);
    } else if (records.project.code == code_sp35) {
        calculate_sp35(records);
    }
}

bool has_results(int code) {
    if (code == code_sp266) return !results_sp266().section_results.empty();
    if (code == code_sp35) return !results_sp35().section_results.empty();
    return false;
}

void clear_results_sets() {
    sets() = ResultsSets();
    ++version();
}

std::uint64_t results_version() { return version(); }

}  // namespace qv
