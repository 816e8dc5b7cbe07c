#pragma once

#include "sim/vec3.h"

namespace sim {

// The cubic Hermite curve between two recorded points with the velocities at
// each (positions and velocities in the same units of length, velocities per
// second), at the fraction s (0..1) of the `h` seconds between them: where a
// recorded flight is between its points, and how fast it goes there. Through a
// throw without air (a parabola) it is exact.
struct HermitePoint {
    Vec3 position;
    Vec3 velocity;
};
HermitePoint hermite(Vec3 p0, Vec3 v0, Vec3 p1, Vec3 v1, double h, double s);

} // namespace sim
