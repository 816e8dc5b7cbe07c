#include "view/largebuffer.h"

#include <sys/mman.h>

namespace view {

namespace {

constexpr std::size_t hugePage = std::size_t(2) << 20;

} // namespace

LargeBuffer allocateLarge(std::size_t bytes) {
    if (bytes < hugePage) return LargeBuffer(static_cast<unsigned char*>(std::malloc(bytes ? bytes : 1)));
    const std::size_t rounded = (bytes + hugePage - 1) / hugePage * hugePage;
    LargeBuffer buffer(static_cast<unsigned char*>(std::aligned_alloc(hugePage, rounded)));
    // Only advice: without huge pages the memory is as good, only slower to touch first.
    if (buffer) ::madvise(buffer.get(), rounded, MADV_HUGEPAGE);
    return buffer;
}

QImage largeImage(int width, int height) {
    const qsizetype bytesPerLine = qsizetype(width) * 4;
    LargeBuffer buffer = allocateLarge(std::size_t(bytesPerLine) * std::size_t(height));
    if (!buffer) return {};
    unsigned char* data = buffer.release();
    return QImage(data, width, height, bytesPerLine, QImage::Format_RGB32,
                  [](void* memory) { std::free(memory); }, data);
}

} // namespace view
