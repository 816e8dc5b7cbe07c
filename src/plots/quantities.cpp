#include "plots/quantities.h"

#include <cmath>
#include <limits>

namespace plots {

ShotFrame shotFrame(const sim::Slot& flight, double unitspermetre) {
    ShotFrame frame;
    frame.unitspermetre = unitspermetre;
    if (flight.stepcount < 1) return frame;
    frame.x1 = flight.trackx[1];
    frame.y1 = flight.tracky[1];
    const double ground = std::hypot(flight.velx[1], flight.vely[1]);
    if (ground > 0) {
        frame.ux = flight.velx[1] / ground;
        frame.uy = flight.vely[1] / ground;
    }
    return frame;
}

PointAir pointAir(const sim::Parameters& settings) {
    return {sim::aeroSettings(settings), sim::wind(settings)};
}

PointValues pointValues(const sim::Slot& flight, const ShotFrame& frame, int k,
                        const PointAir* air) {
    const double dx = flight.trackx[k] - frame.x1;
    const double dy = flight.tracky[k] - frame.y1;
    PointValues v;
    v.distance = (dx * frame.ux + dy * frame.uy) / frame.unitspermetre;
    // Up cross the shot's direction points to its left.
    v.sideways = (dy * frame.ux - dx * frame.uy) / frame.unitspermetre;
    v.height = (flight.trackz[k] - sim::center) / frame.unitspermetre;
    v.time = flight.time[k];
    v.speed = std::sqrt(flight.velx[k] * flight.velx[k] + flight.vely[k] * flight.vely[k] +
                        flight.velz[k] * flight.velz[k]);
    v.spin = std::sqrt(flight.spinx[k] * flight.spinx[k] + flight.spiny[k] * flight.spiny[k] +
                       flight.spinz[k] * flight.spinz[k]);
    if (air) {
        const sim::Vec3 velocity{flight.velx[k], flight.vely[k], flight.velz[k]};
        const sim::AeroCoefficients c = sim::aeroCoefficients(
            air->aero, velocity - air->wind, {flight.spinx[k], flight.spiny[k], flight.spinz[k]});
        v.cd = c.cd;
        v.cl = c.cl;
    } else {
        v.cd = v.cl = std::numeric_limits<double>::quiet_NaN();
    }
    return v;
}

} // namespace plots
