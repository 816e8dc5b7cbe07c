#pragma once

#include <array>
#include <optional>
#include <string>

namespace video {

// The three kinds of file a flight can be written as, chosen by the name's extension.
enum class Container {
    Mp4,  // H.264 in yuv420p: plays in browsers and presentation programs
    WebM, // VP9
    Gif,  // an animated GIF with a palette made for the picture
};

// ".mp4", ".webm" or ".gif" at the end of the name, in any case; nothing otherwise.
std::optional<Container> containerFor(const std::string& path);

// What a video is asked to be.
struct VideoRequest {
    Container container = Container::Mp4;
    int width = 0, height = 0; // pixels
    int fps = 30;              // 30 or 60
    double speed = 1;          // simulated seconds per second of video (0.25: four times slower)
};

// Why a request cannot be written.
enum class VideoProblem {
    None,
    UnknownFormat, // the name's extension is none of .mp4, .webm and .gif
    SizeTooSmall,  // a side below minimumSide
    SizeTooLarge,  // a side above maximumSide
    WebmTooLarge,  // a WebM of more pixels than maximumWebmPixels
    OddSize,       // H.264's yuv420p halves both sides, so they must be even
    BadSpeed,      // outside minimumSpeed..maximumSpeed, or not a number
    BadFps,        // not one of frameRates
    GifTooFast,    // GIF delays count hundredths of a second: players slow 60 fps down
    TooLong,       // longer than maximumSeconds
};

// The frame rates a video may have; the first is the usual one.
inline constexpr std::array<int, 2> frameRates = {30, 60};
// Simulated seconds per second of video: from a hundred times slower than
// real time to a hundred times faster.
inline constexpr double minimumSpeed = 0.01;
inline constexpr double maximumSpeed = 100;

inline constexpr int minimumSide = 32;
inline constexpr int maximumSide = 4096;
// VP9's encoder holds many frames' worth of its own buffers: at 3840×2160 it
// takes about 0.8 GB, at 4096×4096 1.5 GB. A WebM larger than 4K UHD is
// refused rather than taking more than a gigabyte.
inline constexpr long long maximumWebmPixels = 3840LL * 2160;
// A video is at most this long, held second included: a slow motion of a long
// flight would otherwise run for hours.
inline constexpr double maximumSeconds = 600;

// The size, speed and frame rate on their own.
VideoProblem checkRequest(const VideoRequest& request);
// A request for the file `path`, as the window and the runner ask it: its
// container chosen by the name's extension (set in `request`), then the checks
// above.
VideoProblem checkRequestFor(const std::string& path, VideoRequest& request);

// The frame rates in the runner's English: "30 or 60".
std::string ratesEnglish();

// What is wrong, in the runner's English; "" for None.
std::string problemEnglish(VideoProblem problem);
inline constexpr const char* formatsEnglish =
    "a video is written as .mp4 (H.264), .webm (VP9) or .gif (animated GIF)";

} // namespace video
