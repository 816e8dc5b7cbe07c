#pragma once

#include "sim/ballstate.h"
#include "sim/parameters.h"
#include "sim/readouts.h"
#include "sim/trackstore.h"

namespace sim {

// The ball at its launch: position, velocity and spin of `p`, time 0.
void loadLaunchValues(const Parameters& p, BallState& ball);

// "Beállítások": the ball at its launch point as point 1 of the current slot,
// with the launch velocity and spin and their magnitudes; a and b are 0 and the
// readouts show the launch distance.
void loadForDisplay(const Parameters& p, BallState& ball, TrackStore& tracks, Readouts& out);

// "Indít": clears the current slot (count 0) and loads the launch values;
// v, w, a, b and d stay as they are, the first step recomputes them.
void beallitasok(const Parameters& p, BallState& ball, TrackStore& tracks);

} // namespace sim
