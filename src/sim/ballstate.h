#pragma once

namespace sim {

// The moving ball. Positions in box units, velocities in m/s, spin in 1/s.
struct BallState {
    double x = 0, y = 0, z = 0;
    double vx = 0, vy = 0, vz = 0;
    double wx = 0, wy = 0, wz = 0;
    double v = 0;          // speed, as last computed
    double a = 0;          // magnitude of the acceleration of the last step, m/s2
    double w = 0;          // magnitude of the spin, as last computed
    double b = 0;          // magnitude of the angular acceleration of the last step, 1/s2
    double d = 0;          // distance to the goal-line centre or to the target, box units
    double xo = 0, yo = 0; // x and y where the last step started (the wall test)
    double t = 0;          // simulated time since the launch, s (sum of the steps' h)
};

} // namespace sim
