#include "sim/wall.h"

#include <cmath>

namespace sim {

void sorfalkozep(const Parameters& p, WallGeometry& wall) {
    // Squares summed in integers: the bars hold whole box units.
    const int dx = p.x0 - 200;
    const int dy = p.y0 - 400;
    wall.walldist = std::sqrt(double(dx * dx + dy * dy));
    if (wall.walldist >= wallDistanceFromStart) {
        // 36 box units from the start point towards the goal centre (0, 200);
        // 7200 = 36 x 200.
        wall.wallx = (wall.walldist - 36) * (p.x0 - 200) / wall.walldist;
        wall.wally = ((wall.walldist - 36) * (p.y0 - 200) + 7200) / wall.walldist;
    } else {
        // Too close to the goal for a wall: its centre is the goal centre itself.
        wall.wallx = 0;
        wall.wally = 200;
    }
}

GroundPoint wallLateralPoint(const Parameters& p, const WallGeometry& wall, double e) {
    // (G, D) runs from the start point to the wall centre, 36 units long; the
    // lateral direction is (-D, G) / 30, one wall unit of 1.2 box units.
    const double G = wall.wallx - (p.x0 - 200);
    const double D = wall.wally - (p.y0 - 200);
    return {wall.wallx - D * e / wallUnitsPerDistance, wall.wally + G * e / wallUnitsPerDistance};
}

WallGeometry wallGeometry(const Parameters& p) {
    WallGeometry wall;
    sorfalkozep(p, wall);
    wall.stands = wall.walldist >= wallDistanceFromStart;
    if (!wall.stands) return wall;
    const int n = p.sorfalszam;
    const int off = p.sorfaleltolas - 10;
    const GroundPoint end1 = wallLateralPoint(p, wall, n + off);
    const GroundPoint end2 = wallLateralPoint(p, wall, off - n);
    wall.wallx1 = end1.x;
    wall.wally1 = end1.y;
    wall.wallx2 = end2.x;
    wall.wally2 = end2.y;
    return wall;
}

} // namespace sim
