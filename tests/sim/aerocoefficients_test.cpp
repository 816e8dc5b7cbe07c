// The drag and lift coefficients of both airs at one moment, and the log of
// the air a flight flew in.
#include "sim/airlog.h"
#include "sim/forces.h"
#include "sim/realball.h"

#include "fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace sim {
namespace {

using testing::ballAt;
using testing::spaceMode;

// A spin of `spin` 1/s at `degrees` from the velocity (50 m/s along y at most),
// in the plane of y and x.
struct Moment {
    const char* what;
    Vec3 velocity; // against the air, m/s
    double spin;   // 1/s
    double degrees;
};

Vec3 spinAt(const Moment& m) {
    const double a = m.degrees * std::numbers::pi / 180;
    const double v = norm(m.velocity);
    const Vec3 along = m.velocity * (1 / v);
    const Vec3 across = norm(cross(along, {0, 0, 1})) > 0 ? cross(along, {0, 0, 1}) : Vec3{1, 0, 0};
    return along * (m.spin * std::cos(a)) + across * (m.spin * std::sin(a) / norm(across));
}

constexpr Moment moments[] = {
    {"a free kick's spin across its flight", {0, 25, 5}, 10, 90},
    {"a slow ball's spin at an angle", {3, 4, 0}, 30, 30},
    {"a spin along the flight", {0, 20, 0}, 40, 0},
    {"no spin", {-10, 10, 2}, 0, 90},
};

// The textbook sphere: its drag c v^2 with c = (3/8) 0.47 (rho/rho_b) / R is
// C_D = 0.47 at any speed; its Magnus force u |v x w| with u = 0.2387 k_M
// rho/rho_b, set equal to (3/8)(rho/rho_b) C_L v^2 / R, gives
// C_L = (8/3) 0.2387 k_M R w_perp / v, about 0.6366 k_M S for a spin across v.
TEST(AeroCoefficients, TheTextbookSphereHasTheSpheresDragAndTheMagnusFactorsLift) {
    for (const int kmagnus : {1, 5, 10})
        for (const int radius : {11, 20}) // cm
            for (const Moment& m : moments) {
                SCOPED_TRACE(m.what);
                Parameters p;
                p.kmagnus = kmagnus;
                p.sugar = radius;
                const Vec3 spin = spinAt(m);
                const AeroCoefficients c = aeroCoefficients(p, m.velocity, spin);
                const double v = norm(m.velocity), r = radius / 100.0;
                const double across = m.spin * std::sin(m.degrees * std::numbers::pi / 180);
                EXPECT_DOUBLE_EQ(c.cd, 0.47);
                EXPECT_NEAR(c.spinParameter, r * m.spin / v, 1e-12);
                EXPECT_NEAR(c.cl, 8.0 / 3.0 * 0.2387 * kmagnus * r * across / v, 1e-12);
                // About 0.6366 k_M S_perp (the 0.2387 is 3 / 4 pi to four digits).
                EXPECT_NEAR(c.cl, 0.6366 * kmagnus * r * across / v, 2e-4 * c.cl + 1e-15);
                EXPECT_TRUE(std::isnan(c.reynolds)) << "the textbook sphere has no viscosity";
            }
}

// A real football in the standard atmosphere at 15 degrees: nu = mu / rho,
// 1.789e-5 Pa s over 1.225 kg/m3, 1.46e-5 m2/s, so Re = v 0.22 m / nu.
TEST(AeroCoefficients, ARealFootballIsSubcriticalWhenSlowAndPastItsCrisisWhenKicked) {
    Parameters p;
    p.air = AirModel::Real;
    const BallKind& kind = ballKind(BallType::Football5);
    struct Case {
        double speed;     // m/s, no spin
        double low, high; // C_D
    } cases[] = {
        {5, 0.46, 0.48},  // Re 7.5e4: a sphere below its crisis
        {25, 0.15, 0.2},  // Re 3.8e5: past it, the long kick's drag
        {30, 0.17, 0.21}, // Re 4.5e5
    };
    for (const Case& c : cases) {
        const AeroCoefficients a = aeroCoefficients(p, {0, c.speed, 0}, {});
        EXPECT_NEAR(a.reynolds, c.speed * 0.22 / 1.46e-5, 0.01 * a.reynolds) << c.speed;
        EXPECT_GE(a.cd, c.low) << c.speed;
        EXPECT_LE(a.cd, c.high) << c.speed;
        EXPECT_DOUBLE_EQ(a.cd, dragCurve(kind, a.reynolds)) << "the kind's curve";
        EXPECT_EQ(a.cl, 0) << "no spin, no lift";
    }
}

// The real ball's lift is the kind's C_L(S) for a spin across the flight; only
// that part of a spin lifts it, and its drag grows with the whole spin.
TEST(AeroCoefficients, ARealBallsLiftIsItsKindsCurveForTheSpinAcrossTheFlight) {
    for (const BallType type : {BallType::Football5, BallType::Tennis})
        for (const Moment& m : moments) {
            SCOPED_TRACE(m.what);
            Parameters p;
            p.air = AirModel::Real;
            p.ball = type;
            const BallKind& kind = ballKind(type);
            const AeroCoefficients c = aeroCoefficients(p, m.velocity, spinAt(m));
            const double s = kind.radius * m.spin / norm(m.velocity);
            EXPECT_NEAR(c.spinParameter, s, 1e-12);
            EXPECT_NEAR(c.cd, dragCurve(kind, c.reynolds) + kind.spinDrag * s, 1e-12);
            EXPECT_NEAR(c.cl,
                        kind.liftMax * s / (s + kind.liftHalf) *
                            std::sin(m.degrees * std::numbers::pi / 180),
                        1e-12);
        }
    // A football's published lift at S = 0.2 across the flight: 0.2 to 0.3.
    Parameters p;
    p.air = AirModel::Real;
    const double cl = aeroCoefficients(p, {0, 22, 0}, {0.2 * 22 / 0.11, 0, 0}).cl;
    EXPECT_GT(cl, 0.2);
    EXPECT_LT(cl, 0.3);
}

// What the flight feels: the acceleration the step works with, less gravity,
// is C_D against the flow and C_L across it, in units of (rho A / 2m) v^2.
TEST(AeroCoefficients, AreTheForcesTheFlightFeels) {
    for (const AirModel air : {AirModel::Textbook, AirModel::Real})
        for (const Moment& m : moments) {
            SCOPED_TRACE(m.what);
            Parameters p = spaceMode();
            p.air = air;
            p.ball = BallType::Volleyball;
            p.temperature = 30;
            p.kmagnus = 7;
            p.sugar = 15;
            p.labdasuruseg = 60;
            const Vec3 spin = spinAt(m);
            BallState ball = ballAt(200, 200, 300); // in the air
            ball.wx = spin.x;
            ball.wy = spin.y;
            ball.wz = spin.z;
            const Vec3 vr = m.velocity;
            const double v = norm(vr);
            const ForceCoefficients f = forceCoefficients(p);
            const double g = air == AirModel::Real ? f.realAir.gReduced : f.gReduced;
            const Vec3 a = gyorsulas(p, ball, vr, v) - Vec3{0, 0, g};
            // rho A / 2m: the textbook's (3/8)(rho/rho_b) / R, the real ball's of its kind.
            const BallKind& kind = ballKind(p.ball);
            const double unit =
                air == AirModel::Real
                    ? airDensity(weatherOf(p)) * std::numbers::pi * kind.radius * kind.radius /
                          (2 * kind.mass)
                    : 3.0 / 8.0 * (p.kozegsuruseg * 0.01 / p.labdasuruseg) / (p.sugar / 100.0);
            const Vec3 along = vr * (1 / v);
            const Vec3 lift = a - along * dot(a, along);
            const AeroCoefficients c = aeroCoefficients(p, vr, spin);
            EXPECT_NEAR(-dot(a, along) / (unit * v * v), c.cd, 1e-9);
            EXPECT_NEAR(norm(lift) / (unit * v * v), c.cl, 1e-9);
        }
}

// With no air flowing past, no spin parameter and no lift (no division by 0).
TEST(AeroCoefficients, ABallAtRestInTheAirHasNoLift) {
    for (const AirModel air : {AirModel::Textbook, AirModel::Real}) {
        Parameters p;
        p.air = air;
        const AeroCoefficients c = aeroCoefficients(p, {}, {0, 0, 30});
        EXPECT_EQ(c.cl, 0);
        EXPECT_EQ(c.spinParameter, 0);
        EXPECT_TRUE(std::isfinite(c.cd));
    }
}

// The log keeps a span for each change that changes a coefficient, from the
// point whose step first flew it; a flight flown again starts it anew.
TEST(AirLog, ASpanForEachChangeOfTheAirFromItsPoint) {
    const Parameters first;
    Parameters windy = first;
    windy.vszelx += 5;
    Parameters turned = windy; // the view, the medium and the step: no coefficient changes
    turned.Zbeta += 30;
    turned.kozegsuruseg += 100;
    turned.idolepes = 5;
    Parameters real = turned;
    real.air = AirModel::Real;

    AirLog log;
    noteAir(log, 1, first);
    noteAir(log, 2, first);
    noteAir(log, 3, windy);
    noteAir(log, 4, turned);
    noteAir(log, 5, real);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], (AirSpan{1, first}));
    EXPECT_EQ(log[1], (AirSpan{3, windy}));
    EXPECT_EQ(log[2], (AirSpan{5, real}));
    const struct {
        int k;
        const Parameters* air;
    } at[] = {{1, &log[0].settings}, {2, &log[0].settings}, {3, &log[1].settings},
              {4, &log[1].settings}, {5, &log[2].settings}, {900, &log[2].settings}};
    for (const auto& a : at)
        EXPECT_EQ(airAt(log, a.k), a.air) << a.k;
    EXPECT_EQ(airAt(log, 0), nullptr);
    EXPECT_EQ(airAt(AirLog{}, 1), nullptr);

    // The slot flown again: the new flight's steps replace the old flight's spans.
    noteAir(log, 1, real);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], (AirSpan{1, real}));
    noteAir(log, 2, first);
    noteAir(log, 3, first);
    EXPECT_EQ(log.size(), 2u);
    // Each setting a coefficient reads starts a span of its own.
    for (int Parameters::*field :
         {&Parameters::vszelx, &Parameters::vszely, &Parameters::vszelz, &Parameters::sugar,
          &Parameters::kmagnus, &Parameters::temperature, &Parameters::pressure,
          &Parameters::humidity}) {
        Parameters changed = first;
        changed.*field += 1;
        EXPECT_FALSE(sameAir(first, changed));
    }
    Parameters otherBall = first;
    otherBall.ball = BallType::Tennis;
    EXPECT_FALSE(sameAir(first, otherBall));
}

} // namespace
} // namespace sim
