// The session's run control flies what the core's whole flight flies, keeps
// flights in ten slots at most, and flies the comparison flights once per launch.
#include "session/examples.h"
#include "session/flightsession.h"
#include "session/settings.h"
#include "sim/flight.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

sim::Parameters exampleParameters(const char* caption) {
    session::Settings settings;
    settings.applyRecord(session::exampleNamed(caption)->values);
    return settings.parameters();
}

TEST(FlightSession, FliesEveryExampleAsTheWholeFlight) {
    auto whole = std::make_unique<sim::Slot>();
    for (const session::Example& example : session::examples()) {
        SCOPED_TRACE(example.caption);
        const sim::Parameters p = exampleParameters(example.caption);
        const sim::FlightOutcome expected = sim::flyWholeFlight(p, *whole);
        session::FlightSession flight;
        flight.load(p);
        flight.flyToEnd(p);
        const sim::Slot& slot = flight.tracks().current();
        ASSERT_EQ(slot.stepcount, expected.points);
        EXPECT_EQ(flight.flightEnd(), expected.end);
        EXPECT_EQ(flight.stoppedAtPointLimit(), expected.pointLimit);
        for (int k = 1; k <= slot.stepcount; ++k) {
            ASSERT_EQ(slot.trackx[k], whole->trackx[k]) << k;
            ASSERT_EQ(slot.tracky[k], whole->tracky[k]) << k;
            ASSERT_EQ(slot.trackz[k], whole->trackz[k]) << k;
            ASSERT_EQ(slot.velx[k], whole->velx[k]) << k;
            ASSERT_EQ(slot.spinz[k], whole->spinz[k]) << k;
        }
    }
}

TEST(FlightSession, TheFreeKicksScoreAndTheBoxFlightsLeaveTheBox) {
    const struct {
        const char* caption;
        sim::Outcome outcome;
    } cases[] = {
        {"Foci 1", sim::Outcome::Goal},   {"Foci 2", sim::Outcome::Goal},
        {"Foci 3", sim::Outcome::Goal},   {"Térben1", sim::Outcome::Out},
        {"Térben 2", sim::Outcome::Out},  {"Térben 3", sim::Outcome::Out},
    };
    for (const auto& c : cases) {
        const sim::Parameters p = exampleParameters(c.caption);
        session::FlightSession flight;
        EXPECT_EQ(flight.outcome(p), sim::Outcome::None) << "no flight, no verdict";
        flight.flyToEnd(p);
        EXPECT_EQ(flight.outcome(p), c.outcome) << c.caption;
    }
}

TEST(FlightSession, AFullSlotStopsWithoutAVerdictAndCannotContinue) {
    // Straight up at 20 m/s in a vacuum with 1 ms steps: 4.1 s aloft, 2.5 s of points.
    session::Settings settings;
    settings.applyDefaults(session::Scene::Space);
    settings.setPosition(session::BarId::z0, 20);
    settings.setPosition(session::BarId::vz0, 70);
    settings.setPosition(session::BarId::idolepes, 1);
    const sim::Parameters p = settings.parameters();
    session::FlightSession flight;
    flight.flyToEnd(p);
    EXPECT_EQ(flight.tracks().current().stepcount, sim::maxPoints);
    EXPECT_TRUE(flight.stoppedAtPointLimit());
    EXPECT_FALSE(flight.canContinue());
    EXPECT_EQ(flight.outcome(p), sim::Outcome::None);
}

TEST(FlightSession, KeepsTenFlightsAtMostAndStartsOverAtSlotOne) {
    session::FlightSession flight;
    for (int i = 0; i < 15; ++i)
        flight.keepFlight();
    EXPECT_EQ(flight.tracks().track, sim::slotCount);
    flight.clearKeptFlights();
    EXPECT_EQ(flight.tracks().track, 1);
}

TEST(FlightSession, ComparisonFlightsFollowTheLaunchNotTheView) {
    sim::Parameters p = exampleParameters("Foci 1");
    session::FlightSession flight;
    EXPECT_EQ(flight.comparisons(true, true).withoutSpin, nullptr) << "not flown yet";
    flight.updateComparisons(p, true, false);
    const session::ComparisonFlights flown = flight.comparisons(true, true);
    ASSERT_NE(flown.withoutSpin, nullptr);
    EXPECT_EQ(flown.withoutMedium, nullptr) << "not asked for";
    EXPECT_EQ(flight.comparisons(false, true).withoutSpin, nullptr) << "switched off";

    auto expected = std::make_unique<sim::Slot>();
    sim::flyWholeFlight(sim::withoutSpin(p), *expected);
    EXPECT_EQ(flown.withoutSpin->stepcount, expected->stepcount);

    // Turning the view leaves the flight as it is; a new launch flies it again.
    const int points = flown.withoutSpin->stepcount;
    p.Zbeta += 40;
    p.nagyitas += 5;
    flight.updateComparisons(p, true, false);
    EXPECT_EQ(flight.comparisons(true, false).withoutSpin->stepcount, points);
    p.vy0 -= 30;
    flight.updateComparisons(p, true, false);
    sim::flyWholeFlight(sim::withoutSpin(p), *expected);
    EXPECT_EQ(flight.comparisons(true, false).withoutSpin->stepcount, expected->stepcount);
    EXPECT_NE(expected->stepcount, points);
}

} // namespace
