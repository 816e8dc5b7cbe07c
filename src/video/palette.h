#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace video {

// Colours as 0xRRGGBB.
using Rgb = std::uint32_t;

// Up to 256 colours for a GIF, made from the colours of a few sample
// pictures: all of them when there are no more than 256 (the frames are drawn
// without antialiasing, so a scene has few), otherwise the averages of boxes
// found by cutting the colour cube at the median of its widest side.
class Palette {
  public:
    // `samples` are pictures of 32-bit pixels (0xffRRGGBB) with `stride` bytes per line.
    struct Picture {
        const std::uint8_t* pixels;
        int width, height, stride;
    };
    explicit Palette(const std::vector<Picture>& samples);

    const std::vector<Rgb>& colours() const { return colours_; }

    // The index of the nearest colour; colours met before are looked up.
    std::uint8_t indexOf(Rgb colour);

  private:
    std::vector<Rgb> colours_;
    std::unordered_map<Rgb, std::uint8_t> known_;
};

} // namespace video
