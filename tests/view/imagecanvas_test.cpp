#include "view/imagecanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using view::Color;
using view::ImageCanvas;
using view::ScreenPoint;

Color pixel(ImageCanvas& canvas, int x, int y) {
    const QRgb c = canvas.image().pixel(x, y);
    return {static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)),
            static_cast<std::uint8_t>(qBlue(c))};
}

TEST(ImageCanvas, HasTheSizeItWasMadeWithAndStartsWhite) {
    ImageCanvas canvas(64, 48);
    EXPECT_EQ(canvas.width(), 64);
    EXPECT_EQ(canvas.height(), 48);
    EXPECT_EQ(canvas.image().format(), QImage::Format_RGB32);
    EXPECT_EQ(pixel(canvas, 63, 47), view::clWhite);
}

TEST(ImageCanvas, FillRectLeavesRightAndBottomOut) {
    ImageCanvas canvas(40, 30);
    canvas.setBrushColor(view::clGreen);
    canvas.FillRect(10, 5, 20, 15);
    EXPECT_EQ(pixel(canvas, 10, 5), view::clGreen);
    EXPECT_EQ(pixel(canvas, 19, 14), view::clGreen);
    EXPECT_EQ(pixel(canvas, 20, 10), view::clWhite);
    EXPECT_EQ(pixel(canvas, 15, 15), view::clWhite);
    EXPECT_EQ(pixel(canvas, 9, 10), view::clWhite);
}

TEST(ImageCanvas, GatheredLineKeepsEachSegmentsPen) {
    ImageCanvas canvas(40, 30);
    canvas.setPenColor(view::clBlack);
    canvas.MoveTo(0, 5);
    canvas.LineTo(10, 5);
    canvas.setPenColor(view::clRed); // the run so far must be painted black
    canvas.LineTo(20, 5);
    canvas.LineTo(20, 15);
    canvas.MoveTo(30, 0); // a move breaks the run
    canvas.LineTo(30, 10);
    EXPECT_EQ(pixel(canvas, 5, 5), view::clBlack);
    EXPECT_EQ(pixel(canvas, 15, 5), view::clRed);
    EXPECT_EQ(pixel(canvas, 20, 10), view::clRed);
    EXPECT_EQ(pixel(canvas, 25, 10), view::clWhite); // no line from (20, 15) to (30, 0)
    EXPECT_EQ(pixel(canvas, 30, 5), view::clRed);
}

TEST(ImageCanvas, LongRunIsPaintedWhole) {
    // Longer than one gathering buffer: the pieces must join up.
    ImageCanvas canvas(300, 20);
    canvas.setPenColor(view::clBlue);
    canvas.MoveTo(0, 10);
    for (int i = 1; i < 10000; ++i)
        canvas.LineTo(i % 300, 10);
    for (int x : {0, 1, 150, 298})
        EXPECT_EQ(pixel(canvas, x, 10), view::clBlue) << x;
}

TEST(ImageCanvas, EllipseFillsItsBoundingSquareWithABrushAndPenRim) {
    ImageCanvas canvas(40, 40);
    canvas.setPenColor(view::clBlack);
    canvas.setBrushColor(view::clYellow);
    canvas.Ellipse(10, 10, 20, 20); // 10 pixels across, right and bottom outside
    EXPECT_EQ(pixel(canvas, 15, 15), view::clYellow);
    EXPECT_EQ(pixel(canvas, 10, 15), view::clBlack);
    EXPECT_EQ(pixel(canvas, 19, 15), view::clBlack);
    EXPECT_EQ(pixel(canvas, 15, 10), view::clBlack);
    EXPECT_EQ(pixel(canvas, 15, 19), view::clBlack);
    EXPECT_EQ(pixel(canvas, 9, 15), view::clWhite);
    EXPECT_EQ(pixel(canvas, 20, 15), view::clWhite);
    // The corners may come in any order.
    canvas.setBrushColor(view::clRed);
    canvas.Ellipse(39, 39, 29, 29);
    EXPECT_EQ(pixel(canvas, 34, 34), view::clRed);
}

TEST(ImageCanvas, PolygonIsFilledAndOutlined) {
    ImageCanvas canvas(40, 40);
    canvas.setPenColor(view::clBlack);
    canvas.setBrushColor(view::clBlue);
    const ScreenPoint square[4] = {{5, 5}, {30, 5}, {30, 30}, {5, 30}};
    canvas.Polygon(square, 4);
    EXPECT_EQ(pixel(canvas, 17, 17), view::clBlue);
    EXPECT_EQ(pixel(canvas, 5, 17), view::clBlack);
    EXPECT_EQ(pixel(canvas, 17, 30), view::clBlack);
}

TEST(ImageCanvas, DottedLineLeavesItsGapsTransparent) {
    ImageCanvas canvas(40, 10);
    canvas.setBrushColor(view::clGreen);
    canvas.FillRect(0, 0, 40, 10);
    canvas.setPenColor(view::clWhite);
    canvas.setPenStyle(view::PenStyle::psDot);
    canvas.MoveTo(2, 5);
    canvas.LineTo(30, 5);
    int dots = 0;
    for (int x = 2; x < 30; ++x) {
        const Color c = pixel(canvas, x, 5);
        EXPECT_TRUE(c == view::clWhite || c == view::clGreen) << x;
        if (c == view::clWhite) ++dots;
        if (x > 2) {
            EXPECT_FALSE(c == view::clWhite && pixel(canvas, x - 1, 5) == view::clWhite) << x;
        }
    }
    EXPECT_EQ(dots, 14); // every other pixel
    EXPECT_EQ(pixel(canvas, 2, 4), view::clGreen);
}

TEST(ImageCanvas, FarOffPointsKeepTheLinesDirection) {
    ImageCanvas canvas(100, 100);
    canvas.setPenColor(view::clBlack);
    canvas.MoveTo(0, 0);
    canvas.LineTo(100'000'000, 50'000'000); // slope 1/2, far outside the bitmap
    EXPECT_EQ(pixel(canvas, 60, 30), view::clBlack);
    EXPECT_EQ(pixel(canvas, 98, 49), view::clBlack);
    EXPECT_EQ(pixel(canvas, 60, 40), view::clWhite);

    canvas.setPenStyle(view::PenStyle::psDot);
    canvas.MoveTo(0, 90);
    canvas.LineTo(-100'000'000, 90); // wholly off the bitmap: quick and harmless
    canvas.LineTo(100'000'000, 90);
    int dots = 0;
    for (int x = 0; x < 100; ++x)
        dots += pixel(canvas, x, 90) == view::clBlack;
    EXPECT_EQ(dots, 50);

    canvas.setBrushColor(view::clRed);
    const ScreenPoint huge[3] = {{50, 50}, {100'000'000, 50}, {50, 100'000'000}};
    canvas.Polygon(huge, 3);
    EXPECT_EQ(pixel(canvas, 80, 80), view::clRed);
    EXPECT_EQ(pixel(canvas, 40, 80), view::clWhite);
}

} // namespace

namespace {

// A dense wandering curve drawn as one gathered run must leave exactly the
// pixels that its segments leave one by one.
TEST(ImageCanvas, GatheringARunChangesNoPixel) {
    std::vector<ScreenPoint> points;
    unsigned seed = 7;
    int x = 60, y = 60;
    for (int i = 0; i < 3000; ++i) {
        seed = seed * 1103515245u + 12345u;
        const int r = static_cast<int>((seed >> 16) % 10);
        const int wobble = static_cast<int>((seed >> 20) % 3) - 1;
        x = std::clamp(x + (r < 4 ? 1 : r < 6 ? -1 : r < 8 ? 0 : 3), 0, 119);
        y = std::clamp(y + wobble + (r == 9 ? -2 : 0), 0, 119);
        points.push_back({x, y});
    }
    ImageCanvas gathered(120, 120), single(120, 120);
    gathered.MoveTo(points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) {
        gathered.LineTo(points[i].x, points[i].y);
        single.MoveTo(points[i - 1].x, points[i - 1].y);
        single.LineTo(points[i].x, points[i].y);
        single.setPenColor(i % 2 ? view::clRed : view::clBlack); // paints each segment alone
        single.setPenColor(view::clBlack);
    }
    EXPECT_TRUE(gathered.image() == single.image());
}

} // namespace
