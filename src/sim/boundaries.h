#pragma once

#include "sim/ballstate.h"
#include "sim/parameters.h"
#include "sim/readouts.h"
#include "sim/rk4.h"
#include "sim/vec3.h"
#include "sim/wall.h"

namespace sim {

// What the ball met during a step, checked in this order on the values that the
// earlier checks left:
//  1. the defensive wall: a step that crosses the wall's line between its ends
//     and ends at most 208 high (the players' heads) ends the flight there;
//  2. the distance readout d (goal-line centre on the pitch, else the target),
//     and a target hit closer than 1 box unit ("Talált!");
//  3. the box faces: a crossed face ends the flight, the ball is put on the face
//     and its other two coordinates are moved back along the line from `start`,
//     and its time back to when it crossed (the step, `h` long, taken as even);
//  4. the ground on the pitch: the ball is put back where the step met it and
//     bounces, keeping 85 % of its horizontal and 80 % of its vertical speed;
//     below 1 m/s vertically it rolls, below 0.1 m/s it has stopped.
// `start` is where the step began (the last recorded point).
// Returns the first of these that ended the flight, FlightEnd::None if none did.
FlightEnd applyBoundaries(const Parameters& p, Vec3 start, double h, BallState& ball, Readouts& out,
                          int& finished);
// The same with the wall's geometry worked out beforehand (it depends only on
// the launch point and the wall's bars, so a flight needs it once).
FlightEnd applyBoundaries(const Parameters& p, const WallGeometry& wall, Vec3 start, double h,
                          BallState& ball, Readouts& out, int& finished);

} // namespace sim
