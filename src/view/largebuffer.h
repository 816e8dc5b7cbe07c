#pragma once

#include "sim/largememory.h"

#include <QImage>

#include <cstddef>
#include <cstdlib>
#include <memory>

namespace view {

// Bytes of a large picture or file in memory from sim::allocateLarge, which
// touches a fresh picture of 1920 x 1080 with a few page faults instead of
// two thousand.
struct LargeBufferFree {
    void operator()(unsigned char* p) const { std::free(p); }
};
using LargeBuffer = std::unique_ptr<unsigned char[], LargeBufferFree>;

// `bytes` of uninitialised memory; null when there is not that much.
inline LargeBuffer allocateLarge(std::size_t bytes) {
    return LargeBuffer(static_cast<unsigned char*>(sim::allocateLarge(bytes)));
}

// A 32-bit RGB image of that size in such memory, uninitialised; null when
// there is not that much memory.
QImage largeImage(int width, int height);

} // namespace view
