#include "sim/largememory.h"

#include <cstdint>
#include <sys/mman.h>

namespace sim {

void* allocateLarge(std::size_t bytes) {
    constexpr std::size_t hugePage = std::size_t(2) << 20;
    if (bytes < hugePage) return std::malloc(bytes ? bytes : 1);
    if (bytes > SIZE_MAX - hugePage) return nullptr; // no rounding up past the top
    const std::size_t rounded = (bytes + hugePage - 1) / hugePage * hugePage;
    void* memory = std::aligned_alloc(hugePage, rounded);
    // Only advice: without huge pages the memory is as good, only slower to touch first.
    if (memory) ::madvise(memory, rounded, MADV_HUGEPAGE);
    return memory;
}

} // namespace sim
