#pragma once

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
    SizeTooSmall, // a side below minimumSide
    SizeTooLarge, // a side above maximumSide
    OddSize,      // H.264's yuv420p halves both sides, so they must be even
    BadSpeed,     // zero, negative, infinite or not a number
    BadFps,       // neither 30 nor 60
    GifTooFast,   // GIF delays count hundredths of a second: players slow 60 fps down
    TooLong,      // longer than maximumSeconds
};

inline constexpr int minimumSide = 32;
inline constexpr int maximumSide = 4096;
// A video is at most this long, held second included: a slow motion of a long
// flight would otherwise run for hours.
inline constexpr double maximumSeconds = 600;

// The size, speed and frame rate on their own.
VideoProblem checkRequest(const VideoRequest& request);

// What is wrong, in the runner's English; "" for None.
std::string problemEnglish(VideoProblem problem);
inline constexpr const char* formatsEnglish =
    "a video is written as .mp4 (H.264), .webm (VP9) or .gif (animated GIF)";

} // namespace video
