#pragma once
// Full-size projects for the benchmarks and the checks that the results stay
// the same: a realistic, valid building of `rooms` rooms (four circuit groups
// with inner and edge zone each, radiators where a room needs them) and a
// deliberately faulty one for the benchmarks that measure the fault paths.
// Both are calculated once, so that every room is present.

#include "core/Project.h"

namespace qem::testsupport {

// Passes the basics check; its radiators, circuits and distributors stay
// within the counts the building summary can hold.
void FillBenchProject(Project& p, int rooms = kMaxRoom);

// Fa300 fails the basics check and two radiators in every group overflow the
// building summary's radiator count.
void FillFaultyBenchProject(Project& p, int rooms = kMaxRoom);

}  // namespace qem::testsupport
