#include "sim/hermite.h"

namespace sim {

HermitePoint hermite(Vec3 p0, Vec3 v0, Vec3 p1, Vec3 v1, double h, double s) {
    const double s2 = s * s, s3 = s2 * s;
    const double h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s;
    const double h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Their derivatives with respect to s; dividing by h gives them per second.
    const double d00 = 6 * s2 - 6 * s, d10 = 3 * s2 - 4 * s + 1;
    const double d01 = -6 * s2 + 6 * s, d11 = 3 * s2 - 2 * s;
    return {p0 * h00 + v0 * (h10 * h) + p1 * h01 + v1 * (h11 * h),
            p0 * (d00 / h) + v0 * d10 + p1 * (d01 / h) + v1 * d11};
}

} // namespace sim
