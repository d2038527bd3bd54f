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

ResultsSets& sets() {
    static ResultsSets instance;
    return instance;
}

}  // namespace

const BeamResultsSP266& results_sp266() { return sets().sp266; }
const StudCheckResultSP266& stud_results_sp266() { return sets().studs_sp266; }
const BeamResultsSP35& results_sp35() { return sets().sp35; }
const StudCheckResultSP35& stud_results_sp35() { return sets().studs_sp35; }

void calculate_sp266(const ProjectRecords& records) {
    const BeamInputSP266 input(records);
    BeamResultsSP266 results = BeamCheckSP266(input).run();
    StudCheckResultSP266 studs = StudCheckSP266(input).run();
    sets().sp266 = std::move(results);
    sets().studs_sp266 = std::move(studs);
}

void calculate_sp35(const ProjectRecords& records) {
    const BeamInputSP35 input(records);
    BeamResultsSP35 results = BeamCheckSP35(input).run();
    StudCheckResultSP35 studs = StudCheckSP35(input).run();
    sets().sp35 = std::move(results);
    sets().studs_sp35 = std::move(studs);
}

void calculate_code(const ProjectRecords& records) {
    if (records.project.code == code_sp266) {
        calculate_sp266(records);
    } else if (records.project.code == code_sp35) {
        calculate_sp35(records);
    }
}

bool has_results(int code) {
    if (code == code_sp266) return !sets().sp266.section_results.empty();
    if (code == code_sp35) return !sets().sp35.section_results.empty();
    return false;
}

void clear_results_sets() { sets() = ResultsSets(); }

}  // namespace qv
