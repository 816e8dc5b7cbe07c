#pragma once

#include "sim/airlog.h"
#include "sim/realball.h"
#include "sim/trackstore.h"
#include "sim/vec3.h"

// What the plots show of a recorded flight, in metres, seconds, m/s and 1/s,
// and its drag and lift coefficients.

namespace plots {

// The shot's own ground frame: its launch point and the horizontal direction
// of its launch velocity (the goal's direction, y, when it was launched
// straight up or not at all).
struct ShotFrame {
    double x1 = 0, y1 = 0; // launch point, box units
    double ux = 0, uy = 1; // unit vector along the shot on the ground
    double unitspermetre = 0; // of the box the flight flew in, as set when it is made
};

ShotFrame shotFrame(const sim::Slot& flight, double unitspermetre);

struct PointValues {
    double distance = 0; // along the shot from the launch point, m
    double sideways = 0; // off the shot's line, to its left, m
    double height = 0;   // above the box centre (on the pitch: above the ground), m
    double time = 0;     // since the launch, s
    double speed = 0;    // m/s
    double spin = 0;     // 1/s
    // At the velocity against the wind; not numbers for a point without its air.
    double cd = 0, cl = 0;
};

// A point's air, ready for its coefficients: theirs and the wind of its settings.
struct PointAir {
    sim::AeroSettings aero;
    sim::Vec3 wind; // m/s
};
PointAir pointAir(const sim::Parameters& settings);

// The values of recorded point k (1..stepcount), its coefficients in `air`
// (null: it has none, as a measured point).
PointValues pointValues(const sim::Slot& flight, const ShotFrame& frame, int k,
                        const PointAir* air = nullptr);

} // namespace plots
