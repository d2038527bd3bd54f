// The report values file of the default beam in both codes, written from sets
// of 1791 (the default project), 17 887 and 178 853 calculation sections: the
// writer finds the governing sections in one pass over the section results.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "analysis/calculation.h"
#include "calculation_bench.h"
#include "files/report_values.h"

namespace {

std::filesystem::path values_path() {
    return std::filesystem::temp_directory_path() / "quorvel_bench_values.json";
}

void BM_ReportValuesSP266(benchmark::State& state) {
    qv::ProjectRecords records;
    records.project.max_elem_length = bench::max_elem_length_for_sections(state.range(0));
    const qv::ResultsSetsSP266 sets = qv::calculate_project_sp266(records);
    const std::filesystem::path path = values_path();
    for (auto _ : state) qv::write_report_values_sp266(path, sets.results, sets.stud_results);
    std::filesystem::remove(path);
    state.counters["sections"] = static_cast<double>(sets.results.section_results.size());
}
BENCHMARK(BM_ReportValuesSP266)->Arg(1791)->Arg(17887)->Arg(178853)->Unit(benchmark::kMicrosecond);

void BM_ReportValuesSP35(benchmark::State& state) {
    qv::ProjectRecords records;
    records.project.code = qv::code_sp35;
    records.concrete.grade_index = 0;
    records.concrete.conc_grade = "B20";
    records.project.max_elem_length = bench::max_elem_length_for_sections(state.range(0));
    const qv::ResultsSetsSP35 sets = qv::calculate_project_sp35(records);
    const std::filesystem::path path = values_path();
    for (auto _ : state) qv::write_report_values_sp35(path, sets.results, sets.stud_results);
    std::filesystem::remove(path);
    state.counters["sections"] = static_cast<double>(sets.results.section_results.size());
}
BENCHMARK(BM_ReportValuesSP35)->Arg(1791)->Arg(17887)->Arg(178853)->Unit(benchmark::kMicrosecond);

}  // namespace
