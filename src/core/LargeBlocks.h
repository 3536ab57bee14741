#pragma once
// Memory for the few large blocks a run holds: the room table (some 9 MB at
// 5000 rooms) and a project file's bytes. Each is filled once from start to
// end, so fetching it a 4 KB page at a time costs thousands of page faults,
// more than reading and calculating the whole project. Blocks of a megabyte or
// more are therefore asked for in 2 MB pages where the system offers them
// (transparent huge pages on Linux); elsewhere, and for small blocks, this is
// plain new and delete.

#include <cstddef>
#include <new>
#include <string>

namespace qem {

// Memory for `bytes`, aligned for any object; released with ReleaseLargeBlock.
void* AcquireLargeBlock(std::size_t bytes);
void ReleaseLargeBlock(void* block) noexcept;

template <class T>
struct LargeBlockAllocator {
    using value_type = T;

    LargeBlockAllocator() = default;
    template <class U>
    LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(AcquireLargeBlock(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t) noexcept { ReleaseLargeBlock(p); }

    friend bool operator==(const LargeBlockAllocator&, const LargeBlockAllocator&) { return true; }
};

// A whole file's bytes.
using LargeBytes = std::basic_string<char, std::char_traits<char>, LargeBlockAllocator<char>>;

}  // namespace qem
