#include "sim/boundaries.h"

#include "fixtures.h"

#include <gtest/gtest.h>

namespace sim {
namespace {

using testing::ballAt;
using testing::spaceMode;

struct StepResult {
    BallState ball;
    Readouts out;
    int finished = 0;
    FlightEnd end = FlightEnd::None;
};

// The step's length, and the ball's time at its end.
constexpr double stepLength = 0.04, stepEnd = 1;

// A step from `start` that ended at `end` (with xo, yo at the start).
StepResult step(const Parameters& p, Vec3 start, Vec3 end, Vec3 velocity = {}) {
    StepResult o;
    o.ball = ballAt(end.x, end.y, end.z);
    o.ball.t = stepEnd;
    o.ball.xo = start.x;
    o.ball.yo = start.y;
    o.ball.vx = velocity.x;
    o.ball.vy = velocity.y;
    o.ball.vz = velocity.z;
    o.end = applyBoundaries(p, start, stepLength, o.ball, o.out, o.finished);
    return o;
}

TEST(BoxFaces, ExitIsPutOnTheFaceAlongTheStep) {
    const StepResult o = step(spaceMode(), {390, 100, 250}, {410, 120, 260});
    EXPECT_EQ(o.finished, 1);
    EXPECT_EQ(o.end, FlightEnd::BoxFace);
    EXPECT_DOUBLE_EQ(o.ball.x, 400);
    EXPECT_DOUBLE_EQ(o.ball.y, 110);
    EXPECT_DOUBLE_EQ(o.ball.z, 255);
}

// The ball is put where the step crossed the face, and its time goes back to
// when it crossed: the share of the step it kept, the step taken as even.
TEST(BoxFaces, EachFaceInTheOrderOfTheTable) {
    struct Case {
        Vec3 from, to, expected;
        double share; // of the step, from its start to the crossing
    } cases[] = {
        {{10, 100, 100}, {-10, 120, 100}, {0, 110, 100}, 0.5},
        {{100, 10, 100}, {110, -10, 100}, {105, 0, 100}, 0.5},
        {{100, 390, 100}, {100, 410, 120}, {100, 400, 110}, 0.5},
        {{100, 100, 390}, {120, 100, 410}, {110, 100, 400}, 0.5},
        {{100, 100, 10}, {100, 140, -30}, {100, 110, 0}, 0.25},
        // Two faces in one step: x first; the y test then sees the corrected y.
        {{390, 380, 100}, {410, 410, 100}, {400, 395, 100}, 0.5},
        // When the corrected y is still beyond its face, y is corrected in turn.
        {{399, 390, 100}, {401, 420, 100}, {399 + 2.0 / 3, 400, 100}, 1.0 / 3},
        // Already on the face at the start: it crossed at once.
        {{0, 100, 100}, {-5, 100, 100}, {0, 100, 100}, 0},
    };
    for (const Case& c : cases) {
        const StepResult o = step(spaceMode(), c.from, c.to);
        EXPECT_EQ(o.finished, 1);
        EXPECT_NEAR(o.ball.x, c.expected.x, 1e-12);
        EXPECT_NEAR(o.ball.y, c.expected.y, 1e-12);
        EXPECT_NEAR(o.ball.z, c.expected.z, 1e-12);
        EXPECT_NEAR(o.ball.t, stepEnd - stepLength * (1 - c.share), 1e-15);
    }
    // Inside the box nothing happens, and the time is the step's end.
    const StepResult inside = step(spaceMode(), {100, 100, 100}, {101, 102, 0});
    EXPECT_EQ(inside.finished, 0);
    EXPECT_EQ(inside.ball.z, 0);
    EXPECT_EQ(inside.ball.t, stepEnd);
}

TEST(BoxFaces, TheGoalLineEndsAKick) {
    Parameters pitch;
    const StepResult o = step(pitch, {200, 396, 204}, {200, 404, 206}, {0, 20, 5});
    EXPECT_EQ(o.finished, 1);
    EXPECT_EQ(o.end, FlightEnd::GoalLine);
    EXPECT_DOUBLE_EQ(o.ball.y, 400);
    EXPECT_DOUBLE_EQ(o.ball.z, 205);
    EXPECT_DOUBLE_EQ(o.ball.t, stepEnd - stepLength / 2);
}

// A step across the goal line and a side face ends on the face it met first,
// and is named after that face, whatever the order the faces are tested in.
TEST(BoxFaces, AStepAcrossTwoFacesIsNamedAfterTheOneItEndsOn) {
    struct Case {
        Vec3 from, to;
        FlightEnd end;
        Vec3 at;
    } cases[] = {
        // The goal line at a quarter of the step, the side at two thirds.
        {{396, 398, 204}, {402, 406, 204}, FlightEnd::GoalLine, {397.5, 400, 204}},
        // The side first: the goal line is not reached.
        {{398, 396, 204}, {406, 402, 204}, FlightEnd::BoxFace, {400, 397.5, 204}},
        // The near side later than the goal line.
        {{4, 398, 204}, {-4, 406, 204}, FlightEnd::GoalLine, {2, 400, 204}},
        // The goal line before the top face, then the top face first.
        {{200, 398, 396}, {200, 406, 404}, FlightEnd::GoalLine, {200, 400, 398}},
        {{200, 396, 398}, {200, 404, 406}, FlightEnd::BoxFace, {200, 398, 400}},
    };
    for (const Case& c : cases) {
        const StepResult o = step(Parameters(), c.from, c.to);
        EXPECT_EQ(o.finished, 1);
        EXPECT_EQ(o.end, c.end) << c.from.x << "," << c.from.z;
        EXPECT_NEAR(o.ball.x, c.at.x, 1e-12) << c.from.x;
        EXPECT_NEAR(o.ball.y, c.at.y, 1e-12) << c.from.x;
        EXPECT_NEAR(o.ball.z, c.at.z, 1e-12) << c.from.x;
    }
}

TEST(Ground, BouncesAndRolls) {
    Parameters pitch;
    struct Case {
        double vzIn, vzOut;
    } cases[] = {{-10, 8}, {-1.2, 0}, {-1.25, 1}};
    for (const Case& c : cases) {
        const StepResult o = step(pitch, {100, 100, 202}, {110, 120, 198}, {10, 20, c.vzIn});
        EXPECT_EQ(o.ball.z, 200);
        EXPECT_DOUBLE_EQ(o.ball.x, 105); // half way along the step
        EXPECT_DOUBLE_EQ(o.ball.y, 110);
        EXPECT_DOUBLE_EQ(o.ball.vx, 8.5);
        EXPECT_DOUBLE_EQ(o.ball.vy, 17);
        EXPECT_NEAR(o.ball.vz, c.vzOut, 1e-12) << c.vzIn;
        EXPECT_EQ(o.finished, 0);
    }
}

TEST(Ground, ARollingBallPushedBelowIsPutBackWhereItStarted) {
    Parameters pitch;
    const StepResult o = step(pitch, {100, 100, 200}, {104, 100, 199.99}, {2, 0, -0.01});
    EXPECT_EQ(o.ball.x, 100);
    EXPECT_EQ(o.ball.y, 100);
    EXPECT_EQ(o.ball.z, 200);
    EXPECT_DOUBLE_EQ(o.ball.vx, 1.7); // 15 % of its horizontal speed lost
    EXPECT_EQ(o.ball.vz, 0);
}

TEST(Ground, ABounceThatNearlyStopsEndsTheFlight) {
    Parameters pitch;
    EXPECT_EQ(step(pitch, {100, 100, 200}, {100, 100, 199}, {0.05, 0, -0.5}).end,
              FlightEnd::AtRest);
    EXPECT_EQ(step(pitch, {100, 100, 200}, {100, 100, 199}, {0.2, 0, -0.5}).finished, 0);
}

TEST(Ground, ABallStartedBelowTheGroundIsLiftedWithoutJumping) {
    Parameters pitch; // a hand-made settings file can start a kick at z0 = 100
    const StepResult o = step(pitch, {100, 100, 100}, {101, 100, 100}, {1, 0, 0});
    EXPECT_EQ(o.ball.z, 200);
    EXPECT_EQ(o.ball.x, 100);
}

TEST(Wall, StopsABallCrossingBelowItsTop) {
    // Start at the pitch centre: the wall of 3 stands 36 units ahead, from x -3.6 to 3.6.
    Parameters pitch;
    pitch.sorfal = true;
    struct Case {
        double zEnd;
        double xEnd;
        int finished;
    } cases[] = {
        {208.0, 200, 1}, // at the heads' height
        {208.1, 200, 0}, // just over
        {205, 203.5, 1}, // near an end
        {205, 203.7, 0}, // beside the wall
    };
    for (const Case& c : cases) {
        const StepResult o =
            step(pitch, {c.xEnd, 430 - 200, 204}, {c.xEnd, 240, c.zEnd}, {0, 20, 1});
        EXPECT_EQ(o.finished, c.finished) << c.zEnd << " " << c.xEnd;
        EXPECT_EQ(o.end, c.finished ? FlightEnd::Wall : FlightEnd::None);
        EXPECT_EQ(o.ball.z, c.zEnd) << "the wall leaves the ball where the step put it";
    }
}

TEST(Wall, NeverStopsAStraightUpKickOrAWallThatCannotStand) {
    Parameters pitch;
    pitch.sorfal = true;
    EXPECT_EQ(step(pitch, {200, 236, 200}, {200, 236, 204}, {0, 0, 10}).finished, 0);

    // Start 20 units from the goal centre: no wall stands, none stops the ball.
    pitch.y0 = 380;
    EXPECT_EQ(step(pitch, {200, 199, 204}, {200, 201, 204}).finished, 0);
    EXPECT_EQ(step(pitch, {200, 381, 204}, {200, 383, 204}).finished, 0);

    // Unchecked, the wall stops nothing.
    Parameters noWall;
    EXPECT_EQ(step(noWall, {200, 230, 204}, {200, 240, 204}).finished, 0);
}

TEST(Target, HitCloserThanOneBoxUnit) {
    Parameters p = spaceMode();
    p.celpont = true;
    p.x0cel = p.y0cel = p.z0cel = 300;
    const StepResult hit = step(p, {290, 300, 300}, {299.1, 300, 300});
    EXPECT_EQ(hit.finished, 1);
    EXPECT_EQ(hit.end, FlightEnd::Target);
    EXPECT_EQ(readoutTexts(hit.out, ',').d, "Talált!");
    const StepResult miss = step(p, {290, 300, 300}, {299, 300, 300});
    EXPECT_EQ(miss.finished, 0);
    EXPECT_DOUBLE_EQ(miss.ball.d, 1);
}

TEST(Distance, ToTheGoalLineCentreOnThePitch) {
    Parameters pitch;
    const StepResult o = step(pitch, {200, 190, 200}, {200, 200, 200});
    EXPECT_DOUBLE_EQ(o.ball.d, 200);
}

} // namespace
} // namespace sim
