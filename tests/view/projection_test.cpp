#include "view/projection.h"

#include "views.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using testsupport::viewOf;
using view::ScreenPoint;
using view::ViewState;

struct ProjectionCase {
    int Xalfa, Zbeta, nagyitas;
    double a, b, c;
    int sx, sy;
};

class Projection : public ::testing::TestWithParam<ProjectionCase> {};

TEST_P(Projection, LandsOnItsPixel) {
    const ProjectionCase k = GetParam();
    const ViewState v = viewOf(k.Xalfa, k.Zbeta, k.nagyitas);
    EXPECT_EQ(view::projectpoint(v, k.a, k.b, k.c), (ScreenPoint{400 + k.sx, 300 + k.sy}));
}

INSTANTIATE_TEST_SUITE_P(
    Views, Projection,
    ::testing::Values(
        // The default view: the front goal line (+200) is near and low in the picture.
        ProjectionCase{15, 75, 30, 160, 200, 0, 467, 276},
        ProjectionCase{15, 75, 30, -160, -200, 0, -230, -136},
        // Xalfa 0, Zbeta 90, zoom 1 is the identity rotation.
        ProjectionCase{0, 90, 10, 100, 0, 0, 100, 0},
        ProjectionCase{0, 90, 10, 0, 0, -100, 0, -100},  // above the centre is up the screen
        ProjectionCase{0, 90, 10, 100, 1000, 0, 200, 0}, // 1000 nearer: twice as far out
        // Zbeta 0 turns the first axis into depth.
        ProjectionCase{0, 0, 10, 100, 0, 0, 0, 0}));

TEST(Projection, BoxCentreLandsOnTheImageCentreInEveryView) {
    for (int Xalfa : {0, 15, 47, 90})
        for (int Zbeta : {0, 75, 180, 271, 360})
            for (int nagyitas : {10, 30, 75})
                EXPECT_EQ(view::projectpoint(viewOf(Xalfa, Zbeta, nagyitas), 0, 0, 0),
                          (ScreenPoint{400, 300}));
}

TEST(Projection, DepthIsTheRotatedDepthBeforeZoom) {
    EXPECT_NEAR(view::depth(viewOf(0, 0, 10), 100, 0, 0), 100, 1e-12);
    EXPECT_NEAR(view::depth(viewOf(0, 90, 10), 0, 37, 0), 37, 1e-12);
    // Looking down at 30 degrees, a point above the centre comes nearer.
    EXPECT_NEAR(view::depth(viewOf(30, 90, 10), 0, 0, -100), 50, 1e-12);
    for (int nagyitas : {10, 30, 75})
        EXPECT_EQ(view::depth(viewOf(15, 75, nagyitas), 12, -80, 3),
                  view::depth(viewOf(15, 75, 10), 12, -80, 3));
}

TEST(Projection, SetViewReadsTheBarsAndLeavesTheCentre) {
    sim::Parameters p;
    p.Xalfa = 90;
    p.Zbeta = 0;
    p.nagyitas = 75;
    ViewState v;
    v.cx = 17;
    v.cy = 23;
    view::setView(v, p);
    EXPECT_DOUBLE_EQ(v.alfa, M_PI / 2);
    EXPECT_DOUBLE_EQ(v.beta, M_PI / 2);
    EXPECT_DOUBLE_EQ(v.zoom, 7.5);
    EXPECT_EQ(v.cx, 17);
    EXPECT_EQ(v.cy, 23);
}

TEST(Vetites, RoundsHalfToEven) {
    struct Case {
        double px;
        int sx;
    };
    for (Case k : {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{-0.5, 0}, Case{-1.5, -2},
                   Case{0.49, 0}, Case{0.51, 1}}) {
        view::TransformRegister r{k.px, 0, 0};
        ASSERT_TRUE(view::vetites(r));
        EXPECT_EQ(r.sx, k.sx) << k.px;
    }
}

TEST(Vetites, ZoomAlsoStrengthensThePerspective) {
    // At zoom 3 a point of depth 100 is divided as if it stood at depth 300.
    const ViewState v = viewOf(0, 90, 30);
    const ScreenPoint p = view::projectpoint(v, 10, 100, 0);
    EXPECT_EQ(p.x - 400, static_cast<int>(std::nearbyint(30.0 * 2000 / 1700)));
}

TEST(EyePlane, PointsAtOrBehindTheEyeHaveNoPicture) {
    for (double py : {2000.0, 2000.5, 2500.0, 1e9, nearbyint(view::nearestDepth) + 0.5,
                      std::numeric_limits<double>::quiet_NaN()}) {
        view::TransformRegister r{100, py, 50};
        EXPECT_FALSE(view::vetites(r)) << py;
    }
    // Just in front of the limit the point still projects, on its own side.
    view::TransformRegister r{100, view::nearestDepth, -50};
    ASSERT_TRUE(view::vetites(r));
    EXPECT_EQ(r.sx, 200000);
    EXPECT_EQ(r.sy, -100000);

    // A ball 2600 units in front of the centre at zoom 1: hidden, not mirrored.
    const ScreenPoint p = view::projectpoint(viewOf(0, 90, 10), 100, 2600, 0);
    EXPECT_TRUE(view::isHidden(p));
}

TEST(EyePlane, ProjectedOffsetsNeverOverflow) {
    view::TransformRegister r{1e15, view::nearestDepth, -1e300};
    ASSERT_TRUE(view::vetites(r));
    EXPECT_EQ(r.sx, static_cast<int>(view::maxScreenOffset));
    EXPECT_EQ(r.sy, -static_cast<int>(view::maxScreenOffset));
    view::TransformRegister n{std::numeric_limits<double>::quiet_NaN(), 0, 0};
    ASSERT_TRUE(view::vetites(n));
    EXPECT_LE(std::abs(n.sx), static_cast<int>(view::maxScreenOffset));
}

} // namespace

namespace {

// The projection pass's quick step against the plain extended-precision one.
view::QuickProjection exactProjection(const view::ViewState& v, double a, double b, double c) {
    view::TransformRegister r{a, b, c};
    view::forgatas(v, r);
    view::QuickProjection out;
    out.depth = r.py;
    r.px *= v.zoom;
    r.py *= v.zoom;
    r.pz *= v.zoom;
    out.visible = view::vetites(r);
    out.sx = r.sx;
    out.sy = r.sy;
    return out;
}

void expectSame(const view::ViewState& v, double a, double b, double c, double key) {
    const view::QuickProjection quick =
        view::projectQuick(view::rotationOf(v), v.zoom, a, b, c, key);
    const view::QuickProjection exact = exactProjection(v, a, b, c);
    ASSERT_EQ(quick.visible, exact.visible) << a << " " << b << " " << c;
    if (!exact.visible) return;
    EXPECT_EQ(quick.sx, exact.sx) << a << " " << b << " " << c;
    EXPECT_EQ(quick.sy, exact.sy) << a << " " << b << " " << c;
    // Next to the key depth the sign of the difference must be the exact one.
    if (std::fabs(exact.depth - key) < 1e-3) {
        EXPECT_EQ(quick.depth - key > 0, exact.depth - key > 0);
        EXPECT_EQ(quick.depth - key < 0, exact.depth - key < 0);
    }
}

TEST(ProjectQuick, AgreesWithTheExactProjectionEverywhere) {
    unsigned seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return double(seed >> 8) / double(1u << 24);
    };
    for (int Xalfa : {0, 15, 33, 90})
        for (int Zbeta : {0, 75, 90, 181, 270, 360})
            for (int nagyitas : {10, 30, 75}) {
                const ViewState v = viewOf(Xalfa, Zbeta, nagyitas);
                for (int i = 0; i < 300; ++i)
                    expectSame(v, 400 * next() - 200, 400 * next() - 200, 400 * next() - 200, 17);
            }
}

// Near the eye plane (zoomed depth 1990 to 1999) the divisor comes down to 1
// and the quotients reach millions of pixels, so the double rotation's tiny
// error is multiplied a millionfold. The points are sampled in the eye's frame
// (depth first) and turned back into box coordinates; the listed ones came out
// a pixel off under a fixed margin of 1e-6.
TEST(ProjectQuick, AgreesNearTheEyePlane) {
    struct Point {
        int Xalfa, Zbeta;
        double a, b, c;
    };
    for (const Point& k : {
             Point{15, 75, -223.60100267441146, 240.42215987775808, -379.06527132053378},
             Point{15, 75, -313.56499004320511, 417.4318990019836, 172.27931429375525},
             Point{15, 200, -526.9623183408163, 317.704887640734, 412.81084923438954},
             Point{15, 200, -473.96283495858899, 316.81442995198643, 228.03437622890044},
             Point{40, 75, -259.65238682507038, 589.53127618625763, 183.93229121473709},
             Point{40, 75, 420.19805577838406, 111.44547716095683, -156.73293239200117},
             Point{40, 200, -457.36176744417355, 138.10000827111259, 41.251831873213604},
             Point{40, 200, -473.46405414696227, -171.34901165666068, 185.44401451989418},
         })
        expectSame(viewOf(k.Xalfa, k.Zbeta, 75), k.a, k.b, k.c, 17);

    unsigned seed = 777;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return double(seed >> 8) / double(1u << 24);
    };
    for (int Xalfa : {0, 15, 40, 90})
        for (int Zbeta : {0, 75, 200, 300})
            for (int nagyitas : {10, 30, 75}) {
                const ViewState v = viewOf(Xalfa, Zbeta, nagyitas);
                const view::Rotation r = view::rotationOf(v);
                for (int i = 0; i < 4000; ++i) {
                    // Eye-frame coordinates: across, zoomed depth 1990..2000, down.
                    const double x = 1000 * next() - 500, z = 1000 * next() - 500;
                    const double y = (1990 + 10 * next()) / v.zoom;
                    // Undo the tilt by alfa, then the turn by beta.
                    const double y1 = y * r.c2 + z * r.s2, c = z * r.c2 - y * r.s2;
                    expectSame(v, x * r.c1 + y1 * r.s1, y1 * r.c1 - x * r.s1, c, 17);
                }
            }
}

TEST(ProjectQuick, TiesTheEyeLimitAndTheKeyDepthGoTheExactWay) {
    const ViewState straight = viewOf(0, 90, 20); // zoom 2
    // Quotients of exactly a half: to even.
    expectSame(straight, 0.25, 0, 0, 99);     // 0.5 -> 0
    expectSame(straight, 0.75, 0, 0, 99);     // 1.5 -> 2
    expectSame(straight, -1.25, 0, 0, 99);    // -2.5 -> -2
    expectSame(straight, 0.375, -500, 0, 99); // 0.75 x 2000 / 3000 = 0.5 -> 0
    // At and around the eye limit (zoomed depth 1999).
    for (double b : {999.5, 999.4999999, 999.5000001, 1000.0})
        expectSame(straight, 10, b, 3, 99);
    // Depths at and around the key depth.
    for (double b : {36.0, 36.0 + 1e-12, 36.0 - 1e-12})
        expectSame(straight, 10, b, 3, 36);
    EXPECT_EQ(view::projectQuick(view::rotationOf(straight), 2, 0.25, 0, 0, 99).sx, 0);
}

} // namespace
