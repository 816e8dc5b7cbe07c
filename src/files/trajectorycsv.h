#pragma once

#include "sim/trackstore.h"

#include <string>

namespace files {

// The header line of the trajectory export.
inline constexpr const char* trajectoryCsvHeader =
    "slot,point,t_s,x,y,z,x_m,y_m,z_m,vx,vy,vz,wx,wy,wz,v_ms";

// The kept flights, slots 1..track, one line a recorded point: time since the
// launch, position in box units and in metres from the box centre, velocity
// (m/s), spin (1/s) and speed. A dot is the decimal separator whatever the
// locale, and every number has 17 significant digits, so it reads back exactly.
// Lines end in LF.
std::string trajectoryCsv(const sim::TrackStore& tracks, double unitspermetre);

} // namespace files
