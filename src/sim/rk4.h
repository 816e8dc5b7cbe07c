#pragma once

#include "sim/ballstate.h"
#include "sim/forces.h"
#include "sim/parameters.h"
#include "sim/readouts.h"
#include "sim/vec3.h"

namespace sim {

// Why a step ended the flight.
enum class FlightEnd {
    None,   // it flies on
    AtRest, // slower than 0.1 m/s with under 0.1 m/s2, or a bounce that nearly stopped it
    AccelerationLimit, // above 1000 m/s2
    Wall,              // across the wall's line below its top
    Target,            // closer than 1 box unit to the target
    GoalLine,          // across the goal line (the face y = 400 on the pitch)
    BoxFace,           // out through another face of the box
};

// What one step did: its length and, when it ended the flight, the first reason.
struct StepResult {
    double h = 0;
    FlightEnd end = FlightEnd::None;
};

// One integration step of the classic fourth-order Runge-Kutta scheme over
// position, velocity and spin, followed in the same call by what the ball met
// during the step: the wall, the target, the box faces and the ground.
//
// `start` is the last recorded point of the current slot (where the step begins).
// May set `finished` to 1; refreshes `out` once. Returns the step's length h in
// seconds (shorter than the set step when the ball accelerates strongly) and why
// it ended the flight, if it did. Allocates nothing.
StepResult RK4(const Parameters& p, Vec3 start, BallState& ball, Readouts& out, int& finished);
// The same step with the force coefficients given (a medium density or Magnus
// factor between the bars' positions); everything else comes from `p`.
StepResult RK4(const Parameters& p, const ForceCoefficients& f, Vec3 start, BallState& ball,
               Readouts& out, int& finished);

} // namespace sim
