#pragma once

#include <cstdint>

namespace view {

// A colour as the drawing code names it: the VCL colour constants and RGB triples.
struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(Color, Color) = default;
};

inline constexpr Color clBlack{0, 0, 0};
inline constexpr Color clWhite{255, 255, 255};
inline constexpr Color clGreen{0, 128, 0};
inline constexpr Color clYellow{255, 255, 0};
inline constexpr Color clBlue{0, 0, 255};
inline constexpr Color clRed{255, 0, 0};
inline constexpr Color clGray{128, 128, 128};
inline constexpr Color clTeal{0, 128, 128};
inline constexpr Color clFuchsia{255, 0, 255};
inline constexpr Color clOlive{128, 128, 0};
inline constexpr Color clSilver{192, 192, 192};

inline constexpr Color rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return {r, g, b};
}

// The colour of flight slot s (1..10), the same in the plots and, with the
// legend on, in the picture: ten colours that tell the kept flights apart,
// from each other and from the comparison flights' orange and sky blue and the
// measured crosses' crimson, also for the eyes of a deuteranope or a
// protanope, and that stand out on the pitch's green and on white.
inline constexpr Color slotColor(int s) {
    constexpr Color palette[10] = {
        rgb(68, 119, 221), rgb(136, 0, 68),  rgb(0, 170, 119), rgb(68, 0, 238),   rgb(0, 0, 0),
        rgb(85, 221, 153), rgb(0, 102, 136), rgb(0, 0, 136),   rgb(51, 187, 187), rgb(0, 136, 119)};
    return palette[((s - 1) % 10 + 10) % 10];
}

} // namespace view
