// The comparison flights and the plots: both comparison flights of a long
// launch, one live update of the plots with every slot full, and a whole
// playback with the plots shown against one without them.
#include "median.h"
#include "panel/picturepresenter.h"
#include "panel/plotsdock.h"
#include "panel/screenpacer.h"
#include "panel/tform1.h"
#include "panel/ticktimer.h"
#include "plots/plotswidget.h"
#include "sim/flight.h"
#include "window_application.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QScrollBar>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

using bench::median;
using bench::screenHeight;
using bench::screenWidth;

QApplication& application() {
    return bench::application("bench_plots");
}

// A throw across the space box with a 1 ms step: 2.5 s in the air, so both
// comparison flights run to the point limit.
sim::Parameters longThrow() {
    sim::Parameters p;
    p.scene = sim::Scene::Space;
    p.idolepes = 1;
    p.vy0 = 60;
    p.vz0 = 55;
    p.w0x = 120;
    p.w0z = 140;
    return p;
}

void BM_ComparisonFlights(benchmark::State& state) {
    const sim::Parameters p = longThrow();
    auto noSpin = std::make_unique<sim::Slot>();
    auto vacuum = std::make_unique<sim::Slot>();
    for (auto _ : state) {
        sim::flyWholeFlight(sim::withoutSpin(p), *noSpin);
        sim::flyWholeFlight(sim::withoutMedium(p), *vacuum);
        benchmark::DoNotOptimize(noSpin->trackx[noSpin->stepcount]);
        benchmark::DoNotOptimize(vacuum->trackx[vacuum->stepcount]);
    }
    state.counters["points_each"] = std::min(noSpin->stepcount, vacuum->stepcount);
}
BENCHMARK(BM_ComparisonFlights)->Unit(benchmark::kMillisecond);

// Ten kept flights of 2501 points, with times, velocities and spins.
void fillAllSlots(sim::TrackStore& tracks) {
    for (int s = 1; s <= sim::slotCount; ++s) {
        sim::Slot& slot = tracks.slots[s];
        slot.stepcount = sim::maxPoints;
        for (int k = 1; k <= sim::maxPoints; ++k) {
            const double t = double(k) / sim::maxPoints;
            slot.trackx[k] = 200 + 60 * std::sin(3 * t + s);
            slot.tracky[k] = 200 + 195 * t;
            slot.trackz[k] = 200 + 40 * std::sin(std::numbers::pi * t) + s;
            slot.time[k] = 2.5 * t;
            slot.velx[k] = 10 * std::cos(3 * t + s);
            slot.vely[k] = 30 - 5 * t;
            slot.velz[k] = 15 - 25 * t;
            slot.spinx[k] = 0;
            slot.spiny[k] = 5 * t;
            slot.spinz[k] = 40 * std::exp(-t) + s;
        }
        // Flown in the air of the settings, the real ball's in every other
        // slot: their coefficients are plotted too.
        sim::Parameters air;
        if (s % 2 == 0) air.air = sim::AirModel::Real;
        tracks.airs[std::size_t(s)] = {{1, air}};
    }
    tracks.track = sim::slotCount;
}

// One live update as the display asks for it: the current flight (slot 10)
// has grown by one display period's worth of ticks (16 at 1 ms), the plots
// take it up and are painted. Every slot full, both comparison flights on,
// the plots panel as large as the screen (state.range(0) = 1) or docked
// beside the picture of a 1920 x 1080 window (0).
void BM_PlotUpdate(benchmark::State& state) {
    application();
    auto w = std::make_unique<panel::TForm1>();
    w->setAttribute(Qt::WA_DontShowOnScreen);
    w->resize(screenWidth, screenHeight);
    w->show();
    w->startClick();
    w->applyExampleNamed("Térben 2");
    w->porgesnelkul->trigger();
    w->legurester->trigger();
    w->plotsDock->grafikonok->trigger();
    if (state.range(0) == 1) {
        w->plotsDock->setFloating(true);
        w->plotsDock->resize(screenWidth, screenHeight);
    }
    QCoreApplication::processEvents();
    fillAllSlots(w->tracks());
    sim::Slot& current = w->tracks().current();
    constexpr int perUpdate = 16;
    current.stepcount = 1;
    w->plotsDock->refresh();
    w->plotsDock->plotsWidget->repaint();
    std::vector<double> times, dataTimes;
    for (auto _ : state) {
        current.stepcount += perUpdate;
        if (current.stepcount > sim::maxPoints) {
            state.PauseTiming();
            current.stepcount = 1;
            w->plotsDock->refresh();
            w->plotsDock->plotsWidget->repaint();
            state.ResumeTiming();
            continue;
        }
        const auto t0 = std::chrono::steady_clock::now();
        w->plotsDock->refresh();
        const auto t1 = std::chrono::steady_clock::now();
        w->plotsDock->plotsWidget->repaint();
        const auto t2 = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(t2 - t0).count());
        dataTimes.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    state.counters["median_ms"] = median(times);
    state.counters["data_ms"] = median(dataTimes);
    state.counters["plot_w"] = w->plotsDock->plotsWidget->width();
    state.counters["plot_h"] = w->plotsDock->plotsWidget->height();
}
BENCHMARK(BM_PlotUpdate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same whole playback as the tick benchmark's, without (0) and with (1)
// the plots panel shown: how many times faster than real time it plays, and
// how often the plots were updated.
void BM_PlaybackPlots(benchmark::State& state) {
    application();
    auto w = std::make_unique<panel::TForm1>();
    w->resize(screenWidth, screenHeight);
    w->show();
    w->activateWindow();
    QCoreApplication::processEvents();
    w->startClick();
    w->befoglalokocka->trigger();
    w->settings->bar(session::BarId::kozegsuruseg)->setValue(100);
    w->settings->bar(session::BarId::labdasuruseg)->setValue(1);
    w->settings->bar(session::BarId::sugar)->setValue(100);
    w->settings->bar(session::BarId::vx0)->setValue(51);
    w->setPlaybackRate(0); // one step every refresh period
    w->left->bar(session::BarId::timerido)->setValue(1);
    w->left->bar(session::BarId::idolepes)->setValue(25);
    if (state.range(0) == 1) {
        w->porgesnelkul->trigger();
        w->legurester->trigger();
        w->plotsDock->grafikonok->trigger();
    }
    QCoreApplication::processEvents();
    double ratio = 0, seconds = 0;
    int points = 0;
    const int refreshesBefore = w->picture().pacer().plotRefreshes();
    for (auto _ : state) {
        w->ujrainditClick();
        const auto t0 = std::chrono::steady_clock::now();
        while (w->Timer1->isEnabled())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const auto t1 = std::chrono::steady_clock::now();
        const sim::Slot& slot = w->tracks().current();
        points = slot.stepcount;
        seconds += std::chrono::duration<double>(t1 - t0).count();
        ratio = slot.time[slot.stepcount] / std::chrono::duration<double>(t1 - t0).count();
    }
    state.counters["points"] = points;
    state.counters["x_real_time"] = ratio;
    if (state.range(0) == 1) {
        const int refreshes = w->picture().pacer().plotRefreshes() - refreshesBefore;
        state.counters["plot_updates_per_s"] = refreshes / seconds;
        state.counters["display_per_s"] = 1000.0 / w->picture().pacer().periodMs();
        state.counters["shortest_ms"] = double(w->picture().pacer().shortestPlotIntervalMs());
    }
}
BENCHMARK(BM_PlaybackPlots)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
