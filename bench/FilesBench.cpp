#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchProjects.h"
#include "BenchSizes.h"
#include "files/ProjectFile.h"

namespace {

// Reading a full project from its bytes, as opening does after the disk read:
// clearing, parsing every section and converting nothing (current version).
void BM_ProjectOpen(benchmark::State& state) {
    auto source = std::make_unique<qem::Project>();
    qem::testsupport::FillBenchProject(*source, static_cast<int>(state.range(0)));
    const std::string bytes = qem::ProjectFileBytes(*source, 0);
    auto p = std::make_unique<qem::Project>();
    for (auto _ : state) {
        qem::UserSettings settings;
        qem::ClearProject(*p);
        const std::string failure = qem::ParseProjectBytes(*p, settings, bytes);
        if (!failure.empty()) state.SkipWithError(failure.c_str());
        benchmark::DoNotOptimize(p->room[qem::kMaxRoom].Qsup);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_ProjectOpen)->Unit(benchmark::kMillisecond)->Apply(qem::bench::ProjectSizes);

// Forming the whole file content, as saving does before the disk write.
void BM_ProjectSave(benchmark::State& state) {
    auto p = std::make_unique<qem::Project>();
    qem::testsupport::FillBenchProject(*p, static_cast<int>(state.range(0)));
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string bytes = qem::ProjectFileBytes(*p, 0);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
}
BENCHMARK(BM_ProjectSave)->Unit(benchmark::kMillisecond)->Apply(qem::bench::ProjectSizes);

}  // namespace
