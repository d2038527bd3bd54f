// The whole SP35 calculation (strength check and stud check) of the default
// beam under SP35 (span 17885 mm) for a growing number of calculation
// sections: the cost should grow linearly with the sections, every object
// being built once per run.
#include <benchmark/benchmark.h>

#include <utility>

#include "analysis/beam_check_sp35.h"
#include "analysis/stud_check_sp35.h"
#include "records/records.h"

namespace {

void BM_CalculationSP35(benchmark::State& state) {
    qv::ProjectRecords records;
    records.project.code = qv::code_sp35;
    records.concrete.grade_index = 0;
    records.concrete.conc_grade = "B20";
    records.project.max_elem_length = 17885.0 / static_cast<double>(state.range(0));
    std::size_t sections = 0;
    for (auto _ : state) {
        const qv::BeamInputSP35 input(records);
        qv::BeamCheckSP35 check(input);
        qv::BeamResultsSP35 results = std::move(check).run();
        qv::StudCheckResultSP35 studs = qv::StudCheckSP35(input).run();
        sections = results.section_results.size();
        benchmark::DoNotOptimize(results);
        benchmark::DoNotOptimize(studs);
    }
    state.counters["sections"] = static_cast<double>(sections);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(sections));
}
BENCHMARK(BM_CalculationSP35)->RangeMultiplier(8)->Range(16, 131072)->Unit(benchmark::kMicrosecond);

}  // namespace
