#include <benchmark/benchmark.h>

#include <memory>

#include "BenchProjects.h"
#include "diagrams/CharacteristicDiagram.h"
#include "diagrams/SpacingAssistant.h"

namespace {

using namespace qem;

// The spacing assistant on one room of a full project: every spacing for the
// inner and the edge zone, each through the field rule and the recalculation.
void BM_SpacingAssistant(benchmark::State& state) {
    auto p = std::make_unique<Project>();
    testsupport::FillBenchProject(*p);
    const int R = 2500;
    for (auto _ : state) {
        std::vector<SpacingTrial> lines = TrySpacings(*p, R, Language::German);
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_SpacingAssistant)->Unit(benchmark::kMicrosecond);

// The characteristic diagram of one room.
void BM_RoomDiagram(benchmark::State& state) {
    auto p = std::make_unique<Project>();
    testsupport::FillBenchProject(*p);
    for (auto _ : state) {
        RoomDiagram d = BuildRoomDiagram(*p, 2500);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_RoomDiagram)->Unit(benchmark::kMicrosecond);

}  // namespace
