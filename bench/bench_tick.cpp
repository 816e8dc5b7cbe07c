// The real window at 1920 x 1080 with all ten slots full: one tick (record,
// step, readouts; the frame is only asked for), one frame as the screen
// refresh draws it, the program's start up to its first frame, and whole
// flights played in the event loop.
#include "alloc_counter.h"
#include "median.h"
#include "panel/imageview.h"
#include "panel/picturepresenter.h"
#include "panel/screenpacer.h"
#include "panel/tform1.h"
#include "panel/ticktimer.h"
#include "view/imagecanvas.h"
#include "window_application.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QScrollBar>

#include <numbers>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using bench::median;
using bench::screenHeight;
using bench::screenWidth;

QApplication& application() {
    return bench::application("bench_tick");
}

// A laid-out window of the benchmark's screen size, never put on a screen.
std::unique_ptr<panel::TForm1> makeWindow() {
    auto w = std::make_unique<panel::TForm1>();
    w->setAttribute(Qt::WA_DontShowOnScreen);
    w->resize(screenWidth, screenHeight);
    w->show();
    QCoreApplication::processEvents();
    return w;
}

// The window as a user sees it: shown at the benchmark's screen size on the
// platform, its clock running as for the active application.
std::unique_ptr<panel::TForm1> shownWindow() {
    auto w = std::make_unique<panel::TForm1>();
    w->setGeometry(0, 0, screenWidth, screenHeight);
    w->show();
    w->activateWindow();
    QCoreApplication::processEvents();
    w->Timer1->setApplicationActive(true);
    return w;
}

// "Indít", then the event loop until the flight stops; the wall-clock seconds.
double playWholeFlight(panel::TForm1& w) {
    w.ujrainditClick();
    const auto t0 = std::chrono::steady_clock::now();
    while (w.Timer1->isEnabled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const auto t1 = std::chrono::steady_clock::now();
    // Let the last frame reach the screen before the next flight.
    QCoreApplication::processEvents();
    return std::chrono::duration<double>(t1 - t0).count();
}

// Ten kept free kicks of 2501 points each, smooth curves across the pitch.
void fillAllSlots(sim::TrackStore& tracks) {
    for (int s = 1; s <= sim::slotCount; ++s) {
        sim::Slot& slot = tracks.slots[s];
        slot.stepcount = sim::maxPoints;
        for (int k = 1; k <= sim::maxPoints; ++k) {
            const double t = double(k) / sim::maxPoints;
            slot.trackx[k] = 200 + 60 * std::sin(3 * t + s);
            slot.tracky[k] = 200 + 195 * t;
            slot.trackz[k] = 200 + 40 * std::sin(std::numbers::pi * t) + s;
        }
    }
    tracks.track = sim::slotCount;
}

// The worst pitch frame: every slot full, wall, guide lines and all arrows on.
std::unique_ptr<panel::TForm1> busyPitch() {
    auto w = makeWindow();
    w->startClick();
    w->sorfal->trigger();
    w->segedvonalak->trigger();
    w->sebessegvektor->trigger();
    w->forgastengely->trigger();
    w->szelirany->trigger();
    w->settings->bar(session::BarId::vszelx)->setValue(60);
    w->ujrainditClick();
    fillAllSlots(w->tracks());
    return w;
}

// Puts the flight back in mid-air before each tick, so that every tick is an
// ordinary one: record, frame, step.
void rewind(panel::TForm1& w) {
    sim::Slot& slot = w.tracks().current();
    slot.stepcount = 2000;
    sim::BallState& ball = w.ball();
    ball.x = slot.trackx[2001];
    ball.y = slot.tracky[2001];
    ball.z = slot.trackz[2001];
    ball.vx = 3;
    ball.vy = 20;
    ball.vz = 2;
    ball.wx = 5;
    ball.wy = 0;
    ball.wz = 30;
    w.finished() = 0;
}

enum class Work { tick, tickAndPaint, frame };

void runTicks(benchmark::State& state, Work work) {
    application();
    auto w = busyPitch();
    // Painted at once, not at the screen's pace.
    if (work == Work::tickAndPaint) w->picture().pacer().setHolding(false);
    std::vector<double> times;
    times.reserve(100000);
    std::size_t allocations = 0;
    for (auto _ : state) {
        rewind(*w);
        const std::size_t before = bench::allocationCount();
        const auto t0 = std::chrono::steady_clock::now();
        switch (work) {
        case Work::tick:
            w->tick();
            break;
        case Work::tickAndPaint:
            w->tick();
            w->Image->repaint();
            break;
        case Work::frame:
            w->rajzolasvezerlo();
            w->drawPendingFrame();
            break;
        }
        const auto t1 = std::chrono::steady_clock::now();
        allocations += bench::allocationCount() - before;
        times.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    state.counters["median_us"] = median(times);
    state.counters["allocs"] = double(allocations) / double(std::max<std::size_t>(1, times.size()));
}

// A tick alone: it records, steps and writes the labels, and draws nothing.
void BM_Tick(benchmark::State& state) {
    runTicks(state, Work::tick);
}
BENCHMARK(BM_Tick)->Unit(benchmark::kMicrosecond);

// The frame that a screen refresh draws from the latest state.
void BM_Frame(benchmark::State& state) {
    runTicks(state, Work::frame);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

// A tick with the picture drawn and painted onto the window at once, as the
// screen would get it.
void BM_TickAndPaint(benchmark::State& state) {
    runTicks(state, Work::tickAndPaint);
}
BENCHMARK(BM_TickAndPaint)->Unit(benchmark::kMicrosecond);

// From nothing to the first frame after "Beállítások": the window made, laid
// out and shown, the button pressed, the frame drawn.
void BM_StartUp(benchmark::State& state) {
    application();
    std::vector<double> times;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        auto w = makeWindow();
        w->startClick();
        benchmark::DoNotOptimize(w->bitmap()->image().constBits());
        const auto t1 = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
    state.counters["median_ms"] = median(times);
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

namespace {

// A whole flight in the real event loop, the window shown at 1920 x 1080 on
// the platform that QT_QPA_PLATFORM names (offscreen when unset; xcb with
// DISPLAY for a real X server such as Xvfb). Reports how many times faster
// than real time the flight plays (simulated seconds per wall-clock second).
//   args: refresh period ms, step ms, whether nine kept flights are drawn too
void BM_Playback(benchmark::State& state) {
    application();
    auto w = shownWindow();
    w->startClick();
    w->befoglalokocka->trigger();
    // The third argument keeps nine full flights in the picture.
    if (state.range(2) != 0) fillAllSlots(w->tracks());
    // A slow ball drifting through a medium as dense as itself: about 2000
    // steps of 25 ms before it comes to rest (the point limit at 1 ms).
    w->settings->bar(session::BarId::kozegsuruseg)->setValue(100);
    w->settings->bar(session::BarId::labdasuruseg)->setValue(1);
    w->settings->bar(session::BarId::sugar)->setValue(100);
    w->settings->bar(session::BarId::vx0)->setValue(51);
    w->setPlaybackRate(0); // the refresh period sets the pace
    w->left->bar(session::BarId::timerido)->setValue(int(state.range(0)));
    w->left->bar(session::BarId::idolepes)->setValue(int(state.range(1)));
    std::vector<double> ratios;
    int points = 0;
    for (auto _ : state) {
        const double seconds = playWholeFlight(*w);
        const sim::Slot& slot = w->tracks().current();
        points = slot.stepcount;
        ratios.push_back(slot.time[slot.stepcount] / seconds);
    }
    state.counters["points"] = points;
    // The median flight: one flight held up by the machine says little.
    state.counters["x_real_time"] = median(ratios);
}
BENCHMARK(BM_Playback)
    ->Args({1, 25, 0})
    ->Args({1, 1, 0})
    ->Args({1, 1, 1})
    ->ArgNames({"period_ms", "step_ms", "kept"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// "Foci 1" at each playback speed (the argument is the speed in hundredths):
// the flight should last its simulated time over the speed. Reports the
// wall-clock time over that, which should stay within 3 % of 1.
void BM_PlaybackSpeedExample(benchmark::State& state) {
    application();
    auto w = shownWindow();
    w->startClick();
    w->Foci1->trigger();
    const double rate = double(state.range(0)) / 100;
    w->setPlaybackRate(rate);
    double over = 0;
    double simulated = 0;
    for (auto _ : state) {
        const double seconds = playWholeFlight(*w);
        const sim::Slot& slot = w->tracks().current();
        simulated = slot.time[slot.stepcount];
        over = seconds / (simulated / rate);
    }
    w->setPlaybackRate(1);
    state.counters["simulated_s"] = simulated;
    state.counters["wall_over_expected"] = over;
}
BENCHMARK(BM_PlaybackSpeedExample)
    ->Arg(10)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
