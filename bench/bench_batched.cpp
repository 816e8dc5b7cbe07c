// Many flights of one scene: the batched engine beside the one-flight path, on
// the same launches in the same run. Foci 1 at 1 ms steps, its launch spread
// over the velocity along the pitch (Vox) and the spin about the vertical (ωz).
#include "alloc_counter.h"
#include "map/outcomemap.h"
#include "session/examples.h"
#include "session/settings.h"
#include "sim/batch.h"
#include "sim/flight.h"
#include "sim/trackstore.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {

sim::Parameters fociOne(int stepMs) {
    session::Settings settings;
    settings.applyRecord(session::exampleNamed("Foci 1")->values);
    sim::Parameters p = settings.parameters();
    p.idolepes = stepMs;
    return p;
}

// side × side launches around the example's own.
std::vector<sim::BatchLaunch> spread(const sim::Parameters& p, int side) {
    std::vector<sim::BatchLaunch> launches;
    const sim::BatchLaunch own = sim::batchLaunch(p);
    for (int i = 0; i < side; ++i)
        for (int j = 0; j < side; ++j) {
            sim::BatchLaunch l = own;
            l.launch.velocity.y += -5 + 10.0 * i / (side - 1);
            l.launch.spin.z += -20 + 40.0 * j / (side - 1);
            launches.push_back(l);
        }
    return launches;
}

constexpr int side = 16; // 256 flights

void BM_FociOne_OneFlightAtATime(benchmark::State& state) {
    const sim::Parameters p = fociOne(int(state.range(0)));
    const std::vector<sim::BatchLaunch> launches = spread(p, side);
    auto slot = std::make_unique<sim::Slot>();
    long points = 0;
    for (auto _ : state) {
        for (const sim::BatchLaunch& l : launches)
            points += sim::flyWholeFlight(p, l.launch, *slot).points;
        benchmark::DoNotOptimize(slot->trackx[1]);
    }
    state.SetItemsProcessed(state.iterations() * long(launches.size()));
    state.counters["points_per_flight"] =
        double(points) / double(state.iterations() * long(launches.size()));
}
BENCHMARK(BM_FociOne_OneFlightAtATime)->Arg(1)->Arg(25)->Unit(benchmark::kMillisecond);

// The batched engine on one core: the same flights, their endings only.
void BM_FociOne_Batched(benchmark::State& state) {
    const sim::Parameters p = fociOne(int(state.range(0)));
    const std::vector<sim::BatchLaunch> launches = spread(p, side);
    std::vector<sim::BatchEnding> endings(launches.size());
    const std::size_t before = bench::allocationCount();
    long points = 0;
    for (auto _ : state) {
        sim::flyBatch(p, launches, endings);
        for (const sim::BatchEnding& e : endings)
            points += e.outcome.points;
    }
    state.SetItemsProcessed(state.iterations() * long(launches.size()));
    state.counters["points_per_flight"] =
        double(points) / double(state.iterations() * long(launches.size()));
    state.counters["allocations"] = double(bench::allocationCount() - before);
}
BENCHMARK(BM_FociOne_Batched)->Arg(1)->Arg(25)->Unit(benchmark::kMillisecond);

// The batched engine on every core (wall time).
void BM_FociOne_BatchedOnEveryCore(benchmark::State& state) {
    const sim::Parameters p = fociOne(int(state.range(0)));
    const std::vector<sim::BatchLaunch> launches = spread(p, 2 * side);
    std::vector<sim::BatchEnding> endings(launches.size());
    for (auto _ : state)
        sim::flyBatchOnWorkers(p, launches, endings, 0);
    state.SetItemsProcessed(state.iterations() * long(launches.size()));
}
BENCHMARK(BM_FociOne_BatchedOnEveryCore)
    ->Arg(1)
    ->Arg(25)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The outcome map of Foci 1 over Vox (the velocity along the pitch) and ωz, on
// every core (wall time); the goals: 200 x 200 within 0.25 s at the 25 ms
// step, 1.5 s at 1 ms. The 1000 x 1000 map tells the process's peak memory
// (the goal: under 200 MB).
void BM_MapFociOne(benchmark::State& state) {
    const sim::Parameters p = fociOne(int(state.range(0)));
    const int side = int(state.range(1));
    const map::MapRequest request{
        {session::BarId::vy0, 5, 35}, {session::BarId::w0z, -60, 60}, side, side};
    for (auto _ : state)
        benchmark::DoNotOptimize(map::computeMap(p, request));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024;
}
BENCHMARK(BM_MapFociOne)
    ->Args({25, 200})
    ->Args({1, 200})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_MapFociOne)
    ->Args({25, 1000})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
