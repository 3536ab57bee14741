// Opening the room overview on a full project: every room recalculated, then
// the list built, arranged and its first screenful formed, as the window does
// each time it becomes active.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "BenchProjects.h"
#include "BenchSizes.h"
#include "building/RoomOverview.h"
#include "engine/RoomCalculation.h"

namespace {

using namespace qem;

// Lines the window shows at once, with room to spare (some 35 at its designed size).
constexpr std::size_t kScreenful = 60;

// What the window does when it opens or becomes active: Ncalc, the list with
// its rooms and entries, the totals, the arrangement (room order, no search)
// and the lines of one screen, which the list view asks for as it paints.
// Lines scrolled to later are formed then (their conversion for the view, a
// few microseconds per screenful, is left out here as everywhere in qemcore).
void BM_OverviewOpen(benchmark::State& state) {
    auto p = std::make_unique<Project>();
    testsupport::FillBenchProject(*p, static_cast<int>(state.range(0)));
    std::size_t lines = 0;
    for (auto _ : state) {
        Ncalc(*p, Language::German);
        const SortableList list = BuildRoomOverview(*p);
        const std::string totals = RoomOverviewTotals(*p);
        const std::vector<int> shown = ArrangeRoomOverview(*p, list, {}, {});
        for (std::size_t row = 0; row < std::min(kScreenful, shown.size()); ++row) {
            const std::string line = list.line(static_cast<std::size_t>(shown[row]));
            benchmark::DoNotOptimize(line.data());
        }
        lines = shown.size();
        benchmark::DoNotOptimize(totals.data());
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_OverviewOpen)->Unit(benchmark::kMillisecond)->Apply(qem::bench::ProjectSizes);

// Every line formed and the totals, on results already calculated: what a full
// dump of the list costs (and what opening cost before lines were formed as shown).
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

// A click on the heat-load heading of the full list: the keys of every entry
// and a stable sort, then the lines in their new order.
void BM_OverviewSort(benchmark::State& state) {
    auto p = std::make_unique<Project>();
    testsupport::FillBenchProject(*p);
    Ncalc(*p, Language::German);
    const SortableList list = BuildRoomOverview(*p);
    const ListOrder order{static_cast<int>(state.range(0)), true};
    for (auto _ : state) {
        const std::vector<int> shown = ArrangeRoomOverview(*p, list, order, {});
        benchmark::DoNotOptimize(shown.data());
    }
    state.counters["lines"] = static_cast<double>(list.lineCount());
}
// Øhl (a room's value), designation (text), dpo (a group's value)
BENCHMARK(BM_OverviewSort)->Arg(3)->Arg(1)->Arg(14)->Unit(benchmark::kMillisecond);

// A search typed into the box: a designation text (every room's texts folded
// and searched) and a room range.
void BM_OverviewFilter(benchmark::State& state) {
    auto p = std::make_unique<Project>();
    testsupport::FillBenchProject(*p);
    Ncalc(*p, Language::German);
    const SortableList list = BuildRoomOverview(*p);
    const ListSearch search = ParseListSearch(state.range(0) == 0 ? "room 4" : "1000-3000");
    std::size_t shown = 0;
    for (auto _ : state) {
        const std::vector<int> lines = ArrangeRoomOverview(*p, list, {}, search);
        shown = lines.size();
        benchmark::DoNotOptimize(lines.data());
    }
    state.counters["shown"] = static_cast<double>(shown);
}
BENCHMARK(BM_OverviewFilter)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
