#include <benchmark/benchmark.h>

#include <memory>

#include "BenchProjects.h"
#include "basics/BasicsCommit.h"
#include "core/ProjectHistory.h"
#include "rooms/RoomFields.h"

namespace {

using namespace qem;

const EditScope kBasicsScope{.roomNumbers = true, .basics = true};

// Leaving the Tv field of the basics: the flow temperature alternates, so every
// group of every room moves, the worst case for a basics step.
void BasicsCommit(Project& p, ProjectHistory& h, float Tvn) {
    BasicsSession s{BasicsFingerprint(p), p.basics.Tvn};
    h.record(p, kBasicsScope, {StepLabel::Kind::BasicsField}, [&] {
        p.basics.Tvn = Tvn;
        CommitBasics(p, s, Language::German);
    });
}

void RoomCommit(Project& p, ProjectHistory& h, int R, const char* Ltl) {
    h.begin(p, EditScope::Room(R));
    const double checksum = InputChecksum(p.room[R]);
    const LeaveResult leave = LeaveField(p, R, FieldId{RoomField::Ltl}, Ltl);
    if (leave.recalculate) RecalculateRoom(p, R, Language::German, leave.plainCalculation);
    DetectChange(p, R, checksum);
    h.commit(p, {StepLabel::Kind::RoomField, R});
}

// What the history holds after 200 room-editor commits and 20 basics commits at 5000 rooms.
void BM_HistoryMemory(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto p = std::make_unique<Project>();
        testsupport::FillBenchProject(*p);
        auto h = std::make_unique<ProjectHistory>();
        const float Tvn = p->basics.Tvn;
        state.ResumeTiming();
        for (int i = 0; i < 200; ++i) RoomCommit(*p, *h, 1 + (i * 37) % kMaxRoom, (i & 1) ? "2" : "3");
        for (int i = 0; i < 20; ++i) BasicsCommit(*p, *h, (i & 1) ? Tvn : Tvn + 5);
        bytes = h->bytes();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_HistoryMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// Undoing a basics commit that moved every room, then redoing it (outside the timing).
void BM_UndoBasicsCommit(benchmark::State& state) {
    auto p = std::make_unique<Project>();
    testsupport::FillBenchProject(*p);
    ProjectHistory h;
    BasicsCommit(*p, h, p->basics.Tvn + 5);
    for (auto _ : state) {
        h.undo(*p);
        state.PauseTiming();
        h.redo(*p);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UndoBasicsCommit)->Unit(benchmark::kMillisecond);

void BM_UndoRoomCommit(benchmark::State& state) {
    auto p = std::make_unique<Project>();
    testsupport::FillBenchProject(*p);
    ProjectHistory h;
    RoomCommit(*p, h, 2500, "2");
    for (auto _ : state) {
        h.undo(*p);
        h.redo(*p);
    }
    state.counters["undo+redo"] = 1;
}
BENCHMARK(BM_UndoRoomCommit)->Unit(benchmark::kMicrosecond);

}  // namespace
