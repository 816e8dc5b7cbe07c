#include "batch/videooptions.h"

#include "video/videorequest.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace batch {

std::string takeFps(const std::string& value, Options& options) {
    if (value != "30" && value != "60") return "--fps is 30 or 60, not " + value;
    options.fps = value == "30" ? 30 : 60;
    return {};
}

std::string takeSpeed(const std::string& value, Options& options) {
    double speed = 0;
    const char* end = value.data() + value.size();
    // "1e-3" is a number as much as "0.001".
    const auto result = std::from_chars(value.data(), end, speed, std::chars_format::general);
    // Out of range: too large, or too small to tell from 0 ("1e-400").
    if (result.ec == std::errc::result_out_of_range && result.ptr == end)
        return "--speed needs a number above 0, such as 0.25 or 2: " + value +
               (std::abs(std::strtod(value.c_str(), nullptr)) < 1 ? " is too small to tell from 0"
                                                                  : " is too large for a number");
    if (value.empty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(speed) ||
        !(speed > 0))
        return "--speed needs a number above 0, such as 0.25 or 2, not " + value;
    options.speed = speed;
    return {};
}

std::string checkVideoOptions(const Options& options) {
    if (options.videoFile.empty())
        return options.fps || options.speed ? "--fps and --speed go with --video" : "";
    if (options.aimRequest) return "--aim searches and flies nothing: it takes no --video";
    const std::optional<video::Container> container = video::containerFor(options.videoFile);
    if (!container) return std::string(video::formatsEnglish) + ", not " + options.videoFile;
    const video::VideoRequest request{*container, options.width, options.height,
                                      options.fps.value_or(30), options.speed.value_or(1)};
    if (const video::VideoProblem problem = video::checkRequest(request);
        problem != video::VideoProblem::None)
        return "--video " + options.videoFile + ": " + video::problemEnglish(problem) + " (" +
               std::to_string(options.width) + "x" + std::to_string(options.height) + ", " +
               std::to_string(request.fps) + " fps)";
    return {};
}

} // namespace batch
