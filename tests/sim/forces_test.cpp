#include "sim/forces.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sim {
namespace {

Parameters spaceParameters() {
    Parameters p;
    p.scene = sim::Scene::Space;
    return p;
}

TEST(Gyorsulas, WithoutMediumTheBallFallsWithG) {
    Parameters p = spaceParameters();
    p.kozegsuruseg = 0;
    BallState start;
    start.z = 300;
    start.wz = 50; // spin has no effect without a medium
    const Vec3 a = gyorsulas(p, start, {10, -3, 4}, norm({10, -3, 4}));
    EXPECT_DOUBLE_EQ(a.x, 0);
    EXPECT_DOUBLE_EQ(a.y, 0);
    EXPECT_DOUBLE_EQ(a.z, -9.81);
    const Vec3 b = szoggyorsulas(p, {1, 2, 3}, 5);
    EXPECT_EQ(b.x, 0);
    EXPECT_EQ(b.y, 0);
    EXPECT_EQ(b.z, 0);
}

TEST(Gyorsulas, MediumAsDenseAsTheBallCancelsGravity) {
    Parameters p = spaceParameters();
    p.kozegsuruseg = 100; // 1 kg/m3
    p.labdasuruseg = 1;   // 1 kg/m3
    BallState start;
    const Vec3 a = gyorsulas(p, start, {0, 0, 0}, 0);
    EXPECT_DOUBLE_EQ(a.z, 0);
}

TEST(Gyorsulas, DragAndMagnusFollowTheirLaws) {
    // K = 129, L = 75, S = 11, M = 5: c = (129/75) 0.17625 / 11, u = 5 x 0.002387 x 129/75.
    Parameters p = spaceParameters();
    const double c = (129.0 / 75) * 0.17625 / 11;
    const double u = 5 * 0.002387 * (129.0 / 75);
    const double g = -9.81 * (1 - 129 * 0.01 / 75);
    BallState start;
    start.z = 300;
    start.wx = 2;
    start.wy = -7;
    start.wz = 11;
    const Vec3 vr{12, -5, 3};
    const double m = norm(vr);
    const Vec3 a = gyorsulas(p, start, vr, m);
    // u (vr x w), relative velocity first
    EXPECT_NEAR(a.x, -c * 12 * m + u * (-5 * 11 - 3 * -7), 1e-12);
    EXPECT_NEAR(a.y, -c * -5 * m + u * (3 * 2 - 12 * 11), 1e-12);
    EXPECT_NEAR(a.z, g - c * 3 * m + u * (12 * -7 - -5 * 2), 1e-12);
    // The spin decays with the same coefficient, in proportion to itself.
    const Vec3 b = szoggyorsulas(p, {4, -2, 1}, m);
    EXPECT_NEAR(b.x, -c * 4 * m, 1e-12);
    EXPECT_NEAR(b.y, c * 2 * m, 1e-12);
    EXPECT_NEAR(b.z, -c * 1 * m, 1e-12);
}

TEST(Gyorsulas, KmagnusZeroLeavesThePathButTheSpinStillDecays) {
    Parameters p = spaceParameters();
    p.kmagnus = 0;
    BallState spinning, still;
    spinning.wz = 40;
    const Vec3 vr{10, 0, 0};
    const Vec3 a1 = gyorsulas(p, spinning, vr, 10);
    const Vec3 a2 = gyorsulas(p, still, vr, 10);
    EXPECT_EQ(a1.x, a2.x);
    EXPECT_EQ(a1.y, a2.y);
    EXPECT_EQ(a1.z, a2.z);
    EXPECT_LT(szoggyorsulas(p, {0, 0, 40}, 10).z, 0);
}

TEST(Gyorsulas, RollingOnThePitch) {
    Parameters p; // pitch mode, air
    const double c = (129.0 / 75) * 0.17625 / 11;
    BallState rolling;
    rolling.z = 200;
    rolling.vx = 2;
    const Vec3 a = gyorsulas(p, rolling, {2, 0, 0}, 2);
    EXPECT_NEAR(a.x, -0.1 - c * 2 * 2, 1e-15);
    EXPECT_EQ(a.y, 0);
    EXPECT_EQ(a.z, 0);

    BallState resting;
    resting.z = 200;
    const Vec3 r = gyorsulas(p, resting, {0, 0, 0}, 0);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.z, 0);

    // Spinning while it rolls: the Magnus force has a vertical part although
    // gravity is off on the ground.
    rolling.wy = 30;
    EXPECT_GT(gyorsulas(p, rolling, {2, 0, 0}, 2).z, 0);

    // Just above the ground, or moving vertically, it flies: gravity acts.
    BallState flying = rolling;
    flying.wy = 0;
    flying.z = 200.0001;
    EXPECT_LT(gyorsulas(p, flying, {2, 0, 0}, 2).z, -9);
}

} // namespace
} // namespace sim
