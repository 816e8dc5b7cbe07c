#include "view/picturefile.h"

#include "files/extension.h"
#include "view/bmpfile.h"

#include <QBuffer>

namespace view {

bool isPngName(std::string_view name) {
    return files::hasExtension(name, ".png");
}

QByteArray pictureBytes(const QImage& image, std::string_view name) {
    if (!isPngName(name)) return bmpBytes(image);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB888).save(&buffer, "PNG");
    return bytes;
}

} // namespace view
