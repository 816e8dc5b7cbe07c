#include "aim/goal.h"

#include "settings.h"
#include "sim/trackstore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

using aim::Corner;
using aim::MouthPoint;

TEST(AimGoal, CornersLieFourTenthsInsideTheMouth) {
    struct Case {
        Corner corner;
        double sideways, height;
    } cases[] = {
        {Corner::TopLeft, -3.35, 2.6},
        {Corner::TopRight, 3.35, 2.6},
        {Corner::BottomLeft, -3.35, 0.4},
        {Corner::BottomRight, 3.35, 0.4},
    };
    for (const Case& c : cases) {
        const MouthPoint p = aim::cornerPoint(c.corner);
        EXPECT_DOUBLE_EQ(p.sideways, c.sideways);
        EXPECT_DOUBLE_EQ(p.height, c.height);
    }
    // Negative sideways is the side of the smaller box x; 4 box units a metre,
    // on the goal line y = 400 above the ground z = 200.
    const sim::Vec3 topLeft = aim::mouthBoxPoint(aim::cornerPoint(Corner::TopLeft));
    EXPECT_NEAR(topLeft.x, 186.6, 1e-12);
    EXPECT_EQ(topLeft.y, 400);
    EXPECT_NEAR(topLeft.z, 210.4, 1e-12);
}

TEST(AimGoal, TheMouthSpansPostToPostAndGroundToBar) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double sideways, height;
        bool inside;
    } cases[] = {
        {0, 0, true},      {-3.75, 0, true}, {3.75, 3, true}, {-3.76, 1, false}, {3.76, 1, false},
        {0, -0.01, false}, {0, 3.01, false}, {nan, 1, false}, {1, nan, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(aim::insideMouth({c.sideways, c.height}), c.inside)
            << c.sideways << ", " << c.height;
}

// A flight of the given points, ended as given.
struct Flight {
    std::unique_ptr<sim::Slot> slot = std::make_unique<sim::Slot>();
    sim::FlightOutcome outcome;

    Flight(const std::vector<sim::Vec3>& points, sim::FlightEnd end, bool pointLimit = false) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            slot->trackx[i + 1] = points[i].x;
            slot->tracky[i + 1] = points[i].y;
            slot->trackz[i + 1] = points[i].z;
        }
        slot->stepcount = int(points.size());
        outcome = {int(points.size()), end, pointLimit};
    }
};

TEST(AimGoal, AKickScoresAtItsAimOnlyAcrossTheGoalLineWithinThreeTenths) {
    const sim::Parameters p = aim_test::foci1();
    const aim::Goal topLeft = aim::mouthGoal(aim::cornerPoint(Corner::TopLeft));
    const aim::Goal nearPost = aim::mouthGoal({3.7, 1.0});
    const sim::Vec3 start{210, 280, 200};
    using sim::FlightEnd;
    struct Case {
        const char* what;
        aim::Goal goal;
        sim::Vec3 end;
        FlightEnd how;
        bool pointLimit;
        bool success;
        double miss; // m
    } cases[] = {
        {"on the point", topLeft, {186.6, 400, 210.4}, FlightEnd::GoalLine, false, true, 0},
        {"0.29 m wide",
         topLeft,
         {186.6 - 1.16, 400, 210.4},
         FlightEnd::GoalLine,
         false,
         true,
         0.29},
        {"0.31 m high",
         topLeft,
         {186.6, 400, 210.4 + 1.24},
         FlightEnd::GoalLine,
         false,
         false,
         0.31},
        {"stopped by the wall", topLeft, {186.6, 396, 210.4}, FlightEnd::Wall, false, false, 1},
        {"slot full there", topLeft, {186.6, 400, 210.4}, FlightEnd::None, true, false, 0},
        {"beside the post",
         nearPost,
         {200 + 3.8 * 4, 400, 204},
         FlightEnd::GoalLine,
         false,
         false,
         0.1},
        {"inside the post",
         nearPost,
         {200 + 3.6 * 4, 400, 204},
         FlightEnd::GoalLine,
         false,
         true,
         0.1},
    };
    for (const Case& c : cases) {
        const Flight flight({start, c.end}, c.how, c.pointLimit);
        const aim::Judgement j = aim::judge(p, c.goal, *flight.slot, flight.outcome);
        EXPECT_EQ(j.success, c.success) << c.what;
        EXPECT_NEAR(j.miss, c.miss, 1e-9) << c.what;
    }
}

TEST(AimGoal, AThrowSucceedsWithTheHitAndOtherwiseMissesByItsNearestPoint) {
    const sim::Parameters p =
        aim_test::terben1WithTarget(); // target (200, 200, 200), 4 units a metre
    const aim::Goal target = aim::targetGoal();
    const Flight hit({{400, 400, 400}, {210, 200, 200}, {200.3, 200, 200.4}},
                     sim::FlightEnd::Target);
    aim::Judgement j = aim::judge(p, target, *hit.slot, hit.outcome);
    EXPECT_TRUE(j.success);
    EXPECT_NEAR(j.miss, 0.125, 1e-12); // half a box unit from the target at the end

    const Flight past(
        {{400, 400, 400}, {210, 200, 200}, {202, 200, 200}, {195, 200, 200}, {0, 0, 0}},
        sim::FlightEnd::BoxFace);
    j = aim::judge(p, target, *past.slot, past.outcome);
    EXPECT_FALSE(j.success);
    EXPECT_NEAR(j.miss, 0.5, 1e-12); // 2 box units at its nearest

    // Nearest at its last recorded point: that point counts.
    const Flight lastNearest({{400, 400, 400}, {260, 200, 200}, {203, 200, 200}},
                             sim::FlightEnd::BoxFace);
    j = aim::judge(p, target, *lastNearest.slot, lastNearest.outcome);
    EXPECT_NEAR(j.miss, 0.75, 1e-12); // 3 box units

    sim::Parameters small = p;
    small.leptek = 50; // 8 box units a metre
    j = aim::judge(small, target, *past.slot, past.outcome);
    EXPECT_NEAR(j.miss, 0.25, 1e-12);
}

} // namespace
