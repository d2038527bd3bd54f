// The whole SP266 calculation (strength check and stud check) of the default
// beam, as the calculate command runs it: into the spare pair of sets, which
// is then swapped with the pair on show, so that its storage is reused. At
// 19, 1791 (the default project), 17 887 and 178 853 calculation sections.
#include <benchmark/benchmark.h>

#include <utility>

#include "analysis/calculation.h"
#include "calculation_bench.h"

namespace {

void BM_CalculationSP266(benchmark::State& state) {
    qv::ProjectRecords records;
    records.project.max_elem_length = bench::max_elem_length_for_sections(state.range(0));
    qv::ResultsSetsSP266 shown;
    qv::ResultsSetsSP266 spare;
    // Both pairs hold a run first, as after the program's second calculation.
    for (int warm_up = 0; warm_up < 2; ++warm_up) {
        qv::calculate_project_sp266(records, spare);
        std::swap(shown, spare);
    }
    const auto faults = bench::minor_page_faults();
    for (auto _ : state) {
        qv::calculate_project_sp266(records, spare);
        std::swap(shown, spare);
        benchmark::DoNotOptimize(shown);
    }
    bench::report_sections(state, shown.results.section_results.size(), faults);
}
BENCHMARK(BM_CalculationSP266)->Apply(bench::section_counts)->Unit(benchmark::kMicrosecond);

}  // namespace
