#include <benchmark/benchmark.h>

#include <memory>

#include "BenchProjects.h"
#include "BenchSizes.h"
#include "rooms/RoomDisplay.h"
#include "rooms/RoomFields.h"

namespace {

using namespace qem;

// Leaving a field of the room editor on a full project: the field's rule, the
// room's calculation, change detection and the display's record updates and
// texts (no painting).
void BM_RoomEditorLeave(benchmark::State& state) {
    auto p = std::make_unique<Project>();
    testsupport::FillBenchProject(*p, static_cast<int>(state.range(0)));
    const int R = static_cast<int>(state.range(0)) / 2;
    const double checksum = InputChecksum(p->room[R]);
    RoomCalcOutcome o = NcalcRa(*p, R, Language::German);
    int i = 0;
    for (auto _ : state) {
        const LeaveResult leave = LeaveField(*p, R, FieldId{RoomField::Ltl}, (++i & 1) ? "2" : "3");
        if (leave.recalculate) o = RecalculateRoom(*p, R, Language::German, leave.plainCalculation);
        DetectChange(*p, R, checksum);
        RoomView v = ShowRoom(*p, R, o.group, Language::German);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_RoomEditorLeave)->Unit(benchmark::kMicrosecond)->Apply(qem::bench::ProjectSizes);

}  // namespace
