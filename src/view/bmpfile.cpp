#include "view/bmpfile.h"

#include <QBuffer>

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
    return bytes;
}

} // namespace view
