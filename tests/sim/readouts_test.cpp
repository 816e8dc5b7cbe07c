#include "sim/launch.h"

#include "fixtures.h"
#include "sim/run.h"
#include "sim/wall.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "sim/rk4.h"

namespace sim {
namespace {

TEST(Readouts, LaunchLoadShowsSpeedSpinAndDistance) {
    Parameters p; // pitch mode, launch at (200, 200, 200), scale 100
    p.vx0 = 60;
    auto tracks = std::make_unique<TrackStore>();
    BallState ball;
    Readouts out;
    loadForDisplay(p, ball, *tracks, out);
    const ReadoutTexts texts = readoutTexts(out, ',');
    EXPECT_EQ(texts.v, "v= 10,0 m/s");
    EXPECT_EQ(texts.a, "a= 0,0 m/s2");
    EXPECT_EQ(texts.w, "0,0  1/s");
    EXPECT_EQ(texts.b, "0,0  1/s2");
    EXPECT_EQ(texts.d, "d= 50,0 m"); // 200 box units at 4 a metre
    EXPECT_EQ(readoutTexts(out, '.').v, "v= 10.0 m/s");
    EXPECT_EQ(tracks->current().stepcount, 1);
    EXPECT_EQ(tracks->current().tracky[1], 200);
}

TEST(Readouts, SpaceModeWithoutTargetKeepsTheDistanceText) {
    Parameters p = testing::spaceMode();
    auto tracks = std::make_unique<TrackStore>();
    BallState ball;
    Readouts out;
    EXPECT_EQ(readoutTexts(out, ',').d, "d= 0 m") << "the label's text before the first write";
    out.d = {Readout::Kind::Number, 12};
    loadForDisplay(p, ball, *tracks, out);
    EXPECT_EQ(readoutTexts(out, ',').d, "d= 12,0 m");

    p.celpont = true;
    p.x0cel = 200;
    p.y0cel = 200;
    p.z0cel = 0; // 200 units below the launch point, scale 100
    loadForDisplay(p, ball, *tracks, out);
    EXPECT_EQ(readoutTexts(out, ',').d, "d= 50,0 m");
}

TEST(Launch, ResetClearsTheSlotAndLoadsTheLaunchValues) {
    Parameters p;
    p.vy0 = 90;
    p.w0z = 115;
    auto tracks = std::make_unique<TrackStore>();
    BallState ball;
    Readouts out;
    loadForDisplay(p, ball, *tracks, out);
    tracks->current().trackx[7] = 5;
    beallitasok(p, ball, *tracks);
    EXPECT_EQ(tracks->current().stepcount, 0);
    EXPECT_EQ(tracks->current().trackx[1], 0);
    EXPECT_EQ(tracks->current().trackx[7], 0);
    EXPECT_EQ(ball.vy, 40);
    EXPECT_EQ(ball.wz, 15);
    EXPECT_EQ(ball.t, 0);
}

TEST(Tick, RecordsEachPointAndNeverBeyondTheLimit) {
    Parameters p;
    auto tracks = std::make_unique<TrackStore>();
    BallState ball;
    beallitasok(p, ball, *tracks);
    FlightTicks ticks;
    TickEvents first = ticks.begin(tracks->current(), ball);
    EXPECT_EQ(first.stepcount, 1); // "Iterációszám=0", the launch point is point 1
    EXPECT_EQ(tracks->current().trackz[1], 200);
    for (int i = 2; i < maxPoints; ++i)
        EXPECT_FALSE(ticks.begin(tracks->current(), ball).atPointLimit);
    const TickEvents last = ticks.begin(tracks->current(), ball);
    EXPECT_TRUE(last.atPointLimit);
    EXPECT_EQ(last.stepcount, maxPoints);
    const TickEvents refused = ticks.begin(tracks->current(), ball);
    EXPECT_TRUE(refused.atPointLimit);
    EXPECT_EQ(tracks->current().stepcount, maxPoints);

    ticks.finished = 1;
    tracks->current().stepcount = 5;
    EXPECT_TRUE(ticks.begin(tracks->current(), ball).flightEnded);
    EXPECT_EQ(ticks.finished, 0);
}

struct WallCase {
    int x0, y0, players, shift;
    GroundPoint end1, end2;
};

TEST(WallGeometry, EndsFromStartPlayersAndShift) {
    const WallCase cases[] = {
        {200, 200, 3, 10, {-3.6, 36}, {3.6, 36}},
        {200, 200, 1, 10, {-1.2, 36}, {1.2, 36}},
        {200, 200, 10, 20, {-24, 36}, {0, 36}},
        {200, 0, 3, 10, {-3.6, -164}, {3.6, -164}},
    };
    for (const WallCase& c : cases) {
        Parameters p;
        p.x0 = c.x0;
        p.y0 = c.y0;
        p.sorfalszam = c.players;
        p.sorfaleltolas = c.shift;
        const WallGeometry w = wallGeometry(p);
        EXPECT_TRUE(w.stands);
        EXPECT_NEAR(w.wallx1, c.end1.x, 1e-12);
        EXPECT_NEAR(w.wally1, c.end1.y, 1e-12);
        EXPECT_NEAR(w.wallx2, c.end2.x, 1e-12);
        EXPECT_NEAR(w.wally2, c.end2.y, 1e-12);
    }
    // Off the centre line the wall stays 36 units from the start, across the line to the goal.
    Parameters diagonal;
    diagonal.x0 = 360;
    diagonal.y0 = 280;
    const WallGeometry w = wallGeometry(diagonal);
    EXPECT_NEAR(std::hypot(w.wallx - 160, w.wally - 80), 36, 1e-12);
    const GroundPoint mid = wallLateralPoint(diagonal, w, 0);
    EXPECT_NEAR(mid.x, w.wallx, 1e-12);
    const double along =
        (w.wallx2 - w.wallx1) * (w.wallx - 160) + (w.wally2 - w.wally1) * (w.wally - 80);
    EXPECT_NEAR(along, 0, 1e-9);
}

TEST(WallGeometry, NoWallCloseToTheGoal) {
    Parameters p;
    p.y0 = 380; // 20 units from the goal centre
    const WallGeometry w = wallGeometry(p);
    EXPECT_FALSE(w.stands);
    EXPECT_DOUBLE_EQ(w.walldist, 20);
    EXPECT_EQ(w.wallx, 0);
    EXPECT_EQ(w.wally, 200);
}

} // namespace
} // namespace sim

namespace sim {
namespace {

TEST(Tick, RecordsTheTimeVelocityAndSpinOfEachPoint) {
    // A ball that hits hard enough for shortened steps: h varies from step to step.
    Parameters p = testing::spaceMode();
    p.sugar = 2;
    p.labdasuruseg = 10;
    p.kozegsuruseg = 500;
    p.vx0 = 100;
    p.w0z = 180;
    auto tracks = std::make_unique<TrackStore>();
    BallState ball;
    beallitasok(p, ball, *tracks);
    FlightTicks ticks;
    std::vector<double> steps;
    for (int i = 0; i < 40; ++i) {
        ticks.begin(tracks->current(), ball);
        const Slot& s = tracks->current();
        const int k = s.stepcount;
        Readouts out;
        steps.push_back(
            RK4(p, {s.trackx[k], s.tracky[k], s.trackz[k]}, ball, out, ticks.finished).h);
    }
    const Slot& s = tracks->current();
    EXPECT_EQ(s.time[1], 0);
    EXPECT_EQ(s.velx[1], 50);
    EXPECT_EQ(s.spinz[1], 80);
    bool shortened = false;
    for (int k = 2; k <= s.stepcount; ++k) {
        EXPECT_NEAR(s.time[k] - s.time[k - 1], steps[k - 2], 1e-15);
        shortened = shortened || steps[k - 2] < 0.025;
    }
    EXPECT_TRUE(shortened);
    EXPECT_LT(s.velx[s.stepcount], 50);
}

} // namespace
} // namespace sim
