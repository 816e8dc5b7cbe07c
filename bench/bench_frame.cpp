// One whole frame drawn into a 1920 x 1080 bitmap: the worst pitch frame, the
// worst space frame, and a bare FillRect of the same bitmap for scale.
#include "alloc_counter.h"
#include "frame/frame.h"
#include "median.h"
#include "view/imagecanvas.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

constexpr int bitmapWidth = 1920;
constexpr int bitmapHeight = 1080;

// Ten kept flights of 2501 points each, smooth curves that swerve and rise.
// (Through current(): Qt's `slots` keyword hides TrackStore::slots here.)
void fillAllSlots(sim::TrackStore& tracks, bool pitch) {
    for (int s = 1; s <= sim::slotCount; ++s) {
        tracks.track = s;
        sim::Slot& slot = tracks.current();
        slot.stepcount = sim::maxPoints;
        for (int k = 1; k <= sim::maxPoints; ++k) {
            const double t = double(k) / sim::maxPoints;
            slot.trackx[k] = 200 + 60 * std::sin(3 * t + s);
            slot.tracky[k] = pitch ? 200 + 195 * t : 20 + 360 * t;
            slot.trackz[k] = pitch ? 200 + 40 * std::sin(std::numbers::pi * t) + s
                                   : 60 + 250 * std::sin(std::numbers::pi * t) + 5 * s;
        }
    }
    tracks.track = sim::slotCount;
}

struct Setup {
    sim::Parameters p;
    frame::DisplayOptions options;
    sim::BallState ball;
    std::unique_ptr<sim::TrackStore> tracks = std::make_unique<sim::TrackStore>();
    frame::FrameState state;
};

void turnEverythingOn(Setup& s) {
    s.options.palya = true;
    s.options.labda = true;
    s.options.sebessegvektor = true;
    s.options.forgastengely = true;
    s.options.szelirany = true;
    s.p.vszelx = 60;
    s.ball.vx = 3;
    s.ball.vy = 20;
    s.ball.vz = 2;
    s.ball.wx = 5;
    s.ball.wz = 30;
    s.ball.w = std::sqrt(5.0 * 5 + 30 * 30);
}

Setup worstPitch() {
    Setup s;
    turnEverythingOn(s);
    s.p.sorfal = true;
    s.p.sorfalszam = 10;
    s.options.segedvonalak = true;
    fillAllSlots(*s.tracks, true);
    return s;
}

Setup worstSpace() {
    Setup s;
    turnEverythingOn(s);
    s.p.scene = sim::Scene::Space;
    s.p.celpont = true;
    s.p.Xalfa = 30; // the top face is redrawn in front
    s.p.nagyitas = 20;
    s.options.tengelyek = true;
    fillAllSlots(*s.tracks, false);
    return s;
}

using bench::median;

double millisecondsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// The median of a bare FillRect of the whole bitmap, taken in the same run.
double fillRectMedian(view::ImageCanvas& canvas) {
    std::vector<double> times;
    for (int i = 0; i < 200; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        canvas.setBrushColor(i % 2 ? view::clGreen : view::clWhite);
        canvas.FillRect(0, 0, canvas.width(), canvas.height());
        benchmark::DoNotOptimize(canvas.image().constBits());
        times.push_back(millisecondsSince(t0));
    }
    return median(times);
}

void runFrames(benchmark::State& state, Setup s) {
    view::ImageCanvas canvas(bitmapWidth, bitmapHeight);
    s.state.view.cx = canvas.width() / 2;
    s.state.view.cy = canvas.height() / 2;
    // One frame first: the pens and brushes a frame uses are made once.
    frame::rajzolasvezerlo(s.p, s.options, s.ball, *s.tracks, s.state, canvas);
    const double fill = fillRectMedian(canvas);

    std::vector<double> times;
    times.reserve(100000);
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::allocationCount();
        const auto t0 = std::chrono::steady_clock::now();
        frame::rajzolasvezerlo(s.p, s.options, s.ball, *s.tracks, s.state, canvas);
        benchmark::DoNotOptimize(canvas.image().constBits());
        times.push_back(millisecondsSince(t0));
        allocations += bench::allocationCount() - before;
    }
    const double frame = median(times);
    state.counters["median_ms"] = frame;
    state.counters["fillrect_ms"] = fill;
    state.counters["x_fillrect"] = fill > 0 ? frame / fill : 0;
    state.counters["allocs_per_frame"] =
        double(allocations) / double(std::max<std::size_t>(1, times.size()));
}

void BM_PitchWorstFrame(benchmark::State& state) {
    runFrames(state, worstPitch());
}
BENCHMARK(BM_PitchWorstFrame)->Unit(benchmark::kMillisecond);

void BM_SpaceWorstFrame(benchmark::State& state) {
    runFrames(state, worstSpace());
}
BENCHMARK(BM_SpaceWorstFrame)->Unit(benchmark::kMillisecond);

// Clearing the bitmap alone: the floor under every frame.
void BM_BareFillRect(benchmark::State& state) {
    view::ImageCanvas canvas(bitmapWidth, bitmapHeight);
    std::vector<double> times;
    times.reserve(100000);
    int i = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        canvas.setBrushColor(++i % 2 ? view::clGreen : view::clWhite);
        canvas.FillRect(0, 0, canvas.width(), canvas.height());
        benchmark::DoNotOptimize(canvas.image().constBits());
        times.push_back(millisecondsSince(t0));
    }
    state.counters["median_ms"] = median(times);
}
BENCHMARK(BM_BareFillRect)->Unit(benchmark::kMillisecond);

} // namespace
