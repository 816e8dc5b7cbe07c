#pragma once

#include <QByteArray>
#include <QImage>

namespace view {

// The picture as the bytes of a BMP file in 24-bit colour, ready to be saved.
QByteArray bmpBytes(const QImage& image);

} // namespace view
