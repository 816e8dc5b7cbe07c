#include "aim/fineflight.h"

#include "sim/ballstate.h"
#include "sim/forces.h"
#include "sim/launch.h"
#include "sim/readouts.h"
#include "sim/rk4.h"
#include "sim/world.h"

namespace aim {

FlightSummary flyFine(const sim::Parameters& settings) {
    sim::Parameters p = settings;
    p.idolepes = fineStepMs;
    const int pointLimit = (sim::maxPoints - 1) * settings.idolepes / fineStepMs + 1;

    sim::BallState ball;
    sim::loadLaunchValues(p, ball);
    const sim::ForceCoefficients f = sim::forceCoefficients(p);
    sim::Readouts readouts;
    SummaryBuilder summary(p);
    int finished = 0;
    sim::FlightEnd pending = sim::FlightEnd::None;
    sim::FlightOutcome outcome;
    for (int k = 1;; ++k) {
        // The same order as a tick: the point, then the end the step before said.
        const sim::Vec3 at{ball.x, ball.y, ball.z};
        summary.add(k, at, ball.t);
        if (finished == 1) {
            outcome.end = pending;
            break;
        }
        if (k == pointLimit) {
            outcome.pointLimit = true;
            break;
        }
        const sim::StepResult step = sim::RK4(p, f, at, ball, readouts, finished);
        if (step.end != sim::FlightEnd::None) pending = step.end;
    }
    return summary.finish(outcome);
}

} // namespace aim
