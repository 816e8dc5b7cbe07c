#pragma once

#include "sim/ballstate.h"
#include "sim/forces.h"
#include "sim/parameters.h"
#include "sim/readouts.h"
#include "sim/rk4.h"
#include "sim/trackstore.h"

namespace sim {

// What the first half of a tick found, for the window to act on.
struct TickEvents {
    int stepcount = 0; // the slot's count after this tick; "Iterációszám=" shows stepcount - 1
    bool atPointLimit = false; // the slot is now full: stop, and refuse to continue
    bool flightEnded = false;  // the previous step ended the flight: stop and bring the menus back
    bool ticked = true;        // false: nothing flies, so nothing was recorded
};

// One flight's ticks: the one loop that the window's timer, the runner and
// every whole flight run. A tick has two halves, with the window's frame
// drawn between them: `begin` counts the point, records the ball (position,
// time, velocity, spin) as that point and takes up the end that the previous
// step found; `step` flies one step on from the point just recorded.
struct FlightTicks {
    int finished = 0; // the last step ended the flight (RK4's flag), not yet taken up
    FlightEnd pendingEnd = FlightEnd::None; // why the last step that ended it did

    // Never records beyond the 2501st point: a full slot is reported, not
    // written. Takes up `finished` (clearing it).
    TickEvents begin(Slot& slot, const BallState& ball);
    void step(const Parameters& p, const ForceCoefficients& f, const Slot& slot, BallState& ball,
              Readouts& readouts);
    void step(const Parameters& p, const Slot& slot, BallState& ball, Readouts& readouts) {
        step(p, forceCoefficients(p), slot, ball, readouts);
    }
};

// Records the ball as point `stepcount` of the current slot.
void recordPoint(TrackStore& tracks, const BallState& ball);
// Records the ball as point k (1..2501) of `slot`.
void recordPoint(Slot& slot, int k, const BallState& ball);

} // namespace sim
