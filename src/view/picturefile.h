#pragma once

#include <QByteArray>
#include <QImage>

#include <string_view>

namespace view {

// The picture as the bytes of a file of the kind its name asks for: PNG when
// the name ends with ".png" (any letter case), otherwise BMP in 24-bit colour.
QByteArray pictureBytes(const QImage& image, std::string_view name);

// Whether a picture saved under `name` is a PNG file.
bool isPngName(std::string_view name);

} // namespace view
