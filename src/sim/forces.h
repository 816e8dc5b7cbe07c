#pragma once

#include "sim/ballstate.h"
#include "sim/parameters.h"
#include "sim/realball.h"
#include "sim/vec3.h"
#include "sim/world.h"

#include <cmath>

// The right-hand side of the ball's equations of motion.
//
// With K, L, S, M the positions of kozegsuruseg, labdasuruseg, sugar, kmagnus:
//   buoyancy-reduced gravity  g' = -9.81 (1 - 0.01 K / L)          [m/s2]
//                             (in SI: -g (1 - rho_medium / rho_ball))
//   quadratic drag            a_d = -c vr |vr|,  c = (K / L) 0.17625 / S   [1/m]
//                             (0.17625 = 3/8 * 0.47, the sphere's drag coefficient;
//                              the density scale of 100 and the centimetres cancel)
//   Magnus force              a_m = u (vr x w),  u = 0.002387 M (K / L)
//   spin decay                dw/dt = -c w |vr|  (the drag coefficient again)
// That is the textbook model. The real ball's (Parameters::air) is in
// sim/realball.h; its coefficients ride along in `real`.
// On the pitch, a ball lying on the ground (z = 200 and vz = 0 exactly) has no
// gravity and is slowed by 0.1 m/s2 on each horizontal axis while it rolls.

namespace sim {

inline constexpr double gravity = 9.81;            // m/s2
inline constexpr double densityScale = 0.01;       // kozegsuruseg position -> kg/m3
inline constexpr double dragFactor = 0.17625;      // 3/8 x 0.47
inline constexpr double magnusFactor = 0.002387;   // per unit of kmagnus
inline constexpr double rollingDeceleration = 0.1; // m/s2 per horizontal component

// The coefficients above for one set of bar positions. Within one step the
// positions cannot change, so the step computes them once for its four stages.
struct ForceCoefficients {
    double gReduced = 0; // g', m/s2
    double c = 0;        // drag, 1/m
    double u = 0;        // Magnus
    double k = 0;        // spin decay, -c
    bool pitch = false;  // the ground exists
    // The real ball's air instead of the textbook's (Parameters::air).
    bool real = false;
    RealCoefficients realAir;
};
// K and M need not be whole: a fitted flight has a medium density and a Magnus
// factor between the bars' positions. Whole values give the bars' numbers
// exactly. The real ball reads neither: a fit scales its curves' drag and lift.
inline ForceCoefficients forceCoefficients(const Parameters& p, double K, double M,
                                           double dragScale = 1, double liftScale = 1) {
    const double L = p.labdasuruseg;
    const double S = p.sugar;
    ForceCoefficients f;
    f.gReduced = -gravity * (1 - K * densityScale / L); // gravity less buoyancy
    f.c = (K / L) * dragFactor / S;
    f.u = M * magnusFactor * (K / L);
    f.k = -f.c; // (K / L) x (-0.17625) / S, exactly
    f.pitch = pitchMode(p);
    if (p.air == AirModel::Real) {
        f.real = true;
        f.realAir = realCoefficients(p, dragScale, liftScale);
    }
    return f;
}
inline ForceCoefficients forceCoefficients(const Parameters& p) {
    return forceCoefficients(p, p.kozegsuruseg, p.kmagnus);
}

// The two evaluations with the coefficients at hand. Inline: the step calls
// each four times, and a call would pass and return its vectors through memory.
// The rolling friction on a ball lying on the pitch with these horizontal
// velocity components (m/s): a constant deceleration against each of them, none
// on a component that is exactly 0.
inline Vec3 rollingFriction(double vx, double vy) {
    return {vx == 0 ? 0.0 : -rollingDeceleration * (vx / std::abs(vx)),
            vy == 0 ? 0.0 : -rollingDeceleration * (vy / std::abs(vy)), 0};
}

inline Vec3 gyorsulas(const ForceCoefficients& f, const BallState& start, Vec3 vr, double vrMag) {
    // Lying on the pitch: exactly at ground level with no vertical velocity.
    const bool onGround = f.pitch && start.z == groundZ && start.vz == 0;

    Vec3 acc;
    if (onGround) {
        // Rolling: a constant deceleration on each horizontal axis, no gravity;
        // a component that is exactly 0 gets none.
        acc = rollingFriction(start.vx, start.vy);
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

inline Vec3 szoggyorsulas(const ForceCoefficients& f, Vec3 ws, double vrMag) {
    // The spin decays with the drag coefficient, in proportion to itself and
    // to the relative speed; it never changes direction.
    return {f.k * ws.x * vrMag, f.k * ws.y * vrMag, f.k * ws.z * vrMag};
}

// The real ball's acceleration: `spinMag` is |w| of the spin at the start of
// the step, whose direction the lift takes as the textbook's Magnus force does.
inline Vec3 realGyorsulas(const ForceCoefficients& f, const BallState& start, double spinMag,
                          Vec3 vr, double vrMag) {
    const RealCoefficients& c = f.realAir;
    const bool onGround = f.pitch && start.z == groundZ && start.vz == 0;
    Vec3 acc;
    if (onGround) {
        acc = rollingFriction(start.vx, start.vy);
    } else {
        acc.z = c.gReduced;
    }
    const double s = vrMag > 0 ? c.radius * spinMag / vrMag : 0; // the spin parameter
    const double cd = dragTableAt(*c.table, vrMag * c.reynoldsPerSpeed) + c.spinDrag * s;
    const double drag = c.dragK * cd * vrMag;
    const double lift = c.liftK / (s + c.liftHalf); // (rho A / 2m) C_L |v| / |w|
    acc.x = acc.x - drag * vr.x + lift * (vr.y * start.wz - vr.z * start.wy);
    acc.y = acc.y - drag * vr.y + lift * (vr.z * start.wx - vr.x * start.wz);
    acc.z = acc.z - drag * vr.z + lift * (vr.x * start.wy - vr.y * start.wx);
    return acc;
}

inline Vec3 realSzoggyorsulas(const ForceCoefficients& f, Vec3 ws, double vrMag) {
    const double k = f.realAir.spinDecay * vrMag;
    return {k * ws.x, k * ws.y, k * ws.z};
}

// Linear acceleration (m/s2) for the relative velocity vr (stage velocity minus
// wind) with magnitude vrMag. The ground test, the rolling direction and the
// Magnus spin are taken from `start`, the state at the start of the step.
Vec3 gyorsulas(const Parameters& p, const BallState& start, Vec3 vr, double vrMag);

// Angular acceleration (1/s2) of the stage spin ws at relative speed vrMag.
Vec3 szoggyorsulas(const Parameters& p, Vec3 ws, double vrMag);

} // namespace sim
