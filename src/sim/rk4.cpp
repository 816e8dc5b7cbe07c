#include "sim/rk4.h"

#include "sim/boundaries.h"
#include "sim/forces.h"
#include "sim/world.h"

#include <cmath>

namespace sim {

namespace {

constexpr double shorteningThreshold = 100; // m/s2 and 1/s2: above it the step shrinks
constexpr double spinCutOff = 0.1;          // 1/s: slower spin stops altogether
constexpr double restThreshold = 0.1;       // m/s and m/s2: the ball has come to rest
constexpr double accelerationLimit = 1000;  // m/s2: the flight is given up

// One stage's derivatives: the acceleration at the stage velocity `vs` (against
// the wind) and the spin's decay at the stage spin `ws`.
struct Stage {
    Vec3 velocity; // V, the stage velocity, which moves the position
    Vec3 acc;      // A
    Vec3 angAcc;   // B
};

Stage evaluate(const ForceCoefficients& f, Vec3 wind, const BallState& start, Vec3 vs, Vec3 ws) {
    const Vec3 vr = vs - wind;
    const double vrMag = norm(vr);
    return {vs, gyorsulas(f, start, vr, vrMag), szoggyorsulas(f, ws, vrMag)};
}

Vec3 weightedMean(Vec3 k1, Vec3 k2, Vec3 k3, Vec3 k4) {
    return {(k1.x + 2 * k2.x + 2 * k3.x + k4.x) / 6, (k1.y + 2 * k2.y + 2 * k3.y + k4.y) / 6,
            (k1.z + 2 * k2.z + 2 * k3.z + k4.z) / 6};
}

} // namespace

StepResult RK4(const Parameters& p, Vec3 start, BallState& ball, Readouts& out, int& finished) {
    // The bars cannot move within one step: the coefficients and the wind are
    // the same for its four stages.
    const ForceCoefficients f = forceCoefficients(p);
    const Vec3 w = wind(p);
    const Vec3 velocity{ball.vx, ball.vy, ball.vz};
    const Vec3 spin{ball.wx, ball.wy, ball.wz};
    const bool rolling = f.pitch && ball.z == groundZ && ball.vz == 0;

    // Stage 1 at the start of the step.
    const Stage k1 = evaluate(f, w, ball, velocity, spin);

    // The step: the set time step, shortened so that neither the velocity nor
    // the spin changes by much more than 100 units x the set step.
    double h = timeStep(p);
    ball.a = norm(k1.acc);
    if (ball.a > shorteningThreshold) h = h * shorteningThreshold / ball.a;
    ball.b = norm(k1.angAcc);
    if (ball.b > shorteningThreshold) h = h * shorteningThreshold / ball.b;

    // Stages 2 and 3 at the middle of the step, stage 4 at its end. The forces
    // do not depend on the position, so no stage positions are needed.
    const Stage k2 = evaluate(f, w, ball, k1.acc * (h / 2) + velocity, k1.angAcc * (h / 2) + spin);
    const Stage k3 = evaluate(f, w, ball, k2.acc * (h / 2) + velocity, k2.angAcc * (h / 2) + spin);
    const Stage k4 = evaluate(f, w, ball, k3.acc * h + velocity, k3.angAcc * h + spin);

    // Update, with the RK4 weights 1, 2, 2, 1.
    ball.xo = ball.x;
    ball.yo = ball.y;
    const double upm = unitspermetre(p); // velocities in m/s, positions in box units
    ball.x = ball.x +
             (k1.velocity.x + 2 * k2.velocity.x + 2 * k3.velocity.x + k4.velocity.x) * upm * h / 6;
    ball.y = ball.y +
             (k1.velocity.y + 2 * k2.velocity.y + 2 * k3.velocity.y + k4.velocity.y) * upm * h / 6;
    ball.z = ball.z +
             (k1.velocity.z + 2 * k2.velocity.z + 2 * k3.velocity.z + k4.velocity.z) * upm * h / 6;

    const Vec3 acc = weightedMean(k1.acc, k2.acc, k3.acc, k4.acc);
    ball.a = norm(acc);
    ball.vx = ball.vx + acc.x * h;
    ball.vy = ball.vy + acc.y * h;
    ball.vz = ball.vz + acc.z * h;
    if (rolling) {
        // Rolling friction brings a component to a stop; it never turns it
        // round. Otherwise a ball that has stopped rocks back and forth at
        // 0.1 m/s2 for ever and never meets the rest rule below.
        if (velocity.x * ball.vx < 0) ball.vx = 0;
        if (velocity.y * ball.vy < 0) ball.vy = 0;
    }
    ball.v = std::sqrt(ball.vx * ball.vx + ball.vy * ball.vy + ball.vz * ball.vz);

    const Vec3 angAcc = weightedMean(k1.angAcc, k2.angAcc, k3.angAcc, k4.angAcc);
    ball.b = norm(angAcc);
    ball.wx = ball.wx + angAcc.x * h;
    ball.wy = ball.wy + angAcc.y * h;
    ball.wz = ball.wz + angAcc.z * h;
    ball.w = std::sqrt(ball.wx * ball.wx + ball.wy * ball.wy + ball.wz * ball.wz);
    if (ball.w < spinCutOff) ball.w = ball.wx = ball.wy = ball.wz = 0;
    ball.t += h;

    // The readouts show this step's magnitudes and the distance before it.
    kiirasok(p, ball, out);
    StepResult result{h, FlightEnd::None};
    if (ball.v < restThreshold && ball.a < restThreshold) {
        finished = 1;
        result.end = FlightEnd::AtRest;
    }
    if (ball.a > accelerationLimit) {
        out.a = {Readout::Kind::Message, 0};
        finished = 1;
        if (result.end == FlightEnd::None) result.end = FlightEnd::AccelerationLimit;
    }

    const FlightEnd met = applyBoundaries(p, start, ball, out, finished);
    if (result.end == FlightEnd::None) result.end = met;
    return result;
}

} // namespace sim
