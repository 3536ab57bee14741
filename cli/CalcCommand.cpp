#include <cstdio>

#include "Commands.h"

namespace qem::cli {

int RunCalc(const Args&) {
    std::fputs("qem-cli: this command is not built yet\n", stderr);
    return kUsage;
}

}  // namespace qem::cli
