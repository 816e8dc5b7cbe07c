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
// legend on, in the picture: ten colours that tell the kept flights apart.
inline constexpr Color slotColor(int s) {
    constexpr Color palette[10] = {rgb(31, 119, 180),  rgb(214, 39, 40),   rgb(44, 160, 44),
                                   rgb(148, 103, 189), rgb(140, 86, 75),   rgb(227, 119, 194),
                                   rgb(0, 0, 0),       rgb(188, 189, 34),  rgb(127, 127, 127),
                                   rgb(0, 0, 128)};
    return palette[((s - 1) % 10 + 10) % 10];
}

} // namespace view
