#pragma once

#include <cstddef>

namespace bench {

// How many times operator new has run in this process so far. A benchmark
// reads it before and after its loop to show that nothing is allocated.
std::size_t allocationCount();

} // namespace bench
