#pragma once
// The project sizes every project benchmark runs at, so that growth is visible;
// the goals are stated for the largest.

#include <benchmark/benchmark.h>

namespace qem::bench {

inline void ProjectSizes(benchmark::internal::Benchmark* b) {
    b->ArgName("rooms");
    for (int rooms : {500, 1000, 2000, 5000}) b->Arg(rooms);
}

}  // namespace qem::bench
