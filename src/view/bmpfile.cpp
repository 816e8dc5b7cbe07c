#include "view/bmpfile.h"

#include <QBuffer>

#include <cstdint>

namespace view {

QByteArray bmpBytes(const QImage& image) {
    // Qt's BMP writer turns a 32-bit image into 24-bit rows of its own, so the
    // image goes in as it is, and the bytes are reserved at once: a picture of
    // 8192 x 8192 is 192 MB that should be held only once.
    const qsizetype rowBytes = (qsizetype(image.width()) * 3 + 3) / 4 * 4;
    QByteArray bytes;
    bytes.reserve(54 + rowBytes * image.height());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QImage rgb = image.format() == QImage::Format_RGB32
                           ? image
                           : image.convertToFormat(QImage::Format_RGB32);
    rgb.save(&buffer, "BMP");
    // The resolution is 96 dots per inch whatever screen there is (or none):
    // the same picture is the same file. Written into the header rather than
    // set on the image, which would copy a large one.
    constexpr std::uint32_t dotsPerMetre = 3780;
    for (int offset : {38, 42})
        if (bytes.size() >= offset + 4)
            for (int i = 0; i < 4; ++i)
                bytes[offset + i] = char((dotsPerMetre >> (8 * i)) & 0xff);
    return bytes;
}

} // namespace view
