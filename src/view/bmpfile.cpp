#include "view/bmpfile.h"

#include <cstdint>
#include <cstring>

namespace view {

namespace {

void put16(char* at, std::uint16_t value) {
    at[0] = char(value & 0xff);
    at[1] = char(value >> 8);
}

void put32(char* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        at[i] = char((value >> (8 * i)) & 0xff);
}

constexpr int headerBytes = 14 + 40;

qsizetype rowBytes(int width) {
    return (qsizetype(width) * 3 + 3) / 4 * 4;
}

qsizetype fileSize(const QImage& rgb) {
    return headerBytes + rowBytes(rgb.width()) * rgb.height();
}

// Writes the whole file of the 32-bit RGB picture at `out`, fileSize bytes.
void writeBmp(const QImage& rgb, char* out) {
    const int width = rgb.width(), height = rgb.height();
    const qsizetype row = rowBytes(width);
    const qsizetype pixelBytes = row * height;

    // The file header, then the information header: 24-bit colour, no compression.
    out[0] = 'B', out[1] = 'M';
    put32(out + 2, std::uint32_t(headerBytes + pixelBytes));
    put32(out + 6, 0);
    put32(out + 10, headerBytes);
    put32(out + 14, 40);
    put32(out + 18, std::uint32_t(width));
    put32(out + 22, std::uint32_t(height)); // positive: the bottom row comes first
    put16(out + 26, 1);
    put16(out + 28, 24);
    put32(out + 30, 0);
    put32(out + 34, std::uint32_t(pixelBytes));
    // The resolution is 96 dots per inch whatever screen there is (or none):
    // the same picture is the same file.
    constexpr std::uint32_t dotsPerMetre = 3780;
    put32(out + 38, dotsPerMetre);
    put32(out + 42, dotsPerMetre);
    put32(out + 46, 0);
    put32(out + 50, 0);

    // Rows from the bottom up, each pixel blue, green, red, each row padded
    // with zeros to a multiple of four bytes.
    char* at = out + headerBytes;
    for (int y = height - 1; y >= 0; --y, at += row) {
        const QRgb* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        char* p = at;
        for (int x = 0; x < width; ++x, p += 3) {
            const QRgb c = in[x];
            p[0] = char(qBlue(c));
            p[1] = char(qGreen(c));
            p[2] = char(qRed(c));
        }
        std::memset(p, 0, std::size_t(at + row - p));
    }
}

} // namespace

// Written here rather than through Qt's image writer, which loads every image
// format plugin and copies a large picture twice: the bytes are made once,
// row by row, straight from the picture.
//
// A picture is read where it lies: a copy of a picture still being painted
// (as the canvas's is) would be a deep one.
QByteArray bmpBytes(const QImage& image) {
    if (image.format() != QImage::Format_RGB32)
        return bmpBytes(image.convertToFormat(QImage::Format_RGB32));
    const QImage& rgb = image;
    QByteArray bytes(fileSize(rgb), Qt::Uninitialized);
    writeBmp(rgb, bytes.data());
    return bytes;
}

BmpBuffer bmpBuffer(const QImage& image) {
    if (image.format() != QImage::Format_RGB32)
        return bmpBuffer(image.convertToFormat(QImage::Format_RGB32));
    const QImage& rgb = image;
    BmpBuffer file;
    file.bytes = allocateLarge(std::size_t(fileSize(rgb)));
    if (!file.bytes) return file;
    file.size = std::size_t(fileSize(rgb));
    writeBmp(rgb, reinterpret_cast<char*>(file.bytes.get()));
    return file;
}

} // namespace view
