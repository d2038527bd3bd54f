/*
 * Runs one design code's calculation into a pair of results sets. It builds the model once, runs
 * the strength check and then the stud check on it, and moves the model's objects into the
 * results. Any throw empties the sets before it propagates, but the storage of the section results
 * is kept for the next run.
 */
#include "analysis/calculation.h"

#include <utility>

#include "analysis/beam_model.h"

namespace qv {
namespace {

// Back to the empty sets, keeping the storage of the section results.
template <class Sets>
void empty_keeping_storage(Sets& sets) {
    // The storage is moved out so that assigning default sets does not release it, and cleared so
    // that no old results are carried over.
    auto storage = std::move(sets.results.section_results);
    storage.clear();
    sets = Sets();
    sets.results.section_results = std::move(storage);
}

// The model built once, both checks on it, then the set takes over the
// objects it shows (`take_sections` moves the code's combined sections).
template <class Model, class Input, class Check, class StudCheck, class Sets, class TakeSections>
void calculate_into(const ProjectRecords& records, Sets& sets, TakeSections take_sections) {
    try {
        // Braces are used rather than parentheses because Model model(Input(records)) would
        // declare a function.
        Model model{Input(records)};
        // The check writes straight into the reused storage, so a throw from the stud check would
        // leave it partly filled; the catch below empties it.
        Check(model).check_all_sections(sets.results.section_results);
        sets.stud_results = StudCheck(model).run();
        auto& results = sets.results;
        results.geometry = std::move(model.geometry);
        results.loads = model.loads;
        results.working_conditions = model.working_conditions;
        take_sections(results, model);
    } catch (...) {
        empty_keeping_storage(sets);
        throw;
    }
}

}  // namespace

void calculate_project_sp266(const ProjectRecords& records, ResultsSetsSP266& sets) {
    calculate_into<BeamModelSP266, BeamInputSP266, BeamCheckSP266, StudCheckSP266>(
        records, sets, [](BeamResultsSP266& results, BeamModelSP266& model) {
            results.combined_section = std::move(model.combined_section);
        });
}

void calculate_project_sp35(const ProjectRecords& records, ResultsSetsSP35& sets) {
    calculate_into<BeamModelSP35, BeamInputSP35, BeamCheckSP35, StudCheckSP35>(
        records, sets, [](BeamResultsSP35& results, BeamModelSP35& model) {
            results.combined_sections = std::move(model.combined_sections);
        });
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
