#include "sim/forces.h"

namespace sim {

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

Vec3 gyorsulas(const Parameters& p, const BallState& start, Vec3 vr, double vrMag) {
    return gyorsulas(forceCoefficients(p), start, vr, vrMag);
}

Vec3 szoggyorsulas(const Parameters& p, Vec3 ws, double vrMag) {
    return szoggyorsulas(forceCoefficients(p), ws, vrMag);
}

} // namespace sim
