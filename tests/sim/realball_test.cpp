#include "sim/batch.h"
#include "sim/flight.h"
#include "sim/realball.h"

#include "fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace sim {
namespace {

using testing::spaceMode;

// A real football in a 400 m box (1 box unit a metre), no ground to bounce on.
Parameters realSpace(BallType type = BallType::Football5) {
    Parameters p = spaceMode();
    p.leptek = 400;
    p.air = AirModel::Real;
    p.ball = type;
    p.idolepes = 5;
    return p;
}

// Drag coefficients read off the published curves, with the tolerance the
// check allows (0.02).
struct CurvePoint {
    BallType type;
    double reynolds;
    double cd;
    const char* what;
};

TEST(RealBallCurves, DragEqualsThePublishedValuesAtTheirPoints) {
    const CurvePoint points[] = {
        // A smooth sphere below its crisis: 0.47 (Achenbach); footballs 0.45-0.5.
        {BallType::Football5, 1.0e5, 0.47, "subcritical"},
        // Tango 12 in the wind tunnel: critical Re about 2.4e5 with C_D about 0.15.
        {BallType::Football5, 2.4e5, 0.15, "at the crisis"},
        // A no-spin kick's range gives C_D = 0.2 at the speed of a long kick.
        {BallType::Football5, 4.0e5, 0.20, "supercritical"},
        // A new tennis ball in free flight: 0.507, whatever its speed.
        {BallType::Tennis, 0.3e5, 0.507, "tennis, slow"},
        {BallType::Tennis, 0.6e5, 0.507, "tennis, fast"},
    };
    for (const CurvePoint& c : points)
        EXPECT_NEAR(dragCurve(ballKind(c.type), c.reynolds), c.cd, 0.02) << c.what;
}

TEST(RealBallCurves, TheFootballsCrisisLiesWhereTheWindTunnelPutsIt) {
    // Roteiro, Teamgeist II, Jabulani and Tango 12: critical Re 2.2e5 to 3.3e5,
    // C_D there 0.12 to 0.15; well below it the drag is a sphere's.
    const BallKind& ball = ballKind(BallType::Football5);
    double lowest = 1, where = 0;
    for (double re = 1e4; re <= 8e5; re += 1e3) {
        const double cd = dragCurve(ball, re);
        if (cd < lowest) {
            lowest = cd;
            where = re;
        }
    }
    EXPECT_GE(where, 2.2e5);
    EXPECT_LE(where, 3.3e5);
    EXPECT_GE(lowest, 0.12 - 0.02);
    EXPECT_LE(lowest, 0.15 + 0.02);
    EXPECT_GT(dragCurve(ball, 1.5e5), 0.4);
    // The table a step reads gives the same curve.
    for (double re : {0.0, 1.6e5, 2.17e5, 2.4e5, 3.55e5, 7.9e5, 2e6})
        EXPECT_NEAR(dragTableAt(dragTable(BallType::Football5), re), dragCurve(ball, re), 1e-12)
            << re;
}

TEST(RealBallCurves, LiftAtSpinParameterPointTwoLiesInThePublishedRangeAndLevelsOff) {
    // Footballs in wind tunnels and trajectories: C_L about 0.2-0.3 at S = 0.2,
    // levelling off near 0.3.
    const BallKind& ball = ballKind(BallType::Football5);
    EXPECT_GE(liftCoefficient(ball, 0.2), 0.2);
    EXPECT_LE(liftCoefficient(ball, 0.2), 0.3);
    EXPECT_LT(liftCoefficient(ball, 3.0), 0.36);
    EXPECT_LT(liftCoefficient(ball, 1.0) - liftCoefficient(ball, 0.5), 0.05);
    EXPECT_EQ(liftCoefficient(ball, 0), 0);
    // A tennis ball: C_L = 1 / (2 + 1/S).
    EXPECT_NEAR(liftCoefficient(ballKind(BallType::Tennis), 0.2), 1 / (2 + 1 / 0.2), 1e-12);
}

TEST(RealBallAir, DensityFollowsTheStandardFormula) {
    // Dry air as an ideal gas, R_d = 287.058 J/(kg K).
    const auto dry = [](double pascal, double celsius) {
        return pascal / (287.058 * (celsius + 273.15));
    };
    EXPECT_NEAR(airDensity({15, 101325, 0}), 1.2250, 0.0005); // the standard atmosphere
    EXPECT_NEAR(airDensity({30, 80000, 0}), dry(80000, 30), 0.005 * dry(80000, 30));
    // 2,000 m in the standard atmosphere: 79.50 kPa.
    EXPECT_NEAR(pressureAtAltitude(2000), 79495, 50);
    EXPECT_NEAR(airDensity({30, pressureAtAltitude(2000), 0}), dry(79495, 30),
                0.005 * dry(79495, 30));
    // Moist: at 30 degrees water's saturation pressure is 4.247 kPa (steam
    // tables); half of it replaces dry air by lighter vapour.
    const double pv = 0.5 * 4247;
    const double moist = ((80000 - pv) * 0.0289652 + pv * 0.018015) / (8.314462 * 303.15);
    EXPECT_NEAR(saturationVapourPressure(30), 4247, 4247 * 0.005);
    EXPECT_NEAR(airDensity({30, 80000, 0.5}), moist, 0.005 * moist);
    EXPECT_LT(airDensity({30, 80000, 0.5}), airDensity({30, 80000, 0}));
    // Air's viscosity at 15 degrees: 1.789e-5 Pa s (standard atmosphere table).
    EXPECT_NEAR(airViscosity(15), 1.789e-5, 0.005e-5);
}

// The heights of the standard atmosphere's pressure levels (ICAO tables):
// 850 hPa at 1457 m, 700 hPa at 3012 m, 500 hPa at 5574 m; sea level at 0.
TEST(RealBallAir, TheStandardAtmosphereGivesThePressureLevelsTheirHeights) {
    struct Level {
        double pascal, metres;
    };
    for (const Level level :
         {Level{85000, 1457}, Level{70000, 3012}, Level{50000, 5574}, Level{101325, 0}}) {
        EXPECT_NEAR(altitudeAtPressure(level.pascal), level.metres, 1) << level.pascal;
        EXPECT_NEAR(pressureAtAltitude(altitudeAtPressure(level.pascal)), level.pascal, 1e-6);
    }
    EXPECT_LT(altitudeAtPressure(110000), -600); // more than at sea level: below it
}

// The vertical speed after a long fall from rest.
double fallSpeed(const Parameters& p) {
    auto track = std::make_unique<Slot>();
    Parameters drop = p;
    drop.x0 = drop.y0 = 200;
    drop.z0 = 400;
    drop.vx0 = drop.vy0 = drop.vz0 = 50;
    drop.w0x = drop.w0y = drop.w0z = 100;
    const FlightOutcome out = flyWholeFlight(drop, *track);
    return -track->velz[out.points];
}

TEST(RealBallFlight, ASizeFiveFootballFallsAtTwentySixToThirtyFourMetresASecond) {
    const Parameters p = realSpace();
    const double vt = terminalSpeed(p);
    EXPECT_GE(vt, 26);
    EXPECT_LE(vt, 34);
    // A 400 m fall reaches it.
    EXPECT_NEAR(fallSpeed(p), vt, 0.02 * vt);
    // The textbook ball (1.29 kg/m3 air, 75 kg/m3 ball, 11 cm) stays at 18.7 m/s.
    Parameters textbook = p;
    textbook.air = AirModel::Textbook;
    textbook.kozegsuruseg = 129;
    EXPECT_NEAR(fallSpeed(textbook), 18.7, 0.1);
}

// Where a flight first comes down through its launch height: metres along y
// and across x from the launch.
struct Landing {
    double along = 0, across = 0, at25 = 0;
};
Landing landing(const Parameters& p, const ContinuousLaunch& launch) {
    auto track = std::make_unique<Slot>();
    const FlightOutcome out = flyWholeFlight(p, launch, *track);
    const Slot& s = *track;
    const double upm = unitspermetre(p);
    Landing l;
    for (int k = 2; k <= out.points; ++k) {
        const double y0 = (s.tracky[k - 1] - p.y0) / upm, y1 = (s.tracky[k] - p.y0) / upm;
        if (l.at25 == 0 && y0 < 25 && y1 >= 25) {
            const double f = (25 - y0) / (y1 - y0);
            l.at25 = (s.trackx[k - 1] + f * (s.trackx[k] - s.trackx[k - 1]) - p.x0) / upm;
        }
        if (s.trackz[k] < p.z0 && s.trackz[k - 1] >= p.z0) {
            const double f = (s.trackz[k - 1] - p.z0) / (s.trackz[k - 1] - s.trackz[k]);
            l.along = y0 + f * (y1 - y0);
            l.across = (s.trackx[k - 1] + f * (s.trackx[k] - s.trackx[k - 1]) - p.x0) / upm;
            return l;
        }
    }
    return l;
}

// The same kick with a constant drag coefficient, integrated on its own (RK4
// at 1 ms): the published range of C_D brackets the real ball's range.
double rangeWithConstantDrag(double cd, double speed, double degrees) {
    const double rho = 1.2250, m = 0.43, r = 0.11;
    const double k = rho * std::numbers::pi * r * r * cd / (2 * m);
    const double g = 9.81 * (1 - rho / (m / (4.0 / 3 * std::numbers::pi * r * r * r)));
    double x = 0, z = 0, vx = speed * std::cos(degrees * std::numbers::pi / 180),
           vz = speed * std::sin(degrees * std::numbers::pi / 180);
    const double h = 0.001;
    const auto ax = [&](double ux, double uz) { return -k * std::hypot(ux, uz) * ux; };
    const auto az = [&](double ux, double uz) { return -g - k * std::hypot(ux, uz) * uz; };
    while (true) {
        const double k1x = ax(vx, vz), k1z = az(vx, vz);
        const double k2x = ax(vx + h / 2 * k1x, vz + h / 2 * k1z),
                     k2z = az(vx + h / 2 * k1x, vz + h / 2 * k1z);
        const double k3x = ax(vx + h / 2 * k2x, vz + h / 2 * k2z),
                     k3z = az(vx + h / 2 * k2x, vz + h / 2 * k2z);
        const double k4x = ax(vx + h * k3x, vz + h * k3z), k4z = az(vx + h * k3x, vz + h * k3z);
        const double nx =
            x + h * (vx + (vx + h / 2 * k1x) * 2 + (vx + h / 2 * k2x) * 2 + (vx + h * k3x)) / 6;
        const double nz =
            z + h * (vz + (vz + h / 2 * k1z) * 2 + (vz + h / 2 * k2z) * 2 + (vz + h * k3z)) / 6;
        vx += h * (k1x + 2 * k2x + 2 * k3x + k4x) / 6;
        vz += h * (k1z + 2 * k2z + 2 * k3z + k4z) / 6;
        if (nz < 0) return x + (nx - x) * z / (z - nz);
        x = nx;
        z = nz;
    }
}

ContinuousLaunch kick(double speed, double degrees, Vec3 spin = {}) {
    const double a = degrees * std::numbers::pi / 180;
    ContinuousLaunch l;
    l.velocity = {0, speed * std::cos(a), speed * std::sin(a)};
    l.spin = spin;
    l.kozegsuruseg = 129;
    l.kmagnus = 5;
    return l;
}

TEST(RealBallFlight, ANoSpinKickFliesFartherThanTheTextbookOneByWhatThePublishedDragGives) {
    Parameters p = realSpace();
    p.y0 = 100;
    const ContinuousLaunch l = kick(25, 30);
    const double real = landing(p, l).along;
    Parameters textbook = p;
    textbook.air = AirModel::Textbook;
    const double book = landing(textbook, l).along;
    EXPECT_GT(real, book + 5);
    // Supercritical footballs: C_D 0.15 to 0.25 at the speeds of this kick.
    EXPECT_GE(real, rangeWithConstantDrag(0.25, 25, 30));
    EXPECT_LE(real, rangeWithConstantDrag(0.15, 25, 30));
}

TEST(RealBallFlight, ACurlingKickBendsAsFreeKicksDo) {
    // 27 m/s with 8 turns a second about the vertical: over 25 m published
    // free kicks of this kind bend by some 2 to 6 m.
    Parameters p = realSpace();
    p.y0 = 100;
    const ContinuousLaunch l = kick(27, 15, {0, 0, 8 * 2 * std::numbers::pi});
    const double bend = std::abs(landing(p, l).at25);
    EXPECT_GE(bend, 2);
    EXPECT_LE(bend, 6);
    // The spin curls the real ball the way it curls the textbook one.
    Parameters textbook = p;
    textbook.air = AirModel::Textbook;
    EXPECT_GT(landing(p, l).across * landing(textbook, l).across, 0);
}

TEST(RealBallFlight, TheTextbookModelReadsNoneOfTheRealBallsSettings) {
    Parameters a;
    Parameters b = a;
    b.ball = BallType::Tennis;
    b.temperature = 35;
    b.pressure = 800;
    b.humidity = 90;
    b.spinDecay = false;
    b.vy0 = 80;
    b.vz0 = 60;
    b.w0z = 110;
    a.vy0 = 80;
    a.vz0 = 60;
    a.w0z = 110;
    auto ta = std::make_unique<Slot>(), tb = std::make_unique<Slot>();
    const FlightOutcome oa = flyWholeFlight(a, *ta), ob = flyWholeFlight(b, *tb);
    ASSERT_EQ(oa.points, ob.points);
    for (int k = 1; k <= oa.points; ++k) {
        ASSERT_EQ(ta->trackx[k], tb->trackx[k]);
        ASSERT_EQ(ta->trackz[k], tb->trackz[k]);
        ASSERT_EQ(ta->spinz[k], tb->spinz[k]);
    }
}

TEST(RealBallFlight, TheWeatherAndTheKindChangeTheFlight) {
    Parameters p = realSpace();
    p.y0 = 100;
    const ContinuousLaunch l = kick(25, 30);
    const double sea = landing(p, l).along;
    Parameters high = p;
    high.pressure = int(pressureAtAltitude(2000) / 100); // thinner air carries farther
    high.temperature = 30;
    EXPECT_GT(landing(high, l).along, sea + 0.5);
    Parameters beach = p;
    beach.ball = BallType::Volleyball; // lighter: drag slows it more
    EXPECT_LT(landing(beach, l).along, sea);
}

TEST(RealBallFlight, TheSpinDecayTorqueCanBeTurnedOff) {
    Parameters p = realSpace();
    p.y0 = 100;
    p.w0z = 150;
    p.vy0 = 75;
    auto track = std::make_unique<Slot>();
    FlightOutcome out = flyWholeFlight(p, *track);
    const double kept = track->spinz[out.points];
    EXPECT_LT(kept, 50);
    EXPECT_GT(kept, 0); // slowed, never reversed
    p.spinDecay = false;
    out = flyWholeFlight(p, *track);
    EXPECT_EQ(track->spinz[out.points], 50);
}

TEST(RealBallFlight, TheVacuumComparisonOfARealBallIsAVacuum) {
    Parameters p = realSpace();
    p.vy0 = 70;
    p.vz0 = 70;
    const Parameters vacuum = withoutMedium(p);
    EXPECT_EQ(vacuum.air, AirModel::Textbook);
    auto track = std::make_unique<Slot>();
    flyWholeFlight(vacuum, *track);
    EXPECT_EQ(track->vely[10], 20); // nothing slows it
}

TEST(RealBallFlight, ABatchOfRealBallsFliesEachFlightAsOnItsOwn) {
    Parameters p = realSpace();
    p.y0 = 100;
    std::vector<BatchLaunch> launches;
    for (int i = 0; i < 5; ++i) {
        BatchLaunch b = batchLaunch(p);
        b.launch = kick(15 + 3 * i, 20 + 5 * i, {0, 0, double(10 * i)});
        launches.push_back(b);
    }
    std::vector<BatchEnding> endings(launches.size());
    std::vector<std::unique_ptr<Slot>> kept;
    for (std::size_t i = 0; i < launches.size(); ++i)
        kept.push_back(std::make_unique<Slot>());
    flyBatch(p, launches, endings, [&](std::size_t i) { return kept[i].get(); });
    for (std::size_t i = 0; i < launches.size(); ++i) {
        auto own = std::make_unique<Slot>();
        const FlightOutcome out = flyWholeFlight(p, launches[i].launch, *own);
        EXPECT_EQ(endings[i].outcome.points, out.points);
        EXPECT_EQ(endings[i].last.y, own->tracky[out.points]);
        EXPECT_EQ(endings[i].time, own->time[out.points]);
        EXPECT_EQ(kept[i]->trackz[out.points], own->trackz[out.points]);
    }
}

} // namespace
} // namespace sim
