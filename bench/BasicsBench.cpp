#include <benchmark/benchmark.h>

#include <memory>

#include "BenchProjects.h"
#include "BenchSizes.h"
#include "basics/BasicsCommit.h"
#include "basics/BasicsFields.h"
#include "basics/ZoneTable.h"

namespace {

using namespace qem;

// What leaving the Tv field of the basics screen costs on a full project: the
// check, change detection, the new flow temperature carried into every group,
// the recalculation of all rooms and the texts of the redisplay. Tv alternates
// between two values so that every commit moves all groups.
void BM_BasicsCommit(benchmark::State& state) {
    auto p = std::make_unique<Project>();
    testsupport::FillBenchProject(*p, static_cast<int>(state.range(0)));
    const float flow[2] = {p->basics.Tvn, p->basics.Tvn + 5};
    int next = 1;
    BasicsSession session;
    for (auto _ : state) {
        session.startFingerprint = BasicsFingerprint(*p);  // as the screen takes it when it becomes active
        session.startTvn = p->basics.Tvn;
        p->basics.Tvn = flow[next];
        next = 1 - next;
        BasicsCommitOutcome out = CommitBasics(*p, session, Language::German);
        ApplyBasicsDisplayDefaults(*p);
        for (int f = 0; f <= static_cast<int>(BasicsField::dp); ++f)
            benchmark::DoNotOptimize(BasicsFieldText(*p, static_cast<BasicsField>(f)));
        benchmark::DoNotOptimize(ZoneRows(*p, p->basics.zoneLast));
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_BasicsCommit)->Unit(benchmark::kMillisecond)->Apply(qem::bench::ProjectSizes);

}  // namespace
