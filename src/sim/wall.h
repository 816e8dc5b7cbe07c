#pragma once

#include "sim/parameters.h"

// The defensive wall: n players standing 36 box units (9 m) from the start point
// on the line to the goal centre (0, 200), across that line, shifted sideways by
// (sorfaleltolas - 10) wall units of 1.2 box units (0.3 m). Each player is two
// wall units wide. All coordinates are centred box coordinates (box units - 200).

namespace sim {

inline constexpr double wallDistanceFromStart = 36; // box units, 9 m
inline constexpr double wallUnitsPerDistance = 30;  // 36 / 30 = 1.2 box units a wall unit
inline constexpr double wallUnit = wallDistanceFromStart / wallUnitsPerDistance; // box units

struct WallGeometry {
    double walldist = 0;           // start point to goal centre on the ground
    double wallx = 0, wally = 0;   // wall centre on the ground
    double wallx1 = 0, wally1 = 0; // end at lateral offset n + off
    double wallx2 = 0, wally2 = 0; // end at lateral offset off - n
    bool stands = false;           // false when the start is within 36 units of the goal centre
};

struct GroundPoint {
    double x = 0, y = 0;
};

// Wall centre only: walldist, wallx, wally (the goal centre when no wall can stand).
void sorfalkozep(const Parameters& p, WallGeometry& wall);

// The whole geometry: the centre and, when the wall can stand, its two end points.
// When it cannot stand the end points stay zero and `stands` is false.
WallGeometry wallGeometry(const Parameters& p);

// The ground point at lateral offset e (in wall units) from the wall centre;
// positive offsets lie to the right as seen from behind the start point.
GroundPoint wallLateralPoint(const Parameters& p, const WallGeometry& wall, double e);

} // namespace sim
