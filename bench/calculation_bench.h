#pragma once

// What the calculation benchmarks share: the spacing of calculation sections
// that gives a wanted number of sections on the default beam (span 17 885 mm,
// no props), and the page faults a calculation causes.

#include <benchmark/benchmark.h>

#include <cstdint>

#if defined(__linux__)
#include <sys/resource.h>
#endif

namespace bench {

// The sections counts measured: a coarse spacing (19 sections, where the
// fixed cost of a calculation shows), the default 10 mm (1791), 1 mm (17 887)
// and 0.1 mm (178 853, results of tens of megabytes).
inline double max_elem_length_for_sections(std::int64_t sections) {
    switch (sections) {
        case 19: return 17885.0 / 16;
        case 1791: return 10;
        case 17887: return 1;
        case 178853: return 0.1;
        default: return 17885.0 / static_cast<double>(sections - 3);
    }
}

inline void section_counts(benchmark::internal::Benchmark* b) {
    for (std::int64_t sections : {19, 1791, 17887, 178853}) b->Arg(sections);
}

// Minor page faults of the process so far (0 where not counted).
inline std::int64_t minor_page_faults() {
#if defined(__linux__)
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
#else
    return 0;
#endif
}

// Sections per second, the sections of a run, and the page faults of a run.
inline void report_sections(benchmark::State& state, std::size_t sections, std::int64_t faults_before) {
    const double iterations = static_cast<double>(state.iterations());
    state.counters["sections"] = static_cast<double>(sections);
    state.counters["page_faults"] = static_cast<double>(minor_page_faults() - faults_before) / iterations;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(sections));
}

}  // namespace bench
