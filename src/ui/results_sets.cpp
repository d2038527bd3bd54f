/*
 * Keeps the latest beam and stud check results for each of the two design codes in one
 * function-local static, hands them out read-only, and recomputes or clears them on request.
 * calculate_code picks the code from the project record. It then runs both checks of that code on
 * one input built from all the records.
 */
#include "ui/results_sets.h"

#include <utility>

namespace qv {
namespace {

struct ResultsSets {
    BeamResultsSP266 sp266;
    StudCheckResultSP266 studs_sp266;
    BeamResultsSP35 sp35;
    StudCheckResultSP35 studs_sp35;
};

// Constructed on first use, so the sets exist before any caller reads them, whatever the static
// initialization order.
ResultsSets& sets() {
    static ResultsSets instance;
    return instance;
}

}  // namespace

const BeamResultsSP266& results_sp266() { return sets().sp266; }
const StudCheckResultSP266& stud_results_sp266() { return sets().studs_sp266; }
const BeamResultsSP35& results_sp35() { return sets().sp35; }
const StudCheckResultSP35& stud_results_sp35() { return sets().studs_sp35; }

namespace {

// Both checks on one input; the two sets are replaced only after both ran.
template <class Input, class Check, class StudCheck, class Results, class Studs>
void run_checks(const ProjectRecords& records, Results& results, Studs& studs) {
    // One input serves both checks, so the beam and stud results describe the same records; if
    // either run throws, neither set is touched.
    const Input input(records);
    Results new_results = Check(input).run();
    Studs new_studs = StudCheck(input).run();
    results = std::move(new_results);
    studs = std::move(new_studs);
}

}  // namespace

void calculate_sp266(const ProjectRecords& records) {
    // Results and Studs are deduced from the two set arguments; only the first three template
    // types are spelled out.
    run_checks<BeamInputSP266, BeamCheckSP266, StudCheckSP266>(records, sets().sp266, sets().studs_sp266);
}

void calculate_sp35(const ProjectRecords& records) {
    run_checks<BeamInputSP35, BeamCheckSP35, StudCheckSP35>(records, sets().sp35, sets().studs_sp35);
}

void calculate_code(const ProjectRecords& records) {
    // A code other than these two leaves every set as it was.
    if (records.project.code == code_sp266) {
        calculate_sp266(records);
    } else if (records.project.code == code_sp35) {
        calculate_sp35(records);
    }
}

bool has_results(int code) {
    // A code counts as calculated when its beam results hold at least one section; the stud
    // results are not looked at.
    if (code == code_sp266) return !sets().sp266.section_results.empty();
    if (code == code_sp35) return !sets().sp35.section_results.empty();
    return false;
}

// Assigning a fresh value-initialized struct empties all four sets at once.
void clear_results_sets() { sets() = ResultsSets(); }

}  // namespace qv
