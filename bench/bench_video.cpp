// Writing a flight as video: "Foci 1" as MP4 at 1280 x 720, 30 fps, real
// time, drawing and encoding together (the goal: at least three times faster
// than the video plays, counter "x_realtime"), and a minute of 1080p video for
// the memory the process needs (counter "peak_MB", the goal: under 300).
#include "window_application.h"

#include "panel/tform1.h"
#include "panel/videocommand.h"
#include "video/videoexport.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <chrono>
#include <sys/resource.h>

namespace {

struct Foci1 {
    video::VideoScene scene;
    sim::Outcome outcome;
};

Foci1 foci1() {
    bench::application("bench_video");
    panel::TForm1 form;
    form.resize(bench::screenWidth, bench::screenHeight);
    form.applyExampleNamed("Foci 1");
    Foci1 f{panel::videoSceneOf(form), sim::Outcome::None};
    f.outcome = video::flyLaunch(f.scene);
    return f;
}

void writeVideo(benchmark::State& state, const video::VideoRequest& request) {
    const Foci1 f = foci1();
    const QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("foci1.mp4")).toStdString();
    const sim::Slot& slot = f.scene.tracks->current();
    const double duration = slot.time[slot.stepcount];
    const video::FramePlan plan = video::planFrames(duration, request.fps, request.speed);
    const double videoSeconds = double(plan.total()) / request.fps;
    double seconds = 0;
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const video::ExportResult r = video::exportVideo(f.scene, f.outcome, request, path, {});
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (r.status != video::ExportStatus::Saved)
            state.SkipWithError("the video was not written");
    }
    state.counters["video_s"] = videoSeconds;
    state.counters["x_realtime"] = videoSeconds * double(state.iterations()) / seconds;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024;
    // Every thread's processor time, the encoder's too: on a busy machine the
    // wall clock says more about the other processes than about this one.
    auto cpu = [](const rusage& u) {
        return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
               double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
    };
    state.counters["cpu_s"] = (cpu(usage) - cpu(before)) / double(state.iterations());
}

void BM_Foci1Mp4At720p(benchmark::State& state) {
    writeVideo(state, {video::Container::Mp4, 1280, 720, 30, 1});
}
BENCHMARK(BM_Foci1Mp4At720p)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The 1.2 s flight slowed down to fill a minute.
void BM_MinuteMp4At1080p(benchmark::State& state) {
    writeVideo(state, {video::Container::Mp4, 1920, 1080, 30, 1.175 / 59});
}
BENCHMARK(BM_MinuteMp4At1080p)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
