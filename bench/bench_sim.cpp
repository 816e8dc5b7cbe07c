// The integration step and a whole recorded flight.
#include "alloc_counter.h"
#include "sim/launch.h"
#include "sim/rk4.h"
#include "sim/run.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Air, a spinning football: drag, Magnus force and spin decay all active.
sim::Parameters spinningKick() {
    sim::Parameters p;
    p.scene = sim::Scene::Space;
    p.leptek = 400; // a big box, so that the flight lasts
    p.kozegsuruseg = 129;
    p.kmagnus = 5;
    p.x0 = 200;
    p.y0 = 200;
    p.z0 = 390;
    p.vx0 = 70;
    p.vy0 = 60;
    p.vz0 = 55;
    p.w0x = 110;
    p.w0y = 95;
    p.w0z = 140;
    p.idolepes = 1;
    return p;
}

// One RK4 step of a spinning ball in mid-air, from the same state each time.
void stepFromOneState(benchmark::State& state, const sim::Parameters& p) {
    sim::BallState initial;
    initial.x = 200;
    initial.y = 200;
    initial.z = 300;
    initial.vx = 20;
    initial.vy = 10;
    initial.vz = 5;
    initial.wx = 10;
    initial.wy = -5;
    initial.wz = 40;
    sim::Readouts out;
    const std::size_t before = bench::allocationCount();
    for (auto _ : state) {
        sim::BallState ball = initial;
        int finished = 0;
        benchmark::DoNotOptimize(sim::RK4(p, {ball.x, ball.y, ball.z}, ball, out, finished));
        benchmark::DoNotOptimize(ball);
    }
    state.counters["allocations"] = double(bench::allocationCount() - before);
}

void BM_RK4(benchmark::State& state) {
    stepFromOneState(state, spinningKick());
}
BENCHMARK(BM_RK4);

// The same step with the real ball's air: the drag's curve and the lift that
// levels off.
void BM_RK4RealBall(benchmark::State& state) {
    sim::Parameters p = spinningKick();
    p.air = sim::AirModel::Real;
    stepFromOneState(state, p);
}
BENCHMARK(BM_RK4RealBall);

// 2500 ticks' worth of simulation: count and record the point, then step.
void BM_WholeFlight(benchmark::State& state) {
    const sim::Parameters p = spinningKick();
    auto tracks = std::make_unique<sim::TrackStore>();
    sim::BallState ball;
    sim::Readouts out;
    std::size_t allocations = 0;
    int points = 0;
    for (auto _ : state) {
        sim::beallitasok(p, ball, *tracks);
        sim::FlightTicks ticks;
        const std::size_t before = bench::allocationCount();
        for (;;) {
            const sim::TickEvents events = ticks.begin(tracks->current(), ball);
            if (events.flightEnded || events.atPointLimit) break;
            ticks.step(p, tracks->current(), ball, out);
        }
        allocations += bench::allocationCount() - before;
        points = tracks->current().stepcount;
    }
    state.counters["points"] = points;
    state.counters["allocations"] = double(allocations);
}
BENCHMARK(BM_WholeFlight)->Unit(benchmark::kMillisecond);

} // namespace
