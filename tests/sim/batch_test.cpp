#include "sim/batch.h"

#include "sim/flight.h"
#include "sim/trackstore.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <vector>

namespace {

using sim::BatchEnding;
using sim::BatchLaunch;
using sim::FlightEnd;
using sim::Parameters;

// A batch flies one scene; its flights differ in launch point and launch.
struct Case {
    Parameters scene;
    std::vector<BatchLaunch> launches;
};

int uniform(std::mt19937_64& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}
double uniformReal(std::mt19937_64& random, double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
}

// Random settings over the bars' whole ranges, leaning towards what ends a
// flight in different ways: walls and low kicks on the pitch, targets on the
// flight's way and strong spin in the box.
Case randomCase(std::mt19937_64& random, bool pitch, int flights) {
    Case c;
    Parameters& p = c.scene;
    p.scene = pitch ? sim::Scene::Pitch : sim::Scene::Space;
    p.leptek = pitch ? 100 : uniform(random, 1, 400);
    p.idolepes = uniform(random, 1, 25);
    p.kozegsuruseg = uniform(random, 0, 3) == 0 ? uniform(random, 0, 1000) : 129;
    p.labdasuruseg = uniform(random, 0, 3) == 0 ? uniform(random, 1, 1000) : 75;
    p.sugar = uniform(random, 0, 3) == 0 ? uniform(random, 1, 100) : 11;
    p.kmagnus = uniform(random, 0, 10);
    const bool windy = uniform(random, 0, 1) == 0;
    p.vszelx = windy ? uniform(random, 0, 100) : 50;
    p.vszely = windy ? uniform(random, 0, 100) : 50;
    p.vszelz = windy ? uniform(random, 0, 100) : 50;
    p.sorfal = pitch && uniform(random, 0, 2) > 0;
    p.sorfalszam = uniform(random, 1, 10);
    p.sorfaleltolas = uniform(random, 0, 20);
    p.celpont = !pitch && uniform(random, 0, 1) == 0;
    if (!pitch && uniform(random, 0, 7) == 0) {
        // A ball as dense as the medium, launched slowly: it comes to rest.
        p.labdasuruseg = uniform(random, 1, 10);
        p.kozegsuruseg = 100 * p.labdasuruseg;
    }
    p.x0cel = uniform(random, 0, 400);
    p.y0cel = uniform(random, 0, 400);
    p.z0cel = uniform(random, 0, 400);

    for (int i = 0; i < flights; ++i) {
        Parameters own = p;
        own.x0 = pitch ? uniform(random, 40, 360) : uniform(random, 0, 400);
        own.y0 = pitch ? uniform(random, 150, 400) : uniform(random, 0, 400);
        own.z0 = pitch ? (uniform(random, 0, 3) == 0 ? uniform(random, 200, 260) : 200)
                       : uniform(random, 0, 400);
        const int speed = !pitch && p.kozegsuruseg == 100 * p.labdasuruseg ? 1 : 50;
        own.vx0 = uniform(random, 50 - speed, 50 + speed);
        own.vy0 = uniform(random, 50 - speed, 50 + speed);
        own.vz0 = pitch ? uniform(random, 50, 100) : uniform(random, 50 - speed, 50 + speed);
        const int spin = uniform(random, 0, 2) == 0 ? 100 : 30;
        own.w0x = uniform(random, 100 - spin, 100 + spin);
        own.w0y = uniform(random, 100 - spin, 100 + spin);
        own.w0z = uniform(random, 100 - spin, 100 + spin);
        BatchLaunch launch = sim::batchLaunch(own);
        if (uniform(random, 0, 2) == 0) {
            // Between the bars' positions, as a map or a fit launches.
            launch.launch.velocity.x += uniformReal(random, -0.5, 0.5);
            launch.launch.spin.z += uniformReal(random, -0.5, 0.5);
            launch.launch.kozegsuruseg += uniformReal(random, 0, 1);
            launch.launch.kmagnus += uniformReal(random, 0, 1);
        }
        c.launches.push_back(launch);
    }
    return c;
}

// Some targets on a flight's way, so that flights hit them.
void putTargetOnTheWay(Case& c, std::mt19937_64& random) {
    if (c.scene.scene == sim::Scene::Pitch || !c.scene.celpont) return;
    auto slot = std::make_unique<sim::Slot>();
    const sim::FlightOutcome flown = sim::flyWholeFlight(c.scene, c.launches[0].launch, *slot);
    (void)flown;
    Parameters own = c.scene;
    own.x0 = c.launches[0].x0;
    own.y0 = c.launches[0].y0;
    own.z0 = c.launches[0].z0;
    sim::flyWholeFlight(own, c.launches[0].launch, *slot);
    const int k = uniform(random, 1, slot->stepcount);
    c.scene.x0cel = int(std::lround(slot->trackx[k]));
    c.scene.y0cel = int(std::lround(slot->tracky[k]));
    c.scene.z0cel = int(std::lround(slot->trackz[k]));
}

std::uint64_t bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

// Every point of every flight, bit for bit, and each flight's ending, against
// the one-flight path. Adds the ends met to `ends`.
// `batched` holds a slot per flight.
void expectSameAsOneByOne(const Case& c, std::size_t caseNumber, std::set<FlightEnd>& ends,
                          std::vector<std::unique_ptr<sim::Slot>>& batched) {
    const std::size_t n = c.launches.size();
    std::vector<BatchEnding> endings(n);
    sim::flyBatch(c.scene, c.launches, endings, [&](std::size_t i) { return batched[i].get(); });

    auto single = std::make_unique<sim::Slot>();
    for (std::size_t i = 0; i < n; ++i) {
        SCOPED_TRACE("case " + std::to_string(caseNumber) + ", flight " + std::to_string(i));
        Parameters own = c.scene;
        own.x0 = c.launches[i].x0;
        own.y0 = c.launches[i].y0;
        own.z0 = c.launches[i].z0;
        const sim::FlightOutcome expected = sim::flyWholeFlight(own, c.launches[i].launch, *single);
        const sim::FlightOutcome& got = endings[i].outcome;
        ends.insert(expected.pointLimit ? FlightEnd::None : expected.end);
        ASSERT_EQ(got.points, expected.points);
        ASSERT_EQ(got.end, expected.end);
        ASSERT_EQ(got.pointLimit, expected.pointLimit);
        const sim::Slot& b = *batched[i];
        ASSERT_EQ(b.stepcount, single->stepcount);
        for (int k = 1; k <= expected.points; ++k) {
            const double want[] = {single->trackx[k], single->tracky[k], single->trackz[k],
                                   single->time[k],   single->velx[k],   single->vely[k],
                                   single->velz[k],   single->spinx[k],  single->spiny[k],
                                   single->spinz[k]};
            const double have[] = {b.trackx[k], b.tracky[k], b.trackz[k], b.time[k],  b.velx[k],
                                   b.vely[k],   b.velz[k],   b.spinx[k],  b.spiny[k], b.spinz[k]};
            for (std::size_t q = 0; q < std::size(want); ++q)
                ASSERT_EQ(bits(have[q]), bits(want[q]))
                    << "point " << k << ", quantity " << q << ": " << have[q] << " vs " << want[q];
        }
        const int last = expected.points;
        EXPECT_EQ(bits(endings[i].last.x), bits(single->trackx[last]));
        EXPECT_EQ(bits(endings[i].last.y), bits(single->tracky[last]));
        EXPECT_EQ(bits(endings[i].last.z), bits(single->trackz[last]));
        EXPECT_EQ(bits(endings[i].time), bits(single->time[last]));
    }
}

// 2,400 random flights on each scene, in batches of 40 settings' worth: far
// more flights than lanes, so lanes are refilled as flights end.
TEST(BatchedFlights, GiveEveryPointOfTheOneFlightPathOnBothScenes) {
    std::mt19937_64 random(20261215);
    std::set<FlightEnd> pitchEnds, spaceEnds;
    std::vector<std::unique_ptr<sim::Slot>> slots(40);
    for (auto& slot : slots)
        slot = std::make_unique<sim::Slot>();
    for (int caseNumber = 0; caseNumber < 120; ++caseNumber) {
        const bool pitch = caseNumber % 2 == 0;
        Case c = randomCase(random, pitch, 40);
        putTargetOnTheWay(c, random);
        expectSameAsOneByOne(c, std::size_t(caseNumber), pitch ? pitchEnds : spaceEnds, slots);
        if (HasFatalFailure()) return;
    }
    // The random settings reached every way a flight ends (None: the point limit).
    EXPECT_EQ(pitchEnds,
              (std::set<FlightEnd>{FlightEnd::None, FlightEnd::AtRest, FlightEnd::AccelerationLimit,
                                   FlightEnd::Wall, FlightEnd::GoalLine, FlightEnd::BoxFace}));
    EXPECT_EQ(spaceEnds,
              (std::set<FlightEnd>{FlightEnd::None, FlightEnd::AtRest, FlightEnd::AccelerationLimit,
                                   FlightEnd::Target, FlightEnd::BoxFace}));
}

// Fewer flights than lanes, none at all, and the worker threads: the same endings.
TEST(BatchedFlights, GiveTheSameEndingsOnAnyNumberOfThreadsAndForSmallBatches) {
    std::mt19937_64 random(7);
    const Case c = randomCase(random, true, 600);
    std::vector<BatchEnding> alone(c.launches.size()), shared(c.launches.size());
    sim::flyBatch(c.scene, c.launches, alone);
    ASSERT_TRUE(sim::flyBatchOnWorkers(c.scene, c.launches, shared, 3));
    for (std::size_t i = 0; i < alone.size(); ++i) {
        EXPECT_EQ(shared[i].outcome.points, alone[i].outcome.points) << i;
        EXPECT_EQ(shared[i].outcome.end, alone[i].outcome.end) << i;
        EXPECT_EQ(bits(shared[i].last.y), bits(alone[i].last.y)) << i;
    }

    std::vector<BatchEnding> few(3);
    sim::flyBatch(c.scene, std::span(c.launches).first(3), few);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(bits(few[i].time), bits(alone[i].time)) << i;

    std::vector<BatchEnding> none;
    sim::flyBatch(c.scene, {}, none);
}

TEST(BatchedFlights, StopHandingOutFlightsWhenCancelled) {
    std::mt19937_64 random(11);
    const Case c = randomCase(random, true, 2000);
    std::vector<BatchEnding> endings(c.launches.size());
    std::size_t flown = 0;
    const bool complete = sim::flyBatchOnWorkers(
        c.scene, c.launches, endings, 1, [&flown] { return flown > 0; },
        [&flown](std::size_t count) { flown += count; });
    EXPECT_FALSE(complete);
    EXPECT_GT(flown, 0u);
    EXPECT_LT(flown, c.launches.size());
    EXPECT_EQ(endings.back().outcome.points, 0); // never flown
}

} // namespace
