// The fit to a measured flight: six quantities (launch velocity and spin) of a
// 1.2 s flight sampled at 60 per second with 2 cm of noise. Goal: within 1 s.
// Beside it the real ball's fit of the launch velocity and the drag and lift
// scales, from a football kicked with 1.2 times its drag and 0.8 times its lift.
#include "measured/fit.h"
#include "measured/table.h"
#include "sim/flight.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

measured::Displacements noisyKick(const sim::Parameters& p, const sim::ContinuousLaunch& truth) {
    auto slot = std::make_unique<sim::Slot>();
    sim::flyWholeFlight(p, truth, *slot);
    const double upm = sim::unitspermetre(p);
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0, 0.02);
    measured::Displacements d;
    int hint = 1;
    for (int i = 0; i <= 72; ++i) {
        const double t = i / 60.0;
        sim::Vec3 m =
            (measured::positionAt(*slot, t, upm, hint) - sim::launchPosition(p)) * (1 / upm);
        m = m + sim::Vec3{noise(random), noise(random), noise(random)};
        d.time.push_back(t);
        d.metres.push_back(m);
        d.lines.push_back(i + 1);
    }
    return d;
}

sim::Parameters kickSettings() {
    sim::Parameters p;
    p.kmagnus = 1;
    p.vx0 = 46, p.vy0 = 72, p.vz0 = 57, p.w0x = 80, p.w0y = 108, p.w0z = 190;
    return p;
}

void fit(benchmark::State& state, const sim::Parameters& p, const sim::ContinuousLaunch& truth,
         const measured::FreeQuantities& free) {
    const measured::Displacements flight = noisyKick(p, truth);
    int flights = 0;
    for (auto _ : state) {
        const measured::FitResult fit = measured::fitFlight(p, flight, free);
        benchmark::DoNotOptimize(fit.rms);
        flights = fit.evaluations;
    }
    state.counters["flights"] = flights;
}

void BM_SixQuantityFit(benchmark::State& state) {
    measured::FreeQuantities free{};
    for (const measured::Quantity q :
         {measured::Vx, measured::Vy, measured::Vz, measured::Wx, measured::Wy, measured::Wz})
        free[q] = true;
    fit(state, kickSettings(), {{-5.3, 21.8, 7.4}, {-25.0, 8.0, 85.0}, 129, 1}, free);
}
BENCHMARK(BM_SixQuantityFit)->Unit(benchmark::kMillisecond);

void BM_RealBallScalesFit(benchmark::State& state) {
    sim::Parameters p = kickSettings();
    p.air = sim::AirModel::Real;
    // The spin is the bars' (-20, 8, 90 1/s), held.
    const sim::ContinuousLaunch truth{{-5.3, 21.8, 7.4}, {-20.0, 8.0, 90.0}, 129, 1, 1.2, 0.8};
    measured::FreeQuantities free{};
    for (const measured::Quantity q :
         {measured::Vx, measured::Vy, measured::Vz, measured::DragScale, measured::LiftScale})
        free[q] = true;
    fit(state, p, truth, free);
}
BENCHMARK(BM_RealBallScalesFit)->Unit(benchmark::kMillisecond);

// Reading hostile tables: 16 MiB of blank lines around two rows, and one
// 10 MB line of commas. Goal: the memory at most a few times the file's size
// and never above 64 MB. "peak_MiB" is the process's peak resident memory,
// which only grows: run one of them alone (--benchmark_filter) to read it.
std::string tableFile(const std::string& name, const std::string& text) {
    const std::string path = "/tmp/csl-bench-" + std::to_string(::getpid()) + "-" + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    return path;
}

void readHostile(benchmark::State& state, const std::string& text) {
    const std::string path = tableFile("table.csv", text);
    for (auto _ : state) {
        const measured::ReadResult read = measured::readTable(path);
        benchmark::DoNotOptimize(read.table.rows.data());
    }
    ::unlink(path.c_str());
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["file_MiB"] = double(text.size()) / (1 << 20);
    state.counters["peak_MiB"] = double(usage.ru_maxrss) / 1024;
}

void BM_ReadBlankLines(benchmark::State& state) {
    std::string text = "0,0,0\n";
    text.resize(measured::maxFileBytes - 8, '\n');
    text += "1,1,1\n";
    readHostile(state, text);
}
BENCHMARK(BM_ReadBlankLines)->Unit(benchmark::kMillisecond);

void BM_ReadCommaLine(benchmark::State& state) {
    readHostile(state, "0,0,0\n" + std::string(10000000, ',') + "\n");
}
BENCHMARK(BM_ReadCommaLine)->Unit(benchmark::kMillisecond);

} // namespace
