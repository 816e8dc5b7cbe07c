#pragma once

#include <QImage>

#include <cstddef>
#include <cstdlib>
#include <memory>

namespace view {

// Memory for a large picture or file, backed by huge pages where the system
// offers them. A fresh picture of 1920 x 1080 otherwise costs two thousand
// page faults the first time it is painted, which on a virtual machine take
// longer than drawing the frame.
struct LargeBufferFree {
    void operator()(unsigned char* p) const { std::free(p); }
};
using LargeBuffer = std::unique_ptr<unsigned char[], LargeBufferFree>;

// `bytes` of uninitialised memory; null when there is not that much.
LargeBuffer allocateLarge(std::size_t bytes);

// A 32-bit RGB image of that size in such memory, uninitialised; null when
// there is not that much memory.
QImage largeImage(int width, int height);

} // namespace view
