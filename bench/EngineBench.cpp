#include <benchmark/benchmark.h>

#include <memory>

#include "BenchProject.h"
#include "engine/CalculationTraceText.h"
#include "engine/FloorModel.h"
#include "engine/RoomCalculation.h"

namespace {

using namespace qem;

std::unique_ptr<Project> Filled() {
    auto p = std::make_unique<Project>();
    FillBenchProject(*p);
    return p;
}

void BM_Ncalc(benchmark::State& state) {
    auto p = Filled();
    for (auto _ : state) {
        Ncalc(*p, Language::German);
        benchmark::DoNotOptimize(p->results.mdotSum);
    }
    state.counters["rooms"] = p->results.nRooms;
}
BENCHMARK(BM_Ncalc)->Unit(benchmark::kMillisecond);

void BM_NcalcRa(benchmark::State& state) {
    auto p = Filled();
    for (auto _ : state) {
        RoomCalcOutcome o = NcalcRa(*p, 2500, Language::German);
        benchmark::DoNotOptimize(o);
    }
}
BENCHMARK(BM_NcalcRa)->Unit(benchmark::kMicrosecond);

// What the open "Rechenweg" window costs after each recalculation in the
// editor: the project copied and the room recalculated with the trace.
void BM_TraceRoomOnCopy(benchmark::State& state) {
    auto p = Filled();
    for (auto _ : state) {
        CalculationTrace t = TraceRoomOnCopy(*p, 2500, Language::German);
        benchmark::DoNotOptimize(t.records.data());
    }
}
BENCHMARK(BM_TraceRoomOnCopy)->Unit(benchmark::kMillisecond);

void BM_POFB(benchmark::State& state) {
    auto p = std::make_unique<Project>();
    FillBenchProject(*p);
    int16_t W = 150;
    float dT = 14.4f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(POFB(p->basics, W, dT, 0.1f));
    }
}
BENCHMARK(BM_POFB);

}  // namespace
