#include <benchmark/benchmark.h>

#include <memory>

#include "BenchProject.h"
#include "engine/CalculationTrace.h"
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

// The room editor's calculation with its trace attached, as the editor runs
// it for the "Rechenweg" window; BM_NcalcRa is the same without the trace.
void BM_NcalcRaTraced(benchmark::State& state) {
    auto p = Filled();
    for (auto _ : state) {
        CalculationTrace t;
        RoomCalcOutcome o = NcalcRaTraced(*p, 2500, Language::German, t);
        benchmark::DoNotOptimize(t.records.data());
        benchmark::DoNotOptimize(o);
    }
}
BENCHMARK(BM_NcalcRaTraced)->Unit(benchmark::kMicrosecond);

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
