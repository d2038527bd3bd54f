#include "analysis/calculation.h"

#include <utility>

#include "analysis/beam_model.h"

namespace qv {
namespace {

// Back to the empty sets, keeping the storage of the section results.
template <class Sets>
void empty_keeping_storage(Sets& sets) {
    auto storage = std::move(sets.results.section_results);
    storage.clear();
    sets = Sets();
    sets.results.section_results = std::move(storage);
}

}  // namespace

void calculate_project_sp266(const ProjectRecords& records, ResultsSetsSP266& sets) {
    try {
        BeamModelSP266 model{BeamInputSP266(records)};
        BeamCheckSP266(model).check_all_sections(sets.results.section_results);
        sets.stud_results = StudCheckSP266(model).run();
        // Both checks have run: the set takes the objects over.
        BeamResultsSP266& results = sets.results;
        results.geometry = std::move(model.geometry);
        results.loads = model.loads;
        results.working_conditions = model.working_conditions;
        results.combined_section = std::move(model.combined_section);
    } catch (...) {
        empty_keeping_storage(sets);
        throw;
    }
}

void calculate_project_sp35(const ProjectRecords& records, ResultsSetsSP35& sets) {
    try {
        BeamModelSP35 model{BeamInputSP35(records)};
        BeamCheckSP35(model).check_all_sections(sets.results.section_results);
        sets.stud_results = StudCheckSP35(model).run();
        // Both checks have run: the set takes the objects over.
        BeamResultsSP35& results = sets.results;
        results.geometry = std::move(model.geometry);
        results.loads = model.loads;
        results.working_conditions = model.working_conditions;
        results.combined_sections = std::move(model.combined_sections);
    } catch (...) {
        empty_keeping_storage(sets);
        throw;
    }
}

ResultsSetsSP266 calculate_project_sp266(const ProjectRecords& records) {
    ResultsSetsSP266 sets;
    calculate_project_sp266(records, sets);
    return sets;
}

ResultsSetsSP35 calculate_project_sp35(const ProjectRecords& records) {
    ResultsSetsSP35 sets;
    calculate_project_sp35(records, sets);
    return sets;
}

}  // namespace qv
