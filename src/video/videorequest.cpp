#include "video/videorequest.h"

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
    if (request.container == Container::Mp4 && (request.width % 2 || request.height % 2))
        return VideoProblem::OddSize;
    if (!(std::isfinite(request.speed) && request.speed > 0)) return VideoProblem::BadSpeed;
    if (request.fps != 30 && request.fps != 60) return VideoProblem::BadFps;
    if (request.container == Container::Gif && request.fps != 30) return VideoProblem::GifTooFast;
    return VideoProblem::None;
}

std::string problemEnglish(VideoProblem problem) {
    const std::string sides = std::to_string(minimumSide) + " to " + std::to_string(maximumSide);
    switch (problem) {
    case VideoProblem::None:
        return {};
    case VideoProblem::SizeTooSmall:
    case VideoProblem::SizeTooLarge:
        return "a video's sides must be " + sides + " pixels";
    case VideoProblem::OddSize:
        return "an MP4 video (H.264) needs an even width and height";
    case VideoProblem::BadSpeed:
        return "the playback speed must be a number above 0";
    case VideoProblem::BadFps:
        return "a video has 30 or 60 frames per second";
    case VideoProblem::GifTooFast:
        return "an animated GIF has 30 frames per second: players slow faster ones down";
    case VideoProblem::TooLong:
        return "the video would be longer than " + std::to_string(int(maximumSeconds / 60)) +
               " minutes: choose a faster playback speed";
    }
    return {};
}

} // namespace video
