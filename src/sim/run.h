#pragma once

#include "sim/ballstate.h"
#include "sim/trackstore.h"

namespace sim {

// What the first half of a tick found, for the window to act on.
struct TickEvents {
    int stepcount = 0; // the slot's count after this tick; "Iterációszám=" shows stepcount - 1
    bool atPointLimit = false; // the slot is now full: stop, and refuse to continue
    bool flightEnded = false;  // the previous step ended the flight: stop and bring the menus back
    bool ticked = true;        // false: nothing flies, so nothing was recorded
};

// The simulation's share of a tick, before the frame is drawn: counts the
// point, records the ball (position, time, velocity, spin) as that point, and
// takes up a `finished` left by the previous step (clearing it).
// Never records beyond the 2501st point: a full slot is reported, not written.
TickEvents beginTick(TrackStore& tracks, const BallState& ball, int& finished);

// Records the ball as point `stepcount` of the current slot.
void recordPoint(TrackStore& tracks, const BallState& ball);
// Records the ball as point k (1..2501) of `slot`.
void recordPoint(Slot& slot, int k, const BallState& ball);

} // namespace sim
