#include "batch/reportpoint.h"

#include "sim/windowaxes.h"
#include "sim/world.h"

#include <cstdio>

namespace batch {

std::string reportPoint(sim::Vec3 boxPoint, double unitspermetre) {
    const sim::Vec3 centre{sim::center, sim::center, sim::center};
    const sim::Vec3 offset = boxPoint - centre;
    const sim::WindowVector m = sim::inWindowAxes(
        {offset.x / unitspermetre, offset.y / unitspermetre, offset.z / unitspermetre});
    char text[128];
    std::snprintf(text, sizeof text, "X=%.3f Y=%.3f Z=%.3f m", m.X, m.Y, m.Z);
    return text;
}

} // namespace batch
