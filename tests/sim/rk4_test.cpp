#include "sim/rk4.h"

#include "fixtures.h"
#include "sim/forces.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sim {
namespace {

using testing::ballAt;
using testing::spaceMode;
using testing::vacuumSpace;

Vec3 position(const BallState& b) {
    return {b.x, b.y, b.z};
}

TEST(RK4, FreeFallStepIsExact) {
    const Parameters p = vacuumSpace(); // idolepes 25, leptek 100: 4 box units a metre
    BallState ball = ballAt(200, 200, 300);
    Readouts out;
    int finished = 0;
    const double h = RK4(p, position(ball), ball, out, finished).h;
    EXPECT_DOUBLE_EQ(h, 0.025);
    EXPECT_NEAR(ball.vz, -9.81 * 0.025, 1e-15);
    EXPECT_NEAR(ball.z, 300 - 0.5 * 9.81 * 0.025 * 0.025 * 4, 1e-12);
    EXPECT_EQ(ball.x, 200);
    EXPECT_NEAR(ball.a, 9.81, 1e-12);
    EXPECT_EQ(finished, 0); // a is about 9.81: not at rest
    const ReadoutTexts texts = readoutTexts(out, ',');
    EXPECT_EQ(texts.v, "v= 0,2 m/s");
    EXPECT_EQ(texts.a, "a= 9,8 m/s2");
    EXPECT_EQ(texts.d, "") << "space mode without target empties the distance";
}

// A ball moving through a medium as dense as itself (no gravity) with the
// speed and spin that give the wanted |A1| and |B1|.
BallState shortenedStepBall(const Parameters& p, double acc, double angAcc) {
    const double c = (double(p.kozegsuruseg) / p.labdasuruseg) * dragFactor / p.sugar;
    const double speed = std::sqrt(acc / c); // |A1| = c v^2
    BallState ball = ballAt(200, 200, 200);
    ball.vx = speed;
    ball.wz = angAcc / (c * speed); // |B1| = c w v
    return ball;
}

TEST(RK4, StrongAccelerationsShortenTheStep) {
    Parameters p = spaceMode();
    p.kozegsuruseg = 100;
    p.labdasuruseg = 1;
    p.sugar = 1;
    p.kmagnus = 0;
    p.idolepes = 20;
    struct Case {
        double acc, angAcc, h;
    } cases[] = {{200, 0, 0.010}, {200, 400, 0.0025}, {50, 0, 0.020}, {50, 400, 0.005}};
    for (const Case& c : cases) {
        BallState ball = shortenedStepBall(p, c.acc, c.angAcc);
        Readouts out;
        int finished = 0;
        EXPECT_NEAR(RK4(p, position(ball), ball, out, finished).h, c.h, 1e-12)
            << c.acc << " " << c.angAcc;
    }
}

TEST(RK4, SlowSpinStopsAltogether) {
    Parameters p = spaceMode();
    BallState ball = ballAt(200, 200, 300);
    ball.vx = 30;
    ball.wx = 0.06;
    ball.wy = 0.06; // |w| = 0.085 < 0.1
    Readouts out;
    int finished = 0;
    RK4(p, position(ball), ball, out, finished);
    EXPECT_EQ(ball.w, 0);
    EXPECT_EQ(ball.wx, 0);
    EXPECT_EQ(ball.wy, 0);
    EXPECT_EQ(ball.wz, 0);
}

TEST(RK4, RestRuleEndsTheFlight) {
    Parameters p = spaceMode();
    p.kozegsuruseg = 100;
    p.labdasuruseg = 1; // medium as dense as the ball
    BallState ball = ballAt(200, 200, 200);
    Readouts out;
    int finished = 0;
    EXPECT_EQ(RK4(p, position(ball), ball, out, finished).end, FlightEnd::AtRest);
    EXPECT_EQ(ball.v, 0);
    EXPECT_EQ(ball.a, 0);
    EXPECT_EQ(finished, 1);
}

TEST(RK4, AccelerationLimitEndsTheFlightWithAMessage) {
    // A tiny light ball launched fast into a dense medium.
    Parameters p = spaceMode();
    p.sugar = 1;
    p.labdasuruseg = 1;
    p.kozegsuruseg = 1000;
    BallState ball = ballAt(200, 200, 200);
    ball.vx = 50;
    Readouts out;
    int finished = 0;
    EXPECT_EQ(RK4(p, position(ball), ball, out, finished).end, FlightEnd::AccelerationLimit);
    EXPECT_GT(ball.a, 1000);
    EXPECT_EQ(readoutTexts(out, ',').a, "a > 1000 m/s2 !");
    EXPECT_EQ(finished, 1);
}

// A fall from rest with drag only: v(t) = vt tanh(g' t / vt), vt = sqrt(g' / c).
double analyticFallSpeed(const Parameters& p, double t) {
    const double K = p.kozegsuruseg, L = p.labdasuruseg, S = p.sugar;
    const double g = 9.81 * (1 - K * 0.01 / L);
    const double c = (K / L) * 0.17625 / S;
    const double vt = std::sqrt(g / c);
    return vt * std::tanh(g * t / vt);
}

double fallSpeedError(int idolepes, double seconds) {
    Parameters p = spaceMode();
    p.kmagnus = 0;
    p.sugar = 1; // strong drag: terminal speed about 5.6 m/s
    p.leptek = 400;
    p.idolepes = idolepes;
    BallState ball = ballAt(200, 200, 400);
    Readouts out;
    int finished = 0;
    const int steps = int(std::lround(seconds * 1000 / idolepes));
    for (int i = 0; i < steps; ++i)
        RK4(p, position(ball), ball, out, finished);
    EXPECT_NEAR(ball.t, seconds, 1e-12);
    EXPECT_EQ(ball.vx, 0);
    return std::abs(-ball.vz - analyticFallSpeed(p, seconds));
}

TEST(RK4, FallWithDragFollowsTheTerminalSpeedLaw) {
    EXPECT_LT(fallSpeedError(25, 1.0), 1e-5);
    EXPECT_LT(fallSpeedError(1, 1.0), 1e-10);
}

TEST(RK4, HalvingTheStepCutsTheErrorAboutSixteenfold) {
    const double coarse = fallSpeedError(20, 0.6);
    const double fine = fallSpeedError(10, 0.6);
    const double ratio = coarse / fine;
    EXPECT_GT(ratio, 12) << coarse << " " << fine;
    EXPECT_LT(ratio, 20) << coarse << " " << fine;
}

TEST(RK4, EveryBarAtItsEndsGivesFiniteNumbers) {
    // The ends of every range that reaches the physics; density and radius are at least 1.
    const int media[] = {0, 1000}, balls[] = {1, 1000}, radii[] = {1, 100}, magnus[] = {0, 10};
    const int velocities[] = {0, 100}, spins[] = {0, 200}, winds[] = {0, 100}, steps[] = {1, 25};
    const int scales[] = {1, 400};
    for (int K : media)
        for (int L : balls)
            for (int S : radii)
                for (int M : magnus)
                    for (int v : velocities)
                        for (int w : spins)
                            for (int wind : winds)
                                for (int step : steps)
                                    for (int scale : scales)
                                        for (bool pitch : {false, true}) {
                                            Parameters p;
                                            p.scene = pitch ? sim::Scene::Pitch : sim::Scene::Space;
                                            p.kozegsuruseg = K;
                                            p.labdasuruseg = L;
                                            p.sugar = S;
                                            p.kmagnus = M;
                                            p.vszelx = p.vszely = p.vszelz = wind;
                                            p.idolepes = step;
                                            p.leptek = scale;
                                            BallState ball = ballAt(200, 200, 200);
                                            ball.vx = ball.vy = ball.vz = v - 50;
                                            ball.wx = ball.wy = ball.wz = w - 100;
                                            Readouts out;
                                            int finished = 0;
                                            for (int i = 0; i < 20 && !finished; ++i)
                                                RK4(p, position(ball), ball, out, finished);
                                            const double values[] = {
                                                ball.x,  ball.y, ball.z, ball.vx, ball.vy, ball.vz,
                                                ball.wx, ball.a, ball.b, ball.d,  ball.t};
                                            for (double value : values)
                                                ASSERT_TRUE(std::isfinite(value))
                                                    << K << " " << L << " " << S << " " << M << " "
                                                    << v << " " << w << " " << wind;
                                        }
}

} // namespace
} // namespace sim

namespace sim {
namespace {

TEST(RK4, ARollingBallComesToRestAndTheFlightEnds) {
    Parameters pitch; // air, no wind
    BallState ball = testing::ballAt(200, 200, 200);
    ball.vx = 0.6;
    ball.vy = -0.3;
    Readouts out;
    int finished = 0;
    FlightEnd end = FlightEnd::None;
    int steps = 0;
    while (!finished && steps < 1000) {
        end = RK4(pitch, {ball.x, ball.y, ball.z}, ball, out, finished).end;
        ++steps;
        ASSERT_GE(ball.vx, 0) << "friction never turns the ball round";
        ASSERT_LE(ball.vy, 0);
    }
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(end, FlightEnd::AtRest);
    EXPECT_LT(steps, 400); // about 0.6 / 0.1 = 6 s of 25 ms steps
    EXPECT_GT(ball.x, 200);
}

// Rolling friction alone never turns a component round, but the wind may: a
// strong head wind blows a slowly rolling ball back within one step.
TEST(RK4, OnlyTheRollingFrictionStopsAtZero) {
    struct Case {
        int windX;        // bar position, p - 50 m/s
        double vx;        // m/s at the start of the step
        bool turnedRound; // by the wind
    } cases[] = {
        {50, 0.001, false}, // still air: friction stops it at 0
        {40, 0.02, true},   // 10 m/s head wind
        {20, 0.05, true},   // 30 m/s head wind
        {60, -0.02, true},  // the wind from behind a ball rolling backwards
    };
    for (const Case& c : cases) {
        Parameters pitch;
        pitch.vszelx = c.windX;
        BallState ball = testing::ballAt(200, 200, 200);
        ball.vx = c.vx;
        Readouts out;
        int finished = 0;
        const double h = RK4(pitch, {ball.x, ball.y, ball.z}, ball, out, finished).h;
        if (!c.turnedRound) {
            EXPECT_EQ(ball.vx, 0) << c.windX;
            continue;
        }
        // Drag against the relative velocity and the friction against the
        // rolling direction, taken at the step's start: the drag eases a
        // little as the ball speeds up with the wind during the step.
        const ForceCoefficients f = forceCoefficients(pitch);
        const double vr = c.vx - (c.windX - 50);
        const double expected =
            c.vx + (-f.c * vr * std::abs(vr) - rollingDeceleration * (c.vx > 0 ? 1 : -1)) * h;
        EXPECT_LT(ball.vx * c.vx, 0) << c.windX << ": the wind turns the ball round";
        EXPECT_NEAR(ball.vx, expected, 0.05 * std::abs(expected)) << c.windX;
    }
}

} // namespace
} // namespace sim
