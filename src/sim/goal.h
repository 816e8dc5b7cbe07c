#pragma once

#include "sim/vec3.h"

// The front goal, the one the free kick aims at: one definition for the flight's
// outcome, the aim search and the drawing. Box units; the pitch is drawn at 4
// box units per metre, so the posts stand 3.75 m either side of the centre and
// the crossbar is 3 m high.

namespace sim {

inline constexpr double goalCentreX = 200;   // box x of the goal's centre
inline constexpr double goalLineY = 400;     // box y of the front goal line
inline constexpr double goalHalfWidth = 15;  // from the centre to a post
inline constexpr double goalHeight = 12;     // from the ground to the crossbar

// The mouth in metres of a box of `unitsPerMetre`: a post's distance from the
// centre and the crossbar's height (3.75 m and 3 m at 4 units a metre). Every
// text that tells the mouth's size takes it from here.
struct MouthSize {
    double halfWidth = 0;
    double height = 0;
};
inline MouthSize mouthSize(double unitsPerMetre) {
    return {goalHalfWidth / unitsPerMetre, goalHeight / unitsPerMetre};
}

enum class GoalCrossing { Goal, Wide, Over };

// Where the ball crossed the goal line, `at` being its centre there. The mouth
// is open at its frame: a centre exactly on a post's line is wide, one exactly
// at the crossbar's height is over, a hair inside either is a goal. Wide wins
// over over; a crossing that is not a number is never a goal.
GoalCrossing judgeGoalCrossing(Vec3 at);

} // namespace sim
