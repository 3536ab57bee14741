#include <benchmark/benchmark.h>

#include <memory>

#include "BenchProjects.h"
#include "BenchSizes.h"
#include "building/BuildingSummary.h"

namespace {

// The whole building summary as the window runs it: every room recalculated,
// then the checks, tallies, distributors and classes.
void BM_BuildingSummary(benchmark::State& state) {
    auto p = std::make_unique<qem::Project>();
    qem::testsupport::FillBenchProject(*p, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const qem::BuildingSummaryOutcome out = qem::RunBuildingSummary(*p, qem::Language::German);
        benchmark::DoNotOptimize(out.errors.data());
    }
}
BENCHMARK(BM_BuildingSummary)->Unit(benchmark::kMillisecond)->Apply(qem::bench::ProjectSizes);

// The building steps alone, on results already in the project.
void BM_BuildingEvaluation(benchmark::State& state) {
    auto p = std::make_unique<qem::Project>();
    qem::testsupport::FillBenchProject(*p, static_cast<int>(state.range(0)));
    qem::RunBuildingSummary(*p, qem::Language::German);
    for (auto _ : state) {
        const qem::BuildingSummaryOutcome out = qem::EvaluateBuilding(*p, qem::Language::German);
        benchmark::DoNotOptimize(out.errors.data());
    }
}
BENCHMARK(BM_BuildingEvaluation)->Unit(benchmark::kMillisecond)->Apply(qem::bench::ProjectSizes);

}  // namespace

namespace {

// The summary of a faulty building: basics that fail their check (every room
// reports it) and more radiators than the summary can count, so that the
// evaluation ends in its overflow.
void BM_BuildingSummaryFaulty(benchmark::State& state) {
    auto p = std::make_unique<qem::Project>();
    qem::testsupport::FillFaultyBenchProject(*p, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const qem::BuildingSummaryOutcome out = qem::RunBuildingSummary(*p, qem::Language::German);
        benchmark::DoNotOptimize(out.errors.data());
    }
}
BENCHMARK(BM_BuildingSummaryFaulty)->Unit(benchmark::kMillisecond)->Apply(qem::bench::ProjectSizes);

}  // namespace
