#include "video/videorequest.h"

#include "sim/numberformat.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace video {

namespace {

bool endsWith(const std::string& text, const std::string& ending) {
    if (text.size() < ending.size()) return false;
    return std::equal(ending.rbegin(), ending.rend(), text.rbegin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

} // namespace

std::string ratesEnglish() {
    std::string text;
    for (std::size_t i = 0; i < frameRates.size(); ++i)
        text += (i == 0                       ? ""
                 : i + 1 == frameRates.size() ? " or "
                                              : ", ") +
                std::to_string(frameRates[i]);
    return text;
}

std::optional<Container> containerFor(const std::string& path) {
    if (endsWith(path, ".mp4")) return Container::Mp4;
    if (endsWith(path, ".webm")) return Container::WebM;
    if (endsWith(path, ".gif")) return Container::Gif;
    return std::nullopt;
}

VideoProblem checkRequest(const VideoRequest& request) {
    if (request.width < minimumSide || request.height < minimumSide)
        return VideoProblem::SizeTooSmall;
    if (request.width > maximumSide || request.height > maximumSide)
        return VideoProblem::SizeTooLarge;
    if (request.container == Container::WebM &&
        static_cast<long long>(request.width) * request.height > maximumWebmPixels)
        return VideoProblem::WebmTooLarge;
    if (request.container == Container::Mp4 && (request.width % 2 || request.height % 2))
        return VideoProblem::OddSize;
    if (!(request.speed >= minimumSpeed && request.speed <= maximumSpeed))
        return VideoProblem::BadSpeed;
    if (std::find(frameRates.begin(), frameRates.end(), request.fps) == frameRates.end())
        return VideoProblem::BadFps;
    if (request.container == Container::Gif && request.fps != frameRates.front())
        return VideoProblem::GifTooFast;
    return VideoProblem::None;
}

VideoProblem checkRequestFor(const std::string& path, VideoRequest& request) {
    const std::optional<Container> container = containerFor(path);
    if (!container) return VideoProblem::UnknownFormat;
    request.container = *container;
    return checkRequest(request);
}

std::string problemEnglish(VideoProblem problem) {
    const std::string sides = std::to_string(minimumSide) + " to " + std::to_string(maximumSide);
    switch (problem) {
    case VideoProblem::None:
        return {};
    case VideoProblem::UnknownFormat:
        return formatsEnglish;
    case VideoProblem::SizeTooSmall:
    case VideoProblem::SizeTooLarge:
        return "a video's sides must be " + sides + " pixels";
    case VideoProblem::WebmTooLarge:
        return "a WebM video (VP9) has at most 3840x2160 pixels (" +
               std::to_string(maximumWebmPixels) +
               "): a larger one needs more than a gigabyte to encode; choose a smaller size or MP4";
    case VideoProblem::OddSize:
        return "an MP4 video (H.264) needs an even width and height";
    case VideoProblem::BadSpeed:
        return "the playback speed must be a number from " + sim::hintDecimal(minimumSpeed, '.') +
               " to " + sim::hintDecimal(maximumSpeed, '.');
    case VideoProblem::BadFps:
        return "a video has " + ratesEnglish() + " frames per second";
    case VideoProblem::GifTooFast:
        return "an animated GIF has " + std::to_string(frameRates.front()) +
               " frames per second: players slow faster ones down";
    case VideoProblem::TooLong:
        return "the video would be longer than " + std::to_string(int(maximumSeconds / 60)) +
               " minutes: choose a faster playback speed";
    }
    return {};
}

} // namespace video
