#include "video/replay.h"

#include "sim/flight.h"
#include "sim/parameters.h"
#include "sim/world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// A launch in the box with no medium: the recorded points lie on a parabola.
sim::Parameters vacuumThrow() {
    sim::Parameters p;
    p.scene = sim::Scene::Space;
    p.kozegsuruseg = 0;
    p.w0x = p.w0y = p.w0z = 100;
    p.vx0 = 50 + 8;
    p.vz0 = 50 + 15;
    p.leptek = 100;
    p.idolepes = 25;
    return p;
}

struct Flown {
    std::unique_ptr<sim::TrackStore> tracks = std::make_unique<sim::TrackStore>();
    sim::FlightOutcome outcome;
};

Flown fly(const sim::Parameters& p, int slot = 1) {
    Flown f;
    f.tracks->track = slot;
    f.outcome = sim::flyWholeFlight(p, f.tracks->current());
    return f;
}

TEST(FlightReplay, BetweenRecordedPointsTheBallFollowsTheFlight) {
    const sim::Parameters p = vacuumThrow();
    const Flown f = fly(p);
    const sim::Slot& slot = f.tracks->current();
    ASSERT_GT(f.outcome.points, 10);
    const double upm = sim::unitspermetre(p);
    const double g = -9.81; // no medium: no buoyancy either
    video::FlightReplay replay(*f.tracks, upm, false);
    EXPECT_DOUBLE_EQ(replay.duration(), slot.time[f.outcome.points]);

    // 40 % of the way from point 5 to point 6.
    const double t = slot.time[5] + 0.4 * (slot.time[6] - slot.time[5]);
    sim::BallState ball;
    const sim::Slot& shown = replay.at(t, ball).current();
    ASSERT_EQ(shown.stepcount, 6);
    const double x = 200 + 8 * t * upm;
    const double z = 200 + (15 * t + g * t * t / 2) * upm;
    EXPECT_NEAR(shown.trackx[6], x, 1e-6);
    EXPECT_NEAR(shown.tracky[6], 200, 1e-9);
    EXPECT_NEAR(shown.trackz[6], z, 1e-6);
    EXPECT_NEAR(ball.vz, 15 + g * t, 1e-6); // m/s, as the arrows read it
    EXPECT_DOUBLE_EQ(ball.x, shown.trackx[6]);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(shown.trackz[k], slot.trackz[k]) << k;

    // On a recorded moment the recorded point itself is the latest.
    const sim::Slot& onPoint = replay.at(slot.time[8], ball).current();
    EXPECT_EQ(onPoint.stepcount, 8);
    EXPECT_EQ(onPoint.trackz[6], slot.trackz[6]); // the earlier interpolation is gone
    EXPECT_EQ(onPoint.trackz[8], slot.trackz[8]);

    // Backwards in time too, and past the end the whole flight.
    EXPECT_EQ(replay.at(0, ball).current().stepcount, 1);
    EXPECT_EQ(ball.z, slot.trackz[1]);
    EXPECT_EQ(replay.at(replay.duration() + 1, ball).current().stepcount, f.outcome.points);
}

// Every quantity the video shows of the ball between two recorded points: its
// place (where the curve drawn ends), its velocity (the velocity arrow) and
// its spin (the spin arrow), each component against the same flight flown at
// a tenth of the step, within the recorded flight's own difference from it
// over its first 0.1 s. The air is thick, so that the velocity and the spin
// change noticeably within one recorded step, yet below the rates at which a
// step is shortened.
TEST(FlightReplay, BetweenRecordedPointsEveryQuantityFollowsTheFlight) {
    sim::Parameters p;
    p.scene = sim::Scene::Space;
    p.kozegsuruseg = 1000; // 10 kg/m3
    p.labdasuruseg = 50;
    p.sugar = 10;
    p.kmagnus = 2;
    p.vx0 = 50 + 6, p.vy0 = 50 - 8, p.vz0 = 50 + 5;
    p.w0x = 100 + 12, p.w0y = 100 - 15, p.w0z = 100 + 9;
    p.idolepes = 10;
    const Flown recorded = fly(p);
    sim::Parameters fine = p;
    fine.idolepes = 1;
    const Flown reference = fly(fine);
    const sim::Slot& r = reference.tracks->current();
    ASSERT_GT(recorded.outcome.points, 20);
    const double upm = sim::unitspermetre(p);
    video::FlightReplay replay(*recorded.tracks, upm, false);

    int checked = 0;
    for (int m = 2; m < 100; m += 3) { // moments 1 ms apart, most between recorded points
        const double t = r.time[m];
        sim::BallState ball;
        const sim::Slot& shown = replay.at(t, ball).current();
        SCOPED_TRACE(testing::Message() << "t = " << t);
        // The curve drawn ends at the ball.
        EXPECT_EQ(shown.trackx[shown.stepcount], ball.x);
        EXPECT_EQ(shown.tracky[shown.stepcount], ball.y);
        EXPECT_EQ(shown.trackz[shown.stepcount], ball.z);
        const double metres = 1 / upm;
        EXPECT_NEAR(ball.x * metres, r.trackx[m] * metres, 1e-4);
        EXPECT_NEAR(ball.y * metres, r.tracky[m] * metres, 1e-4);
        EXPECT_NEAR(ball.z * metres, r.trackz[m] * metres, 1e-4);
        EXPECT_NEAR(ball.vx, r.velx[m], 5e-4);
        EXPECT_NEAR(ball.vy, r.vely[m], 5e-4);
        EXPECT_NEAR(ball.vz, r.velz[m], 5e-4);
        EXPECT_NEAR(ball.wx, r.spinx[m], 2e-2);
        EXPECT_NEAR(ball.wy, r.spiny[m], 2e-2);
        EXPECT_NEAR(ball.wz, r.spinz[m], 2e-2);
        EXPECT_DOUBLE_EQ(ball.t, t);
        ++checked;
    }
    // Within one recorded step the spin and the velocity change by far more
    // than the tolerances.
    const sim::Slot& coarse = recorded.tracks->current();
    EXPECT_GT(std::abs(coarse.spiny[3] - coarse.spiny[2]), 0.3);
    EXPECT_GT(std::abs(coarse.velz[3] - coarse.velz[2]), 0.1);
    EXPECT_GT(checked, 20);
}

TEST(FlightReplay, KeptFlightsStayWhole) {
    const sim::Parameters p = vacuumThrow();
    Flown f = fly(p, 2);
    f.tracks->track = 1;
    sim::flyWholeFlight(p, f.tracks->current());
    f.tracks->track = 2;
    const int kept = f.tracks->slots[1].stepcount;
    video::FlightReplay replay(*f.tracks, sim::unitspermetre(p), false);
    sim::BallState ball;
    const sim::TrackStore& shown = replay.at(0.05, ball);
    EXPECT_EQ(shown.track, 2);
    EXPECT_EQ(shown.slots[1].stepcount, kept);
    EXPECT_LT(shown.slots[2].stepcount, kept);
}

// A kick that bounces: between the last point in the air and the bounce the
// ball never sinks into the pitch.
TEST(FlightReplay, TheBallStaysAboveThePitchIntoABounce) {
    sim::Parameters p; // the pitch
    p.vy0 = 50 + 20;
    p.vz0 = 50 + 6;
    p.z0 = 201;
    const Flown f = fly(p);
    const sim::Slot& slot = f.tracks->current();
    int bounce = 0;
    for (int k = 2; k <= f.outcome.points && !bounce; ++k)
        if (slot.trackz[k] == sim::groundZ && slot.velz[k] > 0) bounce = k;
    ASSERT_GT(bounce, 0) << "the kick should bounce";
    video::FlightReplay replay(*f.tracks, sim::unitspermetre(p), true);
    sim::BallState ball;
    for (double s = 0.05; s < 1; s += 0.05) {
        const double t = slot.time[bounce - 1] + s * (slot.time[bounce] - slot.time[bounce - 1]);
        replay.at(t, ball);
        EXPECT_GE(ball.z, sim::groundZ) << s;
    }
}

} // namespace
