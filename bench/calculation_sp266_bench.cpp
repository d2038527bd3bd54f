// The whole SP266 calculation (strength check and stud check) of the default
// project, and of the same beam with ten and a hundred times as many
// calculation sections.
#include <benchmark/benchmark.h>

#include "analysis/beam_check_sp266.h"
#include "analysis/stud_check_sp266.h"

namespace {

void BM_CalculationSP266(benchmark::State& state) {
    qv::ProjectRecords records;
    records.project.max_elem_length = 10.0 / static_cast<double>(state.range(0));  // 10, 1, 0.1 mm
    std::size_t sections = 0;
    for (auto _ : state) {
        const qv::BeamInputSP266 input(records);
        qv::BeamResultsSP266 results = qv::BeamCheckSP266(input).run();
        qv::StudCheckResultSP266 studs = qv::StudCheckSP266(input).run();
        sections = results.section_results.size();
        benchmark::DoNotOptimize(results);
        benchmark::DoNotOptimize(studs);
    }
    state.counters["sections"] = static_cast<double>(sections);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(sections));
}
BENCHMARK(BM_CalculationSP266)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
