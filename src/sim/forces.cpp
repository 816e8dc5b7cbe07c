#include "sim/forces.h"

namespace sim {

Vec3 gyorsulas(const Parameters& p, const BallState& start, Vec3 vr, double vrMag) {
    const ForceCoefficients f = forceCoefficients(p);
    if (f.real) return realGyorsulas(f, start, norm(Vec3{start.wx, start.wy, start.wz}), vr, vrMag);
    return gyorsulas(f, start, vr, vrMag);
}

Vec3 szoggyorsulas(const Parameters& p, Vec3 ws, double vrMag) {
    const ForceCoefficients f = forceCoefficients(p);
    if (f.real) return realSzoggyorsulas(f, ws, vrMag);
    return szoggyorsulas(f, ws, vrMag);
}

} // namespace sim
