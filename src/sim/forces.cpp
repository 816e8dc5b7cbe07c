#include "sim/forces.h"

#include "sim/world.h"

namespace sim {

namespace {

// The sign of a velocity component, 0 for a component that is exactly 0.
double direction(double component) {
    return component == 0 ? 0.0 : component / std::abs(component);
}

} // namespace

ForceCoefficients forceCoefficients(const Parameters& p) {
    const double K = p.kozegsuruseg;
    const double L = p.labdasuruseg;
    const double S = p.sugar;
    const double M = p.kmagnus;
    ForceCoefficients f;
    f.gReduced = -gravity * (1 - K * densityScale / L); // gravity less buoyancy
    f.c = (K / L) * dragFactor / S;
    f.u = M * magnusFactor * (K / L);
    f.k = -f.c; // (K / L) x (-0.17625) / S, exactly
    f.pitch = pitchMode(p);
    return f;
}

Vec3 gyorsulas(const ForceCoefficients& f, const BallState& start, Vec3 vr, double vrMag) {
    // Lying on the pitch: exactly at ground level with no vertical velocity.
    const bool onGround = f.pitch && start.z == groundZ && start.vz == 0;

    Vec3 acc;
    if (onGround) {
        // Rolling: a constant deceleration on each horizontal axis, no gravity.
        acc.x = -rollingDeceleration * direction(start.vx);
        acc.y = -rollingDeceleration * direction(start.vy);
        acc.z = 0;
    } else {
        acc.z = f.gReduced;
    }

    // Quadratic drag against the relative velocity, also on the ground.
    acc.x = acc.x - f.c * vr.x * vrMag;
    acc.y = acc.y - f.c * vr.y * vrMag;
    acc.z = acc.z - f.c * vr.z * vrMag;

    // Magnus force: u (vr x w), with the spin at the start of the step.
    acc.x = acc.x + f.u * (vr.y * start.wz - vr.z * start.wy);
    acc.y = acc.y + f.u * (vr.z * start.wx - vr.x * start.wz);
    acc.z = acc.z + f.u * (vr.x * start.wy - vr.y * start.wx);
    return acc;
}

Vec3 szoggyorsulas(const ForceCoefficients& f, Vec3 ws, double vrMag) {
    // The spin decays with the drag coefficient, in proportion to itself and
    // to the relative speed; it never changes direction.
    return {f.k * ws.x * vrMag, f.k * ws.y * vrMag, f.k * ws.z * vrMag};
}

Vec3 gyorsulas(const Parameters& p, const BallState& start, Vec3 vr, double vrMag) {
    return gyorsulas(forceCoefficients(p), start, vr, vrMag);
}

Vec3 szoggyorsulas(const Parameters& p, Vec3 ws, double vrMag) {
    return szoggyorsulas(forceCoefficients(p), ws, vrMag);
}

} // namespace sim
