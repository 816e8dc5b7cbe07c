#include "measured/fit.h"

#include "sim/flight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>

namespace measured {
namespace {

// A curling free kick: about 24 m/s, 89 1/s, on the pitch 50 m from the goal
// line. The Magnus factor 1 keeps the curl at a free kick's few metres.
sim::Parameters kickSettings() {
    sim::Parameters p;
    p.x0 = 200;
    p.y0 = 200;
    p.z0 = 200;
    p.kmagnus = 1;
    // The example's launch, from which the fit starts: near, not on, the truth.
    p.vx0 = 46;
    p.vy0 = 72;
    p.vz0 = 57;
    p.w0x = 80;
    p.w0y = 108;
    p.w0z = 190;
    return p;
}

sim::ContinuousLaunch kickTruth() {
    return {{-5.3, 21.8, 7.4}, {-25.0, 8.0, 85.0}, 129, 1};
}

// The program's own flight of `truth`, sampled at 60 per second for 1.2 s,
// with Gaussian noise of `noise` metres on each seen coordinate.
Displacements sampled(const sim::Parameters& p, const sim::ContinuousLaunch& truth, Plane plane,
                      double noise) {
    auto slot = std::make_unique<sim::Slot>();
    sim::flyWholeFlight(p, truth, *slot);
    const double upm = sim::unitspermetre(p);
    const SeenAxes seen = seenAxes(plane);
    std::mt19937 random(20261214);
    std::normal_distribution<double> gauss(0, noise);
    Displacements d;
    d.plane = plane;
    int hint = 1;
    for (int i = 0; i <= 72; ++i) {
        const double t = i / 60.0;
        sim::Vec3 m = (positionAt(*slot, t, upm, hint) - sim::launchPosition(p)) * (1 / upm);
        if (noise > 0) {
            m.x += gauss(random);
            m.y += gauss(random);
            m.z += gauss(random);
        }
        if (!seen.x) m.x = 0;
        if (!seen.y) m.y = 0;
        if (!seen.z) m.z = 0;
        d.time.push_back(t);
        d.metres.push_back(m);
        d.lines.push_back(i + 1);
    }
    return d;
}

double magnitude(double x, double y, double z) {
    return std::sqrt(x * x + y * y + z * z);
}

double degreesBetween(sim::Vec3 a, sim::Vec3 b) {
    const double c = (a.x * b.x + a.y * b.y + a.z * b.z) / (sim::norm(a) * sim::norm(b));
    return std::acos(std::clamp(c, -1.0, 1.0)) * 180 / std::numbers::pi;
}

sim::Vec3 spinOf(const Quantities& q) {
    return {q[Wx], q[Wy], q[Wz]};
}

constexpr FreeQuantities velocityAndSpin = {true, true, true, true, true, true, false, false};

TEST(Fit, NoiseFreeKickIsRecoveredExactly) {
    const sim::Parameters p = kickSettings();
    const sim::ContinuousLaunch truth = kickTruth();
    const FitResult fit = fitFlight(p, sampled(p, truth, Plane::Space, 0), velocityAndSpin);
    ASSERT_TRUE(fit.converged);
    const double expected[] = {truth.velocity.x, truth.velocity.y, truth.velocity.z,
                               truth.spin.x,     truth.spin.y,     truth.spin.z};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(fit.values[i], expected[i], 1e-6) << i;
    EXPECT_DOUBLE_EQ(fit.values[Medium], 1.29); // fixed quantities keep the bars' values
    EXPECT_DOUBLE_EQ(fit.values[Magnus], 1);
    EXPECT_LT(fit.rms, 1e-6);
}

TEST(Fit, NoisyKickIsRecoveredWithinTheNoise) {
    const sim::Parameters p = kickSettings();
    const sim::ContinuousLaunch truth = kickTruth();
    const FitResult fit = fitFlight(p, sampled(p, truth, Plane::Space, 0.02), velocityAndSpin);
    ASSERT_TRUE(fit.converged);
    const double speed = sim::norm(truth.velocity);
    EXPECT_NEAR(magnitude(fit.values[Vx], fit.values[Vy], fit.values[Vz]), speed, 0.01 * speed);
    const double spin = sim::norm(truth.spin);
    EXPECT_NEAR(sim::norm(spinOf(fit.values)), spin, 0.1 * spin);
    EXPECT_LT(degreesBetween(spinOf(fit.values), truth.spin), 10);
    // 2 cm on each of three coordinates: about 2 cm x sqrt(3) from the path.
    EXPECT_NEAR(fit.rms, 0.02 * std::sqrt(3.0), 0.2 * 0.02 * std::sqrt(3.0));
    EXPECT_GE(fit.maxResidual, fit.rms);
    ASSERT_EQ(fit.residuals.size(), 73u);
    // The uncertainties are of the size of the errors.
    for (int i = 0; i < 6; ++i)
        EXPECT_GT(fit.uncertainty[i], 0) << i;
    EXPECT_LT(std::abs(fit.values[Vy] - truth.velocity.y), 4 * fit.uncertainty[Vy]);
    EXPECT_LT(std::abs(fit.values[Wz] - truth.spin.z), 4 * fit.uncertainty[Wz]);
    EXPECT_EQ(fit.uncertainty[Medium], 0);
}

TEST(Fit, SideViewRecoversTheFlightInItsPlane) {
    sim::Parameters p = kickSettings();
    p.vx0 = 50;
    p.w0y = p.w0z = 100;
    const sim::ContinuousLaunch truth{{0, 22.6, 7.3}, {-45.0, 0, 0}, 129, 1};
    const FreeQuantities free = *parseFreeQuantities("velocity,spin", Plane::Side);
    EXPECT_EQ(free, (FreeQuantities{false, true, true, true, false, false, false, false}));

    const FitResult exact = fitFlight(p, sampled(p, truth, Plane::Side, 0), free);
    ASSERT_TRUE(exact.converged);
    EXPECT_NEAR(exact.values[Vy], 22.6, 1e-6);
    EXPECT_NEAR(exact.values[Vz], 7.3, 1e-6);
    EXPECT_NEAR(exact.values[Wx], -45.0, 1e-6);

    const FitResult noisy = fitFlight(p, sampled(p, truth, Plane::Side, 0.02), free);
    ASSERT_TRUE(noisy.converged);
    const double speed = sim::norm(truth.velocity);
    EXPECT_NEAR(magnitude(0, noisy.values[Vy], noisy.values[Vz]), speed, 0.01 * speed);
    EXPECT_NEAR(noisy.values[Wx], -45.0, 4.5);
    // Two coordinates seen: about 2 cm x sqrt(2).
    EXPECT_NEAR(noisy.rms, 0.02 * std::sqrt(2.0), 0.2 * 0.02 * std::sqrt(2.0));
}

TEST(Fit, MediumDensityIsRecoveredFromTheDrag) {
    const sim::Parameters p = kickSettings();
    const sim::ContinuousLaunch truth = kickTruth();
    FreeQuantities free = velocityAndSpin;
    free[Medium] = true;
    sim::Parameters start = p;
    start.kozegsuruseg = 100; // 1.00 kg/m3 against the true 1.29
    const FitResult fit = fitFlight(start, sampled(p, truth, Plane::Space, 0.02), free);
    ASSERT_TRUE(fit.converged);
    EXPECT_NEAR(fit.values[Medium], 1.29, 0.129);
    EXPECT_GT(fit.uncertainty[Medium], 0);
}

TEST(Fit, FarStartStillFindsTheFlight) {
    sim::Parameters p = kickSettings();
    const sim::ContinuousLaunch truth = kickTruth();
    const Displacements flight = sampled(p, truth, Plane::Space, 0);
    p.vx0 = 50;
    p.vy0 = 50;
    p.vz0 = 50; // a ball at rest
    p.w0x = p.w0y = 100;
    p.w0z = 10; // spinning the other way round
    const FitResult fit = fitFlight(p, flight, velocityAndSpin);
    ASSERT_TRUE(fit.converged);
    EXPECT_NEAR(fit.values[Vy], truth.velocity.y, 1e-6);
    EXPECT_NEAR(fit.values[Wz], truth.spin.z, 1e-6);
}

TEST(Fit, QuantitiesThePointsDoNotShowLeaveTheFitUnconverged) {
    // Without spin the Magnus factor leaves no mark on the path.
    sim::Parameters p = kickSettings();
    p.w0x = p.w0y = p.w0z = 100;
    sim::ContinuousLaunch truth = kickTruth();
    truth.spin = {};
    FreeQuantities free = velocityAndSpin;
    free[Wx] = free[Wy] = free[Wz] = false;
    free[Magnus] = true;
    const FitResult fit = fitFlight(p, sampled(p, truth, Plane::Space, 0.02), free);
    EXPECT_TRUE(fit.undetermined);
    EXPECT_FALSE(fit.converged);
}

TEST(Fit, CancelledFitSaysSoAndIsNotConverged) {
    const sim::Parameters p = kickSettings();
    int calls = 0;
    const FitResult fit = fitFlight(p, sampled(p, kickTruth(), Plane::Space, 0.02), velocityAndSpin,
                                    [&](double) { return ++calls < 2; });
    EXPECT_TRUE(fit.cancelled);
    EXPECT_FALSE(fit.converged);
}

TEST(Fit, NothingFreeOrTooFewPointsDoesNotConverge) {
    const sim::Parameters p = kickSettings();
    Displacements two = sampled(p, kickTruth(), Plane::Space, 0);
    EXPECT_FALSE(fitFlight(p, two, FreeQuantities{}).converged);
    two.time.resize(2);
    two.metres.resize(2);
    FreeQuantities all{};
    all.fill(true);
    EXPECT_FALSE(fitFlight(p, two, all).converged); // 6 numbers for 8 unknowns
}

TEST(FreeQuantities, ReadFromTheRunnersList) {
    EXPECT_EQ(*parseFreeQuantities("velocity,spin,medium,magnus", Plane::Space),
              (FreeQuantities{true, true, true, true, true, true, true, true}));
    EXPECT_EQ(*parseFreeQuantities("velocity,spin", Plane::Top),
              (FreeQuantities{true, true, false, false, false, true, false, false}));
    EXPECT_EQ(*parseFreeQuantities("magnus", Plane::Side),
              (FreeQuantities{false, false, false, false, false, false, false, true}));
    EXPECT_FALSE(parseFreeQuantities("velocity,", Plane::Space));
    EXPECT_FALSE(parseFreeQuantities("speed", Plane::Space));
    EXPECT_FALSE(parseFreeQuantities("", Plane::Space));
}

TEST(NearestBars, RoundToTheBarsWithinTheirRangesAndSayHowFar) {
    const sim::Parameters p = kickSettings(); // pitch: no kick into the ground
    FitResult fit;
    fit.free = {true, true, true, true, false, true, true, true};
    fit.values = {-5.3, 21.6, -3.0, 250.0, 8.0, -40.4, 1.234, 2.6};
    const NearestBars near = nearestBars(p, fit);
    EXPECT_EQ(near.parameters.vx0, 45);
    EXPECT_EQ(near.parameters.vy0, 72);
    EXPECT_EQ(near.parameters.vz0, 50);  // 0 m/s: the lowest the pitch allows
    EXPECT_EQ(near.parameters.w0x, 200); // 100 1/s: the bar's end
    EXPECT_EQ(near.parameters.w0y, p.w0y);
    EXPECT_EQ(near.parameters.w0z, 60);
    EXPECT_EQ(near.parameters.kozegsuruseg, 123);
    EXPECT_EQ(near.parameters.kmagnus, 3);
    const double off[] = {0.3, 0.4, 3.0, -150.0, 0, 0.4, -0.004, 0.4};
    for (int i = 0; i < quantityCount; ++i)
        EXPECT_NEAR(near.offBy[i], off[i], 1e-9) << i;
}

} // namespace
} // namespace measured

namespace measured {
namespace {

// A value is written to the digit where its uncertainty's second significant
// digit stands: "−1,20 ± 0,94", "24,3 ± 1,2", "123 ± 12".
TEST(DecimalsForUncertainty, TwoSignificantDigitsOfTheUncertainty) {
    const struct {
        double uncertainty;
        int decimals;
    } cases[] = {
        {0.94, 2},  {1.2, 1},    {12, 0},           {150, 0},
        {0.012, 3}, {0.0996, 2}, // rounds to 0,10: two digits with two decimals
        {9.96, 0},               // rounds to 10
        {1e-9, 6},               // no more than six decimals
        {0, 3},     {-1, 3},     {std::nan(""), 3}, {INFINITY, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decimalsForUncertainty(c.uncertainty), c.decimals) << c.uncertainty;
}

} // namespace
} // namespace measured
