// The aim search: its unit, one whole flight, and the corner search itself.
#include "aim/search.h"
#include "alloc_counter.h"
#include "sim/flight.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

namespace {

// "Foci 1": the free kick over a wall of five.
sim::Parameters foci1() {
    sim::Parameters p;
    p.timerido = 1;
    p.sorfal = true;
    p.sorfalszam = 5;
    p.x0 = 210;
    p.y0 = 280;
    p.vx0 = 38;
    p.vy0 = 90;
    p.vz0 = 60;
    p.w0z = 115;
    return p;
}

// "Térben1": from the box's top corner, down and spinning.
sim::Parameters terben1() {
    sim::Parameters p;
    p.focipalya = false;
    p.befoglalokocka = true;
    p.timerido = 1;
    p.x0 = p.y0 = p.z0 = 400;
    p.vz0 = 40;
    p.w0x = 130;
    p.w0y = 70;
    p.kozegsuruseg = 130;
    p.labdasuruseg = 100;
    p.sugar = 15;
    p.kmagnus = 10;
    return p;
}

void wholeFlight(benchmark::State& state, const sim::Parameters& p) {
    auto slot = std::make_unique<sim::Slot>();
    std::size_t allocations = 0;
    int points = 0;
    for (auto _ : state) {
        const std::size_t before = bench::allocationCount();
        const sim::FlightOutcome outcome = sim::flyWholeFlight(p, *slot);
        allocations += bench::allocationCount() - before;
        benchmark::DoNotOptimize(outcome);
        points = outcome.points;
    }
    state.counters["points"] = points;
    state.counters["allocations"] = double(allocations);
}

void BM_Foci1Flight(benchmark::State& state) {
    wholeFlight(state, foci1());
}
BENCHMARK(BM_Foci1Flight)->Unit(benchmark::kMicrosecond);

void BM_Terben1Flight(benchmark::State& state) {
    wholeFlight(state, terben1());
}
BENCHMARK(BM_Terben1Flight)->Unit(benchmark::kMicrosecond);

// A top corner of the goal with velocity and spin free, within the human
// limits, ranked as the window and the runner rank a corner: the quickest shot.
aim::SearchInput topCorner(aim::Corner corner = aim::Corner::TopLeft,
                           aim::Ranking ranking = aim::Ranking::Quickest) {
    const sim::Parameters p = foci1();
    aim::SearchInput input{p,
                           aim::mouthGoal(aim::cornerPoint(p, corner)),
                           {true, true, true, true, true, true},
                           aim::defaultRanges(p)};
    input.ranking = ranking;
    return input;
}

// The corner search on 1 and on 2 threads: the top-left corner, quickest
// first; and the top-right one by the smallest change, the search as it was
// before answers had to hold at 1 ms (the same corner, then named top-left).
void BM_Foci1CornerSearch(benchmark::State& state) {
    const aim::SearchInput input =
        state.range(1) == 0 ? topCorner() : topCorner(aim::Corner::TopRight, aim::Ranking::Change);
    long flights = 0, fineFlights = 0;
    for (auto _ : state) {
        aim::SearchControl control;
        const aim::SearchResult result = aim::findLaunch(input, control, unsigned(state.range(0)));
        if (!result.found()) state.SkipWithError("no solution");
        flights = result.flights;
        fineFlights = result.fineFlights;
    }
    state.counters["flights"] = double(flights);
    state.counters["fineFlights"] = double(fineFlights);
}
// CPU is the whole process's: on a shared machine the wall time shows the machine
// more than the search, while the CPU time shows what the threads cost.
BENCHMARK(BM_Foci1CornerSearch)
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// From "Mégse" to the search's return, cancelled a third of the way in.
void BM_CancelLatency(benchmark::State& state) {
    const aim::SearchInput input = topCorner();
    for (auto _ : state) {
        aim::SearchControl control;
        std::chrono::steady_clock::time_point returned;
        std::thread searching([&] {
            aim::findLaunch(input, control, 2);
            returned = std::chrono::steady_clock::now();
        });
        while (control.progress() < 0.3)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        const auto cancelled = std::chrono::steady_clock::now();
        control.cancel();
        searching.join();
        state.SetIterationTime(std::chrono::duration<double>(returned - cancelled).count());
    }
}
BENCHMARK(BM_CancelLatency)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
