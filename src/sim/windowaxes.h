#pragma once

#include "sim/vec3.h"

namespace sim {

// The window names the three directions by its panels' rows (teal X, fuchsia Y,
// olive Z): its X runs along the box's y (on the pitch: towards the goal), its Y
// along the box's x (across the pitch), its Z up. Every text meant for people uses these names; the box's own x, y, z
// stay in the physics, the settings file and the CSV's box-unit columns.
struct WindowVector {
    double X = 0;
    double Y = 0;
    double Z = 0;
};

inline WindowVector inWindowAxes(Vec3 box) {
    return {box.y, box.x, box.z};
}

} // namespace sim
