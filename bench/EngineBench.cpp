/*
 * Times the whole-project calculation, one room's calculation, the room trace on a copy of the
 * project and the floor output function POFB alone. Each project benchmark runs on a project
 * filled with state.range(0) rooms through Filled.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchProjects.h"
#include "BenchSizes.h"
#include "engine/CalculationTraceText.h"
#include "engine/FloorModel.h"
#include "engine/RoomCalculation.h"

namespace {

using namespace qem;

std::unique_ptr<Project> Filled(const benchmark::State& state) {
    auto p = std::make_unique<Project>();
    testsupport::FillBenchProject(*p, static_cast<int>(state.range(0)));
    return p;
}

void BM_Ncalc(benchmark::State& state) {
    auto p = Filled(state);
    for (auto _ : state) {
        Ncalc(*p, Language::German);
        benchmark::DoNotOptimize(p->results.mdotSum);
    }
    // This is set after the loop, so the counter reports the room count of the last pass.
    state.counters["rooms"] = p->results.nRooms;
}
BENCHMARK(BM_Ncalc)->Unit(benchmark::kMillisecond)->Apply(qem::bench::ProjectSizes);

void BM_NcalcRa(benchmark::State& state) {
    auto p = Filled(state);
    // This picks the middle room: room 250 at 500 rooms and room 2500 at 5000.
    const int R = static_cast<int>(state.range(0)) / 2;
    for (auto _ : state) {
        RoomCalcOutcome o = NcalcRa(*p, R, Language::German);
        benchmark::DoNotOptimize(o);
    }
}
BENCHMARK(BM_NcalcRa)->Unit(benchmark::kMicrosecond)->Apply(qem::bench::ProjectSizes);

// What the open "Rechenweg" window costs after each recalculation in the
// editor: the project copied and the room recalculated with the trace.
void BM_TraceRoomOnCopy(benchmark::State& state) {
    auto p = Filled(state);
    const int R = static_cast<int>(state.range(0)) / 2;
    for (auto _ : state) {
        CalculationTrace t = TraceRoomOnCopy(*p, R, Language::German);
        benchmark::DoNotOptimize(t.records.data());
    }
}
BENCHMARK(BM_TraceRoomOnCopy)->Unit(benchmark::kMillisecond)->Apply(qem::bench::ProjectSizes);

void BM_POFB(benchmark::State& state) {
    auto p = std::make_unique<Project>();
    // One room is enough here, since POFB only reads the basics passed to it.
    testsupport::FillBenchProject(*p, 1);
    int16_t W = 150;
    // The inputs stay fixed, so every iteration times the same single evaluation.
    float dT = 14.4f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(POFB(p->basics, W, dT, 0.1f));
    }
}
BENCHMARK(BM_POFB);

}  // namespace
