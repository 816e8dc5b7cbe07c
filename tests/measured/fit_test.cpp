#include "measured/fit.h"

#include "sim/flight.h"
#include "sim/workers.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <random>
#include <utility>
#include <vector>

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

// The flight of `truth` as the continuous model flies it (a 1 ms step),
// sampled `rate` times a second for `seconds`, with Gaussian noise of `noise`
// metres on each seen coordinate (the first row too), as displacements from
// the first row; `origin` is where the first row truly lies from the launch.
struct Track {
    Displacements flight;
    sim::Vec3 origin;
};
Track track(const sim::Parameters& p, const sim::ContinuousLaunch& truth, Plane plane, double noise,
            std::uint32_t seed = 20261214, double rate = 60, double seconds = 1.2) {
    sim::Parameters fine = p;
    fine.idolepes = 1;
    auto slot = std::make_unique<sim::Slot>();
    sim::flyWholeFlight(fine, truth, *slot);
    const double upm = sim::unitspermetre(p);
    const SeenAxes seen = seenAxes(plane);
    std::mt19937 random(seed);
    std::normal_distribution<double> gauss(0, noise);
    Track out;
    Displacements& d = out.flight;
    d.plane = plane;
    int hint = 1;
    for (int i = 0; i <= int(std::lround(seconds * rate)); ++i) {
        const double t = i / rate;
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
    out.origin = d.metres.front();
    for (sim::Vec3& m : d.metres)
        m = m - out.origin;
    return out;
}

// The flight of `truth` sampled at 60 per second for 1.2 s, the first row exact.
Displacements sampled(const sim::Parameters& p, const sim::ContinuousLaunch& truth, Plane plane,
                      double noise) {
    Track t = track(p, truth, plane, noise);
    // The noise of the first row is left in the others: the first row is the launch.
    for (sim::Vec3& m : t.flight.metres)
        m = m + t.origin;
    t.flight.metres.front() = {};
    return t.flight;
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
constexpr FreeQuantities velocityAndScales = {true,  true,  true,  false, false,
                                              false, false, false, true,  true};

// A real football kicked as the free kick, its drag 1.2 times and its lift 0.8
// times the kind's curves. Its spin is the bars' of kickSettings (-20, 8,
// 90 1/s), which the fit of the launch velocity and the scales holds.
sim::ContinuousLaunch realBallTruth() {
    sim::ContinuousLaunch truth = kickTruth();
    truth.spin = {-20.0, 8.0, 90.0};
    truth.dragScale = 1.2;
    truth.liftScale = 0.8;
    return truth;
}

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

// The real ball's drag and lift scales are fitted with the launch velocity:
// exactly from an exact track, and within three standard errors from a noisy
// one. Over 1.2 s the drag and the lift each move a 24 m/s kick by metres, so
// a scale off by 5 % misses by decimetres: with 1 cm of noise on 73 points
// its standard error is far below that.
TEST(Fit, TheRealBallsDragAndLiftScalesAreFittedBack) {
    sim::Parameters p = kickSettings();
    p.air = sim::AirModel::Real;
    const sim::ContinuousLaunch truth = realBallTruth();
    const FitResult exact = fitFlight(p, sampled(p, truth, Plane::Space, 0), velocityAndScales);
    ASSERT_TRUE(exact.converged);
    EXPECT_NEAR(exact.values[DragScale], 1.2, 1e-6);
    EXPECT_NEAR(exact.values[LiftScale], 0.8, 1e-6);
    EXPECT_NEAR(exact.values[Vy], truth.velocity.y, 1e-6);
    EXPECT_LT(exact.rms, 1e-6);

    const FitResult noisy = fitFlight(p, sampled(p, truth, Plane::Space, 0.01), velocityAndScales);
    ASSERT_TRUE(noisy.converged);
    EXPECT_FALSE(noisy.undetermined);
    for (const auto& [q, value] : {std::pair{DragScale, 1.2}, std::pair{LiftScale, 0.8}}) {
        EXPECT_GT(noisy.uncertainty[q], 0) << q;
        EXPECT_LT(noisy.uncertainty[q], 0.05) << q;
        EXPECT_LT(std::abs(noisy.values[q] - value), 3 * noisy.uncertainty[q]) << q;
    }
    EXPECT_EQ(noisy.values[Wz], 90); // held at the bar
}

// The textbook sphere has no curves to scale: a fit that frees a scale there
// is refused before any flight.
TEST(Fit, TheCurvesScalesAreRefusedInTheTextbookAir) {
    const sim::Parameters p = kickSettings();
    const Displacements flight = sampled(p, kickTruth(), Plane::Space, 0);
    for (const std::vector<Quantity>& scales :
         std::vector<std::vector<Quantity>>{{DragScale}, {LiftScale}, {DragScale, LiftScale}}) {
        FreeQuantities free = velocityAndSpin;
        for (const Quantity q : scales)
            free[q] = true;
        const FitResult fit = fitFlight(p, flight, free);
        EXPECT_TRUE(fit.needsRealAir) << scales.size();
        EXPECT_FALSE(fit.converged);
        EXPECT_EQ(fit.evaluations, 0);
        EXPECT_EQ(fit.values, quantitiesOf(p));
    }
    EXPECT_FALSE(fitFlight(p, flight, velocityAndSpin).needsRealAir);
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

TEST(Fit, FliesTheContinuousModelWhateverTheSettingsStep) {
    // The continuous model's flight is met to the last digit from any step the
    // settings fly: at 25 ms a spinning ball's path is off by centimetres, and
    // a fit at that step would bend the spin to make up for it.
    const sim::ContinuousLaunch truth = kickTruth();
    for (const int step : {25, 10, 1}) {
        sim::Parameters p = kickSettings();
        p.idolepes = step;
        const FitResult fit = fitFlight(p, sampled(p, truth, Plane::Space, 0), velocityAndSpin);
        ASSERT_TRUE(fit.converged) << step;
        EXPECT_NEAR(fit.values[Wz], truth.spin.z, 1e-5) << step;
        EXPECT_NEAR(fit.values[Vy], truth.velocity.y, 1e-6) << step;
        EXPECT_LT(fit.rms, 1e-6) << step;
    }
}

TEST(Fit, TheTracksOriginIsFittedUnlessHeldAtTheFirstRow) {
    // The tracker's first row lies 6 cm behind, 3 cm beside and 2 cm above the launch point.
    const sim::Parameters p = kickSettings();
    const sim::ContinuousLaunch truth = kickTruth();
    Displacements flight = sampled(p, truth, Plane::Space, 0);
    const sim::Vec3 first{0.03, -0.06, 0.02};
    for (sim::Vec3& m : flight.metres)
        m = m - first;
    const FitResult fit = fitFlight(p, flight, velocityAndSpin);
    ASSERT_TRUE(fit.converged);
    EXPECT_TRUE(fit.originFitted);
    EXPECT_NEAR(fit.origin.x, first.x, 1e-6);
    EXPECT_NEAR(fit.origin.y, first.y, 1e-6);
    EXPECT_NEAR(fit.origin.z, first.z, 1e-6);
    EXPECT_NEAR(fit.values[Vy], truth.velocity.y, 1e-5);
    EXPECT_LT(fit.rms, 1e-6);
    // Held at the first row, the fit bends the launch to reach it and misses.
    const FitResult held = fitFlight(p, flight, velocityAndSpin, {}, Origin::FirstRow);
    EXPECT_FALSE(held.originFitted);
    EXPECT_EQ(held.origin, sim::Vec3{});
    EXPECT_GT(held.rms, 1e-3);

    // A side view sees no sideways offset: it is neither fitted nor given an error.
    sim::Parameters sideways = p;
    sideways.vx0 = 50; // the unseen launch values are the truth's
    sideways.w0y = sideways.w0z = 100;
    Displacements side = sampled(sideways, {{0, 22.6, 7.3}, {-45.0, 0, 0}, 129, 1}, Plane::Side, 0);
    for (sim::Vec3& m : side.metres)
        m = m - sim::Vec3{0, first.y, first.z};
    const FitResult sideFit =
        fitFlight(sideways, side, *parseFreeQuantities("velocity,spin", Plane::Side));
    ASSERT_TRUE(sideFit.converged);
    EXPECT_NEAR(sideFit.origin.y, first.y, 1e-6);
    EXPECT_NEAR(sideFit.origin.z, first.z, 1e-6);
    EXPECT_EQ(sideFit.origin.x, 0);
    EXPECT_EQ(sideFit.originUncertainty.x, 0);
    EXPECT_GT(sideFit.originUncertainty.y, 0);
}

// The reported standard errors against the spread of the fitted values: over
// many noise draws of a short 30 Hz track with 1 cm of noise (the first row
// noisy like the rest), each quantity's truth lies within two reported
// standard errors in about 95 % of the fits.
struct CoverageCase {
    const char* name;
    Plane plane;
    sim::ContinuousLaunch truth;
    FreeQuantities free;
    sim::AirModel air = sim::AirModel::Textbook;
};

class Coverage : public testing::TestWithParam<CoverageCase> {};

TEST_P(Coverage, TruthWithinTwoStandardErrorsInNinetyToNinetyEightPercent) {
    const CoverageCase& c = GetParam();
    sim::Parameters p = kickSettings();
    p.air = c.air;
    if (c.plane == Plane::Side) {
        p.vx0 = 50; // the launch values a side view cannot show are the truth's
        p.w0y = p.w0z = 100;
    }
    // 200 draws: a share of 95 % wanders by about 1.5 % either way. Each draw
    // is its own track and fit, so they are fitted side by side.
    const int draws = 200;
    std::vector<Track> tracks(draws);
    std::vector<FitResult> fits(draws);
    sim::forEachIndex(std::size_t(draws), sim::threadCount(0), {}, [&](std::size_t draw, unsigned) {
        tracks[draw] = track(p, c.truth, c.plane, 0.01, 1000 + std::uint32_t(draw), 30, 0.7);
        fits[draw] = fitFlight(p, tracks[draw].flight, c.free);
    });
    std::array<int, quantityCount> within{};
    std::array<int, 3> originWithin{};
    for (int draw = 0; draw < draws; ++draw) {
        const Track& t = tracks[std::size_t(draw)];
        const FitResult& fit = fits[std::size_t(draw)];
        ASSERT_TRUE(fit.converged) << draw;
        ASSERT_FALSE(fit.undetermined) << draw;
        const Quantities truth = quantitiesOf(p);
        const Quantities exact = {c.truth.velocity.x, c.truth.velocity.y, c.truth.velocity.z,
                                  c.truth.spin.x,     c.truth.spin.y,     c.truth.spin.z,
                                  truth[Medium],      truth[Magnus],      c.truth.dragScale,
                                  c.truth.liftScale};
        for (int q = 0; q < quantityCount; ++q)
            if (c.free[q])
                within[q] += std::abs(fit.values[q] - exact[q]) <= 2 * fit.uncertainty[q];
        const double off[] = {fit.origin.x - t.origin.x, fit.origin.y - t.origin.y,
                              fit.origin.z - t.origin.z};
        const double error[] = {fit.originUncertainty.x, fit.originUncertainty.y,
                                fit.originUncertainty.z};
        for (int a = 0; a < 3; ++a)
            originWithin[a] += std::abs(off[a]) <= 2 * error[a];
    }
    const SeenAxes seen = seenAxes(c.plane);
    const bool axisSeen[] = {seen.x, seen.y, seen.z};
    for (int q = 0; q < quantityCount; ++q) {
        if (!c.free[q]) continue;
        const double share = double(within[q]) / draws;
        std::printf("%s quantity %d: %d of %d within 2 sigma\n", c.name, q, within[q], draws);
        EXPECT_GE(share, 0.90) << q;
        EXPECT_LE(share, 0.98) << q;
    }
    for (int a = 0; a < 3; ++a) {
        if (!axisSeen[a]) continue;
        const double share = double(originWithin[a]) / draws;
        std::printf("%s origin axis %d: %d of %d within 2 sigma\n", c.name, a, originWithin[a],
                    draws);
        EXPECT_GE(share, 0.90) << "origin " << a;
        EXPECT_LE(share, 0.98) << "origin " << a;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tracks, Coverage,
    testing::Values(CoverageCase{"space", Plane::Space, kickTruth(),
                                 FreeQuantities{true, true, true, true, false, true, false, false}},
                    CoverageCase{
                        "side",
                        Plane::Side,
                        {{0, 22.6, 7.3}, {-45.0, 0, 0}, 129, 1},
                        FreeQuantities{false, true, true, true, false, false, false, false}},
                    CoverageCase{"realball", Plane::Space, realBallTruth(), velocityAndScales,
                                 sim::AirModel::Real}),
    [](const testing::TestParamInfo<CoverageCase>& info) { return std::string(info.param.name); });

TEST(Fit, AMagnusFactorWithoutSpinIsNamedUndeterminedAndTheRestReported) {
    // Without spin the Magnus factor leaves no mark on the path.
    sim::Parameters p = kickSettings();
    p.w0x = p.w0y = p.w0z = 100;
    sim::ContinuousLaunch truth = kickTruth();
    truth.spin = {};
    FreeQuantities free = velocityAndSpin;
    free[Wx] = free[Wy] = free[Wz] = false;
    free[Magnus] = true;
    const FitResult fit = fitFlight(p, sampled(p, truth, Plane::Space, 0.02), free);
    EXPECT_TRUE(fit.converged);
    EXPECT_TRUE(fit.undetermined);
    EXPECT_EQ(fit.undeterminedFree,
              (FreeQuantities{false, false, false, false, false, false, false, true}));
    EXPECT_EQ(fit.values[Magnus], 1); // the bar's value, held
    EXPECT_EQ(fit.uncertainty[Magnus], 0);
    EXPECT_NEAR(fit.values[Vy], truth.velocity.y, 5 * fit.uncertainty[Vy]);
    EXPECT_GT(fit.uncertainty[Vy], 0);
}

TEST(Fit, AMagnusFactorWithTheSpinIsHeldForOnlyTheirProductIsSeen) {
    // The true Magnus factor is 2.5 and the bars say 1: the spin fitted with the
    // bar's factor is 2.5 times the true one, and flies the same flight.
    const sim::Parameters p = kickSettings();
    sim::ContinuousLaunch truth = kickTruth();
    truth.kmagnus = 2.5;
    FreeQuantities free = velocityAndSpin;
    free[Magnus] = true;
    const FitResult fit = fitFlight(p, sampled(p, truth, Plane::Space, 0), free);
    ASSERT_TRUE(fit.converged);
    EXPECT_TRUE(fit.magnusTimesSpin);
    EXPECT_TRUE(fit.undeterminedFree[Magnus]);
    EXPECT_EQ(fit.values[Magnus], 1);
    EXPECT_NEAR(fit.values[Wz], 2.5 * truth.spin.z, 0.01);
    EXPECT_NEAR(fit.values[Vy], truth.velocity.y, 1e-4);
    EXPECT_GT(fit.uncertainty[Wz], 0);
    EXPECT_LT(fit.rms, 1e-4);
}

// The real ball's air reads no Magnus factor: freed with the spin, it is not
// "only their product" (the textbook's case) but simply not seen, held at its
// bar's value, and the spin is fitted.
TEST(Fit, WithTheRealBallTheMagnusFactorIsNotSeenAndTheSpinIsFitted) {
    sim::Parameters p = kickSettings();
    p.air = sim::AirModel::Real;
    sim::ContinuousLaunch truth = kickTruth();
    truth.spin = {-20.0, 8.0, 90.0};
    FreeQuantities free = velocityAndSpin;
    free[Magnus] = true;
    const FitResult fit = fitFlight(p, sampled(p, truth, Plane::Space, 0), free);
    ASSERT_TRUE(fit.converged);
    EXPECT_FALSE(fit.magnusTimesSpin);
    EXPECT_TRUE(fit.undeterminedFree[Magnus]);
    EXPECT_EQ(fit.values[Magnus], p.kmagnus);
    EXPECT_NEAR(fit.values[Wz], truth.spin.z, 1e-3);
    EXPECT_NEAR(fit.values[Vy], truth.velocity.y, 1e-6);
}

TEST(Fit, ANoisyTrackStillReportsWhatItDetermines) {
    // 5 cm of noise at 30 per second: the spin about the flight's direction
    // (the window's X, the box's y) barely bends the path, yet the fit ends
    // and reports every value with an error that covers the truth.
    const sim::Parameters p = kickSettings();
    const Track t = track(p, kickTruth(), Plane::Space, 0.05, 5, 30, 1.2);
    const FitResult fit = fitFlight(p, t.flight, velocityAndSpin);
    ASSERT_TRUE(fit.converged);
    const sim::ContinuousLaunch truth = kickTruth();
    const double exact[] = {truth.velocity.x, truth.velocity.y, truth.velocity.z,
                            truth.spin.x,     truth.spin.y,     truth.spin.z};
    for (int q = 0; q < 6; ++q) {
        if (fit.undeterminedFree[q]) continue;
        EXPECT_GT(fit.uncertainty[q], 0) << q;
        EXPECT_LT(std::abs(fit.values[q] - exact[q]), 3 * fit.uncertainty[q]) << q;
    }
    // The spin along the flight is the least known by far.
    EXPECT_GT(fit.uncertainty[Wy], 5 * fit.uncertainty[Wz]);
}

TEST(Fit, QuantitiesAPlaneCannotShowAreNotFitted) {
    // The scales bend a track in any plane.
    const FreeQuantities side = visibleQuantities(Plane::Side);
    EXPECT_EQ(side,
              (FreeQuantities{false, true, true, true, false, false, true, true, true, true}));
    EXPECT_EQ(visibleQuantities(Plane::Top),
              (FreeQuantities{true, true, false, false, false, true, true, true, true, true}));
    sim::Parameters p = kickSettings();
    FreeQuantities all{};
    all.fill(true);
    all[Medium] = all[Magnus] = all[DragScale] = all[LiftScale] = false;
    const FitResult fit =
        fitFlight(p, sampled(p, {{0, 22.6, 7.3}, {-45.0, 0, 0}, 129, 1}, Plane::Side, 0), all);
    EXPECT_EQ(fit.free, (FreeQuantities{false, true, true, true, false, false, false, false}));
    EXPECT_EQ(fit.values[Vx], quantitiesOf(p)[Vx]); // the bars' sideways velocity, untouched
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
    all[DragScale] = all[LiftScale] = false;        // the textbook air has no curves to scale
    EXPECT_FALSE(fitFlight(p, two, all).converged); // 6 numbers for 8 unknowns
}

// Points beyond what a flight can reach are refused before the solver: a
// coordinate of 1e200 m or a time of 1e308 s once overflowed the covariance
// and crashed. Points at the edge of reach still make a fit that ends.
TEST(Fit, PointsBeyondReachAreRefusedBeforeTheSolver) {
    const sim::Parameters p = kickSettings();
    const FreeQuantities velocity = velocityQuantities(Plane::Space);
    const Displacements good = sampled(p, kickTruth(), Plane::Space, 0);
    const auto with = [&](auto change) {
        Displacements d = good;
        change(d);
        return d;
    };
    const Displacements beyond[] = {
        with([](Displacements& d) { d.metres[2].y = 1e200; }),
        with([](Displacements& d) { d.metres[2].z = -1e154; }),
        with([](Displacements& d) { d.time.back() = 1e308; }),
        with([](Displacements& d) { d.metres[1].x = std::nan(""); }),
        with([](Displacements& d) { d.time[1] = INFINITY; }),
    };
    for (const Displacements& d : beyond) {
        EXPECT_FALSE(withinReach(d));
        const FitResult fit = fitFlight(p, d, velocity);
        EXPECT_TRUE(fit.outOfReach);
        EXPECT_FALSE(fit.converged);
        EXPECT_EQ(fit.evaluations, 0);
    }
    // The farthest a table may reach: the fit ends, with finite numbers.
    const Displacements edge = with([](Displacements& d) {
        d.metres[2].y = 2 * maxCoordinate;
        d.time.back() = 2 * maxTime;
    });
    EXPECT_TRUE(withinReach(edge));
    const FitResult fit = fitFlight(p, edge, velocity);
    EXPECT_FALSE(fit.outOfReach);
    EXPECT_TRUE(std::isfinite(fit.rms) || !fit.converged);
}

TEST(FreeQuantities, ReadFromTheRunnersList) {
    EXPECT_EQ(*parseFreeQuantities("velocity,spin,medium,magnus", Plane::Space),
              (FreeQuantities{true, true, true, true, true, true, true, true}));
    EXPECT_EQ(*parseFreeQuantities("velocity,spin", Plane::Top),
              (FreeQuantities{true, true, false, false, false, true, false, false}));
    EXPECT_EQ(*parseFreeQuantities("magnus", Plane::Side),
              (FreeQuantities{false, false, false, false, false, false, false, true}));
    // A bar's name is its quantity, even where the plane does not show it.
    EXPECT_EQ(*parseFreeQuantities("vy0,w0x,kozegsuruseg,kmagnus", Plane::Side),
              (FreeQuantities{false, true, false, true, false, false, true, true}));
    // The scales by their words, in any plane.
    EXPECT_EQ(*parseFreeQuantities("velocity,drag,lift", Plane::Side),
              (FreeQuantities{false, true, true, false, false, false, false, false, true, true}));
    EXPECT_EQ(
        *parseFreeQuantities("lift", Plane::Top),
        (FreeQuantities{false, false, false, false, false, false, false, false, false, true}));
    EXPECT_FALSE(parseFreeQuantities("dragscale", Plane::Space));
    EXPECT_FALSE(parseFreeQuantities("x0", Plane::Space)); // not a quantity of the fit
    EXPECT_FALSE(parseFreeQuantities("velocity,", Plane::Space));
    EXPECT_FALSE(parseFreeQuantities("speed", Plane::Space));
    EXPECT_FALSE(parseFreeQuantities("", Plane::Space));
}

TEST(SavedBars, FlyCloserThanTheNearestBarsAndNoNeighbourFliesCloser) {
    // A fitted Magnus factor of 4.38: rounded to 4 the curl falls short, and
    // the spin bars have to make up for it.
    sim::Parameters p = kickSettings();
    p.kmagnus = 4;
    sim::ContinuousLaunch truth = kickTruth();
    truth.kmagnus = 4.38;
    truth.spin = {-6.0, 2.0, 19.4};
    const Displacements flight = sampled(p, truth, Plane::Space, 0);
    FreeQuantities free = velocityAndSpin;
    free[Magnus] = true;
    free[DragScale] = true; // a scale has no bar to move
    FitResult fit;
    fit.free = free;
    fit.values = {truth.velocity.x,
                  truth.velocity.y,
                  truth.velocity.z,
                  truth.spin.x,
                  truth.spin.y,
                  truth.spin.z,
                  1.29,
                  truth.kmagnus,
                  1.3,
                  1};
    const SavedBars saved = savedBars(p, flight, fit);
    const auto rmsOf = [&](const sim::Parameters& bars) {
        return rootMeanSquare(
            residualDistances(bars, flight, quantitiesOf(bars), {}, sim::timeStep(bars)));
    };
    const double nearest = rmsOf(nearestBars(p, fit).parameters);
    EXPECT_NEAR(saved.rms, rmsOf(saved.parameters), 1e-12);
    EXPECT_LT(saved.rms, nearest);
    // No free bar one position away flies closer.
    for (int* bar : {&p.vx0, &p.vy0, &p.vz0, &p.w0x, &p.w0y, &p.w0z, &p.kmagnus}) {
        const std::ptrdiff_t at = reinterpret_cast<char*>(bar) - reinterpret_cast<char*>(&p);
        for (const int by : {-1, 1}) {
            sim::Parameters next = saved.parameters;
            *reinterpret_cast<int*>(reinterpret_cast<char*>(&next) + at) += by;
            EXPECT_GE(rmsOf(next), saved.rms) << at << " " << by;
        }
    }
}

TEST(NearestBars, RoundToTheBarsWithinTheirRangesAndSayHowFar) {
    const sim::Parameters p = kickSettings(); // pitch: no kick into the ground
    FitResult fit;
    // The scales have no bar: they move nothing and are off by nothing.
    fit.free = {true, true, true, true, false, true, true, true, true, true};
    fit.values = {-5.3, 21.6, -3.0, 250.0, 8.0, -40.4, 1.234, 2.6, 1.2, 0.8};
    const NearestBars near = nearestBars(p, fit);
    EXPECT_EQ(near.parameters.vx0, 45);
    EXPECT_EQ(near.parameters.vy0, 72);
    EXPECT_EQ(near.parameters.vz0, 50);  // 0 m/s: the lowest the pitch allows
    EXPECT_EQ(near.parameters.w0x, 200); // 100 1/s: the bar's end
    EXPECT_EQ(near.parameters.w0y, p.w0y);
    EXPECT_EQ(near.parameters.w0z, 60);
    EXPECT_EQ(near.parameters.kozegsuruseg, 123);
    EXPECT_EQ(near.parameters.kmagnus, 3);
    const double off[quantityCount] = {0.3, 0.4, 3.0, -150.0, 0, 0.4, -0.004, 0.4, 0, 0};
    for (int i = 0; i < quantityCount; ++i)
        EXPECT_NEAR(near.offBy[i], off[i], 1e-9) << i;
}

// Each free quantity on its own goes to the bar whose value is nearest, in the
// quantity's unit: a velocity bar's position is 50 + m/s, a spin bar's 100 + 1/s,
// the medium's kg/m3 x 100, the Magnus factor itself; inside the range as well
// as at its ends, which depend on the scene.
TEST(NearestBars, EveryFreeQuantityOnItsOwnInsideAndAtTheEndsOfItsBarInEachScene) {
    struct Case {
        bool pitch;
        Quantity q;
        double value;
        int position;
    } cases[] = {
        {true, Vx, -12.4, 38},      {true, Vx, 31.6, 82},      {true, Vx, -80, 0},
        {true, Vy, 17.2, 67},       {true, Vy, -3.7, 46},      {true, Vy, 55, 100},
        {true, Vz, 6.6, 57},        {true, Vz, -2, 50},        {false, Vz, -2, 48},
        {false, Vz, -70, 0},        {true, Wx, -37.4, 63},     {true, Wx, 42.6, 143},
        {true, Wy, 12.3, 112},      {true, Wy, -88.8, 11},     {true, Wz, 64.4, 164},
        {true, Wz, -5.6, 94},       {false, Wz, 130, 200},     {false, Wy, -130, 0},
        {true, Medium, 1.234, 123}, {false, Medium, 0.004, 0}, {true, Medium, 11, 1000},
        {true, Magnus, 2.6, 3},     {true, Magnus, -1, 0},     {false, Magnus, 12, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.pitch ? "pitch " : "space ") << "quantity " << c.q
                                        << " value " << c.value);
        sim::Parameters p; // every bar at its start position
        p.scene = c.pitch ? sim::Scene::Pitch : sim::Scene::Space;
        FitResult fit;
        fit.free[c.q] = true;
        fit.values = quantitiesOf(p);
        fit.values[c.q] = c.value;
        const NearestBars near = nearestBars(p, fit);
        const sim::Parameters& b = near.parameters;
        const int positions[barQuantityCount] = {b.vx0, b.vy0, b.vz0,          b.w0x,
                                                 b.w0y, b.w0z, b.kozegsuruseg, b.kmagnus};
        const int before[barQuantityCount] = {p.vx0, p.vy0, p.vz0,          p.w0x,
                                              p.w0y, p.w0z, p.kozegsuruseg, p.kmagnus};
        for (int i = 0; i < barQuantityCount; ++i)
            EXPECT_EQ(positions[i], i == c.q ? c.position : before[i]) << "bar of quantity " << i;
        EXPECT_NEAR(quantitiesOf(b)[c.q] - c.value, near.offBy[c.q], 1e-9);
    }
}

} // namespace
} // namespace measured
