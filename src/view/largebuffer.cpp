#include "view/largebuffer.h"

namespace view {

QImage largeImage(int width, int height) {
    const qsizetype bytesPerLine = qsizetype(width) * 4;
    LargeBuffer buffer = allocateLarge(std::size_t(bytesPerLine) * std::size_t(height));
    if (!buffer) return {};
    unsigned char* data = buffer.release();
    return QImage(data, width, height, bytesPerLine, QImage::Format_RGB32,
                  [](void* memory) { std::free(memory); }, data);
}

} // namespace view
