#pragma once

#include "sim/ballstate.h"
#include "sim/parameters.h"
#include "sim/readouts.h"
#include "sim/vec3.h"

namespace sim {

// One integration step of the classic fourth-order Runge-Kutta scheme over
// position, velocity and spin, followed in the same call by what the ball met
// during the step: the wall, the target, the box faces and the ground.
//
// `start` is the last recorded point of the current slot (where the step begins).
// May set `finished` to 1; refreshes `out` once. Returns the step's length h in
// seconds (shorter than the set step when the ball accelerates strongly).
// Allocates nothing.
double RK4(const Parameters& p, Vec3 start, BallState& ball, Readouts& out, int& finished);

} // namespace sim
