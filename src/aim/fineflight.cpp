#include "aim/fineflight.h"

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

void flySummaries(const sim::Parameters& settings, std::span<const sim::BatchLaunch> launches,
                  bool fine, std::vector<FlightSummary>& summaries, Reach reach) {
    const sim::Parameters p = fine ? atFineStep(settings) : settings;
    std::vector<SummaryBuilder> builders(launches.size(), SummaryBuilder(p));
    std::vector<sim::BatchEnding> endings(launches.size());
    const bool untilTouch = reach == Reach::FirstTouch && sim::pitchMode(p);
    sim::BatchWatch watch;
    watch.points = [&builders, untilTouch](std::size_t i, int k, const sim::Vec3& at, double t) {
        builders[i].add(k, at, t);
        return !untilTouch || builders[i].bounces() == 0;
    };
    watch.pointLimit = fine ? finePointLimit(settings) : sim::maxPoints;
    sim::flyBatch(p, launches, endings, watch);
    summaries.resize(launches.size());
    for (std::size_t i = 0; i < launches.size(); ++i) {
        summaries[i] = builders[i].finish(endings[i].outcome);
        summaries[i].cut = endings[i].watchEnded;
    }
}

FlightSummary flyFine(const sim::Parameters& p) {
    const sim::BatchLaunch launch = sim::batchLaunch(p);
    std::vector<FlightSummary> summary;
    flySummaries(p, std::span(&launch, 1), true, summary);
    return summary.front();
}

} // namespace aim
