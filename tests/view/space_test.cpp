#include "space/axes.h"
#include "space/box.h"
#include "space/target.h"
#include "view/projection.h"

#include "segments.h"
#include "views.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

using testsupport::RecordingCanvas;
using testsupport::Segment;
using testsupport::segmentsOf;
using testsupport::viewOf;
using Kind = RecordingCanvas::Kind;
using view::ScreenPoint;

// Box corners 1..8 as the pictures number them.
ScreenPoint corner(const view::ViewState& v, int n) {
    static constexpr std::array<std::array<int, 3>, 9> xyz = {{{0, 0, 0},
                                                               {400, 400, 400},
                                                               {400, 0, 400},
                                                               {0, 0, 400},
                                                               {0, 400, 400},
                                                               {400, 400, 0},
                                                               {400, 0, 0},
                                                               {0, 0, 0},
                                                               {0, 400, 0}}};
    const auto& c = xyz[n];
    return view::projectpoint(v, c[0] - 200, c[1] - 200, 200 - c[2]);
}

Segment edge(const view::ViewState& v, int from, int to, view::Color color) {
    return {corner(v, from), corner(v, to), color, 1, view::PenStyle::psSolid};
}

std::vector<Segment> topFace(const view::ViewState& v) {
    return {edge(v, 1, 2, view::clTeal), edge(v, 2, 3, view::clFuchsia),
            edge(v, 3, 4, view::clTeal), edge(v, 4, 1, view::clFuchsia)};
}

TEST(Kockahatsorajzolas, DrawsAllTwelveEdgesInTheirDirectionsColours) {
    for (int Zbeta : {0, 75, 200, 360}) {
        const view::ViewState v = viewOf(15, Zbeta, 15);
        RecordingCanvas canvas;
        view::kockahatsorajzolas(canvas, v);
        std::vector<Segment> expected = topFace(v);
        for (Segment s : {edge(v, 5, 6, view::clTeal), edge(v, 6, 7, view::clFuchsia),
                          edge(v, 7, 8, view::clTeal), edge(v, 8, 5, view::clFuchsia),
                          edge(v, 1, 5, view::clOlive), edge(v, 2, 6, view::clOlive),
                          edge(v, 3, 7, view::clOlive), edge(v, 4, 8, view::clOlive)})
            expected.push_back(s);
        EXPECT_EQ(segmentsOf(canvas.draws()), expected) << Zbeta;
    }
}

struct FrontCase {
    int Xalfa, Zbeta;
    bool top;
    int from, to; // the vertical edge, 0 for none
};

class Kockaelsorajzolas : public ::testing::TestWithParam<FrontCase> {};

TEST_P(Kockaelsorajzolas, RedrawsTheEdgesInFront) {
    const FrontCase k = GetParam();
    const view::ViewState v = viewOf(k.Xalfa, k.Zbeta, 15);
    RecordingCanvas canvas;
    view::kockaelsorajzolas(canvas, v, k.Xalfa, k.Zbeta);
    std::vector<Segment> expected;
    if (k.top) expected = topFace(v);
    if (k.from != 0) expected.push_back(edge(v, k.from, k.to, view::clOlive));
    EXPECT_EQ(segmentsOf(canvas.draws()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Box, Kockaelsorajzolas,
    ::testing::Values(FrontCase{15, 75, false, 1, 5}, FrontCase{17, 75, false, 1, 5},
                      FrontCase{18, 75, true, 1, 5}, FrontCase{15, 89, false, 1, 5},
                      FrontCase{15, 90, false, 2, 6}, FrontCase{15, 180, false, 3, 7},
                      FrontCase{15, 270, false, 8, 4}, // drawn upward
                      FrontCase{15, 0, false, 1, 5},
                      FrontCase{15, 360, false, 1, 5}, // the same view as 0
                      FrontCase{90, 45, true, 0, 0})); // looking straight down

TEST(Tengelyrajzolas, ThreeArrowsEightyUnitsAlongTheAxes) {
    const view::ViewState v = viewOf(30, 60, 15);
    const sim::Vec3 ball{100, 150, 250};
    RecordingCanvas canvas;
    view::tengelyrajzolas(canvas, v, ball);
    const auto segments = segmentsOf(canvas.draws());
    const ScreenPoint a = view::projectpoint(v, -100, -50, -50);
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[0], (Segment{a, view::projectpoint(v, -20, -50, -50), view::clFuchsia, 1,
                                    view::PenStyle::psSolid}));
    EXPECT_EQ(segments[1].to, view::projectpoint(v, -100, 30, -50));
    EXPECT_EQ(segments[1].color, view::clTeal);
    EXPECT_EQ(segments[2].to, view::projectpoint(v, -100, -50, -130)); // up
    EXPECT_EQ(segments[2].color, view::clOlive);
    std::vector<view::Color> heads;
    std::vector<std::vector<ScreenPoint>> triangles;
    for (const auto& c : canvas.draws())
        if (c.kind == Kind::Polygon) {
            heads.push_back(c.brushColor);
            triangles.push_back(c.points);
        }
    EXPECT_EQ(heads, (std::vector<view::Color>{view::clFuchsia, view::clFuchsia, view::clTeal,
                                               view::clTeal, view::clOlive, view::clOlive}));
    // Each head: two triangles from the tip to a base 0.85 L = 68 units along the
    // axis, 0.03 L = 2.4 units to either side of it (box coordinates, then centred).
    const auto p = [&](double x, double y, double z) {
        return view::projectpoint(v, x - 200, y - 200, 200 - z);
    };
    const std::vector<std::vector<ScreenPoint>> expected = {
        {p(180, 150, 250), p(168, 152.4, 250), p(168, 147.6, 250)},
        {p(180, 150, 250), p(168, 150, 247.6), p(168, 150, 252.4)},
        {p(100, 230, 250), p(102.4, 218, 250), p(97.6, 218, 250)},
        {p(100, 230, 250), p(100, 218, 247.6), p(100, 218, 252.4)},
        {p(100, 150, 330), p(100, 152.4, 318), p(100, 147.6, 318)},
        {p(100, 150, 330), p(102.4, 150, 318), p(97.6, 150, 318)},
    };
    EXPECT_EQ(triangles, expected);
}

TEST(Celpontrajzolas, RedDiscAtTheTarget) {
    const view::ViewState v = viewOf(15, 75, 15);
    sim::Parameters p;
    p.x0cel = 300;
    p.y0cel = 50;
    p.z0cel = 400;
    RecordingCanvas canvas;
    view::celpontrajzolas(canvas, v, p);
    const auto draws = canvas.draws();
    ASSERT_EQ(draws.size(), 1u);
    const ScreenPoint t = view::projectpoint(v, 100, -150, -200);
    EXPECT_EQ(draws[0].points, (std::vector<ScreenPoint>{{t.x - 5, t.y - 5}, {t.x + 5, t.y + 5}}));
    EXPECT_EQ(draws[0].brushColor, view::clRed);
    EXPECT_EQ(draws[0].penColor, view::clBlack);
}

} // namespace
