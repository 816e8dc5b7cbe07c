#include "view/arrows.h"

#include "view/projection.h"

#include "../frame/recordingcanvas.h"
#include "views.h"

#include <gtest/gtest.h>

namespace {

using testsupport::RecordingCanvas;
using testsupport::straightView;
using Kind = RecordingCanvas::Kind;
using view::ScreenPoint;

const sim::Vec3 boxCentre{200, 200, 200};

struct ArrowCase {
    sim::Vec3 vector;
    int kind;
    bool drawn;
    view::Color color;
};

class Vektorrajzolas : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(Vektorrajzolas, DrawsAShaftAndThreeHeadTrianglesInItsColour) {
    const ArrowCase k = GetParam();
    RecordingCanvas canvas;
    view::vektorrajzolas(canvas, straightView(), boxCentre, k.vector, k.kind);
    if (!k.drawn) {
        EXPECT_TRUE(canvas.calls().empty()); // not even the pen is touched
        return;
    }
    const auto draws = canvas.draws();
    ASSERT_EQ(draws.size(), 5u);
    EXPECT_EQ(draws[0].kind, Kind::MoveTo);
    EXPECT_EQ(draws[1].kind, Kind::LineTo);
    for (int i = 2; i < 5; ++i) {
        EXPECT_EQ(draws[i].kind, Kind::Polygon);
        EXPECT_EQ(draws[i].points.size(), 3u);
        EXPECT_EQ(draws[i].brushColor, k.color);
    }
    EXPECT_EQ(draws[1].penColor, k.color);
    EXPECT_EQ(draws[1].penWidth, 1);
}

INSTANTIATE_TEST_SUITE_P(Arrows, Vektorrajzolas,
                         ::testing::Values(ArrowCase{{0, 0, 0}, 2, false, {}},
                                           ArrowCase{{0.01, 0, 0}, 1, false, {}},
                                           ArrowCase{{0, 0, 0.02}, 1, true, view::clYellow},
                                           ArrowCase{{1, 0, 0}, 2, true, view::clBlue},
                                           ArrowCase{{0, -3, 4}, 7, true, view::clYellow}));

TEST(Vektorrajzolas, LengthIsFixedAndTheHeadFollowsTheAxes) {
    const view::ViewState v = straightView();
    RecordingCanvas slow, fast;
    view::vektorrajzolas(slow, v, boxCentre, {0, 0, 5}, view::velocityArrow);
    view::vektorrajzolas(fast, v, boxCentre, {0, 0, 500}, view::velocityArrow);
    const auto draws = slow.draws();
    ASSERT_EQ(draws.size(), 5u);
    EXPECT_EQ(draws[0].points[0], (ScreenPoint{400, 300}));
    EXPECT_EQ(draws[1].points[0], (ScreenPoint{400, 270})); // 30 units straight up
    // A vertical arrow: the triangle whose base points differ only in z lies on the shaft.
    for (ScreenPoint p : draws[3].points)
        EXPECT_EQ(p.x, 400);
    EXPECT_EQ(draws[3].points[1].y, 300 - 26); // 25.5 + 1 = 26.5 up, rounded to even
    // The one across x is 2 pixels wide at its base.
    EXPECT_EQ(draws[4].points[1].x, 399);
    EXPECT_EQ(draws[4].points[2].x, 401);
    ASSERT_EQ(fast.draws().size(), draws.size());
    for (std::size_t i = 0; i < draws.size(); ++i)
        EXPECT_EQ(fast.draws()[i].points, draws[i].points);
}

TEST(Vektorrajzolas, HeadTrianglesAreOneUnitToEitherSide) {
    // Seen from straight above (Xalfa 90) the y axis runs down the screen, so
    // the first triangle, across y, shows its full width. An arrow along x from
    // the box centre: tip T 30 units along, base B 25.5 units along, and the
    // triangles' base points 1 unit to either side of B along y, z and x.
    const view::ViewState v = testsupport::viewOf(90, 90, 10);
    RecordingCanvas canvas;
    view::vektorrajzolas(canvas, v, boxCentre, {4, 0, 0}, view::velocityArrow);
    const auto draws = canvas.draws();
    ASSERT_EQ(draws.size(), 5u);
    const auto p = [&](double x, double y, double z) {
        return view::projectpoint(v, x - 200, y - 200, 200 - z);
    };
    const ScreenPoint tip = p(230, 200, 200);
    EXPECT_EQ(draws[1].points[0], tip);
    EXPECT_EQ(draws[2].points,
              (std::vector<ScreenPoint>{tip, p(225.5, 199, 200), p(225.5, 201, 200)}));
    EXPECT_EQ(draws[3].points,
              (std::vector<ScreenPoint>{tip, p(225.5, 200, 201), p(225.5, 200, 199)}));
    EXPECT_EQ(draws[4].points,
              (std::vector<ScreenPoint>{tip, p(224.5, 200, 200), p(226.5, 200, 200)}));
    EXPECT_EQ(draws[2].points[2].y - draws[2].points[1].y, 2); // 2 units across, at zoom 1
}

TEST(Forgastengelyrajzolas, RedArrowFortyUnitsAlongTheSpin) {
    const view::ViewState v = straightView();
    sim::BallState ball;
    ball.wx = 0;
    ball.wy = 0;
    ball.wz = 7;
    ball.w = 7;
    RecordingCanvas canvas;
    view::forgastengelyrajzolas(canvas, v, boxCentre, ball);
    const auto draws = canvas.draws();
    ASSERT_EQ(draws.size(), 5u);
    EXPECT_EQ(draws[1].points[0], (ScreenPoint{400, 260}));
    EXPECT_EQ(draws[1].penColor, view::clRed);
    EXPECT_EQ(draws[2].brushColor, view::clRed);

    ball.w = 0.01; // below 0.1 the step zeroes the spin; at 0.01 nothing is drawn
    RecordingCanvas none;
    view::forgastengelyrajzolas(none, v, boxCentre, ball);
    EXPECT_TRUE(none.calls().empty());
}

} // namespace
