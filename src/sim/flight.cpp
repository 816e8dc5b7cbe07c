#include "sim/flight.h"

#include "sim/ballstate.h"
#include "sim/readouts.h"

namespace sim {

namespace {

void record(Slot& track, int k, const BallState& ball) {
    track.trackx[k] = ball.x;
    track.tracky[k] = ball.y;
    track.trackz[k] = ball.z;
    track.time[k] = ball.t;
    track.velx[k] = ball.vx;
    track.vely[k] = ball.vy;
    track.velz[k] = ball.vz;
    track.spinx[k] = ball.wx;
    track.spiny[k] = ball.wy;
    track.spinz[k] = ball.wz;
}

} // namespace

FlightOutcome flyWholeFlight(const Parameters& p, Slot& track) {
    BallState ball;
    const Vec3 launch = launchPosition(p), v = launchVelocity(p), w = launchSpin(p);
    ball.x = launch.x;
    ball.y = launch.y;
    ball.z = launch.z;
    ball.vx = v.x;
    ball.vy = v.y;
    ball.vz = v.z;
    ball.wx = w.x;
    ball.wy = w.y;
    ball.wz = w.z;
    ball.t = 0;

    Readouts readouts;
    int finished = 0;
    FlightEnd pending = FlightEnd::None;
    FlightOutcome outcome;
    for (int k = 1;; ++k) {
        // A tick: record the point, then end if the previous step said so.
        record(track, k, ball);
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
