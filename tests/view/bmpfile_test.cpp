#include "view/bmpfile.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <random>

namespace {

// A picture of scattered colours, every pixel different from its neighbours.
QImage scattered(int width, int height, QImage::Format format) {
    QImage image(width, height, format);
    std::mt19937 random(std::uint32_t(width * 131 + height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, 0xff000000u | (random() & 0xffffffu));
    return image;
}

// The bytes Qt's own BMP writer makes of the picture at 96 dots per inch.
QByteArray qtBmp(QImage image) {
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP");
    return bytes;
}

// The same file as Qt's writer, for every row padding (widths 1..4 need 3, 2,
// 1 and 0 bytes) and for pictures of another pixel format.
TEST(BmpFile, SameBytesAsQtsWriter) {
    struct Case {
        int width, height;
        QImage::Format format;
    } cases[] = {{1, 1, QImage::Format_RGB32},  {2, 3, QImage::Format_RGB32},
                 {3, 2, QImage::Format_RGB32},  {4, 5, QImage::Format_RGB32},
                 {67, 9, QImage::Format_RGB32}, {5, 4, QImage::Format_ARGB32_Premultiplied},
                 {6, 3, QImage::Format_RGB888}};
    for (const Case& c : cases) {
        const QImage image = scattered(c.width, c.height, c.format);
        const QByteArray bytes = view::bmpBytes(image);
        EXPECT_EQ(bytes, qtBmp(image)) << c.width << "x" << c.height << " format " << c.format;
        // And it reads back as the picture.
        const QImage back = QImage::fromData(bytes, "BMP");
        EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32),
                  image.convertToFormat(QImage::Format_RGB32))
            << c.width << "x" << c.height;
    }
}

} // namespace
