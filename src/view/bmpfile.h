#pragma once

#include <QByteArray>
#include <QImage>

#include "view/largebuffer.h"

#include <string_view>

namespace view {

// The picture as the bytes of a BMP file in 24-bit colour, ready to be saved.
QByteArray bmpBytes(const QImage& image);

// The same bytes in memory of their own (see largebuffer.h), for a large
// picture written once; no bytes when there is not memory enough.
struct BmpBuffer {
    LargeBuffer bytes;
    std::size_t size = 0;
    std::string_view view() const {
        return {reinterpret_cast<const char*>(bytes.get()), size};
    }
};
BmpBuffer bmpBuffer(const QImage& image);

} // namespace view
