#include "pitch/goal.h"
#include "pitch/guidelines.h"
#include "pitch/pitch.h"
#include "pitch/wallplayers.h"
#include "view/projection.h"

#include "segments.h"
#include "views.h"

#include <gtest/gtest.h>

namespace {

using testsupport::RecordingCanvas;
using testsupport::segmentsOf;
using testsupport::viewOf;
using Kind = RecordingCanvas::Kind;
using view::ScreenPoint;

TEST(Focipalyarajzolas, GreenBackgroundThenWhiteMarkingsAndBothGoals) {
    const view::ViewState v = viewOf(15, 75, 30);
    RecordingCanvas canvas(800, 600);
    view::focipalyarajzolas(canvas, v);
    const auto draws = canvas.draws();
    ASSERT_EQ(draws.size(), 14u);
    EXPECT_EQ(draws[0].kind, Kind::FillRect);
    EXPECT_EQ(draws[0].brushColor, view::clGreen);
    EXPECT_EQ(draws[0].points, (std::vector<ScreenPoint>{{0, 0}, {800, 600}}));
    const Kind kinds[] = {Kind::Polyline, Kind::Ellipse, Kind::Polyline, Kind::Polyline,
                          Kind::Polyline};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(draws[1 + i].kind, kinds[i]) << i;
        EXPECT_EQ(draws[1 + i].penColor, view::clWhite);
    }
    EXPECT_EQ(draws[1].points.front(), view::projectpoint(v, 160, 200, 0));
    EXPECT_EQ(draws[1].points.back(), draws[1].points.front()); // the boundary is closed
    EXPECT_EQ(draws[2].brushColor, view::clGreen);              // the circle is filled green

    const auto goals = segmentsOf(draws);
    ASSERT_EQ(goals.size(), 6u);
    for (int i = 0; i < 3; ++i) { // the rear frame, dotted
        EXPECT_EQ(goals[i].style, view::PenStyle::psDot);
        EXPECT_EQ(goals[i].width, 1);
    }
    for (int i = 3; i < 6; ++i) { // the front frame, solid and twice as thick
        EXPECT_EQ(goals[i].style, view::PenStyle::psSolid);
        EXPECT_EQ(goals[i].width, 2);
        EXPECT_EQ(goals[i].color, view::clWhite);
    }
    EXPECT_EQ(goals[0].from, view::projectpoint(v, 15, -200, 0));
    EXPECT_EQ(goals[4].to, view::projectpoint(v, -15, 200, -12));
}

struct CircleCase {
    int Xalfa, Zbeta, nagyitas;
    int r, ry;
};

class CentreCircle : public ::testing::TestWithParam<CircleCase> {};

TEST_P(CentreCircle, IsAnUprightEllipseRoundTheImageCentre) {
    const CircleCase k = GetParam();
    RecordingCanvas canvas;
    view::focipalyarajzolas(canvas, viewOf(k.Xalfa, k.Zbeta, k.nagyitas));
    for (const auto& c : canvas.draws()) {
        if (c.kind != Kind::Ellipse) continue;
        EXPECT_EQ(c.points,
                  (std::vector<ScreenPoint>{{400 - k.r, 300 - k.ry}, {400 + k.r, 300 + k.ry}}));
        return;
    }
    FAIL() << "no centre circle";
}

INSTANTIATE_TEST_SUITE_P(Pitch, CentreCircle,
                         ::testing::Values(CircleCase{90, 75, 30, 111, 111},
                                           CircleCase{0, 75, 30, 111, 0},
                                           CircleCase{15, 75, 30, 111, 29},
                                           CircleCase{15, 200, 75, 278, 72}));

TEST(GoalRedraw, ByAzimuth) {
    struct Case {
        int Zbeta;
        bool front, rear;
    };
    for (Case k : {Case{0, true, false}, Case{75, true, false}, Case{166, true, false},
                   Case{167, false, false}, Case{180, false, false}, Case{193, false, false},
                   Case{194, false, true}, Case{200, false, true}, Case{346, false, true},
                   Case{347, false, false}, Case{360, false, false}}) {
        EXPECT_EQ(view::frontGoalOnTop(k.Zbeta), k.front) << k.Zbeta;
        EXPECT_EQ(view::rearGoalOnTop(k.Zbeta), k.rear) << k.Zbeta;
    }
}

sim::Parameters wallParameters(int x0, int y0, int players, int shift) {
    sim::Parameters p;
    p.x0 = x0;
    p.y0 = y0;
    p.sorfalszam = players;
    p.sorfaleltolas = shift;
    p.sorfal = true;
    return p;
}

TEST(Sorfalrajzolas, PlayersStandOnTheWallLineFromTheFirstEnd) {
    const view::ViewState v = viewOf(15, 75, 30);
    const sim::Parameters p = wallParameters(200, 200, 3, 10);
    RecordingCanvas canvas;
    view::sorfalrajzolas(canvas, v, p, sim::wallGeometry(p));
    const auto draws = canvas.draws();
    // Each player: legs, shorts, the line between the legs, shirt, head.
    ASSERT_EQ(draws.size(), 15u);
    const Kind kinds[] = {Kind::Polygon, Kind::Polygon, Kind::Polyline, Kind::Polygon,
                          Kind::Ellipse};
    const view::Color brushes[] = {view::rgb(200, 200, 0), view::clWhite, view::clWhite,
                                   view::clBlue, view::rgb(200, 200, 0)};
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(draws[i].kind, kinds[i % 5]) << i;
        if (draws[i].kind != Kind::Polyline) {
            EXPECT_EQ(draws[i].brushColor, brushes[i % 5]) << i;
        }
        EXPECT_EQ(draws[i].penColor, view::clBlack);
    }
    // Player 1 stands between offsets 1 and 3: from (-3.6, 36) to (-1.2, 36).
    EXPECT_EQ(draws[0].points, (std::vector<ScreenPoint>{view::projectpoint(v, -3.6, 36, 0),
                                                         view::projectpoint(v, -3.6, 36, -2),
                                                         view::projectpoint(v, -1.2, 36, -2),
                                                         view::projectpoint(v, -1.2, 36, 0)}));
    // Shorts from 0.5 m to 1 m (2 to 4 units), the line between the legs from
    // 0.75 m down, the shirt up to 1.75 m (7 units), the head from 1.5 m to 2 m.
    EXPECT_EQ(draws[1].points, (std::vector<ScreenPoint>{view::projectpoint(v, -3.6, 36, -2),
                                                         view::projectpoint(v, -3.6, 36, -4),
                                                         view::projectpoint(v, -1.2, 36, -4),
                                                         view::projectpoint(v, -1.2, 36, -2)}));
    EXPECT_EQ(draws[2].points, (std::vector<ScreenPoint>{view::projectpoint(v, -2.4, 36, -3),
                                                         view::projectpoint(v, -2.4, 36, 0)}));
    EXPECT_EQ(draws[3].points, (std::vector<ScreenPoint>{view::projectpoint(v, -3.6, 36, -4),
                                                         view::projectpoint(v, -3.6, 36, -7),
                                                         view::projectpoint(v, -1.2, 36, -7),
                                                         view::projectpoint(v, -1.2, 36, -4)}));
    EXPECT_EQ(draws[4].points, (std::vector<ScreenPoint>{view::projectpoint(v, -1.2, 36, -8),
                                                         view::projectpoint(v, -3.6, 36, -6)}));
    // Player 3 reaches the other end, offset -3.
    EXPECT_EQ(draws[10].points[3], view::projectpoint(v, 3.6, 36, 0));
}

TEST(Sorfalrajzolas, NoWallWithinNineMetresOfTheGoal) {
    const sim::Parameters p = wallParameters(200, 380, 3, 10);
    RecordingCanvas canvas;
    view::sorfalrajzolas(canvas, viewOf(15, 75, 30), p, sim::wallGeometry(p));
    EXPECT_TRUE(canvas.calls().empty());
}

TEST(Segedvonalrajzolas, GreyLinesFromThePostsToTheStartPoint) {
    const view::ViewState v = viewOf(15, 75, 30);
    sim::Parameters p;
    p.x0 = 260;
    p.y0 = 120;
    p.z0 = 300; // not used: the lines lie on the ground
    RecordingCanvas canvas;
    view::segedvonalrajzolas(canvas, v, p);
    const auto draws = canvas.draws();
    ASSERT_EQ(draws.size(), 2u);
    const ScreenPoint start = view::projectpoint(v, 60, -80, 0);
    EXPECT_EQ(draws[0].points,
              (std::vector<ScreenPoint>{view::projectpoint(v, 15, 200, 0), start}));
    EXPECT_EQ(draws[1].points,
              (std::vector<ScreenPoint>{view::projectpoint(v, -15, 200, 0), start}));
    EXPECT_EQ(draws[0].kind, Kind::Polyline);
    EXPECT_EQ(draws[1].penColor, view::clGray);
}

} // namespace
