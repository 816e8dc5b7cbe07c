// The encoder converts again only the lines marked as changed; the frame keeps
// the rest. Three pictures: a grey one with a red square, the square moved
// down by some lines (odd ones too, so that a pair of lines shares its colour
// samples with a line that did not change), and the first picture again.
#include "video/encoder.h"

#include "decoded.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

QImage pictureWithSquare(int width, int height, int top) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(120, 130, 140));
    for (int y = top; y < top + 21 && y < height; ++y)
        for (int x = 40; x < 80; ++x)
            image.setPixel(x, y, qRgb(220, 30, 40));
    return image;
}

// The lines of `now` that differ from `before`, one byte a line.
std::vector<std::uint8_t> changedLines(const QImage& before, const QImage& now) {
    std::vector<std::uint8_t> changed(std::size_t(now.height()));
    for (int y = 0; y < now.height(); ++y)
        changed[std::size_t(y)] = std::memcmp(before.constScanLine(y), now.constScanLine(y),
                                              std::size_t(now.bytesPerLine())) != 0;
    return changed;
}

TEST(VideoEncoder, ConvertsTheChangedLinesAndKeepsTheRest) {
    constexpr int width = 160, height = 120;
    const QImage pictures[] = {pictureWithSquare(width, height, 31),
                               pictureWithSquare(width, height, 58),
                               pictureWithSquare(width, height, 31)};
    for (const auto& [container, extension] :
         {std::pair{video::Container::Mp4, ".mp4"}, std::pair{video::Container::WebM, ".webm"}}) {
        SCOPED_TRACE(extension);
        std::string error;
        const auto encoder =
            video::VideoEncoder::open({container, width, height, 30, 1}, {}, error);
        ASSERT_TRUE(encoder) << error;
        for (std::size_t i = 0; i < std::size(pictures); ++i) {
            const std::vector<std::uint8_t> changed =
                i == 0 ? std::vector<std::uint8_t>(height, 1)
                       : changedLines(pictures[i - 1], pictures[i]);
            ASSERT_TRUE(encoder->add(
                {pictures[i].constBits(), int(pictures[i].bytesPerLine()), changed.data()}))
                << encoder->error();
        }
        ASSERT_TRUE(encoder->finish()) << encoder->error();

        const QTemporaryDir dir;
        const std::string path = dir.filePath(QStringLiteral("square") + extension).toStdString();
        std::ofstream(path, std::ios::binary) << encoder->bytes();
        const testsupport::DecodedVideo v = testsupport::decodeVideo(path);
        ASSERT_TRUE(v.ok);
        ASSERT_EQ(v.yuv.size(), std::size(pictures));
        for (std::size_t i = 0; i < std::size(pictures); ++i) {
            const testsupport::Yuv420 expected = testsupport::toYuv420(pictures[i]);
            EXPECT_GE(testsupport::psnr(v.yuv[i], expected), 35) << i;
            // Line by line: a line left as the picture before showed it is
            // 34 steps of brightness off along the square's 40 pixels.
            for (int y = 0; y < height; ++y) {
                double off = 0;
                for (int x = 0; x < width; ++x) {
                    const std::size_t at = std::size_t(y) * width + std::size_t(x);
                    off += std::abs(int(v.yuv[i].planes[0][at]) - int(expected.planes[0][at]));
                }
                EXPECT_LT(off / width, 3) << "picture " << i << ", line " << y;
            }
        }
    }
}

} // namespace
