// The fit to a measured flight: six quantities (launch velocity and spin) of a
// 1.2 s flight sampled at 60 per second with 2 cm of noise. Goal: within 1 s.
#include "measured/fit.h"
#include "sim/flight.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

measured::Displacements noisyKick(const sim::Parameters& p) {
    const sim::ContinuousLaunch truth{{-5.3, 21.8, 7.4}, {-25.0, 8.0, 85.0}, 129, 1};
    auto slot = std::make_unique<sim::Slot>();
    sim::flyWholeFlight(p, truth, *slot);
    const double upm = sim::unitspermetre(p);
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0, 0.02);
    measured::Displacements d;
    int hint = 1;
    for (int i = 0; i <= 72; ++i) {
        const double t = i / 60.0;
        sim::Vec3 m = (measured::positionAt(*slot, t, upm, hint) - sim::launchPosition(p)) * (1 / upm);
        m = m + sim::Vec3{noise(random), noise(random), noise(random)};
        d.time.push_back(t);
        d.metres.push_back(m);
        d.lines.push_back(i + 1);
    }
    return d;
}

void BM_SixQuantityFit(benchmark::State& state) {
    sim::Parameters p;
    p.kmagnus = 1;
    p.vx0 = 46, p.vy0 = 72, p.vz0 = 57, p.w0x = 80, p.w0y = 108, p.w0z = 190;
    const measured::Displacements flight = noisyKick(p);
    const measured::FreeQuantities free = {true, true, true, true, true, true, false, false};
    int flights = 0;
    for (auto _ : state) {
        const measured::FitResult fit = measured::fitFlight(p, flight, free);
        benchmark::DoNotOptimize(fit.rms);
        flights = fit.evaluations;
    }
    state.counters["flights"] = flights;
}
BENCHMARK(BM_SixQuantityFit)->Unit(benchmark::kMillisecond);

} // namespace
