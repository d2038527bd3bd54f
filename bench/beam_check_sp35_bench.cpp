// A whole SP35 strength check of the default beam under SP35 (span 17885 mm)
// for a growing number of calculation sections: the cost should grow linearly
// with the sections, the objects being built once per run.
#include <benchmark/benchmark.h>

#include <utility>

#include "analysis/beam_check_sp35.h"
#include "records/records.h"

namespace {

void BM_BeamCheckSP35Run(benchmark::State& state) {
    qv::ProjectRecords records;
    records.project.code = qv::code_sp35;
    records.concrete.grade_index = 0;
    records.concrete.conc_grade = "B20";
    records.project.max_elem_length = 17885.0 / static_cast<double>(state.range(0));
    const qv::BeamInputSP35 input(records);
    std::size_t sections = 0;
    for (auto _ : state) {
        qv::BeamCheckSP35 check(input);
        qv::BeamResultsSP35 results = std::move(check).run();
        sections = results.section_results.size();
        benchmark::DoNotOptimize(results);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(sections));
}
BENCHMARK(BM_BeamCheckSP35Run)->RangeMultiplier(4)->Range(16, 16384)->Unit(benchmark::kMicrosecond);

}  // namespace
