#include "ui/commands/results_sets.h"

#include <cstddef>
#include <utility>

#include "analysis/calculation.h"

namespace qv {
namespace {

// One code's sets and the revision of the inputs they came from.
template <class Sets>
struct CodeSets {
    Sets sets;
    std::uint64_t revision = 0;
};

// Each code's sets on show, and a spare pair the next calculation of the code
// fills: a calculation that throws leaves the sets on show as they were, and
// one that completes is swapped in whole. The spare keeps the storage of the
// sets it last held, so a calculation with many sections reuses it; storage
// far above what the run just made needs is given back, so that one fine
// run does not hold its memory for the rest of the session.
struct ResultsSets {
    CodeSets<ResultsSetsSP266> sp266;
    ResultsSetsSP266 spare_sp266;
    CodeSets<ResultsSetsSP35> sp35;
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

// Storage for more than twice `needed` sections, when that is more than a
// few megabytes.
template <class Vector>
bool far_above(const Vector& storage, std::size_t needed) {
    constexpr std::size_t few_megabytes = std::size_t{4} << 20;
    return storage.capacity() > 2 * needed &&
           storage.capacity() * sizeof(typename Vector::value_type) > few_megabytes;
}

// The sets replaced by empty ones, and the spare's storage freed.
template <class Sets>
void give_back(CodeSets<Sets>& shown, Sets& spare) {
    if (!shown.sets.results.section_results.empty()) ++version();
    shown = CodeSets<Sets>();
    spare = Sets();
}

template <class Sets, class Calculate>
void calculate_into_spare(CodeSets<Sets>& shown, Sets& spare, const ProjectRecords& records, std::uint64_t revision,
                          Calculate calculate) {
    calculate(records, spare);
    std::swap(shown.sets, spare);
    shown.revision = revision;
    ++version();
    auto& sections = shown.sets.results.section_results;
    if (far_above(sections, sections.size())) sections.shrink_to_fit();
    if (far_above(spare.results.section_results, sections.size())) spare = Sets();
}

}  // namespace

const BeamResultsSP266& results_sp266() { return sets().sp266.sets.results; }
const StudCheckResultSP266& stud_results_sp266() { return sets().sp266.sets.stud_results; }
const BeamResultsSP35& results_sp35() { return sets().sp35.sets.results; }
const StudCheckResultSP35& stud_results_sp35() { return sets().sp35.sets.stud_results; }

std::uint64_t new_inputs_revision() {
    static std::uint64_t last = 0;
    return ++last;
}

void calculate_code(const ProjectRecords& records, std::uint64_t revision) {
    ResultsSets& all = sets();
    // The other code's sets go first, whatever this run does: that also
    // keeps them from standing beside the new run's storage.
    if (records.project.code == code_sp266) {
        give_back(all.sp35, all.spare_sp35);
        calculate_into_spare(all.sp266, all.spare_sp266, records, revision,
                             [](const ProjectRecords& r, ResultsSetsSP266& s) { calculate_project_sp266(r, s); });
    } else if (records.project.code == code_sp35) {
        give_back(all.sp266, all.spare_sp266);
        calculate_into_spare(all.sp35, all.spare_sp35, records, revision,
                             [](const ProjectRecords& r, ResultsSetsSP35& s) { calculate_project_sp35(r, s); });
    }
}

bool has_results(int code) {
    if (code == code_sp266) return !results_sp266().section_results.empty();
    if (code == code_sp35) return !results_sp35().section_results.empty();
    return false;
}

std::uint64_t results_revision(int code) {
    if (!has_results(code)) return 0;
    return code == code_sp266 ? sets().sp266.revision : sets().sp35.revision;
}

void clear_results_sets() {
    sets() = ResultsSets();
    ++version();
}

std::uint64_t results_version() { return version(); }

}  // namespace qv
