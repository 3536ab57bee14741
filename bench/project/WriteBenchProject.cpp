// Writes the benchmark building as a project file, so that whole commands
// (qem-cli calc, opening it in the desktop program) can be timed on it:
//   qem_bench_project OUT.dq [ROOMS]   (ROOMS 1..5000, default 5000)

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "BenchProjects.h"
#include "core/FileIO.h"
#include "files/ProjectFile.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fputs("Usage: qem_bench_project OUT.dq [ROOMS]\n", stderr);
        return 1;
    }
    const int rooms = argc == 3 ? std::atoi(argv[2]) : qem::kMaxRoom;
    if (rooms < 1 || rooms > qem::kMaxRoom) {
        std::fputs("ROOMS must be 1 to 5000\n", stderr);
        return 1;
    }
    auto p = std::make_unique<qem::Project>();
    qem::testsupport::FillBenchProject(*p, rooms);
    const std::string failure = qem::files::WriteFileReplacing(argv[1], qem::ProjectFileBytes(*p, 0));
    if (!failure.empty()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], failure.c_str());
        return 2;
    }
    return 0;
}
