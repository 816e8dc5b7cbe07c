#include "sim/run.h"

namespace sim {

void recordPoint(Slot& slot, int k, const BallState& ball) {
    slot.trackx[k] = ball.x;
    slot.tracky[k] = ball.y;
    slot.trackz[k] = ball.z;
    slot.time[k] = ball.t;
    slot.velx[k] = ball.vx;
    slot.vely[k] = ball.vy;
    slot.velz[k] = ball.vz;
    slot.spinx[k] = ball.wx;
    slot.spiny[k] = ball.wy;
    slot.spinz[k] = ball.wz;
}

void recordPoint(TrackStore& tracks, const BallState& ball) {
    Slot& slot = tracks.current();
    const int k = slot.stepcount;
    if (k < 1 || k > maxPoints) return;
    recordPoint(slot, k, ball);
}

TickEvents FlightTicks::begin(Slot& slot, const BallState& ball) {
    TickEvents events;
    if (slot.stepcount >= maxPoints) {
        // A full slot takes no further point, whoever asks.
        events.stepcount = slot.stepcount;
        events.atPointLimit = true;
        return events;
    }
    slot.stepcount += 1;
    events.stepcount = slot.stepcount;
    events.atPointLimit = slot.stepcount == maxPoints;
    recordPoint(slot, slot.stepcount, ball);
    if (finished == 1) {
        finished = 0;
        events.flightEnded = true;
    }
    return events;
}

void FlightTicks::step(const Parameters& p, const ForceCoefficients& f, const Slot& slot,
                       BallState& ball, Readouts& readouts) {
    const int last = slot.stepcount < 1           ? 1
                     : slot.stepcount > maxPoints ? maxPoints
                                                  : slot.stepcount;
    const StepResult result = RK4(p, f, {slot.trackx[last], slot.tracky[last], slot.trackz[last]},
                                  ball, readouts, finished);
    if (result.end != FlightEnd::None) pendingEnd = result.end;
}

} // namespace sim
