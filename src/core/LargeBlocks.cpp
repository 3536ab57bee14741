#include "core/LargeBlocks.h"

#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace qem {
namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;
// Below this a block is not worth a 2 MB page (rounding up would waste more than it saves).
constexpr std::size_t kLargeBlock = std::size_t{1} << 20;

}  // namespace

void* AcquireLargeBlock(std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes >= kLargeBlock && bytes <= static_cast<std::size_t>(-1) - kLargePage) {
        const std::size_t rounded = (bytes + kLargePage - 1) / kLargePage * kLargePage;
        if (void* block = std::aligned_alloc(kLargePage, rounded)) {
            // Only advice: a system without huge pages gives ordinary ones.
            ::madvise(block, rounded, MADV_HUGEPAGE);
            return block;
        }
        throw std::bad_alloc();
    }
#endif
    if (void* block = std::malloc(bytes == 0 ? 1 : bytes)) return block;
    throw std::bad_alloc();
}

void ReleaseLargeBlock(void* block) noexcept { std::free(block); }

}  // namespace qem
