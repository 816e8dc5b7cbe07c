#include "sim/largememory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

TEST(LargeMemory, ABlockIsWholeAndASizeBeyondMemoryIsRefused) {
    // Three megabytes, in huge-page steps: the whole block is there to write.
    const std::size_t bytes = std::size_t(3) << 20;
    void* block = sim::allocateLarge(bytes);
    ASSERT_NE(block, nullptr);
    std::memset(block, 0x5a, bytes);
    EXPECT_EQ(static_cast<unsigned char*>(block)[bytes - 1], 0x5a);
    std::free(block);

    // A size whose rounding up to the next huge page would pass the top of
    // the address range is no block at all, never a small one.
    EXPECT_EQ(sim::allocateLarge(SIZE_MAX - 1), nullptr);
}

} // namespace
