// Opening the room overview on a full project: every room recalculated, then
// the list and totals lines built, as the window does each time it becomes active.

#include <benchmark/benchmark.h>

#include <memory>

#include "BenchProjects.h"
#include "BenchSizes.h"
#include "building/RoomOverview.h"
#include "engine/RoomCalculation.h"

namespace {

using namespace qem;

void BM_OverviewOpen(benchmark::State& state) {
    auto p = std::make_unique<Project>();
    testsupport::FillBenchProject(*p, static_cast<int>(state.range(0)));
    std::size_t lines = 0;
    for (auto _ : state) {
        Ncalc(*p, Language::German);
        const std::vector<std::string> list = RoomOverviewLines(*p);
        const std::string totals = RoomOverviewTotals(*p);
        lines = list.size();
        benchmark::DoNotOptimize(totals.data());
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_OverviewOpen)->Unit(benchmark::kMillisecond)->Apply(qem::bench::ProjectSizes);

// The list and totals alone, on results already calculated: the part of the
// opening that the overview adds to the recalculation.
void BM_OverviewLines(benchmark::State& state) {
    auto p = std::make_unique<Project>();
    testsupport::FillBenchProject(*p, static_cast<int>(state.range(0)));
    Ncalc(*p, Language::German);
    for (auto _ : state) {
        const std::vector<std::string> list = RoomOverviewLines(*p);
        const std::string totals = RoomOverviewTotals(*p);
        benchmark::DoNotOptimize(list.data());
        benchmark::DoNotOptimize(totals.data());
    }
}
BENCHMARK(BM_OverviewLines)->Unit(benchmark::kMillisecond)->Apply(qem::bench::ProjectSizes);

}  // namespace
