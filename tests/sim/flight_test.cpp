#include "sim/flight.h"

#include "fixtures.h"
#include "sim/world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using sim::testing::spaceMode;

// In a vacuum the only force is gravity, a constant acceleration, for which
// RK4 is exact: every point before the ball first meets something lies on
// x0 + v0 t + g t^2 / 2.
TEST(WholeFlight, WithoutMediumFollowsTheVacuumParabola) {
    struct Case {
        const char* name;
        sim::Parameters p;
    };
    sim::Parameters pitch; // a free kick with spin and wind that a vacuum ignores
    pitch.x0 = 210, pitch.y0 = 280, pitch.z0 = 200;
    pitch.vx0 = 38, pitch.vy0 = 90, pitch.vz0 = 60;
    pitch.w0x = 100, pitch.w0y = 100, pitch.w0z = 115;
    pitch.vszelx = 60;
    sim::Parameters space = spaceMode();
    space.x0 = 150, space.y0 = 100, space.z0 = 120;
    space.vx0 = 60, space.vy0 = 65, space.vz0 = 70;
    space.w0x = 130;
    space.idolepes = 7;
    for (const Case& c : {Case{"pitch", pitch}, Case{"space", space}}) {
        SCOPED_TRACE(c.name);
        const sim::Parameters p = sim::withoutMedium(c.p);
        auto track = std::make_unique<sim::Slot>();
        const sim::FlightOutcome outcome = sim::flyWholeFlight(p, *track);
        ASSERT_GT(outcome.points, 10);
        const double upm = sim::unitspermetre(p);
        const sim::Vec3 v0 = sim::launchVelocity(p);
        // The last point lies on a face or the ground; all before it are in free flight.
        for (int k = 1; k < outcome.points; ++k) {
            const double t = track->time[k];
            EXPECT_NEAR(track->trackx[k], p.x0 + v0.x * t * upm, 1e-9) << k;
            EXPECT_NEAR(track->tracky[k], p.y0 + v0.y * t * upm, 1e-9) << k;
            EXPECT_NEAR(track->trackz[k], p.z0 + (v0.z * t - 9.81 * t * t / 2) * upm, 1e-9) << k;
            EXPECT_NEAR(track->velz[k], v0.z - 9.81 * t, 1e-9) << k;
        }
        // The last point is where the ball crossed a face, at the time it
        // crossed: across the pitch and the box the vacuum flight is uniform,
        // so there it lies on the line to the bit; upward the chord of the
        // step departs from the parabola by at most g h^2 / 8.
        ASSERT_TRUE(outcome.end == sim::FlightEnd::GoalLine ||
                    outcome.end == sim::FlightEnd::BoxFace);
        const int n = outcome.points;
        const double t = track->time[n], h = sim::timeStep(p);
        EXPECT_GE(t, track->time[n - 1]); // equal when the step before ended on the face
        EXPECT_LT(t, track->time[n - 1] + h);
        EXPECT_NEAR(track->trackx[n], p.x0 + v0.x * t * upm, 1e-9);
        EXPECT_NEAR(track->tracky[n], p.y0 + v0.y * t * upm, 1e-9);
        EXPECT_NEAR(track->trackz[n], p.z0 + (v0.z * t - 9.81 * t * t / 2) * upm,
                    9.81 * h * h / 8 * upm + 1e-9);
    }
}

TEST(WholeFlight, WithoutSpinLaunchesWithNoSpinAndKeepsTheRest) {
    sim::Parameters p;
    p.w0x = 130, p.w0y = 90, p.w0z = 150, p.vx0 = 70;
    const sim::Parameters q = sim::withoutSpin(p);
    EXPECT_EQ(sim::launchSpin(q).x, 0);
    EXPECT_EQ(sim::launchSpin(q).y, 0);
    EXPECT_EQ(sim::launchSpin(q).z, 0);
    EXPECT_EQ(q.vx0, 70);
    EXPECT_EQ(q.kozegsuruseg, p.kozegsuruseg);
}

TEST(WholeFlight, ALongFlightStopsAtThePointLimit) {
    // Straight up at 20 m/s in a vacuum with 1 ms steps: 4.1 s aloft, 2.5 s of points.
    sim::Parameters p = sim::withoutMedium(spaceMode());
    p.z0 = 20;
    p.vz0 = 70;
    p.idolepes = 1;
    auto track = std::make_unique<sim::Slot>();
    const sim::FlightOutcome outcome = sim::flyWholeFlight(p, *track);
    EXPECT_EQ(outcome.points, sim::maxPoints);
    EXPECT_TRUE(outcome.pointLimit);
    EXPECT_EQ(outcome.end, sim::FlightEnd::None);
}

} // namespace
