#include "batch/videorun.h"

#include "batch/filemessages.h"
#include "batch/runnerwords.h"
#include "video/videoexport.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

namespace batch {

int writeVideo(const sim::Parameters& p, const sim::TrackStore& tracks,
               const session::ComparisonFlights& compared,
               std::shared_ptr<const std::vector<sim::Vec3>> measured, const Options& options) {
    video::VideoScene scene;
    scene.parameters = p;
    scene.options = drawingOptions(options);
    scene.measured = std::move(measured);
    scene.tracks = std::make_shared<sim::TrackStore>(tracks);
    if (compared.withoutSpin)
        scene.withoutSpin = std::make_shared<const sim::Slot>(*compared.withoutSpin);
    if (compared.withoutMedium)
        scene.withoutMedium = std::make_shared<const sim::Slot>(*compared.withoutMedium);
    if (compared.realBall) scene.realBall = std::make_shared<const sim::Slot>(*compared.realBall);
    // The caption in the runner's language, with the window's words.
    const RunnerWords words(options.language);
    scene.caption = video::captionWords(words.decimalSeparator(), std::cref(words));
    const sim::Outcome outcome = video::flyLaunch(scene);
    const video::VideoRequest request{*video::containerFor(options.videoFile), options.width,
                                      options.height, options.fps.value_or(30),
                                      options.speed.value_or(1)};
    const video::ExportResult result =
        video::exportVideo(scene, outcome, request, options.videoFile, {});
    const std::string name = options.videoFile;
    switch (result.status) {
    case video::ExportStatus::Saved:
    case video::ExportStatus::Cancelled:
        return exitDone;
    case video::ExportStatus::BadRequest:
        std::fprintf(stderr, "csavarlabda-batch: --video %s: %s\n", name.c_str(),
                     video::problemEnglish(result.problem).c_str());
        return exitBadArguments;
    case video::ExportStatus::EncoderFailed:
        std::fprintf(stderr, "csavarlabda-batch: cannot write %s: %s\n", name.c_str(),
                     result.encoderError.c_str());
        return exitOutputFailed;
    case video::ExportStatus::SaveFailed:
        break;
    }
    return outputFailed(name, result.saved);
}

} // namespace batch
