#include "sim/outcome.h"

#include "fixtures.h"
#include "sim/flight.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using sim::Outcome;

// The crossing point on the goal line decides: the posts stand 15 box units
// either side of x = 200, the crossbar 12 box units above the ground z = 200.
TEST(FlightOutcome, TheGoalLineCrossingIsAGoalOnlyBetweenThePostsAndUnderTheBar) {
    struct Case {
        double x, z;
        Outcome expected;
    };
    const Case cases[] = {
        {200, 200, Outcome::Goal},     // rolled in along the ground
        {214.9, 211.9, Outcome::Goal}, // just inside the far top corner
        {185.1, 205, Outcome::Goal},
        {215.1, 205, Outcome::Wide}, // just outside a post
        {184.9, 205, Outcome::Wide},
        {240, 230, Outcome::Wide},   // beside and high: it missed beside the goal
        {200, 212.1, Outcome::Over}, // just over the crossbar
        {190, 260, Outcome::Over},
    };
    const sim::Parameters pitch;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.z);
        EXPECT_EQ(sim::flightOutcome(pitch, sim::FlightEnd::GoalLine, {c.x, 400, c.z}), c.expected);
    }
}

TEST(FlightOutcome, LimitsGiveNoVerdictAndTheWordsAreTheWindowsAndTheReports) {
    const sim::Parameters pitch;
    EXPECT_EQ(sim::flightOutcome(pitch, sim::FlightEnd::None, {200, 300, 200}), Outcome::None);
    EXPECT_EQ(sim::flightOutcome(pitch, sim::FlightEnd::AccelerationLimit, {200, 300, 200}),
              Outcome::None);
    struct Words {
        Outcome outcome;
        std::string hungarian, english;
    };
    const Words words[] = {
        {Outcome::Goal, "Gól!", "goal"},
        {Outcome::Wide, "Mellé", "wide"},
        {Outcome::Over, "Fölé", "over"},
        {Outcome::Wall, "Sorfal", "wall"},
        {Outcome::AtRest, "Megállt", "at rest"},
        {Outcome::Hit, "Talált!", "hit"},
        {Outcome::Out, "Kirepült", "out of the box"},
        {Outcome::None, "", "none"},
    };
    for (const Words& w : words) {
        EXPECT_EQ(sim::outcomeWords(w.outcome, sim::TextLanguage::Hungarian), w.hungarian);
        EXPECT_EQ(sim::outcomeWords(w.outcome, sim::TextLanguage::English), w.english);
    }
}

// A recorded flight is judged at its last point, but a full slot that no step
// ended (the point limit) and an empty slot give no verdict; a step that ended
// the flight on the last point still counts.
TEST(FlightOutcome, ARecordedFlightIsJudgedAtItsLastPointExceptAtThePointLimit) {
    const sim::Parameters pitch;
    auto slot = std::make_unique<sim::Slot>();
    const auto lastPointAt = [&](int n, double x) {
        slot->stepcount = n;
        slot->trackx[n] = x, slot->tracky[n] = 400, slot->trackz[n] = 205;
    };
    EXPECT_EQ(sim::flightOutcome(pitch, *slot, sim::FlightEnd::GoalLine), Outcome::None); // empty
    lastPointAt(12, 200);
    EXPECT_EQ(sim::flightOutcome(pitch, *slot, sim::FlightEnd::GoalLine), Outcome::Goal);
    lastPointAt(12, 230);
    EXPECT_EQ(sim::flightOutcome(pitch, *slot, sim::FlightEnd::GoalLine), Outcome::Wide);
    lastPointAt(sim::maxPoints, 200);
    EXPECT_TRUE(sim::stoppedAtPointLimit(*slot, sim::FlightEnd::None));
    EXPECT_EQ(sim::flightOutcome(pitch, *slot, sim::FlightEnd::None), Outcome::None);
    EXPECT_FALSE(sim::stoppedAtPointLimit(*slot, sim::FlightEnd::GoalLine));
    EXPECT_EQ(sim::flightOutcome(pitch, *slot, sim::FlightEnd::GoalLine), Outcome::Goal);
    lastPointAt(sim::maxPoints - 1, 200);
    EXPECT_FALSE(sim::stoppedAtPointLimit(*slot, sim::FlightEnd::None));
}

// Whole flights, each chosen so that its physics leaves no doubt about how it ends.
TEST(FlightOutcome, WholeFlightsEndAsTheirPhysicsSays) {
    struct Case {
        const char* name;
        sim::Parameters p;
        Outcome expected;
    };
    // Free kicks 25 m in front of the goal (y = 300), in air with the ball's Magnus factor.
    const auto kick = [](int vx, int vy, int vz) {
        sim::Parameters p;
        p.x0 = 200, p.y0 = 300, p.z0 = 200;
        p.vx0 = 50 + vx, p.vy0 = 50 + vy, p.vz0 = 50 + vz;
        return p;
    };
    // 25 m/s straight at the goal, 6 m/s up: about a second in the air, so it
    // rises about 6 - 5 = 1 m, under the 3 m crossbar.
    const sim::Parameters goal = kick(0, 25, 6);
    // 15 m/s up: still about 10 m high at the goal line.
    const sim::Parameters over = kick(0, 25, 15);
    // 10 m/s sideways: about 10 m beside the centre, far outside the 3.75 m post.
    const sim::Parameters wide = kick(10, 25, 6);
    // Low and hard into the wall 9 m away: under half a metre high there.
    sim::Parameters wall = kick(0, 25, 3);
    wall.sorfal = true;
    // A gentle 2 m/s roll from the centre spot, 50 m from the goal: friction stops it.
    sim::Parameters rest = kick(0, 2, 0);
    rest.y0 = 200;
    // Space, vacuum: 10 m/s straight up rises 5.1 m and passes through the
    // target 2.5 m (10 box units) above the launch point.
    sim::Parameters hit = sim::testing::vacuumSpace();
    hit.vz0 = 60, hit.celpont = true;
    hit.x0cel = 200, hit.y0cel = 200, hit.z0cel = 210;
    // Space, vacuum: 30 m/s sideways from the centre leaves through the side
    // face 50 m away after 1.7 s, having dropped only 14 m.
    sim::Parameters out = sim::testing::vacuumSpace();
    out.vx0 = 80;
    const Case cases[] = {
        {"goal", goal, Outcome::Goal},         {"over the bar", over, Outcome::Over},
        {"wide", wide, Outcome::Wide},         {"into the wall", wall, Outcome::Wall},
        {"at rest", rest, Outcome::AtRest},    {"target hit", hit, Outcome::Hit},
        {"out of the box", out, Outcome::Out},
    };
    auto track = std::make_unique<sim::Slot>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const sim::FlightOutcome flight = sim::flyWholeFlight(c.p, *track);
        ASSERT_FALSE(flight.pointLimit);
        const int n = flight.points;
        EXPECT_EQ(sim::flightOutcome(c.p, flight.end,
                                     {track->trackx[n], track->tracky[n], track->trackz[n]}),
                  c.expected);
    }
}

TEST(FlightOutcome, EndsInBothLanguages) {
    using E = sim::FlightEnd;
    const struct {
        E end;
        bool pointLimit;
        std::string hungarian, english;
    } words[] = {
        {E::GoalLine, false, "alapvonal", "goal line"},
        {E::Wall, false, "sorfal", "wall"},
        {E::Target, false, "Talált!", "target"},
        {E::AtRest, false, "megállt", "at rest"},
        {E::BoxFace, false, "kirepült", "box face"},
        {E::AccelerationLimit, false, "a > 1000 m/s2 !", "acceleration limit"},
        {E::None, true, "a 2501. pontnál", "point limit"},
        {E::None, false, "", "not ended"},
    };
    for (const auto& w : words) {
        EXPECT_EQ(sim::endWords(w.end, w.pointLimit, sim::TextLanguage::Hungarian), w.hungarian);
        EXPECT_EQ(sim::endWords(w.end, w.pointLimit, sim::TextLanguage::English), w.english);
    }
}

} // namespace
