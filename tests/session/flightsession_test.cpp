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
        {"Foci 1", sim::Outcome::Goal},  {"Foci 2", sim::Outcome::Goal},
        {"Foci 3", sim::Outcome::Goal},  {"Térben1", sim::Outcome::Out},
        {"Térben 2", sim::Outcome::Out}, {"Térben 3", sim::Outcome::Out},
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

TEST(FlightSession, ComparisonFlightsAreFlownAgainOnlyWhenWhatTheyFlyChanges) {
    // Every bar moved by one position in the box with the target on: how many
    // of the two comparison flights fly again. The view and the tick period
    // move no flight, nor does a wall, which stands only on the pitch; the
    // flight without spin does not depend on the spin, the one without
    // medium not on the medium.
    struct Case {
        session::BarId bar;
        int flown;
    };
    using B = session::BarId;
    const Case cases[] = {
        {B::Zbeta, 0},        {B::Xalfa, 0},        {B::nagyitas, 0},   {B::timerido, 0},
        {B::leptek, 2},       {B::idolepes, 2},     {B::sorfalszam, 0}, {B::sorfaleltolas, 0},
        {B::x0, 2},           {B::y0, 2},           {B::z0, 2},         {B::vx0, 2},
        {B::vy0, 2},          {B::vz0, 2},          {B::w0x, 1},        {B::w0y, 1},
        {B::w0z, 1},          {B::vszelx, 2},       {B::vszely, 2},     {B::vszelz, 2},
        {B::kozegsuruseg, 1}, {B::labdasuruseg, 2}, {B::sugar, 2},      {B::kmagnus, 2},
        {B::x0cel, 2},        {B::y0cel, 2},        {B::z0cel, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(session::barRow(c.bar).name);
        session::Settings settings;
        settings.applyRecord(session::exampleNamed("Térben 3")->values);
        settings.setTarget(true);
        session::FlightSession flight;
        flight.updateComparisons(settings.parameters(), true, true);
        ASSERT_EQ(flight.comparisonFlightsFlown(), 2);
        flight.updateComparisons(settings.parameters(), true, true);
        ASSERT_EQ(flight.comparisonFlightsFlown(), 2) << "the same launch again";
        const int p = settings.position(c.bar);
        ASSERT_TRUE(settings.setPosition(c.bar, p + 1) || settings.setPosition(c.bar, p - 1));
        flight.updateComparisons(settings.parameters(), true, true);
        EXPECT_EQ(flight.comparisonFlightsFlown(), 2 + c.flown);
    }
    // On the pitch the wall changes where a flight may end; its bars do only
    // while it stands.
    session::Settings settings;
    settings.applyRecord(session::exampleNamed("Foci 1")->values);
    session::FlightSession flight;
    flight.updateComparisons(settings.parameters(), true, true);
    settings.setWall(false);
    flight.updateComparisons(settings.parameters(), true, true);
    EXPECT_EQ(flight.comparisonFlightsFlown(), 4) << "the wall taken away";
    settings.setPosition(session::BarId::sorfalszam, 7);
    flight.updateComparisons(settings.parameters(), true, true);
    EXPECT_EQ(flight.comparisonFlightsFlown(), 4) << "the players of no wall";
    settings.setWall(true);
    flight.updateComparisons(settings.parameters(), true, true);
    EXPECT_EQ(flight.comparisonFlightsFlown(), 6) << "a wall of seven";
    // The target is the box's: on the pitch its bars move nothing.
    settings.setTarget(true);
    settings.setPosition(session::BarId::x0cel, 100);
    flight.updateComparisons(settings.parameters(), true, true);
    EXPECT_EQ(flight.comparisonFlightsFlown(), 6) << "a target on the pitch";
    // Switched off and on again, nothing new is flown for the same launch.
    flight.updateComparisons(settings.parameters(), false, false);
    flight.updateComparisons(settings.parameters(), true, true);
    EXPECT_EQ(flight.comparisonFlightsFlown(), 6);

    // The air's settings beside a textbook flight: the real ball's comparison
    // reads its kind, the weather and the spin's slowing, the textbook ones
    // none of them. The real ball's own air flies the two others with the
    // real ball, and the real ball's comparison is then no other flight.
    struct AirCase {
        session::AirSettingId setting;
        int value;
        int flown;
    };
    using A = session::AirSettingId;
    const AirCase airCases[] = {
        {A::temperature, 30, 1}, {A::pressure, 900, 1}, {A::humidity, 60, 1},
        {A::spinDecay, 0, 1},    {A::ball, 6, 1},       {A::air, 1, 2},
    };
    for (const AirCase& c : airCases) {
        SCOPED_TRACE(session::airSettingRow(c.setting).name);
        session::Settings air;
        air.applyRecord(session::exampleNamed("Foci 3")->values);
        session::FlightSession flown;
        flown.updateComparisons(air.parameters(), true, true, true);
        ASSERT_EQ(flown.comparisonFlightsFlown(), 3);
        ASSERT_TRUE(air.setAir(c.setting, c.value));
        flown.updateComparisons(air.parameters(), true, true, true);
        EXPECT_EQ(flown.comparisonFlightsFlown(), 3 + c.flown);
    }
}

TEST(FlightSession, OnlyAFlyingRunTakesAStep) {
    const sim::Parameters p = exampleParameters("Foci 1");
    session::FlightSession flight;
    using S = session::RunState;
    EXPECT_EQ(flight.state(), S::NoFlight);
    EXPECT_FALSE(flight.launch(p)) << "nothing loaded to launch";
    EXPECT_FALSE(flight.tick(p));
    EXPECT_EQ(flight.tracks().current().stepcount, 0);

    flight.load(p);
    EXPECT_EQ(flight.state(), S::Ready);
    EXPECT_FALSE(flight.resume()) << "nothing launched to continue";
    EXPECT_FALSE(flight.pause());
    const int loaded = flight.tracks().current().stepcount;
    EXPECT_FALSE(flight.tick(p));
    EXPECT_EQ(flight.tracks().current().stepcount, loaded);

    ASSERT_TRUE(flight.launch(p));
    EXPECT_TRUE(flight.tick(p));
    EXPECT_TRUE(flight.pause());
    EXPECT_EQ(flight.state(), S::Paused);
    const int paused = flight.tracks().current().stepcount;
    EXPECT_FALSE(flight.tick(p));
    EXPECT_EQ(flight.tracks().current().stepcount, paused);
    EXPECT_TRUE(flight.resume());
    while (flight.tick(p)) {
    }
    EXPECT_EQ(flight.state(), S::Finished);
    const sim::Slot& slot = flight.tracks().current();
    const int last = slot.stepcount;
    const double lastTime = slot.time[last];
    EXPECT_FALSE(flight.resume());
    EXPECT_FALSE(flight.pause());
    flight.beginTick();
    flight.step(p);
    EXPECT_FALSE(flight.tick(p));
    EXPECT_EQ(slot.stepcount, last) << "a finished flight took another step";
    EXPECT_EQ(slot.time[last], lastTime);
    EXPECT_EQ(flight.flightEnd(), sim::FlightEnd::GoalLine);
    // A new launch flies again.
    EXPECT_TRUE(flight.launch(p));
    EXPECT_EQ(flight.state(), S::Flying);
}

// Beside each slot, the air its flight flew in: a wind that rises halfway
// starts a span at the point whose step first met it; a kept flight keeps its
// air when the next flies a real ball; the comparisons fly in their own.
TEST(FlightSession, NotesTheAirEachSlotsFlightFlewIn) {
    const sim::Parameters calm = exampleParameters("Foci 1");
    sim::Parameters windy = calm;
    windy.vszelx += 3;
    session::FlightSession flight;
    flight.load(calm);
    EXPECT_EQ(flight.tracks().airs[1], (sim::AirLog{{1, calm}})) << "the launch point shown";
    ASSERT_TRUE(flight.launch(calm));
    for (int i = 0; i < 5; ++i)
        flight.tick(calm);
    const int changed = flight.tracks().current().stepcount + 1; // the next tick's point
    while (flight.tick(windy)) {
    }
    const sim::AirLog kept = flight.tracks().airs[1];
    EXPECT_EQ(kept, (sim::AirLog{{1, calm}, {changed, windy}}));
    // Its steps flew in them: the whole flight of the calm air departs from the
    // slot exactly after the span's point.
    auto calmFlight = std::make_unique<sim::Slot>();
    sim::flyWholeFlight(calm, *calmFlight);
    const sim::Slot& slot = flight.tracks().slots[1];
    EXPECT_EQ(slot.trackx[changed], calmFlight->trackx[changed]);
    EXPECT_NE(slot.trackx[changed + 1], calmFlight->trackx[changed + 1]);

    flight.keepFlight();
    sim::Parameters real = calm;
    real.air = sim::AirModel::Real;
    flight.load(real);
    ASSERT_TRUE(flight.launch(real));
    flight.flyToEnd(real);
    EXPECT_EQ(flight.tracks().airs[1], kept) << "the kept flight's own air";
    EXPECT_EQ(flight.tracks().airs[2], (sim::AirLog{{1, real}}));

    flight.updateComparisons(calm, true, true, true);
    const session::ComparisonFlights c = flight.comparisons(true, true, true);
    ASSERT_NE(c.realBallAir, nullptr);
    EXPECT_EQ(*c.withoutSpinAir, (sim::AirLog{{1, sim::withoutSpin(session::launchOf(calm))}}));
    EXPECT_EQ(c.withoutMediumAir, nullptr) << "in vacuum no air flows: no coefficients";
    EXPECT_EQ(*c.realBallAir, (sim::AirLog{{1, sim::withRealBall(session::launchOf(calm))}}));
}

} // namespace
