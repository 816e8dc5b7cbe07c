#pragma once

#include "sim/vec3.h"

#include <string>

namespace batch {

// A point of the box as the reports give it: metres from the box centre by the
// window's axis names, e.g. "X=50.000 Y=-2.884 Z=2.341 m" for a ball on the
// goal line. The numbers use a dot whatever the locale.
std::string reportPoint(sim::Vec3 boxPoint, double unitspermetre);

} // namespace batch
