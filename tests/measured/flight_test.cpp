#include "measured/flight.h"

#include "sim/flight.h"

#include <gtest/gtest.h>

#include <memory>

namespace measured {
namespace {

Table table(bool threeD) {
    Table t;
    t.threeD = threeD;
    t.rows = {{10.0, 1.0, 2.0, 3.0, 1}, {10.5, 4.0, 2.5, 2.0, 2}};
    return t;
}

struct PlacementCase {
    bool threeD;
    Plane plane;
    Plane placedAs;
    sim::Vec3 metres; // the second row's displacement along box x, y, z
};

class Placement : public testing::TestWithParam<PlacementCase> {};

// The window's X runs along the box's y axis and its Y along the box's x axis.
TEST_P(Placement, FirstRowAtTheLaunchPointAndAxesAsTheWindowNamesThem) {
    const PlacementCase c = GetParam();
    const Displacements d = displacements(table(c.threeD), c.plane);
    EXPECT_EQ(d.plane, c.placedAs);
    ASSERT_EQ(d.time.size(), 2u);
    EXPECT_DOUBLE_EQ(d.time[0], 0);
    EXPECT_DOUBLE_EQ(d.time[1], 0.5);

    sim::Parameters p;
    p.x0 = 210;
    p.y0 = 150;
    p.z0 = 200;
    p.leptek = 50; // 8 box units a metre
    const std::vector<sim::Vec3> box = placeAtLaunch(d, p);
    EXPECT_DOUBLE_EQ(box[0].x, 210);
    EXPECT_DOUBLE_EQ(box[0].y, 150);
    EXPECT_DOUBLE_EQ(box[0].z, 200);
    EXPECT_DOUBLE_EQ(box[1].x, 210 + 8 * c.metres.x);
    EXPECT_DOUBLE_EQ(box[1].y, 150 + 8 * c.metres.y);
    EXPECT_DOUBLE_EQ(box[1].z, 200 + 8 * c.metres.z);
}

INSTANTIATE_TEST_SUITE_P(
    Planes, Placement,
    testing::Values(PlacementCase{true, Plane::Side, Plane::Space, {0.5, 3.0, -1.0}},
                    PlacementCase{false, Plane::Side, Plane::Side, {0, 3.0, 0.5}},
                    PlacementCase{false, Plane::Top, Plane::Top, {0.5, 3.0, 0}}));

// In a vacuum the flight is a parabola, which RK4 follows exactly and the
// cubic through two points with their velocities reproduces exactly.
TEST(PositionAt, FollowsTheParabolaBetweenAndBeyondThePoints) {
    sim::Parameters p;
    p.scene = sim::Scene::Space;
    p.kozegsuruseg = 0;
    p.x0 = 100;
    p.y0 = 100;
    p.z0 = 100;
    p.vx0 = 55;  // 5 m/s
    p.vy0 = 70;  // 20 m/s
    p.vz0 = 65;  // 15 m/s
    auto slot = std::make_unique<sim::Slot>();
    sim::flyWholeFlight(p, *slot);
    ASSERT_GT(slot->stepcount, 10);
    const double upm = sim::unitspermetre(p);
    int hint = 1;
    for (double t : {0.0, 0.013, 0.1, 0.1111, 0.5, 1.234, 1.5}) {
        const sim::Vec3 at = positionAt(*slot, t, upm, hint);
        EXPECT_NEAR(at.x, 100 + 5 * t * upm, 1e-9) << t;
        EXPECT_NEAR(at.y, 100 + 20 * t * upm, 1e-9) << t;
        EXPECT_NEAR(at.z, 100 + (15 * t - 0.5 * 9.81 * t * t) * upm, 1e-9) << t;
    }
    // Going back in time after a later query still finds the right interval.
    const sim::Vec3 early = positionAt(*slot, 0.2, upm, hint);
    EXPECT_NEAR(early.y, 100 + 4 * upm, 1e-9);

    // Past the last point the ball goes straight on with its last velocity.
    const int n = slot->stepcount;
    const double later = slot->time[n] + 0.1;
    const sim::Vec3 beyond = positionAt(*slot, later, upm, hint);
    EXPECT_NEAR(beyond.z, slot->trackz[n] + slot->velz[n] * 0.1 * upm, 1e-9);
}

} // namespace
} // namespace measured
