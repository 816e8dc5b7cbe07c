#pragma once

#include "sim/vec3.h"

namespace sim {

// The window names the three directions by its panels' rows (teal X, fuchsia Y,
// olive Z): its X runs along the box's y (on the pitch: towards the goal), its Y
// along the box's x (across the pitch), its Z up. Every text meant for people
// uses these names; the box's own x, y, z stay in the physics, the settings file
// and the CSV's box-unit columns.
struct WindowVector {
    double X = 0;
    double Y = 0;
    double Z = 0;
};

inline WindowVector inWindowAxes(Vec3 box) {
    return {box.y, box.x, box.z};
}
// Its inverse: a vector named by the window's axes along the box's.
inline Vec3 inBoxAxes(WindowVector window) {
    return {window.Y, window.X, window.Z};
}

// The panels' captions of the launch velocity's and spin's components, indexed
// by the box's axis (0 for x, 1 for y, 2 for z); UTF-8.
inline constexpr const char* velocityCaptions[3] = {"Voy", "Vox", "Voz"};
inline constexpr const char* spinCaptions[3] = {"ωy", "ωx", "ωz"};

} // namespace sim
