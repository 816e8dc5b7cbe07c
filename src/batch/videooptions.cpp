#include "batch/videooptions.h"

#include "sim/numberformat.h"
#include "video/videorequest.h"

#include <cmath>
#include <cstdlib>

namespace batch {

// The numbers are read here; whether a video may have them is the request's check.
std::string takeFps(const std::string& value, Options& options) {
    const std::optional<double> fps = sim::parseOptionNumber(value);
    if (!fps || *fps != std::floor(*fps) || std::abs(*fps) > 1000)
        return "--fps is " + video::ratesEnglish() + ", not " + value;
    options.fps = int(*fps);
    return {};
}

std::string takeSpeed(const std::string& value, Options& options) {
    const std::optional<double> speed = sim::parseOptionNumber(value);
    if (!speed) return "--speed needs a number, such as 0.25 or 2, not " + value;
    options.speed = *speed;
    return {};
}

std::string checkVideoOptions(const Options& options) {
    if (options.videoFile.empty())
        return options.fps || options.speed ? "--fps and --speed go with --video" : "";
    if (options.aimRequest) return "--aim searches and flies nothing: it takes no --video";
    video::VideoRequest request{video::Container::Mp4, options.width, options.height,
                                options.fps.value_or(video::frameRates.front()),
                                options.speed.value_or(1)};
    switch (const video::VideoProblem problem =
                video::checkRequestFor(options.videoFile, request)) {
    case video::VideoProblem::None:
        return {};
    case video::VideoProblem::UnknownFormat:
        return video::problemEnglish(problem) + ", not " + options.videoFile;
    case video::VideoProblem::BadFps:
    case video::VideoProblem::GifTooFast:
        return "--fps " + std::to_string(request.fps) + ": " + video::problemEnglish(problem);
    case video::VideoProblem::BadSpeed:
        return "--speed " + sim::hintDecimal(request.speed, '.') + ": " +
               video::problemEnglish(problem);
    default:
        return "--video " + options.videoFile + ": " + video::problemEnglish(problem) + " (" +
               std::to_string(options.width) + "x" + std::to_string(options.height) + ")";
    }
}

} // namespace batch
