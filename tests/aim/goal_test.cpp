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

// The goal stands in box units (posts 15 either side, bar 12 high): 7.5 m by
// 3 m at the scale of 100 m (4 units a metre), 15 m by 6 m at 200 m (2 a metre).
// Left and right as the kicker facing the goal sees them: the kicker's left
// is the larger box x, positive sideways.
TEST(AimGoal, CornersLieFourTenthsInsideTheMouthAtTheScaleInForce) {
    struct Case {
        int scale;
        Corner corner;
        double sideways, height; // m
        double boxX, boxZ;
    } cases[] = {
        {100, Corner::TopLeft, 3.35, 2.6, 213.4, 210.4},
        {100, Corner::TopRight, -3.35, 2.6, 186.6, 210.4},
        {100, Corner::BottomLeft, 3.35, 0.4, 213.4, 201.6},
        {100, Corner::BottomRight, -3.35, 0.4, 186.6, 201.6},
        {200, Corner::TopLeft, 7.1, 5.6, 214.2, 211.2},
        {200, Corner::BottomRight, -7.1, 0.4, 185.8, 200.8},
    };
    for (const Case& c : cases) {
        sim::Parameters p = aim_test::foci1();
        p.leptek = c.scale;
        const MouthPoint point = aim::cornerPoint(p, c.corner);
        EXPECT_NEAR(point.sideways, c.sideways, 1e-12) << c.scale;
        EXPECT_NEAR(point.height, c.height, 1e-12) << c.scale;
        // On the goal line y = 400 above the ground z = 200.
        const sim::Vec3 box = aim::mouthBoxPoint(p, point);
        EXPECT_NEAR(box.x, c.boxX, 1e-12) << c.scale;
        EXPECT_EQ(box.y, 400);
        EXPECT_NEAR(box.z, c.boxZ, 1e-12) << c.scale;
    }
}

TEST(AimGoal, TheMouthSpansPostToPostAndGroundToBar) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        int scale;
        double sideways, height;
        bool inside;
    } cases[] = {
        {100, 0, 0, true},      {100, -3.75, 0, true}, {100, 3.75, 3, true},
        {100, -3.76, 1, false}, {100, 3.76, 1, false}, {100, 0, -0.01, false},
        {100, 0, 3.01, false},  {100, nan, 1, false},  {100, 1, nan, false},
        {200, -7.5, 6, true},   {200, 7.51, 1, false}, {200, 0, 6.01, false},
        {50, 1.875, 1.5, true}, {50, 1.88, 1, false},
    };
    for (const Case& c : cases) {
        sim::Parameters p = aim_test::foci1();
        p.leptek = c.scale;
        EXPECT_EQ(aim::insideMouth(p, {c.sideways, c.height}), c.inside)
            << c.scale << ": " << c.sideways << ", " << c.height;
    }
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

TEST(AimGoal, AKickScoresAtItsAimOnlyAcrossTheGoalLineWithinThreeTenthsAndAMissSaysWhy) {
    const sim::Parameters p = aim_test::foci1();
    // The top-right corner: box point (186.6, 400, 210.4).
    const aim::Goal topRight = aim::mouthGoal(aim::cornerPoint(p, Corner::TopRight));
    const aim::Goal nearPost = aim::mouthGoal({-3.7, 1.0});
    const sim::Vec3 start{210, 280, 230};
    using sim::FlightEnd;
    using Why = aim::MissReason;
    struct Case {
        const char* what;
        aim::Goal goal;
        sim::Vec3 end;
        FlightEnd how;
        bool pointLimit;
        double miss; // m
        Why why;
    } cases[] = {
        {"on the point", topRight, {186.6, 400, 210.4}, FlightEnd::GoalLine, false, 0, Why::None},
        {"0.29 m wide",
         topRight,
         {186.6 - 1.16, 400, 210.4},
         FlightEnd::GoalLine,
         false,
         0.29,
         Why::None},
        {"0.31 m high",
         topRight,
         {186.6, 400, 210.4 + 1.24},
         FlightEnd::GoalLine,
         false,
         0.31,
         Why::OffBy},
        {"stopped by the wall",
         topRight,
         {186.6, 396, 210.4},
         FlightEnd::Wall,
         false,
         1,
         Why::Wall},
        {"slot full there",
         topRight,
         {186.6, 400, 210.4},
         FlightEnd::None,
         true,
         0,
         Why::NoGoalLine},
        {"at rest before the line",
         topRight,
         {186.6, 380, 200},
         FlightEnd::AtRest,
         false,
         std::hypot(5, 2.6),
         Why::NoGoalLine},
        {"beside the post",
         nearPost,
         {200 - 3.8 * 4, 400, 204},
         FlightEnd::GoalLine,
         false,
         0.1,
         Why::OffBy},
        {"inside the post",
         nearPost,
         {200 - 3.6 * 4, 400, 204},
         FlightEnd::GoalLine,
         false,
         0.1,
         Why::None},
        {"0.31 m high, half a metre allowed",
         aim::mouthGoal(aim::cornerPoint(p, Corner::TopRight), 0.5),
         {186.6, 400, 210.4 + 1.24},
         FlightEnd::GoalLine,
         false,
         0.31,
         Why::None},
        {"0.29 m wide, a quarter allowed",
         aim::mouthGoal(aim::cornerPoint(p, Corner::TopRight), 0.25),
         {186.6 - 1.16, 400, 210.4},
         FlightEnd::GoalLine,
         false,
         0.29,
         Why::OffBy},
    };
    for (const Case& c : cases) {
        const Flight flight({start, c.end}, c.how, c.pointLimit);
        const aim::Judgement j = aim::judge(p, c.goal, *flight.slot, flight.outcome);
        EXPECT_EQ(j.success, c.why == Why::None) << c.what;
        EXPECT_EQ(j.why, c.why) << c.what;
        EXPECT_NEAR(j.miss, c.miss, 1e-9) << c.what;
    }
}

// A kick once judged in the wrong metres: at the scale of 200 m (2 box units a metre) a kick
// aimed 1.5 m up that ends 2.756 m up misses by 1.256 m, not by 0.12 m.
TEST(AimGoal, TheAimAndTheMissAreInTheMetresOfTheScaleInForce) {
    struct Case {
        int scale;
        double endHeight; // m above the ground where the kick crosses the goal line
        double miss;      // m
        bool success;
    } cases[] = {
        {100, 2.756, 1.256, false},
        {200, 2.756, 1.256, false},
        {200, 1.7, 0.2, true},
        {50, 1.3, 0.2, true}, // under the bar, 1.5 m high at this scale
    };
    for (const Case& c : cases) {
        sim::Parameters p = aim_test::foci1();
        p.leptek = c.scale;
        const double upm = 400.0 / c.scale;
        const Flight flight({{210, 280, 200}, {200 + 0.5 * upm, 400, 200 + c.endHeight * upm}},
                            sim::FlightEnd::GoalLine);
        const aim::Judgement j =
            aim::judge(p, aim::mouthGoal({0.5, 1.5}), *flight.slot, flight.outcome);
        EXPECT_NEAR(j.miss, c.miss, 1e-9) << c.scale;
        EXPECT_EQ(j.success, c.success) << c.scale;
    }
}

// The ground is z = 200; a bounce leaves the ball recorded on it.
TEST(AimGoal, AKickThatTouchesTheGroundScoresOnlyWhereBouncesAreAllowed) {
    const sim::Parameters p = aim_test::foci1();
    const MouthPoint low{0, 0.4};
    const sim::Vec3 launch{200, 280, 200}, atAim{200, 400, 201.6};
    struct Case {
        const char* what;
        std::vector<sim::Vec3> points;
        int touches;
    } cases[] = {
        {"straight in", {launch, {200, 340, 230}, atAim}, 0},
        {"one bounce", {launch, {200, 340, 200}, {200, 370, 210}, atAim}, 1},
        {"two bounces",
         {launch, {200, 320, 200}, {200, 340, 206}, {200, 360, 200}, {200, 380, 203}, atAim},
         2},
        {"rolling from the launch", {launch, {200, 300, 200}, {200, 340, 200}, atAim}, 1},
        {"bounce, then rolling",
         {launch, {200, 320, 220}, {200, 340, 200}, {200, 360, 200}, atAim},
         1},
    };
    for (const Case& c : cases) {
        const Flight flight(c.points, sim::FlightEnd::GoalLine);
        const aim::Judgement strict =
            aim::judge(p, aim::mouthGoal(low), *flight.slot, flight.outcome);
        EXPECT_EQ(strict.bounces, c.touches) << c.what;
        EXPECT_EQ(strict.success, c.touches == 0) << c.what;
        EXPECT_EQ(strict.why, c.touches == 0 ? aim::MissReason::None : aim::MissReason::Bounced)
            << c.what;
        EXPECT_NEAR(strict.miss, 0, 1e-12) << c.what;
        const aim::Judgement loose = aim::judge(p, aim::mouthGoal(low, aim::aimTolerance, true),
                                                *flight.slot, flight.outcome);
        EXPECT_TRUE(loose.success) << c.what;
        EXPECT_EQ(loose.bounces, c.touches) << c.what;
    }
}

TEST(AimGoal, TheHighestPointIsMeasuredFromTheGroundInMetres) {
    const Flight lob({{200, 280, 200}, {200, 330, 260}, {200, 380, 220}, {200, 400, 210}},
                     sim::FlightEnd::GoalLine);
    sim::Parameters p = aim_test::foci1();
    EXPECT_NEAR(aim::highestPoint(p, *lob.slot, lob.outcome.points), 15, 1e-12);
    p.leptek = 50; // 8 box units a metre
    EXPECT_NEAR(aim::highestPoint(p, *lob.slot, lob.outcome.points), 7.5, 1e-12);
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
