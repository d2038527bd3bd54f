// The twenty force columns at every calculation section of the default beam
// (span 17885 mm, sections every 10 mm or closer) for 0 to 3 props.
#include <benchmark/benchmark.h>

#include "analysis/geometry.h"
#include "analysis/stage_forces.h"

namespace {

void BM_SectionForcesAlongSpan(benchmark::State& state) {
    const int props = static_cast<int>(state.range(0));
    const qv::SystemGeometry geometry(10, false, 17885, 5100, 5100, props);
    const qv::BeamLoads loads(1.414184094, 0, 0.00220725, 0, 0.5, 2.0, 4.0, 1.05, 1.2, 1.1, 1.3, 1.2, 1.3, 1.0, 1.0,
                              0, 0, 5100);
    const qv::StageForces forces(props, 17885, loads);
    for (auto _ : state) {
        double sum = 0;
        for (const qv::SpanNode& node : geometry.get_nodes()) {
            sum += forces.section_forces(node, 3e14, 9e14).f_total;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(geometry.get_nodes().size()));
}
BENCHMARK(BM_SectionForcesAlongSpan)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
