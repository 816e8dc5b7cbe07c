// One rule for the goal's mouth: the flight's outcome and the aim search's
// judge agree exactly at a post, exactly at the bar, and a hair either side.
#include "aim/goal.h"
#include "sim/goal.h"
#include "sim/outcome.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr double hair = 1e-9; // box units

TEST(GoalBoundary, PostsAndBarAreOutsideAHairInsideIsAGoal) {
    using C = sim::GoalCrossing;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double x, z; // box units: the centre is x = 200, the ground z = 200
        C crossing;
    } cases[] = {
        {200, 200, C::Goal},
        {215, 205, C::Wide},
        {185, 205, C::Wide}, // exactly at a post
        {215 - hair, 205, C::Goal},
        {185 + hair, 205, C::Goal}, // a hair inside
        {215 + hair, 205, C::Wide},
        {185 - hair, 205, C::Wide}, // a hair outside
        {200, 212, C::Over},
        {200, 212 - hair, C::Goal}, // at the bar, under it
        {200, 212 + hair, C::Over},
        {215, 212, C::Wide},
        {215 - hair, 212 - hair, C::Goal}, // the corner
        {nan, 205, C::Wide},
        {200, nan, C::Over},
    };
    for (const auto& c : cases) {
        const sim::Vec3 at{c.x, sim::goalLineY, c.z};
        EXPECT_EQ(sim::judgeGoalCrossing(at), c.crossing) << c.x << ", " << c.z;

        // The flight's outcome, for a flight that ended on the goal line there.
        sim::Parameters pitch;
        const sim::Outcome outcome = sim::flightOutcome(pitch, sim::FlightEnd::GoalLine, at);
        EXPECT_EQ(outcome == sim::Outcome::Goal, c.crossing == C::Goal) << c.x << ", " << c.z;

        // The aim search, aiming right there (the distance is then nil).
        if (std::isnan(c.x) || std::isnan(c.z)) continue;
        auto slot = std::make_unique<sim::Slot>();
        slot->trackx[1] = c.x;
        slot->tracky[1] = sim::goalLineY;
        slot->trackz[1] = c.z;
        slot->stepcount = 1;
        const double upm = sim::unitspermetre(pitch);
        const aim::MouthPoint aimed{(c.x - sim::goalCentreX) / upm, (c.z - sim::groundZ) / upm};
        const aim::Judgement judged =
            aim::judge(pitch, aim::mouthGoal(aimed), *slot, {1, sim::FlightEnd::GoalLine, false});
        EXPECT_EQ(judged.success, c.crossing == C::Goal) << c.x << ", " << c.z;
    }
}

TEST(GoalBoundary, TheMouthInMetresIsTheGoalsBoxSizeAtTheScaleInForce) {
    for (const int scale : {100, 200}) {
        sim::Parameters p;
        p.leptek = scale;
        const aim::MouthSize mouth = aim::mouthSize(p);
        EXPECT_DOUBLE_EQ(mouth.halfWidth, 3.75 * scale / 100);
        EXPECT_DOUBLE_EQ(mouth.height, 3.0 * scale / 100);
        const sim::Vec3 post = aim::mouthBoxPoint(p, {mouth.halfWidth, mouth.height});
        EXPECT_DOUBLE_EQ(post.x, 215);
        EXPECT_EQ(post.y, 400);
        EXPECT_DOUBLE_EQ(post.z, 212);
    }
}

} // namespace
