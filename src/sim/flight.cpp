#include "sim/flight.h"

#include "sim/ballstate.h"
#include "sim/launch.h"
#include "sim/readouts.h"
#include "sim/run.h"

namespace sim {

FlightOutcome flyWholeFlight(const Parameters& p, Slot& track) {
    BallState ball;
    loadLaunchValues(p, ball);

    Readouts readouts;
    int finished = 0;
    FlightEnd pending = FlightEnd::None;
    FlightOutcome outcome;
    for (int k = 1;; ++k) {
        // A tick: record the point, then end if the previous step said so.
        recordPoint(track, k, ball);
        track.stepcount = k;
        outcome.points = k;
        if (finished == 1) {
            outcome.end = pending;
            return outcome;
        }
        if (k == maxPoints) {
            outcome.pointLimit = true;
            return outcome;
        }
        const StepResult step =
            RK4(p, {track.trackx[k], track.tracky[k], track.trackz[k]}, ball, readouts, finished);
        if (step.end != FlightEnd::None) pending = step.end;
    }
}

Parameters withoutSpin(Parameters p) {
    p.w0x = p.w0y = p.w0z = 100;
    return p;
}

Parameters withoutMedium(Parameters p) {
    p.kozegsuruseg = 0;
    return p;
}

} // namespace sim
