#pragma once

#include "sim/ballstate.h"
#include "sim/parameters.h"
#include "sim/rk4.h"
#include "sim/trackstore.h"

namespace sim {

// How a whole flight ended.
struct FlightOutcome {
    int points = 0;                  // recorded points, 1..2501
    FlightEnd end = FlightEnd::None; // why the last step ended it; None at the point limit
    bool pointLimit = false;         // it stopped because the slot was full
};

// Flies the launch of `p` from "Indít" to its end exactly as the window's ticks
// do: the same steps from the last recorded point, the same boundaries, the
// same end (the point after the ending step is the last one recorded, and a
// full slot stops at point 2501). Writes position, time, velocity and spin of
// every point into `track` (points 1..outcome.points; stepcount and the rest
// of the arrays are overwritten, screen coordinates left alone).
// Allocates nothing, touches nothing else: safe to call from any thread.
FlightOutcome flyWholeFlight(const Parameters& p, Slot& track);

// Launch values and air coefficients that need not sit on a bar's position, as
// a fit finds them. The rest of the settings (start point, wind, ball, step,
// scene) still come from the bars.
struct ContinuousLaunch {
    Vec3 velocity;           // m/s
    Vec3 spin;               // 1/s
    double kozegsuruseg = 0; // medium density in the bar's unit (kg/m3 x 100)
    double kmagnus = 0;      // Magnus factor
    // The real ball's curves scaled (Parameters::air real): 1 is the curves.
    double dragScale = 1;
    double liftScale = 1;
};

// The bars' own values, exactly: flying them gives the bars' flight bit for bit.
ContinuousLaunch continuousLaunch(const Parameters& p);

// The ball on the launch point of `p`, with the velocity and spin of `launch`.
BallState launchedBall(const Parameters& p, const ContinuousLaunch& launch);

// The whole flight of `p` with the launch velocity, spin, medium density and
// Magnus factor of `launch` instead of the bars'.
FlightOutcome flyWholeFlight(const Parameters& p, const ContinuousLaunch& launch, Slot& track);

// The same launch with no spin (for the comparison flight "without spin").
Parameters withoutSpin(Parameters p);
// The same launch in a vacuum: no medium, so no drag, no Magnus force and no buoyancy.
Parameters withoutMedium(Parameters p);
// The same launch with the real ball of the chosen kind in the chosen weather
// (for the comparison flight "with a real ball").
Parameters withRealBall(Parameters p);

} // namespace sim
