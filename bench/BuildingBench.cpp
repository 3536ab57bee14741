#include <benchmark/benchmark.h>

#include <memory>

#include "BenchProject.h"
#include "building/BuildingSummary.h"

namespace {

// The whole building summary as the window runs it: every room recalculated,
// then the checks, tallies, distributors and classes.
void BM_BuildingSummary(benchmark::State& state) {
    auto p = std::make_unique<qem::Project>();
    qem::FillBenchProject(*p);
    for (auto _ : state) {
        const qem::BuildingSummaryOutcome out = qem::RunBuildingSummary(*p, qem::Language::German);
        benchmark::DoNotOptimize(out.errors.data());
    }
}
BENCHMARK(BM_BuildingSummary)->Unit(benchmark::kMillisecond);

// The building steps alone, on results already in the project.
void BM_BuildingEvaluation(benchmark::State& state) {
    auto p = std::make_unique<qem::Project>();
    qem::FillBenchProject(*p);
    qem::RunBuildingSummary(*p, qem::Language::German);
    for (auto _ : state) {
        const qem::BuildingSummaryOutcome out = qem::EvaluateBuilding(*p, qem::Language::German);
        benchmark::DoNotOptimize(out.errors.data());
    }
}
BENCHMARK(BM_BuildingEvaluation)->Unit(benchmark::kMillisecond);

}  // namespace
