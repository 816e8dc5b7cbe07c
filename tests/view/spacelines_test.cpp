#include "view/spacelines.h"

#include "../frame/recordingcanvas.h"

#include <gtest/gtest.h>

namespace {

using testsupport::RecordingCanvas;
using Kind = RecordingCanvas::Kind;
using view::ScreenPoint;

// Xalfa 0, Zbeta 90, zoom 1: the identity rotation, depth is the second coordinate.
view::ViewState straightBoxView() {
    view::ViewState v;
    v.cx = 400;
    v.cy = 300;
    sim::Parameters p;
    p.Xalfa = 0;
    p.Zbeta = 90;
    p.nagyitas = 10;
    view::setView(v, p);
    return v;
}

TEST(SpacePath, VisibleLinesGoThroughUnchanged) {
    const view::ViewState v = straightBoxView();
    RecordingCanvas canvas;
    view::SpacePath path(canvas, v);
    path.moveTo(view::vertex(v, 0, 0, 0));
    path.lineTo(view::vertex(v, 100, 0, 0));
    path.lineTo(view::vertex(v, 100, 0, -100));
    const auto draws = canvas.draws();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].kind, Kind::MoveTo);
    EXPECT_EQ(draws[0].points[0], (ScreenPoint{400, 300}));
    EXPECT_EQ(draws[1].kind, Kind::LineTo);
    EXPECT_EQ(draws[1].points[0], (ScreenPoint{500, 300}));
    EXPECT_EQ(draws[2].kind, Kind::LineTo);
    EXPECT_EQ(draws[2].points[0], (ScreenPoint{500, 200}));
}

TEST(SpacePath, LineThroughTheEyePlaneIsCutNotMirrored) {
    const view::ViewState v = straightBoxView();
    RecordingCanvas canvas;
    view::SpacePath path(canvas, v);
    // From the centre towards a point 1000 units behind the eye, to the right.
    // Projected as it stands the far end would land on the left (mirrored).
    path.moveTo(view::vertex(v, 0, 0, 0));
    path.lineTo(view::vertex(v, 100, 3000, 0));
    path.lineTo(view::vertex(v, 0, 0, 50)); // and back into view
    const auto draws = canvas.draws();
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_EQ(draws[0].kind, Kind::MoveTo);
    EXPECT_EQ(draws[1].kind, Kind::LineTo);
    // The cut lies far out on the right, on the line's own side, at the centre's height.
    EXPECT_GT(draws[1].points[0].x, 400 + 100000);
    EXPECT_EQ(draws[1].points[0].y, 300);
    // Coming back, the pen starts again at a cut of the returning line.
    EXPECT_EQ(draws[2].kind, Kind::MoveTo);
    EXPECT_GT(draws[2].points[0].x, 400 + 100000);
    EXPECT_EQ(draws[3].kind, Kind::LineTo);
    EXPECT_EQ(draws[3].points[0], (ScreenPoint{400, 350}));
}

TEST(SpacePath, LineWhollyBehindTheEyeDrawsNothing) {
    const view::ViewState v = straightBoxView();
    RecordingCanvas canvas;
    view::SpacePath path(canvas, v);
    path.moveTo(view::vertex(v, 0, 2500, 0));
    path.lineTo(view::vertex(v, 100, 3000, 0));
    EXPECT_TRUE(canvas.draws().empty());
}

TEST(CutAtNearestDepth, LiesOnTheSegmentAtTheLimit) {
    const view::TransformRegister inside{0, 1000, 10};
    const view::TransformRegister outside{300, 4000, 40};
    const view::TransformRegister cut = view::cutAtNearestDepth(inside, outside);
    EXPECT_EQ(cut.py, view::nearestDepth);
    const double t = (view::nearestDepth - 1000) / 3000;
    EXPECT_DOUBLE_EQ(cut.px, 300 * t);
    EXPECT_DOUBLE_EQ(cut.pz, 10 + 30 * t);
}

TEST(DrawPolyline, OneCallWhileAllPointsAreVisible) {
    const view::ViewState v = straightBoxView();
    RecordingCanvas canvas;
    const view::Vertex pts[3] = {view::vertex(v, 0, 0, 0), view::vertex(v, 10, 0, 0),
                                 view::vertex(v, 10, 0, 10)};
    view::drawPolyline(canvas, v, pts, 3);
    const auto draws = canvas.draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].kind, Kind::Polyline);
    EXPECT_EQ(draws[0].points, (std::vector<ScreenPoint>{{400, 300}, {410, 300}, {410, 310}}));
}

TEST(DrawPolyline, PointBehindTheEyeFallsBackToCutLines) {
    const view::ViewState v = straightBoxView();
    RecordingCanvas canvas;
    const view::Vertex pts[3] = {view::vertex(v, 0, 0, 0), view::vertex(v, 10, 2500, 0),
                                 view::vertex(v, 20, 0, 0)};
    view::drawPolyline(canvas, v, pts, 3);
    for (const auto& c : canvas.draws()) {
        EXPECT_NE(c.kind, Kind::Polyline);
        for (ScreenPoint p : c.points)
            EXPECT_FALSE(view::isHidden(p));
    }
    EXPECT_EQ(canvas.draws().size(), 4u); // two half-lines, each a MoveTo and a LineTo
}

TEST(DrawPolygon, PartBehindTheEyeIsCutAway) {
    const view::ViewState v = straightBoxView();
    RecordingCanvas canvas;
    // A triangle with its tip behind the eye: what remains is a quadrilateral.
    const view::Vertex tri[3] = {view::vertex(v, -10, 0, 0), view::vertex(v, 10, 0, 0),
                                 view::vertex(v, 0, 2500, 0)};
    view::drawPolygon(canvas, v, tri, 3);
    const auto draws = canvas.draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].kind, Kind::Polygon);
    ASSERT_EQ(draws[0].points.size(), 4u);
    EXPECT_EQ(draws[0].points[0], (ScreenPoint{390, 300}));
    EXPECT_EQ(draws[0].points[1], (ScreenPoint{410, 300}));
    for (ScreenPoint p : draws[0].points)
        EXPECT_FALSE(view::isHidden(p));

    canvas.clear();
    const view::Vertex behind[3] = {view::vertex(v, -10, 2100, 0), view::vertex(v, 10, 2100, 0),
                                    view::vertex(v, 0, 2500, 0)};
    view::drawPolygon(canvas, v, behind, 3);
    EXPECT_TRUE(canvas.draws().empty());
}

TEST(DrawDisc, TenPixelsAcrossAndNothingBehindTheEye) {
    RecordingCanvas canvas;
    view::drawDisc(canvas, {100, 50});
    view::drawDisc(canvas, {view::hiddenCoordinate, view::hiddenCoordinate});
    const auto draws = canvas.draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].kind, Kind::Ellipse);
    EXPECT_EQ(draws[0].points, (std::vector<ScreenPoint>{{95, 45}, {105, 55}}));
}

} // namespace
