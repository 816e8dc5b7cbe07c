#include "sim/forces.h"

namespace sim {

Vec3 gyorsulas(const Parameters& p, const BallState& start, Vec3 vr, double vrMag) {
    return gyorsulas(forceCoefficients(p), start, vr, vrMag);
}

Vec3 szoggyorsulas(const Parameters& p, Vec3 ws, double vrMag) {
    return szoggyorsulas(forceCoefficients(p), ws, vrMag);
}

} // namespace sim
