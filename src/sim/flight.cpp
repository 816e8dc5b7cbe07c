#include "sim/flight.h"

#include "sim/ballstate.h"
#include "sim/launch.h"
#include "sim/readouts.h"
#include "sim/run.h"

namespace sim {

ContinuousLaunch continuousLaunch(const Parameters& p) {
    return {launchVelocity(p), launchSpin(p), double(p.kozegsuruseg), double(p.kmagnus)};
}

FlightOutcome flyWholeFlight(const Parameters& p, Slot& track) {
    return flyWholeFlight(p, continuousLaunch(p), track);
}

BallState launchedBall(const Parameters& p, const ContinuousLaunch& launch) {
    BallState ball;
    loadLaunchValues(p, ball);
    ball.vx = launch.velocity.x;
    ball.vy = launch.velocity.y;
    ball.vz = launch.velocity.z;
    ball.wx = launch.spin.x;
    ball.wy = launch.spin.y;
    ball.wz = launch.spin.z;
    return ball;
}

FlightOutcome flyWholeFlight(const Parameters& p, const ContinuousLaunch& launch, Slot& track) {
    BallState ball = launchedBall(p, launch);
    const ForceCoefficients f = forceCoefficients(p, launch.kozegsuruseg, launch.kmagnus,
                                                  launch.dragScale, launch.liftScale);

    Readouts readouts;
    FlightTicks ticks;
    FlightOutcome outcome;
    track.stepcount = 0;
    for (;;) {
        // A tick: record the point, then end if the previous step said so.
        const TickEvents events = ticks.begin(track, ball);
        outcome.points = events.stepcount;
        if (events.flightEnded) {
            outcome.end = ticks.pendingEnd;
            return outcome;
        }
        if (events.atPointLimit) {
            outcome.pointLimit = true;
            return outcome;
        }
        ticks.step(p, f, track, ball, readouts);
    }
}

Parameters withoutSpin(Parameters p) {
    p.w0x = p.w0y = p.w0z = 100;
    return p;
}

Parameters withoutMedium(Parameters p) {
    p.kozegsuruseg = 0;
    p.air = AirModel::Textbook; // no medium: the textbook sphere in it has nothing to meet
    return p;
}

Parameters withRealBall(Parameters p) {
    p.air = AirModel::Real;
    return p;
}

} // namespace sim
