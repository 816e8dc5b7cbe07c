#pragma once

#include "sim/trackstore.h"

#include <string>

namespace files {

// The header line of the trajectory export. The box-unit columns x, y, z are
// those of the settings file; the physical columns carry the window's names,
// whose X is the box's y (the teal rows) and whose Y is the box's x.
inline constexpr const char* trajectoryCsvHeader =
    "slot,point,t_s,x,y,z,X_m,Y_m,Z_m,vX,vY,vZ,wX,wY,wZ,v_ms";

// The kept flights, slots 1..track, one line a recorded point: time since the
// launch, position in box units and in metres from the box centre, velocity
// (m/s), spin (1/s) and speed, the last three as the window names them. A dot is the decimal separator whatever the
// locale, and every number has 17 significant digits, so it reads back exactly.
// Lines end in LF.
std::string trajectoryCsv(const sim::TrackStore& tracks, double unitspermetre);

} // namespace files
