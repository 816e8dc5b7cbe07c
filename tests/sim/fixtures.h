#pragma once

#include "sim/ballstate.h"
#include "sim/parameters.h"

namespace sim::testing {

inline Parameters spaceMode() {
    Parameters p;
    p.scene = sim::Scene::Space;
    return p;
}

inline Parameters vacuumSpace() {
    Parameters p = spaceMode();
    p.kozegsuruseg = 0;
    p.kmagnus = 0;
    return p;
}

inline BallState ballAt(double x, double y, double z) {
    BallState b;
    b.x = x;
    b.y = y;
    b.z = z;
    b.xo = x;
    b.yo = y;
    return b;
}

} // namespace sim::testing
