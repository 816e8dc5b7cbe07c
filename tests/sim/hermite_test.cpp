#include "sim/hermite.h"

#include <gtest/gtest.h>

namespace {

// A throw without air is a parabola: a cubic through two of its points with
// their velocities is that parabola itself, place and velocity alike.
TEST(Hermite, ReproducesAThrowWithoutAir) {
    const sim::Vec3 p0{10, 20, 30}, v0{3, -4, 12};
    const double g = -9.81;
    auto at = [&](double t) {
        return sim::Vec3{p0.x + v0.x * t, p0.y + v0.y * t, p0.z + v0.z * t + g * t * t / 2};
    };
    auto velocity = [&](double t) { return sim::Vec3{v0.x, v0.y, v0.z + g * t}; };
    const double h = 0.4;
    for (double s : {0.0, 0.1, 0.5, 0.77, 1.0}) {
        SCOPED_TRACE(s);
        const sim::HermitePoint r = sim::hermite(p0, v0, at(h), velocity(h), h, s);
        const sim::Vec3 want = at(s * h), wantV = velocity(s * h);
        EXPECT_NEAR(r.position.x, want.x, 1e-12);
        EXPECT_NEAR(r.position.y, want.y, 1e-12);
        EXPECT_NEAR(r.position.z, want.z, 1e-12);
        EXPECT_NEAR(r.velocity.x, wantV.x, 1e-12);
        EXPECT_NEAR(r.velocity.y, wantV.y, 1e-12);
        EXPECT_NEAR(r.velocity.z, wantV.z, 1e-12);
    }
}

} // namespace
