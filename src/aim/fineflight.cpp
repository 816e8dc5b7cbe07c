#include "aim/fineflight.h"

#include "sim/ballstate.h"
#include "sim/forces.h"
#include "sim/launch.h"
#include "sim/readouts.h"
#include "sim/rk4.h"
#include "sim/world.h"

namespace aim {

namespace {

// The fine flight's scene and how many points it may record: as long a time
// as a full slot at the settings' step.
sim::Parameters atFineStep(sim::Parameters p) {
    p.idolepes = fineStepMs;
    return p;
}
int finePointLimit(const sim::Parameters& settings) {
    return (sim::maxPoints - 1) * settings.idolepes / fineStepMs + 1;
}

} // namespace

FlightSummary flyFine(const sim::Parameters& settings) {
    const sim::Parameters p = atFineStep(settings);
    const int pointLimit = finePointLimit(settings);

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

void flySummaries(const sim::Parameters& settings, std::span<const sim::BatchLaunch> launches,
                  bool fine, std::vector<FlightSummary>& summaries) {
    const sim::Parameters p = fine ? atFineStep(settings) : settings;
    std::vector<SummaryBuilder> builders(launches.size(), SummaryBuilder(p));
    std::vector<sim::BatchEnding> endings(launches.size());
    sim::BatchWatch watch;
    watch.points = [&builders](std::size_t i, int k, const sim::Vec3& at, double t) {
        builders[i].add(k, at, t);
    };
    watch.pointLimit = fine ? finePointLimit(settings) : sim::maxPoints;
    sim::flyBatch(p, launches, endings, watch);
    summaries.resize(launches.size());
    for (std::size_t i = 0; i < launches.size(); ++i)
        summaries[i] = builders[i].finish(endings[i].outcome);
}

} // namespace aim
