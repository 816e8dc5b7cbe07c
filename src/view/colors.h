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

} // namespace view
